// Opens the window, builds the GUI from the fixture skin and draws three of its screens as PNGs:
// the start screen with the mouse over a button (<build>/gui_core.png), the screen of every
// widget (<build>/gui_widgets.png) and the lists and pickers with their pop-up parts open
// (<build>/gui_lists.png). Checks the pixels that only a real drawing shows: the tinted skin
// frame, the clip of a label, the cursor's hot spot, a canvas's clip and clear, fills, and the
// colours of a table's selected row.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/embedded_files.h"
#include "common/gadget_helpers.h"
#include "gui/qel.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "support/gui_support.h"

namespace {

struct Rgb {
  int r, g, b;
};

Rgb Pixel(const TPixmap& shot, int x, int y) {
  uint32_t p = ReadPixel(shot, x, y);
  return {static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255),
          static_cast<int>(p & 255)};
}

void ExpectNear(const Rgb& got, const Rgb& want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 3) << what;
  EXPECT_NEAR(got.g, want.g, 3) << what;
  EXPECT_NEAR(got.b, want.b, 3) << what;
}

void BuildFixtureGui() {
  RegisterEmbeddedFiles();
  qel_StartXmlLoader();
  qel_ResetGUI();
  ResetLocale();
  SetHeadlessDisplay(false);
  ASSERT_TRUE(Graphics(800, 600, 0, 0));
  ASSERT_TRUE(LoadLocaleFile(vqtest::GuiLanguageFile()));
  qel_Initialise_XML();
  qel_LoadSkin(vqtest::GuiSkinDir());
  qel_AddFont("Default", "goodtime.ttf", 14);
  qel_AddFont("Large", "goodtime.ttf", 24);
  qel_ParseGUI();
}

// Draws the given number of frames with the mouse at (x, y) over a dark background and writes the
// last one as <build>/<file>; the last frame's pixels.
TPixmap Shoot(int x, int y, int frames, const std::string& file) {
  SetBlend(kAlphaBlend);
  SetClsColor(10, 14, 30);
  InjectMouseMove(x, y);
  for (int i = 0; i < frames; ++i) {
    Cls();
    qel_Refresh();
  }
  TPixmap shot = GrabPixmap(0, 0, 800, 600);
  EXPECT_TRUE(SavePixmapPNG(shot, std::string(VQ_BINARY_DIR) + "/" + file));
  return shot;
}

TEST(GuiScreenshot, TheFixtureStartScreen) {
  ASSERT_NO_FATAL_FAILURE(BuildFixtureGui());
  qel_SetScreen("screen_start", 1);
  ASSERT_EQ(qel_ScreenName(), "screen_start");

  TPixmap shot = Shoot(200, 355, 1, "gui_core.png");  // the mouse over "Options"
  ASSERT_TRUE(shot);

  // pan_title at (40, 30) tinted C8D8FF: its top edge is the skin's border (250), the row below
  // it the rim (170), both opaque.
  ExpectNear(Pixel(shot, 200, 30), {196, 212, 250}, "border");
  ExpectNear(Pixel(shot, 200, 31), {133, 144, 170}, "rim");
  ExpectNear(Pixel(shot, 39, 60), {10, 14, 30}, "outside the panel");
  // The help label's background (203060 at 0.6 over the menu panel) stops at the label's edge.
  Rgb inside = Pixel(shot, 80, 395), outside = Pixel(shot, 74, 395);
  EXPECT_LT(inside.r, outside.r - 40);
  // The mouse-over cursor's hot spot, the dark tip of the finger, sits on the mouse position.
  ExpectNear(Pixel(shot, 200, 355), {40, 40, 40}, "cursor tip");
  EndGraphics();
  qel_ResetGUI();
}

