// The parse functions of the description files' gadget elements. Each reads the element's own
// attributes, calls the gadget's create function and applies the element's own settings; the
// loader then applies the common attributes and reads the child elements.
#pragma once

#include <string>

#include "platform/xml.h"

class qel_TGadget;

// "panel": "border" and "background", flags on by default ("false" turns each off).
qel_TGadget* qel_Parse_Panel(const std::string& name, int x, int y, int w, int h,
                             const std::string& text, qel_TGadget* parent,
                             const TXmlReader& reader);
// "button": the text is the caption; "link" names the screen that the button opens.
qel_TGadget* qel_Parse_Button(const std::string& name, int x, int y, int w, int h,
                              const std::string& text, qel_TGadget* parent,
                              const TXmlReader& reader);
// "imagebutton": "url" is the picture, relative to the file's folder; "circle" exactly "1" makes
// a circle button of radius "radius" centred on (x, y).
qel_TGadget* qel_Parse_ImageButton(const std::string& name, int x, int y, int w, int h,
                                   const std::string& text, qel_TGadget* parent,
                                   const TXmlReader& reader);
// "label": "xalign", "yalign" and the flag "background" (off by default); made even without a
// name.
qel_TGadget* qel_Parse_Label(const std::string& name, int x, int y, int w, int h,
                             const std::string& text, qel_TGadget* parent,
                             const TXmlReader& reader);
