/*
 * Builds the GUI from the XML description files below the skin folder: the fonts file, then every
 * ".xml" file below "/Panels", then every one below "/Screens", and finally the pending button
 * links. Element names map to parse functions through a registry held in the shared context.
 * ParseGadgets walks a panel file's element tree recursively, passes each element's common values
 * to the matching function and applies the common attributes to the gadget it returns. Screen
 * files only name panels that already exist, so panels must be read first; faults are collected in
 * the context and never stop the load.
 */
#include "gui/xml/loader.h"

#include <functional>
#include <set>

#include "gui/core/context.h"
#include "gui/core/font.h"
#include "gui/core/gadget.h"
#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "gui/core/screen.h"
#include "gui/widgets/button.h"
#include "gui/xml/elements.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "platform/log.h"
#include "platform/text.h"

// Entries are only appended, so a name registered twice keeps both; ParseGadgets calls every match
// and keeps the last one's result, even nullptr.
void TGadgetType::Create(const std::string& name, qel_TParseFunction function) {
  qel_Context().gTypeList.push_back({name, std::move(function)});
}

void qel_Link::Add(qel_TGadget* gadget, const std::string& screen) {
  qel_Context().Links.push_back({gadget, screen});
}

void qel_Link::CreateAll() {
  auto& links = qel_Context().Links;
  // A link whose gadget is not a button is skipped without a fault; the list is then cleared so a
  // later call does not apply the same links again.
  for (const qel_Link& link : links)
    if (auto* button = dynamic_cast<qel_TButton*>(link.gadget)) button->SetNameLink(link.screen);
  links.clear();
}

int qel_XmlInt(const TXmlReader& reader, const std::string& name) {
  return StringToInt(XmlAttribute(reader, name));
}

float qel_XmlDecimal(const TXmlReader& reader, const std::string& name) {
  return static_cast<float>(StringToDecimal(XmlAttribute(reader, name)));
}

bool qel_XmlIsTrue(const TXmlReader& reader, const std::string& name) {
  return XmlAttribute(reader, name) == "true";
}

bool qel_XmlIsFalse(const TXmlReader& reader, const std::string& name) {
  return XmlAttribute(reader, name) == "false";
}

std::string qel_XmlFilePath(const std::string& path) {
  // "", absolute and embedded paths pass unchanged; others are prefixed with xml_folder, which
  // ends in "/". For example "img/a.png" read from "Panels/Main/x.xml" gives "<resolved
  // Panels/Main>/img/a.png". Outside a folder walk, xml_folder has been cleared.
  if (path.empty() || path[0] == '/' || path[0] == '\\' || IsIncbinPath(path)) return path;
  return qel_Context().xml_folder + path;
}

