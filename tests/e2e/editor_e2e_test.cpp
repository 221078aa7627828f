// Builds a track in the real game's editor with real mouse and key events: from the start
// screen into the editor, a small closed circuit laid from the palette (the three grid tiles and
// a pit-lane tile among its pieces), check-point line 1 after the grid, racing line 0 round the
// loop, saved under a typed name, a new track started, the saved one loaded again, and out. The
// file the game wrote must then load and be raced to the end by twelve computer ships. Writes
// tiles.png, lines.png and menu.png to <build>/e2e/ (to the folder in VQ_EDITOR_SHOTS when that is
// set).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/globals.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "race/car.h"
#include "support/e2e_support.h"
#include "support/gadget_rect_support.h"
#include "support/race_support.h"
#include "support/test_support.h"
#include "track/track.h"
#include "track/track_file.h"
#include "track/track_globals.h"
#include "track/way_line.h"

namespace {

using vqtest::GameRun;
using vqtest::ShippedLayout;
using vqtest::VirtualScreen;
using vqtest::WindowPlace;

// A window this large shows six cells and the palette at scale 1, and 17 palette squares a page.
constexpr int kWidth = 1600, kHeight = 1200;
constexpr int kCell = 256, kSquare = 64, kPerPage = kHeight / kSquare - 1;
constexpr int kTiles = 21, kPages = kTiles / kPerPage + 1;

// Track tile ids: a straight, a tight corner (west and south at rotation 0), the grid cells of
// places 1-4, 5-8 and 9-12, and the pit lane.
constexpr int kStraight = 0, kCorner = 1, kGrid1 = 9, kGrid5 = 10, kGrid9 = 11, kPitLane = 17;

// A piece of the circuit: the tile, its rotation and its cell. Corners turn clockwise with
// the rotation, so the four corners of the loop take 270, 0, 90 and 180.
struct Piece {
  int tile, rotation, column, row;
};
// Clockwise round a loop of six by three cells, the grid facing east along the top row.
constexpr Piece kCircuit[] = {
    {kCorner, 0, 5, 0},   {kCorner, 90, 5, 2},   {kCorner, 180, 0, 2},  {kCorner, 270, 0, 0},
    {kStraight, 0, 4, 0}, {kStraight, 0, 1, 2},  {kStraight, 0, 2, 2},  {kStraight, 0, 3, 2},
    {kStraight, 0, 4, 2}, {kStraight, 90, 0, 1}, {kStraight, 90, 5, 1}, {kGrid9, 0, 1, 0},
    {kGrid5, 0, 2, 0},    {kGrid1, 0, 3, 0},     {kPitLane, 0, 2, 1},
};

// Racing line 0 along the middle of the road, from just past the grid round to it again.
constexpr int kRacingLine[][2] = {{1152, 128}, {1370, 165}, {1408, 384}, {1370, 602}, {1152, 640},
                                  {896, 640},  {640, 640},  {384, 640},  {166, 602},  {128, 384},
                                  {166, 166},  {384, 128},  {640, 128},  {896, 128}};

class Editor {
 public:
  Editor(const VirtualScreen& screen, const WindowPlace& window, const ShippedLayout& layout)
      : screen_(screen), window_(window), layout_(layout) {}

  // Each click waits for the game to take it: the game reads the pointer's place when it takes
  // a click, so the pointer must not move on before, however slowly the software renderer draws.
  void Gadget(const std::string& path) {
    EXPECT_TRUE(layout_.Click(screen_, window_, path)) << path;
  }
  // A left or right click at the window's point (at scale 1 with the view at the grid's corner a
  // window point is a world point).
  void Left(int x, int y) { EXPECT_TRUE(screen_.Click(window_.x + x, window_.y + y)); }
  void Right(int x, int y) { EXPECT_TRUE(screen_.Click(window_.x + x, window_.y + y, 3)); }
  // Chooses the tile in the palette: turns on to its page, clicks its square.
  void Choose(int tile) {
    const int x = kWidth - kSquare / 2;
    for (; page_ != tile / kPerPage; page_ = (page_ + 1) % kPages) Left(x, kSquare / 2);
    Left(x, kSquare + (tile % kPerPage) * kSquare + kSquare / 2);
  }
  // Right clicks until the next tile's rotation is reached.
  void TurnTo(int rotation) {
    for (; rotation_ != rotation; rotation_ = (rotation_ + 90) % 360) Right(640, 900);
  }

