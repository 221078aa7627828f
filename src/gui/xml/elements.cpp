#include "gui/xml/elements.h"

#include "gui/core/panel.h"
#include "gui/widgets/button.h"
#include "gui/widgets/label.h"
#include "gui/xml/loader.h"

qel_TGadget* qel_Parse_Panel(const std::string& name, int x, int y, int w, int h,
                             const std::string&, qel_TGadget* parent, const TXmlReader& reader) {
  qel_TPanel* panel = qel_CreatePanel(name, x, y, w, h, parent);
  if (!panel) return nullptr;
  if (qel_XmlIsFalse(reader, "border")) panel->BorderOff();
  if (qel_XmlIsFalse(reader, "background")) panel->BackgroundOff();
  return panel;
}

qel_TGadget* qel_Parse_Button(const std::string& name, int x, int y, int w, int h,
                              const std::string& text, qel_TGadget* parent,
                              const TXmlReader& reader) {
  qel_TButton* button = qel_CreateButton(name, text, x, y, w, h, parent);
  if (!button) return nullptr;
  std::string link = XmlAttribute(reader, "link");
  if (!link.empty()) qel_Link::Add(button, link);
  return button;
}

qel_TGadget* qel_Parse_ImageButton(const std::string& name, int x, int y, int w, int h,
                                   const std::string&, qel_TGadget* parent,
                                   const TXmlReader& reader) {
  std::string url = qel_XmlFilePath(XmlAttribute(reader, "url"));
  int radius = qel_XmlInt(reader, "radius");
  if (XmlAttribute(reader, "circle") == "1")
    return qel_CreateCircleButton(name, url, x, y, radius, parent);
  return qel_CreateImageButton(name, url, x, y, w, h, parent);
}

qel_TGadget* qel_Parse_Label(const std::string& name, int x, int y, int w, int h,
                             const std::string& text, qel_TGadget* parent,
                             const TXmlReader& reader) {
  qel_TLabel* label = qel_CreateLabel(name, text, x, y, w, h, qel_XmlInt(reader, "xalign"),
                                      qel_XmlInt(reader, "yalign"), parent);
  if (qel_XmlIsTrue(reader, "background")) label->SetBackground(1);
  return label;
}