TEST(GuiScreenshot, EveryWidget) {
  ASSERT_NO_FATAL_FAILURE(BuildFixtureGui());
  qel_SetScreen("screen_widgets", 0);
  ASSERT_EQ(qel_ScreenName(), "screen_widgets");
  qel_TPanel* panel = qel_GetPanel("pan_widgets");
  ASSERT_NE(panel, nullptr);

  // What the description files cannot say: values, the text field's input, the canvas's drawing,
  // the group's layout and a scroll box.
  auto* field = dynamic_cast<qel_TTextField*>(qel_GetGadget("pan_widgets/txt_name"));
  ASSERT_NE(field, nullptr);
  field->gMode = qel_TTextField::INPUT_MODE;
  field->SetCursor(5);
  field->gMillisecs = MilliSecs();
  dynamic_cast<qel_TSlider*>(qel_GetGadget("pan_widgets/sld_h"))->SetValue(7);
  dynamic_cast<qel_TSlider*>(qel_GetGadget("pan_widgets/sld_v"))->SetValue(2);
  dynamic_cast<qel_TScrollBar*>(qel_GetGadget("pan_widgets/scr_v"))->SetValue(40);
  dynamic_cast<qel_TScrollBar*>(qel_GetGadget("pan_widgets/scr_h"))->SetValue(75);
  auto* canvas = dynamic_cast<qel_TCanvas*>(qel_GetGadget("pan_widgets/cnv_draw"));
  ASSERT_NE(canvas, nullptr);
  canvas->SetDraw([] {
    SetColor(255, 210, 60);
    DrawLine(-50, 60, 1000, 60);  // cut at both edges
    DrawLine(0, 0, 199, 119);
    qel_DrawCircle(100, 60, 40, 0);
    SetColor(90, 200, 255);
    DrawRect(150, 80, 100, 100);  // reaches beyond the corner
    return 0;
  });
  dynamic_cast<qel_TCanvas*>(qel_GetGadget("pan_widgets/cnv_clear"))->SetDraw([] {
    SetColor(255, 120, 160);
    qel_DrawCircle(90, 60, 50, 1);  // over the panel: this canvas clears nothing
    return 0;
  });
  qel_GetGadget("pan_widgets/grp_row")->Refresh();
  qel_TScrollBox* box = qel_CreateScrollBox("box_list", 460, 290, 280, 250,
                                            qel_TScrollBox::B_SCROLL, 400, 400, panel);
  box->SetColour(20, 30, 60, 0, 0);
  for (int i = 0; i < 12; ++i)  // one line each (no width to wrap to), wider than the box
    qel_CreateLabel("lbl_row" + std::to_string(i),
                    "Row " + std::to_string(i) + " of a list that scrolls both ways", 4, 4 + 30 * i,
                    0, 26, 0, 1, box)
        ->SetTextColour(255, 255, 255, 0, 0);
  dynamic_cast<qel_TScrollBar*>(qel_GetGadget("pan_widgets/box_list:VScroll"))->SetValue(45);
  dynamic_cast<qel_TScrollBar*>(qel_GetGadget("pan_widgets/box_list:HScroll"))->SetValue(30);
  qel_TProgressBar* low = dynamic_cast<qel_TProgressBar*>(qel_GetGadget("pan_widgets/prg_low"));
  SetProgressColour(low);

  // Two frames: the scroll box takes its offsets from its bars in its first update.
  TPixmap shot = Shoot(120, 160, 2, "gui_widgets.png");
  ASSERT_TRUE(shot);

  // The canvas at (360, 140) is cleared to 182848 and its drawing is cut at its edges: the
  // horizontal line ends at the canvas's right edge, the square at its bottom-right corner.
  ExpectNear(Pixel(shot, 362, 150), {0x18, 0x28, 0x48}, "canvas background");
  ExpectNear(Pixel(shot, 450, 200), {255, 210, 60}, "canvas line");
  ExpectNear(Pixel(shot, 559, 200), {255, 210, 60}, "line at the canvas's last column");
  EXPECT_GT(Pixel(shot, 562, 200).b, 150) << "panel beyond the canvas";
  ExpectNear(Pixel(shot, 559, 259), {90, 200, 255}, "square at the canvas's corner");
  EXPECT_LT(Pixel(shot, 559, 261).g, 190) << "square cut at the canvas's bottom";
  // The half-full bar at (35, 180), 220 wide: green from 40 to 144, the empty part after it.
  Rgb fill = Pixel(shot, 100, 191), empty = Pixel(shot, 200, 191);
  EXPECT_GT(fill.g, fill.r + 60);
  EXPECT_GT(empty.r, 180);
  EndGraphics();
  qel_ResetGUI();
}

