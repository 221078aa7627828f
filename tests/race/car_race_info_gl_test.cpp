// The race display: its pieces at their places on a real display, its texts on the screen in the
// game's font in either language, and the position ladder's easing.
#include <gtest/gtest.h>

#include <string>

#include "common/globals.h"
#include "common/text_helpers.h"
#include "platform/locale.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "support/scene_support.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

using vqtest::Near;
using vqtest::Rgb;
using vqtest::SceneWorld;

TEST(RaceInfoTest, LapCounterAndDamageBarStandAtTheirPlacesForTheRaceType) {
  struct Case {
    int32_t race_type, laps;
    double damage;
    bool counter;
    int bar;  // the red bar's width
  };
  const Case cases[] = {
      {1, 5, 50, true, 25},
      {1, 5, 100, true, 50},
      {4, 99, 20, false, 10},  // survival: no lap counter
      {3, 99, 50, false, 0},   // eliminator: neither
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "race type " << c.race_type);
    SceneWorld world(800, 600);
    ASSERT_TRUE(world.open());
    gRaceType = c.race_type;
    track->totallaps = c.laps;
    track->laprecord = 61000;
    TCar& car = world.AddShip(1, 0, 0);
    car.controller = 1;
    car.damage = c.damage;
    // Not over yet: a destroyed ship keeps the display for 2.5 s.
    car.dietime = vqtest::ShipWorld::kNow;
    car.DrawRaceInfo();
    // Lap counter at (575, 10), lap time at (575, 42), the record in green at (575, 74).
    EXPECT_EQ(SceneWorld::Light(575, 10, 150, 16) > 0, c.counter);
    EXPECT_GT(SceneWorld::Light(575, 42, 150, 16), 0);
    EXPECT_EQ(SceneWorld::Light(540, 0, 34, 100), 0) << "left of the texts";
    TPixmap record = GrabPixmap(575, 74, 150, 16);
    bool green = false;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 150; ++x) {
        uint32_t p = ReadPixel(record, x, y);
        ASSERT_EQ(p & 0xFF00FFu, 0u);
        green = green || ((p >> 8) & 255) > 100;
      }
    EXPECT_TRUE(green);
    // The damage bar from (375, 82), 6 pixels high.
    for (int x = 370; x < 430; ++x) {
      const bool lit = x >= 375 && x < 375 + c.bar;
      EXPECT_TRUE(Near(SceneWorld::Pixel(x, 84), lit ? Rgb{255, 0, 0} : Rgb{})) << x;
    }
    EXPECT_TRUE(Near(SceneWorld::Pixel(380, 81), Rgb{}));
    EXPECT_TRUE(Near(SceneWorld::Pixel(380, 88), Rgb{}));
  }
  gRaceType = kRaceNormal;
}

TEST(RaceInfoTest, TheUpperRightTextsEndOnTheScreenInEitherLanguageAndSize) {
  // Each text stands at 225 pixels from the right edge, unless it would run closer than 3 to it.
  constexpr int kColumn = 225, kRoom = 3;
  struct Case {
    int32_t laps, lapscomplete;  // 99 laps: no counter
    const char* time;            // the lap time shown
    bool green;                  // the record, drawn in green, else the counter or the time
    int top;
  };
  const Case cases[] = {
      {3, 0, "", false, 10},            // the counter, "Lap 1 / 3"
      {5, 4, "", false, 10},            // "Lap 5 / 5"
      {99, 0, "00:58:888", false, 42},  // the lap time
      {99, 0, "", true, 74},            // the record
  };
  for (const char* language : {"en", "de"})
    for (auto [w, h] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
      SceneWorld world(w, h);
      ASSERT_TRUE(world.open());
      vqtest::GameTexts texts(language);
      SetImageFont(fnt_Medium);
      laplabel.clear();
      TCar& car = world.AddShip(1, 0, 0);
      car.controller = 1;
      car.lapstarttime = 0;
      track->mode = TTrack::kPaused;  // the lap time stands as it is
      track->laprecord = 58888;
      for (const Case& c : cases) {
        track->totallaps = c.laps;
        car.lapscomplete = c.lapscomplete;
        laptimetext = c.time;
        const std::string text = c.green ? GetStringTime(58888, 0)
                                 : *c.time
                                     ? c.time
                                     : LocaleText("Lap") + " " + IntToString(c.lapscomplete + 1) +
                                           " / " + IntToString(c.laps);
        SCOPED_TRACE(testing::Message()
                     << language << " " << w << "x" << h << " \"" << text << "\"");
        SceneWorld::Clear();
        car.DrawRaceInfo();
        // Right of the weapon slot and above the ladder's first place text.
        const vqtest::PixelBox box = SceneWorld::Lit(w / 2 + 64, c.top, w / 2 - 64, 48, [&](Rgb p) {
          return c.green ? p.g > 60 && p.r < 30 : p.r > 60 && p.b > 60;
        });
        ASSERT_FALSE(box.empty());
        EXPECT_LE(box.right, w - 1 - kRoom) << box;
        if (w - kColumn + TextWidth(text) <= w - kRoom) {
          EXPECT_GE(box.left, w - kColumn) << box;
          EXPECT_LE(box.left, w - kColumn + 4) << box;
        } else {
          EXPECT_LT(box.left, w - kColumn) << box;
        }
      }
    }
  laptimetext.clear();
  laplabel.clear();
}

TEST(RaceInfoTest, LadderIconsGlideToTheirRowsByTheGameSpeedPerFrame) {
  SceneWorld world(800, 600, true);
  ASSERT_TRUE(world.open());
  TCar& first = world.AddShip(1, 0, 0);
  first.controller = 1;
  TCar& second = world.AddShip(2, 0, 0);
  struct Case {
    int game_speed;  // with 60 updates a second
    int frames;
    float step;  // an icon comes to rest on its row or less than one step below it
  };
  const Case cases[] = {{60, 25, 0}, {48, 40, 0.8f}};
  for (const Case& c : cases) {
    cGameSpeed = c.game_speed;
    first.orderposy = 149;   // one row too low
    second.orderposy = 124;  // one row too high
    for (int f = 0; f < c.frames; ++f) first.DrawRaceInfo();
    for (auto [icon, row] : {std::pair{&first, 124.0f}, std::pair{&second, 149.0f}}) {
      EXPECT_GE(icon->orderposy, row - 1e-4f) << c.game_speed;
      EXPECT_LE(icon->orderposy, row + c.step + 1e-4f) << c.game_speed;
      if (c.step == 0) {
        EXPECT_FLOAT_EQ(icon->orderposy, row);
      }
    }
    // At rest: two more frames bring it back to the same height.
    const float rest = second.orderposy;
    first.DrawRaceInfo();
    first.DrawRaceInfo();
    EXPECT_NEAR(second.orderposy, rest, 1e-4f);
  }
  // On the grid each icon stands on its row at once.
  track->racestatus = 0;
  first.orderposy = 500;
  second.orderposy = 0;
  first.DrawRaceInfo();
  EXPECT_FLOAT_EQ(first.orderposy, 124);
  EXPECT_FLOAT_EQ(second.orderposy, 149);
  cGameSpeed = 60;
}

}  // namespace
