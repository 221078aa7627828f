#include "gui/xml/elements.h"

#include "gui/core/context.h"
#include "gui/core/panel.h"
#include "gui/widgets/button.h"
#include "gui/widgets/canvas.h"
#include "gui/widgets/check_box.h"
#include "gui/widgets/group.h"
#include "gui/widgets/image.h"
#include "gui/widgets/label.h"
#include "gui/widgets/progress_bar.h"
#include "gui/widgets/scroll_bar.h"
#include "gui/widgets/slider.h"
#include "gui/widgets/text_field.h"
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

qel_TGadget* qel_Parse_TextField(const std::string& name, int x, int y, int w, int h,
                                 const std::string& text, qel_TGadget* parent,
                                 const TXmlReader& reader) {
  int search = qel_XmlIsTrue(reader, "search") ? 1 : 0;
  return qel_CreateTextField(name, text, x, y, w, h, search, parent);
}

qel_TGadget* qel_Parse_ScrollBar(const std::string& name, int x, int y, int, int,
                                 const std::string&, qel_TGadget* parent,
                                 const TXmlReader& reader) {
  return qel_CreateScrollBar(name, x, y, qel_XmlInt(reader, "length"), qel_XmlInt(reader, "align"),
                             qel_XmlInt(reader, "max"), qel_XmlInt(reader, "range"), parent);
}

qel_TGadget* qel_Parse_Checkbox(const std::string& name, int x, int y, int, int,
                                const std::string& text, qel_TGadget* parent,
                                const TXmlReader& reader) {
  qel_TCheckBox* box = qel_CreateCheckBox(name, text, x, y, qel_XmlInt(reader, "align"), parent);
  if (box && qel_XmlIsTrue(reader, "checked")) box->SetState(1);
  return box;
}

qel_TGadget* qel_Parse_ProgressBar(const std::string& name, int x, int y, int w, int h,
                                   const std::string& text, qel_TGadget* parent,
                                   const TXmlReader& reader) {
  qel_TProgressBar* bar = qel_CreateProgressBar(name, text, x, y, w, h, parent);
  if (!bar) return nullptr;
  bar->SetValue(qel_XmlInt(reader, "value"));
  std::string fill = XmlAttribute(reader, "fillcolour");
  if (!fill.empty()) bar->HexColour(fill, 1, 0);
  return bar;
}

qel_TGadget* qel_Parse_Image(const std::string& name, int x, int y, int w, int h,
                             const std::string&, qel_TGadget* parent, const TXmlReader& reader) {
  std::string url = XmlAttribute(reader, "url");
  std::string path = url.empty() ? "" : qel_Context().gSkin + "/" + url;
  int fit = qel_XmlIsFalse(reader, "fit") ? 0 : 1;
  qel_TImage* image = qel_CreateImage(name, path, x, y, w, h, fit, parent);
  if (!image) return nullptr;
  if (!XmlAttribute(reader, "xalign").empty()) image->SetXAlign(qel_XmlInt(reader, "xalign"));
  if (!XmlAttribute(reader, "yalign").empty()) image->SetYAlign(qel_XmlInt(reader, "yalign"));
  return image;
}

qel_TGadget* qel_Parse_Canvas(const std::string& name, int x, int y, int w, int h,
                              const std::string&, qel_TGadget* parent, const TXmlReader& reader) {
  qel_TCanvas* canvas = qel_CreateCanvas(name, x, y, w, h, parent);
  if (!canvas) return nullptr;
  if (qel_XmlIsFalse(reader, "background")) canvas->SetBackground(0);
  if (qel_XmlIsTrue(reader, "events")) canvas->SetEvents(1);
  return canvas;
}

qel_TGadget* qel_Parse_Slider(const std::string& name, int x, int y, int, int, const std::string&,
                              qel_TGadget* parent, const TXmlReader& reader) {
  return qel_CreateSlider(name, x, y, qel_XmlInt(reader, "length"), qel_XmlInt(reader, "align"),
                          qel_XmlInt(reader, "start"), qel_XmlInt(reader, "end"),
                          qel_XmlInt(reader, "inc"), parent);
}

qel_TGadget* qel_Parse_Group(const std::string& name, int x, int y, int w, int h,
                             const std::string&, qel_TGadget* parent, const TXmlReader& reader) {
  qel_TGroup* group = qel_CreateGroup(name, x, y, w, h, qel_XmlInt(reader, "xalign"),
                                      qel_XmlInt(reader, "yalign"), parent);
  if (!group) return nullptr;
  if (!XmlAttribute(reader, "xgap").empty())
    group->SetGap(qel_XmlInt(reader, "xgap"), group->gYGap);
  if (!XmlAttribute(reader, "ygap").empty())
    group->SetGap(group->gXGap, qel_XmlInt(reader, "ygap"));
  return group;
}
