/*
 * Builds gadgets from XML elements. Each qel_Parse_ function takes the element's name, position,
 * size, text and parent plus its reader, calls the matching qel_Create function, then applies the
 * optional attributes it knows. All of them share one signature, and a kind leaves the parameters
 * it does not use unnamed. Most return the new gadget, or nullptr when none was made; the combo
 * item and table column parsers add to their parent and always return nullptr because they make no
 * gadget of their own. Settings with defaults are mostly changed only when their attribute is
 * present or is explicitly true or false, so an absent attribute keeps the created gadget's
 * default.
 */
#include "gui/xml/elements.h"

#include "gui/core/context.h"
#include "gui/core/panel.h"
#include "gui/lists/combo_box.h"
#include "gui/lists/date.h"
#include "gui/lists/search_box.h"
#include "gui/lists/table.h"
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
  // Border and background are turned off only when the attribute is explicitly false; when it is
  // absent they stay on.
  if (qel_XmlIsFalse(reader, "border")) panel->BorderOff();
  if (qel_XmlIsFalse(reader, "background")) panel->BackgroundOff();
  return panel;
}

qel_TGadget* qel_Parse_Button(const std::string& name, int x, int y, int w, int h,
                              const std::string& text, qel_TGadget* parent,
                              const TXmlReader& reader) {
  qel_TButton* button = qel_CreateButton(name, text, x, y, w, h, parent);
  if (!button) return nullptr;
  // A non-empty link attribute ties the button to that link through qel_Link.
  std::string link = XmlAttribute(reader, "link");
  if (!link.empty()) qel_Link::Add(button, link);
  return button;
}

qel_TGadget* qel_Parse_ImageButton(const std::string& name, int x, int y, int w, int h,
                                   const std::string&, qel_TGadget* parent,
                                   const TXmlReader& reader) {
  // Here the url goes through qel_XmlFilePath, whereas qel_Parse_Image joins it to the skin folder
  // itself.
  std::string url = qel_XmlFilePath(XmlAttribute(reader, "url"));
  int radius = qel_XmlInt(reader, "radius");
  // Only a circle attribute of exactly "1" makes a circle button, sized by radius, and w and h are
  // then unused.
  if (XmlAttribute(reader, "circle") == "1")
    return qel_CreateCircleButton(name, url, x, y, radius, parent);
  return qel_CreateImageButton(name, url, x, y, w, h, parent);
}

qel_TGadget* qel_Parse_Label(const std::string& name, int x, int y, int w, int h,
                             const std::string& text, qel_TGadget* parent,
                             const TXmlReader& reader) {
  qel_TLabel* label = qel_CreateLabel(name, text, x, y, w, h, qel_XmlInt(reader, "xalign"),
                                      qel_XmlInt(reader, "yalign"), parent);
  // The label's background is set only when the attribute is true.
  if (qel_XmlIsTrue(reader, "background")) label->SetBackground(1);
  return label;
}

qel_TGadget* qel_Parse_TextField(const std::string& name, int x, int y, int w, int h,
                                 const std::string& text, qel_TGadget* parent,
                                 const TXmlReader& reader) {
  // Any value other than true gives a plain field without the magnifier.
  int search = qel_XmlIsTrue(reader, "search") ? 1 : 0;
  return qel_CreateTextField(name, text, x, y, w, h, search, parent);
}

qel_TGadget* qel_Parse_ScrollBar(const std::string& name, int x, int y, int, int,
                                 const std::string&, qel_TGadget* parent,
                                 const TXmlReader& reader) {
  // The scroll bar's size comes from its length and align attributes; the element's w and h are
  // ignored.
  return qel_CreateScrollBar(name, x, y, qel_XmlInt(reader, "length"), qel_XmlInt(reader, "align"),
                             qel_XmlInt(reader, "max"), qel_XmlInt(reader, "range"), parent);
}

qel_TGadget* qel_Parse_Checkbox(const std::string& name, int x, int y, int, int,
                                const std::string& text, qel_TGadget* parent,
                                const TXmlReader& reader) {
  qel_TCheckBox* box = qel_CreateCheckBox(name, text, x, y, qel_XmlInt(reader, "align"), parent);
  // checked sets state 1 only on a box that was created and only when the attribute is true.
  if (box && qel_XmlIsTrue(reader, "checked")) box->SetState(1);
  return box;
}

qel_TGadget* qel_Parse_ProgressBar(const std::string& name, int x, int y, int w, int h,
                                   const std::string& text, qel_TGadget* parent,
                                   const TXmlReader& reader) {
  qel_TProgressBar* bar = qel_CreateProgressBar(name, text, x, y, w, h, parent);
  if (!bar) return nullptr;
  // The value comes from the value attribute; fillcolour is applied only when it is given.
  bar->SetValue(qel_XmlInt(reader, "value"));
  std::string fill = XmlAttribute(reader, "fillcolour");
  if (!fill.empty()) bar->HexColour(fill, 1, 0);
  return bar;
}

