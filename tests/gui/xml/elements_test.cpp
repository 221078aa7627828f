// The widgets' elements of the description files: their own attributes, defaults and what they
// leave out, read from a small skin written by the test.
#include "gui/xml/elements.h"

#include <gtest/gtest.h>

#include "gui/core/context.h"
#include "gui/core/gadget.h"
#include "gui/core/gui.h"
#include "gui/core/panel.h"
#include "gui/lists/combo_box.h"
#include "gui/lists/combo_menu.h"
#include "gui/lists/date.h"
#include "gui/lists/date_panel.h"
#include "gui/lists/search_box.h"
#include "gui/lists/search_panel.h"
#include "gui/lists/table.h"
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
#include "platform/files.h"
#include "platform/graphics.h"
#include "support/gui_support.h"
#include "support/test_support.h"
#include "support/widget_support.h"

namespace {

using vqtest::DrainPosted;
using vqtest::GuiTest;
using vqtest::Posted;
using Events = std::vector<Posted>;

// Looks the gadget up under the panel pan_w, which both tests' skins define, and casts it to the
// asked type. The result is null when no gadget has that path or it is of another type, so the
// ASSERT_NE checks guard the dereferences after them.
template <class T>
T* Find(const std::string& name) {
  return dynamic_cast<T*>(qel_GetGadget("pan_w/" + name));
}

// Booleans are taken only from the lowercase words: "True", "False" and "1" leave each attribute
// at its default. That is why most widgets come in pairs, one spelled each way: txt_n, chk_off,
// img_none and cnv_d all keep their defaults.
TEST_F(GuiTest, EachWidgetElementReadsItsOwnAttributesAndLeavesTheRest) {
  vqtest::TempDir dir;
  // Skin/graphics holds the check box graphic, and Skin/pictures holds the picture that the img
  // element names by a path relative to the skin folder.
  ASSERT_TRUE(CreateDir(dir / "Skin"));
  ASSERT_TRUE(CreateDir(dir / "Skin/graphics"));
  ASSERT_TRUE(CreateDir(dir / "Skin/pictures"));
  // The check box graphic is 30 by 15. chk declares w and h of 99, yet its expected height below
  // is 15, the graphic's height.
  ASSERT_TRUE(SavePixmapPNG(CreatePixmap(30, 15), dir / "Skin/graphics/checkbox.png"));
  ASSERT_TRUE(SavePixmapPNG(CreatePixmap(64, 32), dir / "Skin/pictures/p.png"));
  vqtest::WriteFile(
      dir / "Skin/Panels/w.xml",
      "<panel name=\"pan_w\" w=\"700\" h=\"500\">\n"
      "  <textfield name=\"txt_a\" x=\"1\" y=\"2\" w=\"100\" h=\"20\"/>\n"
      "  <textfield name=\"txt_s\" w=\"100\" h=\"20\" search=\"true\"/>\n"
      "  <textfield name=\"txt_n\" w=\"100\" h=\"20\" search=\"True\"/>\n"
      "  <scrollbar name=\"scr\" x=\"5\" y=\"6\" w=\"99\" h=\"99\" length=\"120\" align=\"1\""
      " max=\"50\" range=\"10\"/>\n"
      "  <checkbox name=\"chk\" x=\"200\" y=\"10\" w=\"99\" h=\"99\" align=\"1\""
      " checked=\"true\"/>\n"
      "  <checkbox name=\"chk_off\" checked=\"True\"/>\n"
      "  <progressbar name=\"prg\" w=\"110\" h=\"20\" fillcolour=\"00FF00\" colour=\"102030\"/>\n"
      "  <progressbar name=\"prg_v\" w=\"110\" h=\"20\" value=\"150\"/>\n"
      "  <image name=\"img\" x=\"10\" y=\"10\" w=\"100\" h=\"50\" url=\"pictures/p.png\""
      " fit=\"false\" xalign=\"1\"/>\n"
      "  <image name=\"img_none\" w=\"10\" h=\"10\" fit=\"False\"/>\n"
      "  <canvas name=\"cnv\" w=\"50\" h=\"50\" background=\"false\" events=\"true\"/>\n"
      "  <canvas name=\"cnv_d\" w=\"50\" h=\"50\" background=\"False\" events=\"1\"/>\n"
      "  <slider name=\"sld\" x=\"10\" y=\"300\" w=\"5\" h=\"5\" length=\"114\" align=\"1\""
      " start=\"2\" end=\"8\" inc=\"-2\"/>\n"
      "  <slider name=\"sld_bare\" length=\"100\"/>\n"
      "  <group name=\"grp\" w=\"200\" h=\"50\" xgap=\"10\" yalign=\"1\">\n"
      "    <label name=\"lbl_g\" x=\"33\" y=\"44\" w=\"10\" h=\"10\"/>\n"
      "  </group>\n"
      "  <group w=\"10\" h=\"10\"><label name=\"lbl_top\" w=\"5\" h=\"5\"/></group>\n"
      "</panel>\n");
  qel_Initialise_XML();
  qel_LoadSkin(dir / "Skin");
  // Every gadget and every posted event checked below exists only once this call has read the
  // panel file.
  qel_ParseGUI();

  EXPECT_EQ(Find<qel_TTextField>("txt_a")->gSearch, 0);
  EXPECT_EQ(Find<qel_TTextField>("txt_a")->gW, 100);
  EXPECT_EQ(Find<qel_TTextField>("txt_s")->gSearch, 1);
  // search="True" leaves the text field as a plain one, the same as txt_a, which has no search
  // attribute.
  EXPECT_EQ(Find<qel_TTextField>("txt_n")->gSearch, 0);

  // Sizes that follow from length and alignment, or from box and caption, not from w and h.
  auto* scr = Find<qel_TScrollBar>("scr");
  ASSERT_NE(scr, nullptr);
  // scr declares w and h of 99, but its width follows its length of 120 and its height is 15.
  EXPECT_EQ(scr->gW, 120);
  EXPECT_EQ(scr->gH, 15);
  EXPECT_EQ(scr->GetMax(), 50);
  EXPECT_EQ(scr->GetRange(), 10);
  auto* chk = Find<qel_TCheckBox>("chk");
  EXPECT_EQ(chk->gH, 15);
  EXPECT_EQ(chk->gW, 20);
  EXPECT_EQ(chk->gImgX, 185);
  EXPECT_EQ(chk->GetState(), 1);
  // checked="True" is not read, so the box stays unchecked.
  EXPECT_EQ(Find<qel_TCheckBox>("chk_off")->GetState(), 0);

  // The fill colour is kind 1, the common colour kind 0; the value is set even when missing.
  auto* prg = Find<qel_TProgressBar>("prg");
  EXPECT_EQ(prg->gColour[1], (std::array<int, 3>{0, 255, 0}));
  EXPECT_EQ(prg->gColour[0], (std::array<int, 3>{0x10, 0x20, 0x30}));
  EXPECT_EQ(prg->GetValue(), 0);
  // A value of 150 comes out as 100, so the value is held at 100. prg has no value attribute and
  // still gets 0, which it posts like prg_v.
  EXPECT_EQ(Find<qel_TProgressBar>("prg_v")->GetValue(), 100);

  // The image's url is a file of the skin folder.
  auto* img = Find<qel_TImage>("img");
  EXPECT_EQ(img->gURL, dir / "Skin/pictures/p.png");
  EXPECT_TRUE(img->gImage);
  EXPECT_EQ(img->gFit, 0);
  EXPECT_EQ(img->gXAlign, 1);
  // 28 equals 10 + (100 - 64) / 2: the box's x plus half the room left beside the 64-pixel-wide
  // picture, with fit false and xalign 1.
  EXPECT_FLOAT_EQ(img->gX, 28);
  auto* none = Find<qel_TImage>("img_none");
  // Without a url the path stays empty instead of being joined to the skin folder.
  EXPECT_EQ(none->gURL, "");
  EXPECT_EQ(none->gFit, 1);

  EXPECT_EQ(Find<qel_TCanvas>("cnv")->gBackground, 0);
  EXPECT_EQ(Find<qel_TCanvas>("cnv")->gEvents, 1);
  EXPECT_EQ(Find<qel_TCanvas>("cnv_d")->gBackground, 1);
  EXPECT_EQ(Find<qel_TCanvas>("cnv_d")->gEvents, 0);

  auto* sld = Find<qel_TSlider>("sld");
  EXPECT_EQ(sld->gW, 114);
  EXPECT_EQ(sld->gH, 15);
  // An inc of -2 is stored as 2.
  EXPECT_EQ(sld->gInc, 2);
  EXPECT_EQ(Find<qel_TSlider>("sld_bare")->GetValue(), 0);  // 0..0: nothing to divide

  // A group keeps its children where they are until it is laid out; one without a name is not
  // made and its children stand at the top.
  auto* grp = Find<qel_TGroup>("grp");
  EXPECT_EQ(grp->gXGap, 10);
  // The element sets no ygap, so 5 is what the group keeps when the attribute is absent.
  EXPECT_EQ(grp->gYGap, 5);
  EXPECT_EQ(grp->gYAlign, 1);
  EXPECT_EQ(qel_GetGadget("pan_w/grp/lbl_g")->gX, 33);
  int top = 0;
  // Counts the gadgets named lbl_top that have no parent. The nameless group around lbl_top was
  // never made, so its label hangs from nothing.
  for (const auto& g : qel_Context().gadgets) top += g->gName == "lbl_top" && !g->gParent;
  EXPECT_EQ(top, 1);
  // 15 counts the fourteen elements from txt_a to sld_bare plus grp. lbl_g belongs to grp, and
  // lbl_top belongs to no gadget.
  EXPECT_EQ(qel_GetPanel("pan_w")->gChildren.size(), 15u);

  // The values set while reading are posted, in document order; check boxes post nothing.
  const int action = qel_TEvent::GADGETACTION;
  // Only the progress bars and sliders post here, each with the value it was given: sld posts its
  // start of 2 and sld_bare posts 0. Scroll bars, text fields, images and canvases add nothing to
  // this list.
  EXPECT_EQ(DrainPosted(), (Events{{action, "prg", 0, 0, 0, ""},
                                   {action, "prg_v", 100, 0, 0, ""},
                                   {action, "sld", 2, 0, 0, ""},
                                   {action, "sld_bare", 0, 0, 0, ""}}));
}

TEST_F(GuiTest, TheListElementsMakeTablesWithColumnsAndPickersWithTheirOwnAttributes) {
  vqtest::TempDir dir;
  // This skin has only the panel file, with no graphics or pictures folders.
  vqtest::WriteFile(
      dir / "Skin/Panels/l.xml",
      "<panel name=\"pan_w\" w=\"700\" h=\"500\">\n"
      "  <table name=\"tbl\" x=\"10\" y=\"20\" w=\"150\" h=\"200\" heading=\"Name\""
      " imagewidth=\"16\" ih=\"18\" headcolour=\"102030\" headtext=\"FFFFFF\""
      " headalpha=\"0.5\" selectcolour=\"C00000\" selecttextalpha=\"0.25\" background=\"0\""
      " headbackground=\"0\" header=\"false\" highlight=\"false\" colour=\"00FF00\">\n"
      "    <tablecolumn w=\"100\" heading=\"Laps\" centre=\"1\" colour=\"0000FF\""
      " selectcolour=\"00C000\" headalpha=\"0.75\" name=\"ignored\"/>\n"
      "    <tablecolumn w=\"50\"/>\n"
      "  </table>\n"
      "  <table name=\"tbl_on\" w=\"40\" h=\"100\" header=\"False\"/>\n"
      "  <tablecolumn w=\"30\"/>\n"
      "  <combobox name=\"cmb\" x=\"10\" y=\"240\" w=\"120\" h=\"20\" text=\"Pick\""
      " mw=\"200\" mh=\"90\" ih=\"16\" iconwidth=\"12\">\n"
      "    <comboitem text=\"One\" data=\"1\"/><comboitem text=\"Two\" data=\"2\"/>\n"
      "    <comboitem text=\"Three\" data=\"3\"/>\n"
      "  </combobox>\n"
      "  <comboitem text=\"Stray\" data=\"9\"/>\n"
      "  <date name=\"dat\" x=\"10\" y=\"280\" w=\"120\" h=\"20\" start=\"2001\""
      " end=\"2003\" text=\"unused\"/>\n"
      "  <date name=\"dat_bare\" w=\"120\" h=\"20\"/>\n"
      "  <searchbox name=\"sbx\" w=\"150\" h=\"20\" pw=\"220\" ph=\"120\" ih=\"16\""
      " null=\"-5\" iconwidth=\"14\" textcolour=\"102030\"/>\n"
      "  <searchbox name=\"sbx_bare\" w=\"150\" h=\"20\"/>\n"
      "</panel>\n");
  qel_Initialise_XML();
  qel_LoadSkin(dir / "Skin");
  qel_ParseGUI();
  using Rgb = std::array<int, 3>;

  // The element's w is the first column's width; the columns follow in document order.
  auto* tbl = Find<qel_TTable>("tbl");
  ASSERT_NE(tbl, nullptr);
  // The table element is itself column 0 with its w of 150, and the two tablecolumn children
  // follow it. name="ignored" on a column makes no gadget.
  ASSERT_EQ(tbl->CountColumns(), 3);
  EXPECT_EQ(tbl->gColumns[0]->gWidth, 150);
  EXPECT_EQ(tbl->gColumns[1]->gWidth, 100);
  EXPECT_EQ(tbl->gColumns[2]->gWidth, 50);
  // Keys missing from the language data come back with an "@" in front. A column with no heading
  // attribute stays empty and gets no "@".
  EXPECT_EQ(tbl->gColumns[0]->gHeading, "@Name");  // looked up, and missing here
  EXPECT_EQ(tbl->gColumns[1]->gHeading, "@Laps");
  EXPECT_EQ(tbl->gColumns[2]->gHeading, "");
  EXPECT_EQ(tbl->gColumns[0]->gImageWidth, 16);
  EXPECT_EQ(tbl->gColumns[1]->gCentre, 1);
  EXPECT_EQ(tbl->gIH, 18);
  EXPECT_EQ(tbl->gHeader, 0);
  EXPECT_EQ(tbl->gHighlight, 0);
  // background="0" clears both of the table's background entries.
  EXPECT_EQ(tbl->gBackground, (std::array<int, 2>{0, 0}));
  // The table's head and select attributes go to every column, the common colour to the first
  // column's rows, a column's own attributes to that column.
  EXPECT_EQ(tbl->gColour[2], (Rgb{0x10, 0x20, 0x30}));
  EXPECT_EQ(tbl->gTextColour[2], (Rgb{255, 255, 255}));
  EXPECT_FLOAT_EQ(tbl->gAlpha[2], 0.5f);
  EXPECT_EQ(tbl->gColour[1], (Rgb{0xC0, 0, 0}));
  EXPECT_FLOAT_EQ(tbl->gTextAlpha[1], 0.25f);
  EXPECT_EQ(tbl->gColour[0], (Rgb{255, 255, 255}));
  EXPECT_EQ(tbl->gColumns[0]->gColour[0], (Rgb{0, 255, 0}));
  EXPECT_EQ(tbl->gColumns[1]->gColour[0], (Rgb{0, 0, 255}));
  EXPECT_EQ(tbl->gColumns[1]->gColour[1], (Rgb{0, 0xC0, 0}));
  EXPECT_FLOAT_EQ(tbl->gColumns[1]->gAlpha[2], 0.75f);
  // The third column gets no colour of kind 0. The table's common colour 00FF00 went only to
  // column 0, and this column gives none of its own.
  EXPECT_EQ(tbl->gColumns[2]->HasColour(0), 0);
  // header="False" is not read, so tbl_on keeps header 1, while tbl's lowercase "false" turned it
  // off.
  EXPECT_EQ(Find<qel_TTable>("tbl_on")->gHeader, 1);
  // Each table adds a scroll bar named after it with ":Scroll" to the panel. With the seven
  // elements, these two scroll bars make up the nine children counted at the end.
  EXPECT_NE(Find<qel_TScrollBar>("tbl:Scroll"), nullptr);

  auto* cmb = Find<qel_TComboBox>("cmb");
  ASSERT_NE(cmb, nullptr);
  // The caption and each item text go through the same "@" lookup as the table headings.
  EXPECT_EQ(cmb->gText, "@Pick");
  ASSERT_EQ(cmb->CountItems(), 3);
  EXPECT_EQ(cmb->GetText(0), "@One");
  EXPECT_EQ(cmb->GetData(2), 3);
  EXPECT_EQ(cmb->gIconWidth, 12);
  // mw and mh size the drop-down menu, and ih goes to the menu's table, while iconwidth stays on
  // the box itself.
  EXPECT_EQ(cmb->gMenu->gW, 200);
  EXPECT_EQ(cmb->gMenu->gMaxH, 90);
  EXPECT_EQ(cmb->gMenu->gTable->gIH, 16);

  auto* dat = Find<qel_TDate>("dat");
  ASSERT_NE(dat, nullptr);
  // start 2001 and end 2003 give three years, the first of them 2001. The date element ignores its
  // text attribute.
  EXPECT_EQ(dat->gDatePanel->gYear->CountItems(), 3);
  EXPECT_EQ(dat->gDatePanel->gYear->GetData(0), 2001);
  auto* bare = Find<qel_TDate>("dat_bare");
  // With no start and no end the range is 0 to 0, so the year list holds one entry, shown as "0".
  EXPECT_EQ(bare->gDatePanel->gYear->CountItems(), 1);  // the single year 0
  EXPECT_EQ(bare->gDatePanel->gYear->GetText(0), "0");

  auto* sbx = Find<qel_TSearchBox>("sbx");
  ASSERT_NE(sbx, nullptr);
  EXPECT_EQ(sbx->gSearchPanel->gW, 220);
  EXPECT_EQ(sbx->gSearchPanel->gH, 120);
  EXPECT_EQ(sbx->gSearchPanel->gResults->gIH, 16);
  // null="-5" is the data the box gives here, where nothing has been picked.
  EXPECT_EQ(sbx->GetData(), -5);
  EXPECT_EQ(sbx->gIconWidth, 14);
  EXPECT_EQ(sbx->gTextColour, (Rgb{0x10, 0x20, 0x30}));
  EXPECT_EQ(Find<qel_TSearchBox>("sbx_bare")->gSearchPanel->gW, 150);
  // Without pw and ph, the search panel takes the box's width of 150 and a height of 200.
  EXPECT_EQ(Find<qel_TSearchBox>("sbx_bare")->gSearchPanel->gH, 200);

  // The stray column and entry made nothing; every table brought its scroll bar.
  EXPECT_EQ(qel_GetPanel("pan_w")->gChildren.size(), 9u);
}

}  // namespace
