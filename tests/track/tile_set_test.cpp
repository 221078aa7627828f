/*
 * Tests how a tile set is built from the picture files in the data folder. It checks which file
 * names become track and object tiles, their sorted order, which pattern and mini pictures each
 * tile gets, where each sits on the editor palette, and how many fit on a palette page for a given
 * screen height. The fixture points the data and save folders into a temporary folder and sets an
 * 800 x 600 screen.
 */
#include "track/tile_set.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace {

class TileSetTest : public testing::Test {
 protected:
  void SetUp() override {
    gAppLoc = root_ / "Data/";
    gSaveLoc = root_ / "save/";
    screenW = 800;
    screenH = 600;
  }
  void TearDown() override {
    gAppLoc.clear();
    gSaveLoc.clear();
  }
  // A small PNG picture in the data folder.
  void Picture(const std::string& path, int width = 4, int height = 4) {
    vqtest::WriteFile(gAppLoc + path, "");
    ASSERT_TRUE(SavePixmapPNG(CreatePixmap(width, height), gAppLoc + path));
  }
  vqtest::TempDir root_;
};

}  // namespace

// Only lowercase .png names count. Names starting with Pat or Mini attach to the tile named by the
// rest (Patb.png to b.png, MiniB2.png to B2.png) and make no tile of their own, while pat.png and
// mini.png are plain tiles. The order is by byte, so B2.png comes before a.png. c.PNG, d.png.bak,
// myPatch.png and xMinix.png are left out.
TEST_F(TileSetTest, IdsFollowTheSortedQualifyingNames) {
  const std::string track = "Media/Tiles/Track/";
  for (const char* name : {"b.png", "a.png", "B2.png", "pat.png", "mini.png", "t0.png", "t1.png",
                           "t2.png", "t3.png", "c.PNG", "d.png.bak", "myPatch.png", "xMinix.png",
                           "Pata.png", "Minib.png", "MiniB2.png", "Patpat.png"})
    Picture(track + name);
  Picture(track + "Patb.png", 6, 2);
  // A folder with a .png name still gets a tile id, but no picture.
  CreateDir(gAppLoc + track + "z.png");
  const std::string objects = "Media/Tiles/Objects/";
  for (const char* name : {"o1.png", "Pato1.png", "Minio1.png"}) Picture(objects + name);

  vqtest::LogCapture log;
  std::unique_ptr<TTileSet> set = TTileSet::Create();
  EXPECT_TRUE(log.Contains("CreateTileSet"));
  EXPECT_TRUE(log.Contains("LoadTiles:Media/Tiles/Track/"));
  EXPECT_TRUE(log.Contains("LoadTiles:Media/Tiles/Objects/"));

  struct Want {
    const char* name;
    bool img, pat, mini;
  } want[] = {{"B2.png", true, false, true},  {"a.png", true, true, false},
              {"b.png", true, true, true},    {"mini.png", true, false, false},
              {"pat.png", true, true, false}, {"t0.png", true, false, false},
              {"t1.png", true, false, false}, {"t2.png", true, false, false},
              {"t3.png", true, false, false}, {"z.png", false, false, false}};
  // Ids follow the position in the sorted list, from 0 up.
  ASSERT_EQ(set->tracktile_array.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    const TTile& tile = set->tracktile_array[i];
    EXPECT_EQ(tile.id, static_cast<int>(i));
    EXPECT_EQ(tile.name, want[i].name);
    EXPECT_EQ(tile.img != nullptr, want[i].img) << tile.name;
    EXPECT_EQ(tile.imgpat != nullptr, want[i].pat) << tile.name;
    EXPECT_EQ(tile.imgmini != nullptr, want[i].mini) << tile.name;
    EXPECT_EQ(tile.setPosX, 736);
  }
  // Index 2 is b.png, and its pattern is the 6 x 2 Patb.png.
  EXPECT_EQ(PixmapWidth(set->tracktile_array[2].imgpat), 6);
  // Eight tiles a page at height 600. Tiles 0 and 8 both start a page at y 64 and tile 7 ends it
  // at 512, so tiles stand 64 apart.
  EXPECT_EQ(TTileSet::tilesperpage, 8);
  EXPECT_EQ(set->tracktile_array[0].setPosY, 64);
  EXPECT_EQ(set->tracktile_array[7].setPosY, 512);
  EXPECT_EQ(set->tracktile_array[8].setPosY, 64);

  // Object tiles get no pattern or mini picture; Pato1.png and Minio1.png neither attach to o1.png
  // nor become tiles.
  ASSERT_EQ(set->objecttile_array.size(), 1u);
  EXPECT_EQ(set->objecttile_array[0].name, "o1.png");
  EXPECT_NE(set->objecttile_array[0].img, nullptr);
  EXPECT_EQ(set->objecttile_array[0].imgpat, nullptr);
  EXPECT_EQ(set->objecttile_array[0].imgmini, nullptr);
}

// The page size depends on screenH alone and is set even when the folder holds no tiles.
TEST_F(TileSetTest, PalettePageFollowsTheScreenHeight) {
  for (auto [height, per_page] : {std::pair{600, 8}, {768, 11}, {1024, 15}, {1200, 17}}) {
    screenH = height;
    std::vector<TTile> tiles;
    TTileSet::LoadTiles("Media/None/", tiles, 1);
    EXPECT_TRUE(tiles.empty());
    EXPECT_EQ(TTileSet::tilesperpage, per_page) << height;
  }
}