TEST(GuiScreenshot, ListsAndPickers) {
  ASSERT_NO_FATAL_FAILURE(BuildFixtureGui());
  qel_SetScreen("screen_lists", 0);
  ASSERT_EQ(qel_ScreenName(), "screen_lists");
  auto* table = dynamic_cast<qel_TTable*>(qel_GetGadget("pan_lists/tbl_tracks"));
  auto* combo = dynamic_cast<qel_TComboBox*>(qel_GetGadget("pan_lists/cmb_detail"));
  auto* date = dynamic_cast<qel_TDate*>(qel_GetGadget("pan_lists/dat_race"));
  auto* search = dynamic_cast<qel_TSearchBox*>(qel_GetGadget("pan_lists/sbx_driver"));
  ASSERT_TRUE(table && combo && date && search);

  // What a program gives them: rows with icons and a selection, a chosen entry with its icon,
  // a date, a choice and search results, and every pop-up part open.
  TImage red = qel_LoadSkinImage("icon_red.png"), green = qel_LoadSkinImage("icon_green.png");
  const char* tracks[] = {"Devuze", "Rurodu", "Vedo",  "Vorezaz", "Harbour", "Dunes",
                          "Quarry", "Spiral", "Delta", "Canyon",  "Summit",  "Lagoon"};
  for (int i = 0; i < 12; ++i)
    table->AddItem({tracks[i], std::to_string(3 + i % 4), "1:" + std::to_string(10 + 3 * i) + ".5"},
                   i, nullptr, {i % 3 ? green : red});
  table->SelectItem(2);
  combo->AddItem("Ultra", 4, nullptr, green);
  combo->SelectItem(3);
  combo->Open(400, 82);
  date->SetCalendarDate(14, 3, 2008);
  date->Open(400, 302);
  search->SetAll("Ann", 7, red);
  search->AddItem("Ann", 7, red);
  search->AddItem("Anna", 8, green);
  search->gSearchPanel->gSearch->SetText("An");
  search->Open(35, 342);

  // Two frames: the calendar turns to the date's month in its first update.
  TPixmap shot = Shoot(700, 560, 2, "gui_lists.png");
  ASSERT_TRUE(shot);

  // The table at (35, 60): the header is 20 high, rows lie 22 apart, so the selected row 2
  // starts at y 126. The scroll bar shows, and the columns are 154, 54 and 84 wide from x 35,
  // 192 and 249. Above the text of the row: the select colour C03030 in the first column and
  // the third column's own 3040C0; the row before it in the second column's own E0E8FF.
  ExpectNear(Pixel(shot, 180, 127), {0xC0, 0x30, 0x30}, "selected row, table's select colour");
  ExpectNear(Pixel(shot, 240, 127), {0xC0, 0x30, 0x30}, "selected row, second column");
  ExpectNear(Pixel(shot, 330, 127), {0x30, 0x40, 0xC0}, "selected row, column's own colour");
  ExpectNear(Pixel(shot, 240, 105), {0xE0, 0xE8, 0xFF}, "row 1, column's own colour");
  ExpectNear(Pixel(shot, 180, 105), {0xF0, 0xF4, 0xFF}, "row 1, first column");
  EXPECT_GT(Pixel(shot, 191, 127).b, Pixel(shot, 191, 127).r) << "the gap between two columns";
  EndGraphics();
  qel_ResetGUI();
}

}  // namespace
