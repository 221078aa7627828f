// The editor's palette texts on a real display in the editor's font: the edit level's name ends
// on the screen at either screen size, in either language.
#include <gtest/gtest.h>

#include <utility>

#include "common/globals.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "support/scene_support.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

using vqtest::SceneWorld;

TEST(EditorOverlaysTest, TheLevelNameEndsOnTheScreen) {
  // The name starts 74 pixels from the right edge, unless it would run closer than 10 to it.
  constexpr int kColumn = 74, kRoom = 10;
  const char* const names[] = {"Base Level",  "Track Level", "Objects", "CheckPoints",
                               "Racing Line", "Pit Lane",    "Walls"};
  for (const char* language : {"en", "de"})
    for (auto [w, h] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
      SceneWorld world(w, h);
      ASSERT_TRUE(world.open());
      vqtest::GameTexts texts(language);
      SetImageFont(fnt_Small);
      InjectMouseMove(w / 2, h / 2);  // off the palette's column
      for (int level = 1; level <= 7; ++level) {
        const char* name = names[level - 1];
        SCOPED_TRACE(testing::Message() << language << " " << w << "x" << h << " " << name);
        SceneWorld::Clear();
        track->tileset->DrawTileSetPanel(level);
        const vqtest::PixelBox box =
            SceneWorld::Lit(w / 2, 0, w / 2, 40, [](vqtest::Rgb p) { return p.r > 60; });
        ASSERT_FALSE(box.empty());
        EXPECT_LE(box.right, w - 1 - kRoom) << box;
        if (w - kColumn + TextWidth(name) <= w - kRoom) {
          EXPECT_GE(box.left, w - kColumn) << box;
          EXPECT_LE(box.left, w - kColumn + 3) << box;
        } else {
          EXPECT_LT(box.left, w - kColumn) << box;
        }
      }
      InjectMouseMove(0, 0);
    }
}

}  // namespace