qel_TGadget* qel_Parse_ComboBox(const std::string& name, int x, int y, int w, int h,
                                const std::string& text, qel_TGadget* parent,
                                const TXmlReader& reader) {
  qel_TComboBox* box =
      qel_CreateComboBox(name, text, x, y, w, h, qel_XmlInt(reader, "mw"), qel_XmlInt(reader, "mh"),
                         qel_XmlInt(reader, "ih"), parent);
  // iconwidth is applied only when present, so an absent attribute keeps the width the box was
  // created with.
  if (box && !XmlAttribute(reader, "iconwidth").empty())
    box->SetIconWidth(qel_XmlInt(reader, "iconwidth"));
  return box;
}

qel_TGadget* qel_Parse_ComboItem(const std::string&, int, int, int, int, const std::string& text,
                                 qel_TGadget* parent, const TXmlReader& reader) {
  // An item is added only under a combo box parent, with its text and data attribute; under any
  // other parent it is dropped. Either way nullptr is returned because no gadget is made.
  if (auto* box = dynamic_cast<qel_TComboBox*>(parent))
    box->AddItem(text, qel_XmlInt(reader, "data"), nullptr, nullptr);
  return nullptr;
}

qel_TGadget* qel_Parse_Image(const std::string& name, int x, int y, int w, int h,
                             const std::string&, qel_TGadget* parent, const TXmlReader& reader) {
  std::string url = XmlAttribute(reader, "url");
  // The url is taken relative to gSkin, so url "a.png" with gSkin "s" gives "s/a.png"; no url
  // gives an empty path.
  std::string path = url.empty() ? "" : qel_Context().gSkin + "/" + url;
  // fit stays 1 unless the attribute is explicitly false.
  int fit = qel_XmlIsFalse(reader, "fit") ? 0 : 1;
  qel_TImage* image = qel_CreateImage(name, path, x, y, w, h, fit, parent);
  if (!image) return nullptr;
  // Each alignment changes only when its attribute is given.
  if (!XmlAttribute(reader, "xalign").empty()) image->SetXAlign(qel_XmlInt(reader, "xalign"));
  if (!XmlAttribute(reader, "yalign").empty()) image->SetYAlign(qel_XmlInt(reader, "yalign"));
  return image;
}

namespace {

// The head (kind 2) and select (kind 1) colours and alphas that are given, on the column (-1:
// every column).
void ApplyHeadAndSelect(qel_TTable* table, int column, const TXmlReader& reader) {
  struct Kind {
    const char* prefix;
    const char* text;
    int kind;
  };
  // For head the attributes read are headcolour, headtext, headalpha and headtextalpha; for select
  // they are selectcolour, selecttext, selectalpha and selecttextalpha. Each is applied only when
  // non-empty, and the alphas are read as decimals.
  for (const Kind& k : {Kind{"head", "headtext", 2}, Kind{"select", "selecttext", 1}}) {
    std::string prefix = k.prefix;
    std::string value = XmlAttribute(reader, prefix + "colour");
    if (!value.empty()) table->HexColour(value, k.kind, column);
    value = XmlAttribute(reader, k.text);
    if (!value.empty()) table->HexTextColour(value, k.kind, column);
    if (!XmlAttribute(reader, prefix + "alpha").empty())
      table->SetAlpha(qel_XmlDecimal(reader, prefix + "alpha"), k.kind, column);
    if (!XmlAttribute(reader, prefix + "textalpha").empty())
      table->SetTextAlpha(qel_XmlDecimal(reader, prefix + "textalpha"), k.kind, column);
  }
}

}  // namespace

qel_TGadget* qel_Parse_Table(const std::string& name, int x, int y, int w, int h,
                             const std::string&, qel_TGadget* parent, const TXmlReader& reader) {
  // The table is built from the heading, imagewidth and ih attributes; head and select settings
  // then go to every column (-1).
  qel_TTable* table =
      qel_CreateTable(name, x, y, h, XmlAttribute(reader, "heading"), w, nullptr,
                      qel_XmlInt(reader, "imagewidth"), qel_XmlInt(reader, "ih"), 1, parent);
  if (!table) return nullptr;
  ApplyHeadAndSelect(table, -1, reader);
  // Backgrounds are applied only when given: the first argument is 0 for background and 1 for
  // headbackground.
  if (!XmlAttribute(reader, "background").empty())
    table->SetBackground(0, qel_XmlInt(reader, "background"));
  if (!XmlAttribute(reader, "headbackground").empty())
    table->SetBackground(1, qel_XmlInt(reader, "headbackground"));
  // The header and the item highlight are switched off only by an explicit false.
  if (qel_XmlIsFalse(reader, "header")) table->SetHeader(0);
  if (qel_XmlIsFalse(reader, "highlight")) table->SetItemHighlight(0);
  return table;
}

