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
// "textfield": the text is the field's content; the flag "search" (off by default) adds the
// magnifier.
qel_TGadget* qel_Parse_TextField(const std::string& name, int x, int y, int w, int h,
                                 const std::string& text, qel_TGadget* parent,
                                 const TXmlReader& reader);
// "scrollbar": "length", "align", "max" and "range"; its size follows from length and align.
qel_TGadget* qel_Parse_ScrollBar(const std::string& name, int x, int y, int w, int h,
                                 const std::string& text, qel_TGadget* parent,
                                 const TXmlReader& reader);
// "label": "xalign", "yalign" and the flag "background" (off by default); made even without a
// name.
qel_TGadget* qel_Parse_Label(const std::string& name, int x, int y, int w, int h,
                             const std::string& text, qel_TGadget* parent,
                             const TXmlReader& reader);
// "checkbox": the text is the caption; "align" (0 box at x, 1 box ending at x) and the flag
// "checked" (off by default). Its size follows from the box and the caption.
qel_TGadget* qel_Parse_Checkbox(const std::string& name, int x, int y, int w, int h,
                                const std::string& text, qel_TGadget* parent,
                                const TXmlReader& reader);
// "progressbar": the text is the caption; "value" is always set (0 when missing, which posts
// GadgetAction) and "fillcolour", when given, colours the fill.
qel_TGadget* qel_Parse_ProgressBar(const std::string& name, int x, int y, int w, int h,
                                   const std::string& text, qel_TGadget* parent,
                                   const TXmlReader& reader);
// "combobox": the text is the default text; "mw", "mh" and "ih" size the menu (0: the box's
// width, 200 and 20) and "iconwidth", when given, keeps an icon column.
qel_TGadget* qel_Parse_ComboBox(const std::string& name, int x, int y, int w, int h,
                                const std::string& text, qel_TGadget* parent,
                                const TXmlReader& reader);
// "comboitem": an entry of the enclosing combo box (the text, "data"); makes no gadget.
qel_TGadget* qel_Parse_ComboItem(const std::string& name, int x, int y, int w, int h,
                                 const std::string& text, qel_TGadget* parent,
                                 const TXmlReader& reader);
// "image": "url" names a file of the skin folder; the flag "fit" (on by default) and, when
// given, "xalign" and "yalign".
qel_TGadget* qel_Parse_Image(const std::string& name, int x, int y, int w, int h,
                             const std::string& text, qel_TGadget* parent,
                             const TXmlReader& reader);
// "table": "w" is the first column's width and "h" the table's height; "ih", "heading" (a
// localisation key) and "imagewidth" for the first column; when given, the head and select
// colours and alphas of every column, "background" and "headbackground" (integers); the flags
// "header" and "highlight" (on by default).
qel_TGadget* qel_Parse_Table(const std::string& name, int x, int y, int w, int h,
                             const std::string& text, qel_TGadget* parent,
                             const TXmlReader& reader);
// "tablecolumn": a column of the enclosing table, "w" wide, with "heading", "imagewidth",
// "centre" and, when given, its own head, select and row colours and alphas; makes no gadget.
qel_TGadget* qel_Parse_TableColumn(const std::string& name, int x, int y, int w, int h,
                                   const std::string& text, qel_TGadget* parent,
                                   const TXmlReader& reader);
// "searchbox": "pw" and "ph" size the panel (0: the box's width and 200), "ih" its results (0:
// 20), "null" is the data of the empty choice and "iconwidth", when given, keeps an icon column.
qel_TGadget* qel_Parse_SearchBox(const std::string& name, int x, int y, int w, int h,
                                 const std::string& text, qel_TGadget* parent,
                                 const TXmlReader& reader);
// "canvas": the flags "background" (on by default) and "events" (off by default).
qel_TGadget* qel_Parse_Canvas(const std::string& name, int x, int y, int w, int h,
                              const std::string& text, qel_TGadget* parent,
                              const TXmlReader& reader);
// "date": "start" and "end", the first and last year its calendar offers.
qel_TGadget* qel_Parse_Date(const std::string& name, int x, int y, int w, int h,
                            const std::string& text, qel_TGadget* parent, const TXmlReader& reader);
// "slider": "length", "align", "start", "end" and "inc"; its size follows from length and align.
qel_TGadget* qel_Parse_Slider(const std::string& name, int x, int y, int w, int h,
                              const std::string& text, qel_TGadget* parent,
                              const TXmlReader& reader);
// "group": "xalign", "yalign" and, when given, "xgap" and "ygap" (5 each otherwise). Its
// children stay where their own x and y put them until the group is laid out.
qel_TGadget* qel_Parse_Group(const std::string& name, int x, int y, int w, int h,
                             const std::string& text, qel_TGadget* parent,
                             const TXmlReader& reader);
