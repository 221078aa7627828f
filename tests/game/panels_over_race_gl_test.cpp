// Panels over a busy race frame at full detail, in a real window with the shipped GUI in the
// tuning file's colours and transparency: the text of the pause and options panels, of the
// message box and of an open list stands out from what lies around it, whatever of the race and
// of the screen beneath shows through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/draw_helpers.h"
#include "common/globals.h"
#include "common/settings_file.h"
#include "game/front_end_start.h"
#include "game/gadgets.h"
#include "game/game_globals.h"
#include "game/message_box.h"
#include "game/race_frame.h"
#include "gui/qel.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "race/car.h"
#include "render/star_field.h"
#include "support/race_support.h"
#include "support/scene_support.h"
#include "support/shipped_gui_support.h"

namespace {

constexpr int kW = 800, kH = 600;

// The relative luminance of a screen colour (sRGB), 0 for black to 1 for white.
double Luminance(uint32_t argb) {
  auto lin = [](uint32_t c) {
    const double v = static_cast<double>(c & 255) / 255;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(argb >> 16) + 0.7152 * lin(argb >> 8) + 0.0722 * lin(argb);
}

struct Rect {
  int x, y, w, h;
};

// A race of twelve ships on the shipped track at full detail, its frame drawn as the race loop
// draws it with the first ship's race display.
class BusyRace {
 public:
  BusyRace() {
    CCOLWALL = LoadVariableString(gAppLoc + "Settings/Engine.ini", "colwall");
    LoadStarCount();
    stars = StarField::Create(CNOOF_STARS);
    race_.Start("Vedo", 5, 2, 20240611);
    for (int i = 0; i < 1800; ++i) race_.Step();
  }
  ~BusyRace() {
    stars.reset();
    CCOLWALL.clear();
  }

  static void Draw() {
    TCar* player = TCar::SelectHumanCar();
    if (player) player->controller = 1;
    RenderRaceFrame(1);
    if (player) player->controller = 0;
  }

 private:
  vqtest::HeadlessRace race_;
};

// The GUI as the race loop draws it over the scene.
void DrawGui() {
  ResetDrawing(255, 255, 255, 1, kAlphaBlend);
  SetScale(1, 1);
  qel_Refresh();
}

std::vector<double> Luminances(const TPixmap& p, const Rect& r) {
  std::vector<double> out;
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) out.push_back(Luminance(ReadPixel(p, x, y)));
  return out;
}

// How far the GUI's text inside the rectangle stands out of its ground: contrast ratios (1 to
// 21, as the accessibility rules reckon them) of the text's typical brightness over the race to
// its ground's brightest (but for the brightest 2 percent, the odd soft edge), the ground being
// what lies 2 to 4 pixels from the text. The text is what is bright over black. As a race goes
// on, its lines and stars pass behind every point of a panel, and at full detail they shine at
// full white (the frame shows it there), so the ground is taken with white behind the GUI, the
// most any frame can put there; and with black behind it for the contrast of the GUI's own
// colours.
struct Contrast {
  double own = 0;   // black behind the GUI
  double race = 0;  // the race's brightest behind it
};
Contrast TextContrast(const Rect& r) {
  auto shot = [&](const std::function<void()>& under, bool gui) {
    SetClsColor(0, 0, 0);
    Cls();
    if (under) under();
    if (gui) DrawGui();
    return Luminances(GrabPixmap(r.x, r.y, r.w, r.h), r);
  };
  const std::vector<double> frame = shot(BusyRace::Draw, false);
  const std::vector<double> alone = shot({}, true);
  const std::vector<double> race = shot(BusyRace::Draw, true);
  const std::vector<double> white = shot(
      [] {
        ResetDrawing(255, 255, 255, 1, kAlphaBlend);
        DrawRect(0, 0, kW, kH);
      },
      true);
  Flip(0);
  EXPECT_GT(*std::max_element(frame.begin(), frame.end()), 0.95) << "the race is dark there";
  auto lit = [&](int x, int y) { return alone[static_cast<size_t>(y * r.w + x)] >= 0.3; };
  std::vector<double> text, dark, bright;
  for (int y = 4; y < r.h - 4; ++y)
    for (int x = 4; x < r.w - 4; ++x) {
      const size_t i = static_cast<size_t>(y * r.w + x);
      if (alone[i] >= 0.6) text.push_back(race[i]);
      if (lit(x, y)) continue;
      int nearest = 5;
      for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
          if (lit(x + dx, y + dy))
            nearest = std::min(nearest, std::max(std::abs(dx), std::abs(dy)));
      if (nearest >= 2 && nearest <= 4) {
        dark.push_back(alone[i]);
        bright.push_back(white[i]);
      }
    }
  EXPECT_GT(text.size(), 200u) << "no text";
  if (text.empty() || dark.empty()) return {};
  auto at = [](std::vector<double>& v, double share) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(share * static_cast<double>(v.size() - 1))];
  };
  const double t = at(text, 0.5) + 0.05;
  return {t / (at(dark, 0.98) + 0.05), t / (at(bright, 0.98) + 0.05)};
}