qel_TGadget* qel_Parse_TableColumn(const std::string&, int, int, int w, int, const std::string&,
                                   qel_TGadget* parent, const TXmlReader& reader) {
  // A column outside a table is ignored; only w is used from the element's geometry.
  auto* table = dynamic_cast<qel_TTable*>(parent);
  if (!table) return nullptr;
  table->AddColumn(w, XmlAttribute(reader, "heading"), nullptr, qel_XmlInt(reader, "imagewidth"),
                   qel_XmlInt(reader, "centre"));
  // The column's index is taken as CountColumns() - 1, and its head, select and kind 0 settings go
  // to that column alone, on top of the table-wide ones set by qel_Parse_Table.
  int column = table->CountColumns() - 1;
  ApplyHeadAndSelect(table, column, reader);
  // colour, textcolour, alpha and textalpha style the column as kind 0, each only when given.
  std::string value = XmlAttribute(reader, "colour");
  if (!value.empty()) table->HexColour(value, 0, column);
  value = XmlAttribute(reader, "textcolour");
  if (!value.empty()) table->HexTextColour(value, 0, column);
  if (!XmlAttribute(reader, "alpha").empty())
    table->SetAlpha(qel_XmlDecimal(reader, "alpha"), 0, column);
  if (!XmlAttribute(reader, "textalpha").empty())
    table->SetTextAlpha(qel_XmlDecimal(reader, "textalpha"), 0, column);
  // Like a combo item, a column makes no gadget, so nullptr is returned.
  return nullptr;
}

qel_TGadget* qel_Parse_SearchBox(const std::string& name, int x, int y, int w, int h,
                                 const std::string&, qel_TGadget* parent,
                                 const TXmlReader& reader) {
  // pw, ph, ih and null are read as integers and passed through unchanged.
  qel_TSearchBox* box =
      qel_CreateSearchBox(name, x, y, w, h, qel_XmlInt(reader, "pw"), qel_XmlInt(reader, "ph"),
                          qel_XmlInt(reader, "ih"), qel_XmlInt(reader, "null"), parent);
  if (box && !XmlAttribute(reader, "iconwidth").empty())
    box->SetIconWidth(qel_XmlInt(reader, "iconwidth"));
  return box;
}

qel_TGadget* qel_Parse_Canvas(const std::string& name, int x, int y, int w, int h,
                              const std::string&, qel_TGadget* parent, const TXmlReader& reader) {
  qel_TCanvas* canvas = qel_CreateCanvas(name, x, y, w, h, parent);
  if (!canvas) return nullptr;
  // The background is turned off only by an explicit false, and events are turned on only by an
  // explicit true.
  if (qel_XmlIsFalse(reader, "background")) canvas->SetBackground(0);
  if (qel_XmlIsTrue(reader, "events")) canvas->SetEvents(1);
  return canvas;
}

qel_TGadget* qel_Parse_Date(const std::string& name, int x, int y, int w, int h, const std::string&,
                            qel_TGadget* parent, const TXmlReader& reader) {
  // start and end go straight through, and w and h give the date's size.
  return qel_CreateDate(name, x, y, w, h, qel_XmlInt(reader, "start"), qel_XmlInt(reader, "end"),
                        parent);
}

qel_TGadget* qel_Parse_Slider(const std::string& name, int x, int y, int, int, const std::string&,
                              qel_TGadget* parent, const TXmlReader& reader) {
  // The element's w and h are ignored: length sets the size along the axis, align 0 makes the
  // slider vertical and any other value horizontal, with a thickness of 15. An empty name gives
  // nullptr.
  return qel_CreateSlider(name, x, y, qel_XmlInt(reader, "length"), qel_XmlInt(reader, "align"),
                          qel_XmlInt(reader, "start"), qel_XmlInt(reader, "end"),
                          qel_XmlInt(reader, "inc"), parent);
}

qel_TGadget* qel_Parse_Group(const std::string& name, int x, int y, int w, int h,
                             const std::string&, qel_TGadget* parent, const TXmlReader& reader) {
  qel_TGroup* group = qel_CreateGroup(name, x, y, w, h, qel_XmlInt(reader, "xalign"),
                                      qel_XmlInt(reader, "yalign"), parent);
  if (!group) return nullptr;
  // Each gap is set on its own and passes the current other gap back unchanged, so giving only
  // xgap keeps the group's ygap; when both are given, xgap is applied first and then ygap.
  if (!XmlAttribute(reader, "xgap").empty())
    group->SetGap(qel_XmlInt(reader, "xgap"), group->gYGap);
  if (!XmlAttribute(reader, "ygap").empty())
    group->SetGap(group->gXGap, qel_XmlInt(reader, "ygap"));
  return group;
}
