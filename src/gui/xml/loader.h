// The description-file loader: builds the GUI from XML files in the skin folder. The fonts come
// from "/Fonts/Fonts.xml", the panels and their gadgets from every ".xml" file anywhere below
// "/Panels" and the screens from every ".xml" file anywhere below "/Screens"; buttons are then
// joined to the screens that they open. Each element name is mapped to a parse function in a
// registry; element names and flag values compare exactly, letter case included.
//
// Attribute values: a missing attribute reads as "". Integers follow the platform's text-to-int
// rule (leading white space, a sign, "$" hexadecimal, "%" binary, stopping at the first other
// character); decimals are the leading decimal number, else 0; a flag that is off by default is
// switched on only by "true", one that is on only switched off by "false"; a "text" is a
// localisation key, replaced by its text in the current language.
//
// No failure stops the loading: an unreadable file is passed over, a parse error ends that
// file, and what was made before it stays. Each such fault is kept for the program to act on
// (qel_XmlFaults), as is a screen's reference to a panel that no file holds, and a screen or a
// panel that the program says it needs (qel_NeedScreen, qel_NeedPanel) and no file gave; a font
// that cannot be loaded, and a font without a name, are WARNING lines.
#pragma once

#include <string>
#include <vector>

#include "gui/xml/gadget_type.h"

// Registers the toolkit's elements with their parse functions; 0.
int qel_Initialise_XML();

// Registers one more element (a program's own); "" registers nothing. 0.
int qel_XML_AddGadget(const std::string& name, qel_TParseFunction function);

// Reads the fonts, then the panels, then the screens, then resolves the links; 0.
int qel_ParseGUI();
// The faults of the files read so far, in the order found, one text each: "skin file '<path>'"
// and what is wrong ("not found", "cannot be opened", "cannot be read: line N: <the parser's
// message>", or the panel that a screen names and no file holds), then those of the screens and
// panels needed and not given. Empty when all was well.
const std::vector<std::string>& qel_XmlFaults();

// Once the files are read, for a program that cannot go on without them: a fault when no file
// gave the screen, naming the file below the skin folder that should hold it ("skin file
// '<path>' not found: no file holds the screen '<name>'", or "... holds no screen '<name>', nor
// does any other file" when that file is there), or when no file gave the panel ("no panel file
// holds the panel '<name>'"). Names compare ignoring letter case. 0.
int qel_NeedScreen(const std::string& name, const std::string& file);
int qel_NeedPanel(const std::string& name);

// Reads only the fonts file; 0.
int qel_ParseFonts();
// Reads only the panel files; the links that they record stay pending. 0.
int qel_ParsePanels();
// Reads the screen files, then resolves the pending links; 0.
int qel_ParseScreens();

// The attribute of the reader's current element read as an integer, a decimal, and a flag that
// switched by exactly "true" (a flag off by default) or exactly "false" (a flag on by default).
int qel_XmlInt(const TXmlReader& reader, const std::string& name);
float qel_XmlDecimal(const TXmlReader& reader, const std::string& name);
bool qel_XmlIsTrue(const TXmlReader& reader, const std::string& name);
bool qel_XmlIsFalse(const TXmlReader& reader, const std::string& name);

// A path that a description file gives as written: relative paths are taken from the folder of
// the file being read.
std::string qel_XmlFilePath(const std::string& path);