Rect RectOf(const qel_TGadget* g) {
  float x = 0, y = 0;
  for (const qel_TGadget* p = g; p; p = p->gParent) {
    x += p->gX;
    y += p->gY;
  }
  return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(g->gW),
          static_cast<int>(g->gH)};
}

// Text reads over a race when it keeps the contrast that the accessibility rules ask of body text
// (4.5 to 1; the menus' text is small, 14 pixels high), or, where the GUI's own colours give less,
// when the race behind costs it no more than a tenth of theirs.
void ExpectReadable(const Rect& r, const std::string& what) {
  const Contrast c = TextContrast(r);
  EXPECT_GE(c.race, std::min(4.5, 0.9 * c.own)) << what << ", " << c.own << " to 1 on black";
}

class PanelsOverARace : public ::testing::TestWithParam<const char*> {};

TEST_P(PanelsOverARace, KeepTheirTextReadable) {
  // The game's screens in the tuning file's colours and transparency.
  ASSERT_TRUE(vqtest::ShowShippedGui(GetParam(), kW, kH));
  {
    vqtest::GameTexts texts(GetParam());
    SetImageFont(fnt_Medium);
    BusyRace race;
    BindFirstGadgets();
    BindGadgets();
    InjectMouseMove(kW - 5, kH - 5);
    for (const char* screen : {"screen_racepaused", "screen_options"}) {
      qel_SetScreen(screen, 0);
      ExpectReadable(RectOf(qel_Context().gCurrentScreen->gPanels.front()), screen);
    }
    // A message box over the race's results, measured in a frame of its own waiting loop.
    qel_SetScreen("screen_raceinfo", 0);
    bool measured = false;
    SetFlipHook([&] {
      if (measured) return;
      measured = true;
      ExpectReadable(RectOf(pan_MessageBoxFore), "message box");
      InjectKey(13, true);
      InjectKey(13, false);
    });
    DoMessage("CMESSAGE_NEWRECORD", kNotice);
    SetFlipHook(nullptr);
    EXPECT_TRUE(measured);
    // An open list in the same colours: the skin's only one, the settings' resolutions, open
    // over the labels below it.
    qel_SetScreen("screen_settings", 0);
    auto* res = dynamic_cast<qel_TComboBox*>(qel_GetGadget("pan_settings/cmb_res"));
    ASSERT_NE(res, nullptr);
    for (const char* mode : {"800 x 600, 32-bit, 60 Hz", "1024 x 768, 32-bit, 60 Hz",
                             "1280 x 720, 32-bit, 60 Hz", "1920 x 1080, 32-bit, 60 Hz"})
      res->AddItem(mode, 0, nullptr, nullptr);
    res->Open(static_cast<int>(res->gX), static_cast<int>(res->gY + res->gH + 2));
    ExpectReadable(RectOf(res->gMenu), "open list");
  }
  BindFirstGadgets();
  BindGadgets();
  vqtest::UnloadShippedGui();
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelsOverARace, ::testing::Values("en", "de"));

}  // namespace
