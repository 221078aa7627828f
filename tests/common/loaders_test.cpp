/*
 * Checks the logging loaders for images, pixmaps, animated images, fonts and sounds against a
 * temporary data folder and save folder. A relative path is looked for under gAppLoc, a path with
 * the incbin:: prefix is read from the files registered as embedded, and each outcome writes its
 * own log lines: a notice and a success line, a warning when the file cannot be seen, or an error
 * when it is seen but will not load. The fixture sets the folder globals for each test and clears
 * them afterwards.
 */
#include "common/loaders.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/embedded_files.h"
#include "common/globals.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "support/audio_support.h"
#include "support/test_support.h"

namespace {

// Warning and error lines start with these fixed prefixes, so expected lines are built from them.
const std::string kWarn = "WARNING! >>>>>>>>>>>> ";
const std::string kErr = "ERROR! >>>>>>>>>>>>>> ";

// A data folder with a few small pictures, and the save folder beside it.
class LoaderTest : public testing::Test {
 protected:
  // The embedded files are registered once for the whole suite, before any incbin:: path is asked
  // for.
  static void SetUpTestSuite() { RegisterEmbeddedFiles(); }
  void SetUp() override {
    gAppLoc = root_ / "game.app/Contents/Resources/Data/";
    gSaveLoc = root_ / "save/";
    // One 8 by 4 pixmap is saved as every good picture, on disk under both folders.
    TPixmap picture = CreatePixmap(8, 4);
    for (const char* name : {"Media/Weapons/Shield.png", "Media/incbin_shot.png"}) {
      vqtest::WriteFile(gAppLoc + name, "");
      ASSERT_TRUE(SavePixmapPNG(picture, gAppLoc + name));
    }
    vqtest::WriteFile(gSaveLoc + "shot.png", "");
    ASSERT_TRUE(SavePixmapPNG(picture, gSaveLoc + "shot.png"));
    // This file is seen but holds no picture, so it reaches the loading step and then fails.
    vqtest::WriteFile(gAppLoc + "Media/broken.png", "\x89PNG not a picture");
    // A folder with a picture's name counts as not seen, not as a failed load.
    CreateDir(gAppLoc + "Media/Folder.png");
  }
  void TearDown() override {
    gAppLoc.clear();
    gSaveLoc.clear();
  }
  vqtest::TempDir root_;
};

// A file that cannot be seen logs only the warning, with no loading line; an embedded file logs
// only the success or error line.
TEST_F(LoaderTest, ImageLoaderLogsEachOutcome) {
  struct Case {
    std::string path;
    bool loads;
    std::vector<std::string> lines;  // "@" stands for gAppLoc
  };
  const std::vector<Case> cases = {
      {"Media/Weapons/Shield.png",
       true,
       {"Loading image: @Media/Weapons/Shield.png", "Image loaded"}},
      {"Media/none.png", false, {kWarn + "Cannot see image: @Media/none.png"}},
      {"Media/Folder.png", false, {kWarn + "Cannot see image: @Media/Folder.png"}},
      {"Media/broken.png",
       false,
       {"Loading image: @Media/broken.png", kErr + "Image could not be loaded: @Media/broken.png"}},
      {"incbin::Inc/Flare.png", true, {"Image loaded"}},
      {"incbin::Inc/Nope.png", false, {kErr + "Image could not be loaded: incbin::Inc/Nope.png"}},
      {"INCBIN::Inc/Flare.png", false, {kWarn + "Cannot see image: @INCBIN::Inc/Flare.png"}},
      {"@Media\\Weapons\\Shield.png",
       true,
       {"Loading image: @Media\\Weapons\\Shield.png", "Image loaded"}},
      {"media/weapons/SHIELD.PNG",
       true,
       {"Loading image: @media/weapons/SHIELD.PNG", "Image loaded"}},
      {"Media/incbin_shot.png", true, {"Loading image: @Media/incbin_shot.png", "Image loaded"}},
  };
  // Only a leading "@" becomes gAppLoc; other paths go to the loader as given, and the loader adds
  // gAppLoc itself.
  auto expand = [](std::string s) { return s[0] == '@' ? gAppLoc + s.substr(1) : s; };
  for (const Case& c : cases) {
    vqtest::LogCapture log;
    std::string path = expand(c.path);
    TImage image = LoadMyImage(path);
    EXPECT_EQ(image != nullptr, c.loads) << path;
    std::vector<std::string> expected;
    for (const std::string& line : c.lines) {
      // Expected log lines have their first "@" replaced by gAppLoc.
      size_t at = line.find('@');
      expected.push_back(
          at == std::string::npos ? line : line.substr(0, at) + gAppLoc + line.substr(at + 1));
    }
    EXPECT_EQ(log.lines(), expected) << path;
  }
}

// A full path under the save folder is logged as given, with no gAppLoc in front.
TEST_F(LoaderTest, SaveFolderPathsAreNotPrefixed) {
  vqtest::LogCapture log;
  EXPECT_TRUE(LoadMyImage(gSaveLoc + "shot.png"));
  EXPECT_EQ(log.lines().front(), "Loading image: " + gSaveLoc + "shot.png");
}

// Pixmaps and animated images follow the same order of lines as images, each with its own words.
TEST_F(LoaderTest, EachLoaderHasItsOwnWords) {
  struct Case {
    std::function<bool(const std::string&)> load;
    std::string found, missing, failed, loaded;
  };
  const Case cases[] = {
      {[](const std::string& p) { return LoadMyPixmapPNG(p) != nullptr; },
       "Loading pixmap: ", "Cannot see pixmap: ", "Pixmap could not be loaded: ", "Pixmap loaded"},
      {[](const std::string& p) { return LoadMyAnimImage(p, 4, 4, 0, 2) != nullptr; },
       "Loading anim image: ", "Cannot see anim image: ", "Anim Image could not be loaded: ",
       "Anim Image loaded"},
  };
  for (const Case& c : cases) {
    vqtest::LogCapture log;
    EXPECT_TRUE(c.load("Media/Weapons/Shield.png"));
    EXPECT_FALSE(c.load("Media/none.png"));
    EXPECT_FALSE(c.load("Media/broken.png"));
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{c.found + gAppLoc + "Media/Weapons/Shield.png", c.loaded,
                                        kWarn + c.missing + gAppLoc + "Media/none.png",
                                        c.found + gAppLoc + "Media/broken.png",
                                        kErr + c.failed + gAppLoc + "Media/broken.png"}));
  }
  // An embedded font logs only its success line; a PNG passed as a font is seen and then fails.
  vqtest::LogCapture log;
  EXPECT_TRUE(LoadMyImageFont("incbin::Inc/trebucbd.ttf", 14, 4));
  EXPECT_FALSE(LoadMyImageFont("Media/Weapons/Shield.png", 14, 4));
  EXPECT_FALSE(LoadMyImageFont("Fonts/none.ttf", 14, 4));
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{
                "Font loaded", "Loading font: " + gAppLoc + "Media/Weapons/Shield.png",
                kErr + "Font could not be loaded: " + gAppLoc + "Media/Weapons/Shield.png",
                kWarn + "Cannot see font: " + gAppLoc + "Fonts/none.ttf"}));
}