namespace {

// The common attributes that every created gadget takes, in this order.
void ApplyCommonAttributes(qel_TGadget* gadget, const TXmlReader& reader) {
  std::string value = XmlAttribute(reader, "colour");
  if (!value.empty()) gadget->HexColour(value, 0, 0);
  value = XmlAttribute(reader, "textcolour");
  if (!value.empty()) gadget->HexTextColour(value, 0, 0);
  // Alpha is checked for presence because a missing attribute reads as "", which qel_XmlDecimal
  // turns into 0 and would make the gadget fully transparent.
  if (!XmlAttribute(reader, "alpha").empty())
    gadget->SetAlpha(qel_XmlDecimal(reader, "alpha"), 0, 0);
  if (!XmlAttribute(reader, "textalpha").empty())
    gadget->SetTextAlpha(qel_XmlDecimal(reader, "textalpha"), 0, 0);
  if (qel_XmlIsTrue(reader, "hide")) gadget->Hide();
  value = XmlAttribute(reader, "font");
  if (!value.empty()) gadget->SetFont(value);
}

// Reads a sequence of sibling elements and their subtrees, up to and including the end of the
// element that holds them.
void ParseGadgets(qel_TGadget* parent, const TXmlReader& reader) {
  // The first read moves from the holding element onto its first child, or onto its own end; any
  // result other than 1 ends this level.
  int result = XmlRead(reader);
  if (result != 1) {
    qel_Debug("Problem: VAL = " + IntToString(result));
    return;
  }
  // The loop stops at the first end element, which belongs to the holding element because each
  // child's end is consumed by its own recursive call.
  while (XmlNodeType(reader) != kXmlEndElement) {
    if (XmlNodeType(reader) == kXmlElement) {
      std::string name = XmlAttribute(reader, "name");
      int x = qel_XmlInt(reader, "x"), y = qel_XmlInt(reader, "y");
      int w = qel_XmlInt(reader, "w"), h = qel_XmlInt(reader, "h");
      std::string text = XmlAttribute(reader, "text");
      if (!text.empty()) text = LocaleText(text);
      std::string element = XmlLocalName(reader);
      // An empty element such as "<label/>" has no end element, so recursing into it would consume
      // the parent's end and swallow the remaining siblings.
      bool empty = XmlIsEmptyElement(reader);
      qel_TGadget* gadget = nullptr;
      const auto& types = qel_Context().gTypeList;
      for (size_t i = 0; i < types.size(); ++i)
        if (types[i].gName == element)
          gadget = types[i].fFunction(name, x, y, w, h, text, parent, reader);
      if (gadget) {
        ApplyCommonAttributes(gadget, reader);
        qel_Debug("Created gadget: " + gadget->gName);
      }
      // Children of an element that made no gadget (an unknown name, or comboitem) are still read,
      // and get nullptr as their parent.
      if (!empty) ParseGadgets(gadget, reader);
    }
    // At the end of the file or on an error this level just returns; CheckWhole then reports the
    // error.
    if (XmlRead(reader) != 1) return;
  }
}

void Fault(const std::string& text) {
  qel_Context().xml_faults.push_back(text);
}

// Reads the rest of a file, acting on nothing, so that a fault anywhere in it is found: the
// readers above stop at the first end of an element. False, with the fault kept, when the file
// is not well formed.
bool CheckWhole(const TXmlReader& reader, const std::string& path) {
  int result = 1;
  while (result == 1) result = XmlRead(reader);
  if (result == 0) return true;
  Fault("skin file '" + path + "' cannot be read: " + XmlError(reader));
  return false;
}

// A reader on a file that the walk or the caller found; a fault when it cannot be opened.
TXmlReader OpenSkinFile(const std::string& path) {
  TXmlReader reader = OpenXmlReader(path);
  if (!reader)
    Fault("skin file '" + path + (FileType(path) == 1 ? "' cannot be opened" : "' not found"));
  return reader;
}

void ReadFonts(const TXmlReader& reader, const std::string& path) {
  if (XmlRead(reader) != 1) return;
  while (XmlNodeType(reader) != kXmlEndElement) {
    if (XmlNodeType(reader) == kXmlElement && XmlLocalName(reader) == "font") {
      std::string name = XmlAttribute(reader, "name");
      if (name.empty()) {
        AppLogOrPrint("WARNING! >>>>>>>>>>>> A font without a name is passed over: " + path);
      } else {
        std::string url = XmlAttribute(reader, "url");
        auto& fonts = qel_Context().gFonts;
        // Sizes are compared so that only a font this call appended is checked; if qel_AddFont
        // appended nothing, no warning is given.
        const size_t before = fonts.size();
        qel_AddFont(name, url, qel_XmlInt(reader, "size"));
        if (fonts.size() > before && !fonts.back()->gFont)
          AppLogOrPrint("WARNING! >>>>>>>>>>>> Font " + name + " could not be loaded from '" + url +
                        "' at size " + XmlAttribute(reader, "size") + ": " + path);
      }
    }
    if (XmlRead(reader) != 1) return;
  }
}

// Opens the skin file (logged as shown), reads it with read and checks that it was read whole.
void ParseSkinFile(const std::string& path, const std::string& shown,
                   const std::function<void(const TXmlReader&)>& read) {
  TXmlReader reader = OpenSkinFile(path);
  if (!reader) return;
  qel_Debug("Parsing file: " + shown);
  read(reader);
  CheckWhole(reader, path);
}

void ReadScreen(const TXmlReader& reader, const std::string& path) {
  if (XmlRead(reader) != 1) return;
  // Only the first node is checked: if it is not a named <screen>, the file makes nothing, though
  // CheckWhole still reads it through.
  if (XmlNodeType(reader) != kXmlElement || XmlLocalName(reader) != "screen") return;
  std::string name = XmlAttribute(reader, "name");
  if (name.empty()) return;
  qel_TScreen* screen = qel_CreateScreen(name, XmlAttribute(reader, "family"));
  if (XmlRead(reader) != 1) return;
  while (XmlNodeType(reader) != kXmlEndElement) {
    if (XmlNodeType(reader) == kXmlElement && XmlLocalName(reader) == "panel") {
      std::string panel_name = XmlAttribute(reader, "name");
      // Panels are looked up among those already made, which is why qel_ParsePanels has to run
      // before this.
      if (qel_TPanel* panel = qel_GUI::GetPanel(panel_name))
        screen->AddPanel(panel);
      else
        Fault("skin file '" + path + "' names the panel '" + panel_name +
              "', which no panel file holds");
    }
    if (XmlRead(reader) != 1) return;
  }
}

bool HasXmlExtension(const std::string& name) {
  size_t dot = name.rfind('.');
  // "a.xml" matches, but "a.XML" and "xml" do not, since the comparison is exact and needs a dot.
  return dot != std::string::npos && name.compare(dot + 1, std::string::npos, "xml") == 0;
}

// Walks a folder and every folder below it, depth first in the order the system lists them,
// reading each ".xml" file. A folder already walked (reached again through a link) is passed
// over, so links that loop end the walk instead of repeating it.
void WalkFolder(const std::string& folder, bool screens, std::set<std::string>& walked) {
  std::string base = ResolvePath(folder);
  // RealPath resolves links, so two routes to the same folder produce one key in walked; a missing
  // folder gives "" and ends the walk there.
  std::string real = RealPath(base);
  if (real.empty() || FileType(real) != 2 || !walked.insert(real).second) return;
  base += "/";
  for (const std::string& name : ReadDir(base)) {
    std::string path = base + name;
    int type = FileType(path);
    if (type == 2) {
      WalkFolder(path, screens, walked);
    } else if (type == 1 && HasXmlExtension(name)) {
      // Set only while the file is read, so qel_XmlFilePath takes relative paths from that file's
      // folder and never from the previous one.
      qel_Context().xml_folder = base;
      if (screens)
        ParseSkinFile(path, name, [&](const TXmlReader& reader) { ReadScreen(reader, path); });
      else
        ParseSkinFile(path, name, [](const TXmlReader& reader) { ParseGadgets(nullptr, reader); });
      qel_Context().xml_folder.clear();
    }
  }
}

void ParseFolder(const std::string& folder, bool screens) {
  std::set<std::string> walked;
  WalkFolder(folder, screens, walked);
}

}  // namespace

