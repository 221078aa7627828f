// The editor's overlays as draw calls: the check-point lines with the passed ones hidden in a
// race and their markers at their pixel size at any zoom, and a placement preview whose chosen
// picture does not exist.
#include "render/editor_overlays.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "race/car.h"
#include "support/scene_support.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

using vqtest::SceneWorld;

std::shared_ptr<TWayLine> Line(int32_t id, int32_t x) {
  auto line = TWayLine::Create(id, x, 100);
  line->x2 = x;
  line->y2 = 200;
  return line;
}

TEST(EditorOverlaysTest, PassedCheckPointLinesAreBlackAndMarkersKeepTheirSize) {
  SceneWorld world(320, 240, true);
  ASSERT_TRUE(world.open());
  TCar& car = world.AddShip(1, 0, 0);
  car.controller = 1;
  car.lastwayline = 2;
  track->l_waylines = {Line(1, 100), Line(2, 200), Line(3, 300)};
  track->scale = 0.6f;
  track->editlevel = TTrack::kEditCheckPoints;
  struct Seen {
    int32_t lines = 0, black = 0;
  } seen;
  for (int32_t mode : {2, 1}) {
    track->mode = mode;
    SceneWorld::Clear();
    DrawCheckPointOverlay(*track, 10, 20);
    seen = {};
    for (const TDrawRecord& r : DrawRecords()) {
      if (r.op == DrawOp::kRect) {
        EXPECT_EQ(r.width, 4);
        EXPECT_EQ(r.state.scale_x, 1);
      }
      if (r.op != DrawOp::kLine) continue;
      ++seen.lines;
      if (r.state.red == 0 && r.state.green == 0 && r.state.blue == 0) ++seen.black;
      // Placed at the zoom: line n at 10 + 0.6 * 100n.
      EXPECT_FLOAT_EQ(r.y, 20 + 0.6f * 100);
      EXPECT_FLOAT_EQ(r.y2, 20 + 0.6f * 200);
    }
    EXPECT_EQ(seen.lines, 3) << "mode " << mode;
    // Only a race hides the lines the player's ship has passed.
    EXPECT_EQ(seen.black, mode == TTrack::kRacing ? 2 : 0) << "mode " << mode;
  }
}

TEST(EditorOverlaysTest, APreviewOfAPictureThatIsNotThereDrawsNothing) {
  SceneWorld world(320, 240, true);
  ASSERT_TRUE(world.open());
  track->mode = TTrack::kEditing;
  track->editlevel = TTrack::kEditObjects;  // objects
  track->tileset->objecttile_array.clear();
  const int32_t chosen = TTileSet::selectedtile;
  for (int32_t tile : {0, 5}) {
    TTileSet::selectedtile = tile;
    SceneWorld::Clear();
    DrawEditingOverlays(*track, 0, 0);
    for (const TDrawRecord& r : DrawRecords()) EXPECT_NE(r.op, DrawOp::kImage) << tile;
  }
  TTileSet::selectedtile = chosen;
}

}  // namespace
