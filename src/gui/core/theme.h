// The theme: the program's colours given to the whole GUI at once, and the centring of the
// GUI's 800 x 600 layouts on a larger display. Colours are texts of six hexadecimal digits; any
// other text gives black.
#pragma once

#include <string>

class qel_TGadget;

// Gives every registered panel the panel colour, the text colour and the alpha, every gadget
// inside them and inside the extras the gadget colour and text colour (a progress bar only black
// text; a table nothing itself, but each of its columns rows in the gadget colour at 0.9, the
// text colour and the alpha), and every extra the gadget and text colours; keeps the mouse
// colour. 0.
int qel_SetGuiColour(const std::string& panel_colour, const std::string& gadget_colour,
                     const std::string& text_colour, float alpha, const std::string& mouse_colour);

// Recolours the descendants of the gadget (not the gadget itself), depth first. The panel colour
// is passed on and not used. 0.
int qel_ColourGadgets(qel_TGadget* gadget, const std::string& gadget_colour,
                      const std::string& text_colour, const std::string& panel_colour, float alpha);

// Records the display size (not windowed) and moves every registered panel by half of what the
// display has beyond 800 x 600 (integer halves; nothing on a side that is not larger). Each call
// moves the panels again. 0.
int qel_SetGuiResolution(int width, int height);