// The same loads, run with no log capture, give the same results.
TEST_F(LoaderTest, WithTheLogOffResultsAreTheSame) {
  EXPECT_TRUE(LoadMyImage("Media/Weapons/Shield.png"));
  EXPECT_FALSE(LoadMyImage("Media/none.png"));
  EXPECT_TRUE(LoadMyImage("incbin::Inc/Flare.png"));
}

TEST_F(LoaderTest, SoundLoaderLogsEachOutcome) {
  // The sound loader is started before any sound is loaded.
  StartOggSoundLoader();
  CreateDir(gAppLoc + "Media/Sounds");
  // MakeOgg writes a tenth of a second of a 440 Hz tone and gives an empty string on failure.
  ASSERT_FALSE(
      vqtest::MakeOgg(gAppLoc + "Media/Sounds/Boost.ogg", "-r 44100 -c 1", "synth 0.1 sine 440")
          .empty());
  vqtest::LogCapture log;
  EXPECT_TRUE(LoadMySound("Media/Sounds/Boost.ogg", 0));
  // The loop flag loads the same file a second time with the same two lines.
  EXPECT_TRUE(LoadMySound("Media/Sounds/Boost.ogg", kSoundLoop));
  EXPECT_FALSE(LoadMySound("Media/Sounds/none.ogg", 0));
  // A picture is seen as a file but fails as a sound.
  EXPECT_FALSE(LoadMySound("Media/broken.png", 0));
  const std::string at = gAppLoc + "Media/";
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"Loading sound: " + at + "Sounds/Boost.ogg", "Sound loaded",
                                      "Loading sound: " + at + "Sounds/Boost.ogg", "Sound loaded",
                                      kWarn + "Cannot see sound: " + at + "Sounds/none.ogg",
                                      "Loading sound: " + at + "broken.png",
                                      kErr + "Sound could not be loaded: " + at + "broken.png"}));
}

}  // namespace