 private:
  const VirtualScreen& screen_;
  const WindowPlace& window_;
  const ShippedLayout& layout_;
  int page_ = 0;
  int rotation_ = 0;
};

// The pixels of the top cell row, above the menu's panels, in which the track's bright outlines
// are drawn (the cell grid behind them is dimmer).
int BrightPixels(const TPixmap& shot) {
  int count = 0;
  for (int y = 0; y < kCell; y += 2)
    for (int x = 0; x < kWidth - kSquare; x += 2)
      if (((ReadPixel(shot, x, y) >> 16) & 0xFF) > 200) ++count;
  return count;
}

std::string ShotsFolder() {
  const char* folder = std::getenv("VQ_EDITOR_SHOTS");
  std::string path = folder && *folder ? folder : std::string(VQ_BINARY_DIR) + "/e2e";
  if (path.back() != '/') path += '/';
  CreateDir(path);
  return path;
}

TEST(EditorE2E, LaysACircuitSavesItLoadsItAgainAndItRaces) {
  VirtualScreen screen(kWidth, kHeight);
  ASSERT_TRUE(screen.ok());
  vqtest::TempDir home;
  const std::string save = home / "Documents/Velquor/";
  vqtest::WriteGameSettings(save, kWidth, kHeight, false, false);
  const std::string shots = ShotsFolder();
  {
    GameRun game(home.path(), screen);
    const WindowPlace window = game.PastTheSettingsWindow(kWidth, kHeight);
    ASSERT_NE(window.width, 0) << "no game window";
    ShippedLayout layout(kWidth, kHeight);
    Editor editor(screen, window, layout);
    ASSERT_TRUE(layout.WaitForPanel(screen, window, "pan_start")) << "no start screen";

    editor.Gadget("pan_start/btn_editor");
    editor.Gadget("pan_editornewtrack/btn_newtrack");
    editor.Gadget("pan_editorcontrols/btn_track");
    for (const Piece& piece : kCircuit) {
      editor.Choose(piece.tile);
      editor.TurnTo(piece.rotation);
      editor.Left(piece.column * kCell + kCell / 2, piece.row * kCell + kCell / 2);
    }
    // The palette shows while the pointer is over its column.
    screen.Run("xdotool mousemove " + std::to_string(window.x + kWidth - kSquare / 2) + " " +
               std::to_string(window.y + kHeight / 2));
    EXPECT_TRUE(screen.WaitForFrames(3));
    screen.Shot(shots + "tiles.png");

    screen.Key("Escape");
    editor.Gadget("pan_editorcontrols/btn_checkp");
    editor.Left(1088, 16);
    editor.Left(1088, 240);

    screen.Key("Escape");
    editor.Gadget("pan_editorcontrols/btn_racing");
    for (const auto& point : kRacingLine) editor.Left(point[0], point[1]);
    screen.Shot(shots + "lines.png");

    // The name field holds "New Track": to its end, then one Backspace a character.
    screen.Key("Escape");
    editor.Gadget("pan_editorsavetrack/txt_name");
    screen.Key("End");
    for (int i = 0; i < 9; ++i) screen.Key("BackSpace");
    screen.Type("Loop");
    screen.Key("Return");  // the field takes the name
    editor.Gadget("pan_editorsavetrack/btn_savetrack");
    // The one notice: the circuit has no pit-lane points.
    screen.Key("Return");
    screen.Shot(shots + "menu.png");

    // A new track, then the saved one, first in the list, loaded again.
    editor.Gadget("pan_editornewtrack/btn_newtrack");
    const int empty = BrightPixels(screen.Shot());
    editor.Gadget("pan_editorloadtrack/btn_loadtrack");
    const int loaded = BrightPixels(screen.Shot());
    EXPECT_GT(loaded, 5 * empty + 500) << "the loaded track is not shown";

    editor.Gadget("pan_editorexit/btn_exit");
    screen.Key("Return");
    EXPECT_EQ(vqtest::LeaveThroughTheExitButton(screen, game, window, kWidth, kHeight), 0)
        << vqtest::ReadFile(home / "err.txt");
  }

  const std::string written = vqtest::ReadFile(save + "Tracks/Loop.trk");
  ASSERT_FALSE(written.empty()) << "no track file";

  vqtest::HeadlessRace race;
  vqtest::WriteFile(gSaveLoc + "Tracks/Loop.trk", written);
  ASSERT_TRUE(track->ReadTrack("Loop"));
  EXPECT_TRUE(HasStartingGrid(*track));
  for (const Piece& piece : kCircuit) {
    const TTileData& cell = track->tile_level[1][piece.column][piece.row];
    EXPECT_EQ(cell.id, piece.tile) << piece.column << "," << piece.row;
    EXPECT_EQ(cell.rotation, piece.rotation) << piece.column << "," << piece.row;
  }
  ASSERT_EQ(track->l_waylines.size(), 1u);
  const TWayLine& line = *track->l_waylines[0];
  EXPECT_EQ(line.id, 1);
  EXPECT_EQ(line.x1, 1088);
  EXPECT_EQ(line.y2, 240);
  ASSERT_EQ(track->l_waypoints[0].size(), std::size(kRacingLine));
  for (size_t i = 0; i < std::size(kRacingLine); ++i) {
    EXPECT_EQ(track->l_waypoints[0][i]->id, static_cast<int32_t>(i) + 1);
    EXPECT_EQ(track->l_waypoints[0][i]->x, kRacingLine[i][0]);
    EXPECT_EQ(track->l_waypoints[0][i]->y, kRacingLine[i][1]);
  }

  // Twelve computer ships, three laps, within 600 s of race time.
  ASSERT_TRUE(race.Start("Loop", 3, 2, 20261216));
  while (!race.AllOver() && race.steps() < int64_t{600} * ups) race.Step();
  for (const auto& car : TCar::list) EXPECT_EQ(car->lapscomplete, 3) << car->name;
}

}  // namespace