int qel_Initialise_XML() {
  // The toolkit's elements, in this order.
  TGadgetType::Create("panel", qel_Parse_Panel);
  TGadgetType::Create("button", qel_Parse_Button);
  TGadgetType::Create("imagebutton", qel_Parse_ImageButton);
  TGadgetType::Create("textfield", qel_Parse_TextField);
  TGadgetType::Create("scrollbar", qel_Parse_ScrollBar);
  TGadgetType::Create("label", qel_Parse_Label);
  TGadgetType::Create("checkbox", qel_Parse_Checkbox);
  TGadgetType::Create("progressbar", qel_Parse_ProgressBar);
  TGadgetType::Create("combobox", qel_Parse_ComboBox);
  TGadgetType::Create("comboitem", qel_Parse_ComboItem);
  TGadgetType::Create("image", qel_Parse_Image);
  TGadgetType::Create("table", qel_Parse_Table);
  TGadgetType::Create("tablecolumn", qel_Parse_TableColumn);
  TGadgetType::Create("searchbox", qel_Parse_SearchBox);
  TGadgetType::Create("canvas", qel_Parse_Canvas);
  TGadgetType::Create("date", qel_Parse_Date);
  TGadgetType::Create("slider", qel_Parse_Slider);
  TGadgetType::Create("group", qel_Parse_Group);
  return 0;
}

int qel_XML_AddGadget(const std::string& name, qel_TParseFunction function) {
  if (!name.empty()) TGadgetType::Create(name, std::move(function));
  return 0;
}

const std::vector<std::string>& qel_XmlFaults() {
  return qel_Context().xml_faults;
}

int qel_NeedScreen(const std::string& name, const std::string& file) {
  if (qel_GUI::GetScreen(name)) return 0;
  // The file is used only to word the fault: whether it exists decides which of the two messages
  // is kept.
  const std::string path = qel_Context().gSkin + "/" + file;
  if (FileType(path) == 1)
    Fault("skin file '" + path + "' holds no screen '" + name + "', nor does any other file");
  else
    Fault("skin file '" + path + "' not found: no file holds the screen '" + name + "'");
  return 0;
}

int qel_NeedPanel(const std::string& name) {
  if (!qel_GUI::GetPanel(name)) Fault("no panel file holds the panel '" + name + "'");
  return 0;
}

int qel_ParseGUI() {
  qel_ParseFonts();
  qel_ParsePanels();
  qel_ParseScreens();
  return 0;
}

int qel_ParseFonts() {
  const std::string path = qel_Context().gSkin + "/Fonts/Fonts.xml";
  ParseSkinFile(path, path, [&](const TXmlReader& reader) { ReadFonts(reader, path); });
  return 0;
}

int qel_ParsePanels() {
  ParseFolder(qel_Context().gSkin + "/Panels", false);
  return 0;
}

int qel_ParseScreens() {
  ParseFolder(qel_Context().gSkin + "/Screens", true);
  // Links are resolved only after every screen file is read, because a button may name a screen
  // from any file.
  qel_Link::CreateAll();
  return 0;
}
