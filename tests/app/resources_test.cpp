// Start-up's resource loading on the recording display: the log and the loading bar of a debug
// run against the golden trace, a data folder that lacks a sound, which sounds loop, the icons'
// handles, every file the loading names, and the tuning values' keys and bounds.
#include "app/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/embedded_files.h"
#include "common/globals.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "race/particle.h"
#include "race/race_globals.h"
#include "race/weapon_set.h"
#include "support/audio_support.h"
#include "support/test_support.h"

using vqtest::ReadFile;
using vqtest::WriteFile;

namespace {

// The prefix of each warning line in the log.
constexpr char kWarning[] = "WARNING! >>>>>>>>>>>> ";

// The golden trace's lines, less its comments.
std::vector<std::string> Golden() {
  std::vector<std::string> lines;
  std::istringstream in(ReadFile(vqtest::Fixture("startup_trace.txt")));
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

// The two lists agree line by line; a failure names the first line that differs.
void ExpectSameLines(const std::vector<std::string>& actual,
                     const std::vector<std::string>& expected) {
  // Runs to the end of the longer list, showing a missing line as "(end)", and reports only the
  // first difference.
  for (size_t i = 0; i < actual.size() || i < expected.size(); ++i) {
    const std::string a = i < actual.size() ? actual[i] : "(end)";
    const std::string e = i < expected.size() ? expected[i] : "(end)";
    if (a != e) {
      ADD_FAILURE() << "line " << i << ": got \"" << a << "\", expected \"" << e << "\"";
      return;
    }
  }
}

std::string Whole(float value) {
  // The value is cut toward zero, so 40.7 becomes "40".
  return std::to_string(static_cast<int>(value));
}

// Each test loads from the shipped data folder onto a headless 850 x 600 display, with x offset
// (850 - 800) / 2 = 25. The splash and loading bar come from the embedded files, since loading
// draws the bar.
class Resources : public testing::Test {
 protected:
  void SetUp() override {
    RegisterEmbeddedFiles();
    gAppLoc = vqtest::DataDir();
    gSaveLoc = save_.path();
    SetHeadlessDisplay(true);
    ASSERT_TRUE(Graphics(850, 600, 0, 60));
    screenW = 850;
    screenH = 600;
    gOffSetX = 25;
    gOffSetY = 0;
    img_Splash1 = LoadImage("incbin::Inc/Splash1.jpg");
    img_LoadBar = LoadImage("incbin::Inc/Flare.png");
    ClearDrawRecords();
  }
  void TearDown() override {
    AppLogMode(0);
    SetAppLogPath("");
    // Empties every sound and image the resource table points to, plus the four particle images,
    // so the next test starts with nothing loaded.
    for (const TResourceStep& step : ResourceSteps()) {
      if (step.sound) step.sound->reset();
      if (step.image) step.image->reset();
    }
    for (TImage* image :
         {&TParticle::img_Flare, &TParticle::img_Spark, &TParticle::img_Bits, &TParticle::img_Ring})
      image->reset();
    img_Splash1 = img_LoadBar = nullptr;
    EndGraphics();
    SetHeadlessDisplay(false);
    gAppLoc.clear();
    gSaveLoc.clear();
    screenW = 800;
    screenH = 600;
    gOffSetX = gOffSetY = 0;
  }

  // Loads the resources with the log on: each log line with the data folder written as
  // "<gAppLoc>", and each loading bar drawn before it in its place.
  std::vector<std::string> Trace() {
    std::vector<std::string> trace;
    // Draws made before loading are left out.
    size_t seen = DrawRecords().size();
    auto bars = [&] {
      const std::vector<TDrawRecord>& records = DrawRecords();
      for (; seen < records.size(); ++seen) {
        const TDrawRecord& r = records[seen];
        // Only loading-bar draws are kept, in the order they were drawn.
        if (r.op == DrawOp::kImageRect && r.image == img_LoadBar.get())
          trace.push_back("[loading bar " + Whole(r.width) + " x " + Whole(r.height) + " at " +
                          Whole(r.x) + ", " + Whole(r.y) + "]");
      }
    };
    SetAppLogPath(logs_ / "trace.log");
    // Called once for each log line; the bars drawn since the last line go in first, so each bar
    // comes before the line after it.
    AppLogMode(1, [&](const std::string& line) {
      bars();
      std::string shown = line;
      // Every copy of the data path is replaced, so the trace reads the same whatever the folder.
      for (size_t at; (at = shown.find(gAppLoc)) != std::string::npos;)
        shown.replace(at, gAppLoc.size(), "<gAppLoc>");
      trace.push_back(shown);
    });
    trace.clear();  // "Logging started"
    // The console copy of the log is captured and dropped.
    testing::internal::CaptureStdout();
    LoadResources();
    testing::internal::GetCapturedStdout();
    // Bars drawn after the last log line are added too.
    bars();
    std::vector<std::string> loaded = std::move(trace);
    // The list is moved out first, so the stop line lands in the emptied one.
    AppLogMode(0);  // "Logging stopped" goes to the emptied list
    return loaded;
  }

  vqtest::TempDir save_, logs_;
};

TEST_F(Resources, StartUpTrace) {
  vqtest::DevicelessMixer mixer;
  // The mixer must run, or sounds would not load as the trace expects.
  ASSERT_TRUE(mixer.running());
  ExpectSameLines(Trace(), Golden());
}

TEST_F(Resources, WithoutGridOggTheRestLoadsAndPlays) {
  vqtest::DevicelessMixer mixer;
  vqtest::TempDir copy;
  // The whole data folder is copied, so a file can be removed without touching the shipped one.
  std::filesystem::copy(vqtest::DataDir(), copy / "Data", std::filesystem::copy_options::recursive);
  ASSERT_TRUE(std::filesystem::remove(copy / "Data/Media/Sounds/Grid.ogg"));
  gAppLoc = copy / "Data/";

  // The one warning with the full path in place of the grid's two lines, and every later step
  // still run.
  const std::vector<std::string> golden = Golden();
  std::vector<std::string> expected;
  // The grid's "Loading sound" line becomes the one warning, and the next line, its "Sound
  // loaded", is skipped.
  for (size_t i = 0; i < golden.size(); ++i) {
    if (golden[i] != "Loading sound: <gAppLoc>Media/Sounds/Grid.ogg") {
      expected.push_back(golden[i]);
      continue;
    }
    expected.push_back(std::string(kWarning) + "Cannot see sound: <gAppLoc>Media/Sounds/Grid.ogg");
    ++i;  // "Sound loaded"
  }
  ExpectSameLines(Trace(), expected);

  // The missing sound stays empty and playing it gives no channel.
  EXPECT_FALSE(snd_Grid);
  EXPECT_FALSE(PlaySound(snd_Grid));
  int sounds = 0;
  for (const TResourceStep& step : ResourceSteps()) {
    // Each of the other sounds still plays, and the mix that follows is not silent.
    if (step.kind != TResourceStep::kSound || step.sound == &snd_Grid) continue;
    ++sounds;
    TChannel channel = PlaySound(*step.sound);
    EXPECT_EQ(ChannelPlaying(channel), 1) << step.name;
  }
  EXPECT_EQ(sounds, 35);
  EXPECT_FALSE(vqtest::Silent(vqtest::Mix(1024)));
}

// The engine, off-track and recharge sounds run on until their channel is stopped; every other
// sound of the table ends by itself.
TEST_F(Resources, OnlyTheShipsThreeTerrainSoundsLoop) {
  vqtest::DevicelessMixer mixer;
  ASSERT_TRUE(mixer.running());
  vqtest::TempDir data;
  gAppLoc = data.path();
  // Every sound of the table a blip of 20 ms, far shorter than the mixing below.
  const std::string blip =
      vqtest::MakeOgg(data / "blip.ogg", "-r 44100 -c 1", "synth 0.02 sine 440");
  ASSERT_FALSE(blip.empty()) << "sox could not make a sound";
  for (const TResourceStep& step : ResourceSteps()) {
    if (step.kind != TResourceStep::kSound) continue;
    std::filesystem::create_directories(std::filesystem::path(data / step.path).parent_path());
    // Each sound path in the table gets the same blip.
    std::filesystem::copy_file(blip, data / step.path);
  }
  testing::internal::CaptureStdout();  // the images and tuning values it lacks
  LoadResources();
  testing::internal::GetCapturedStdout();

  // The sounds expected to loop.
  const TSound* loops[] = {&snd_Engine, &snd_Grid, &snd_Recharge};
  int sounds = 0;
  for (const TResourceStep& step : ResourceSteps()) {
    if (step.kind != TResourceStep::kSound) continue;
    ++sounds;
    ASSERT_TRUE(*step.sound) << step.name;
    TChannel channel = PlaySound(*step.sound);
    vqtest::Mix(8820);  // some 200 ms
    const bool loop = std::find(std::begin(loops), std::end(loops), step.sound) != std::end(loops);
    EXPECT_EQ(ChannelPlaying(channel), loop ? 1 : 0) << step.name;
    // Stopped so a looping sound does not run on into the next one.
    StopChannel(channel);
  }
  // The table holds 36 sounds.
  EXPECT_EQ(sounds, 36);
}

TEST_F(Resources, IconsHangFromTheMiddleOfTheirTopEdge) {
  vqtest::TempDir data;
  gAppLoc = data.path();
  struct Icon {
    const char* file;
    const TImage* image;
    int width;  // 0: no file
    float handle_x;
  } icons[] = {
      {"Super.png", &img_Super, 33, 16},  // not 16.5
      {"Gold.png", &img_Gold, 32, 16},
      {"Silver.png", &img_Silver, 1, 0},
      {"Bronze.png", &img_Bronze, 91, 45},
      {"PadLock.png", &img_PadLock, 0, 0},  // missing: left empty, the others still set
  };
  std::filesystem::create_directories(data / "Media/Interface");
  for (const Icon& icon : icons) {
    if (icon.width == 0) continue;
    // A blank picture, 20 pixels high, of each width.
    ASSERT_TRUE(SavePixmapPNG(CreatePixmap(icon.width, 20), data / "Media/Interface/" + icon.file));
  }
  // Given the first and last step names, the call is expected to return 10.
  EXPECT_EQ(LoadResources("img_Super", "img_PadLock handle"), 10);
  for (const Icon& icon : icons) {
    EXPECT_EQ(static_cast<bool>(*icon.image), icon.width != 0) << icon.file;
    if (!*icon.image) continue;
    EXPECT_EQ(ImageXHandle(*icon.image), icon.handle_x) << icon.file;
    EXPECT_EQ(ImageYHandle(*icon.image), 0) << icon.file;
  }
}

TEST_F(Resources, EveryFileItNamesIsThereAndLoadsWithItsHandle) {
  vqtest::DevicelessMixer mixer;
  vqtest::LogCapture log;
  LoadResources();
  for (const std::string& line : log.lines()) {
    // A full load from the shipped data logs no warning, error or failure.
    EXPECT_EQ(line.find("WARNING"), std::string::npos) << line;
    EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
    EXPECT_EQ(line.find("Could not"), std::string::npos) << line;
  }
  int files = 0;
  for (const TResourceStep& step : ResourceSteps()) {
    if (step.kind != TResourceStep::kSound && step.kind != TResourceStep::kImage) continue;
    ++files;
    // An embedded file must have some length; any other must exist as a file, type 1.
    if (IsIncbinPath(step.path)) {
      EXPECT_GT(IncbinLen(*IncbinName(step.path)), 0) << step.name;
    } else {
      EXPECT_EQ(FileType(ResolvePath(gAppLoc + step.path)), 1) << step.name;
    }
    EXPECT_TRUE(step.sound ? static_cast<bool>(*step.sound) : static_cast<bool>(*step.image))
        << step.name;
  }
  EXPECT_EQ(files, 36 + 18 + 2);  // the sounds, the data folder's images, the embedded two

  // The pictures in their stated sizes, with their handles: centred, top-left or top-centre.
  EXPECT_EQ(ImageWidth(img_Instrucs), 800);
  EXPECT_EQ(ImageHeight(img_Instrucs), 600);
  EXPECT_EQ(ImageWidth(img_GlowDot), 128);
  EXPECT_EQ(ImageHeight(img_GlowDot), 128);
  EXPECT_EQ(ImageFrames(TParticle::img_Bits), 4);
  EXPECT_EQ(ImageWidth(TParticle::img_Bits), 4);
  enum Rule { kCorner, kMiddle, kTop };
  struct Handle {
    const TImage* image;
    Rule rule;
  } handles[] = {
      {&img_GlowDot, kCorner},
      {&img_Shield, kMiddle},
      {&TParticle::img_Flare, kMiddle},
      {&TParticle::img_Spark, kMiddle},
      {&TParticle::img_Bits, kCorner},
      {&TParticle::img_Ring, kMiddle},
      {&img_Instrucs, kCorner},
      {&img_Container, kMiddle},
      {&img_DamageMeter, kCorner},
      {&img_Laser, kMiddle},
      {&img_Plasma, kMiddle},
      {&img_Mine, kMiddle},
      {&img_Missile, kMiddle},
      {&img_Cannon, kMiddle},
      {&img_Plasma3, kMiddle},
      {&img_Laser3, kMiddle},
      {&img_Turbo, kMiddle},
      {&img_ShieldSmall, kMiddle},
      {&img_Bomb, kMiddle},
      {&img_Super, kTop},
      {&img_Gold, kTop},
      {&img_Silver, kTop},
      {&img_Bronze, kTop},
      {&img_PadLock, kTop},
  };
  for (const Handle& h : handles) {
    ASSERT_TRUE(*h.image);
    const int w = ImageWidth(*h.image);
    // Middle is half the width exactly, top is half the width in whole pixels (33 gives 16) and
    // corner is 0.
    const float x = h.rule == kMiddle ? w / 2.0f : h.rule == kTop ? static_cast<float>(w / 2) : 0;
    // The entry's place in the table names the failing image.
    EXPECT_EQ(ImageXHandle(*h.image), x) << &h - handles;
    EXPECT_EQ(ImageYHandle(*h.image), h.rule == kMiddle ? ImageHeight(*h.image) / 2.0f : 0)
        << &h - handles;
  }
  // The ring of the shield and the ring particles are two images of one file.
  EXPECT_NE(img_Shield, TParticle::img_Ring);
}

TEST_F(Resources, TuningValuesKeepTheirKeysAndBounds) {
  struct Key {
    const char* key;
    float min, max;
    const float* number;
    const int32_t* integer;
  } keys[] = {
      {"shield_standard", 0, 10, &CSHIELD_STANDARD, nullptr},
      {"handling_standard", 0, 10, &CHANDLING_STANDARD, nullptr},
      {"accel_standard", 0, 1, &CACCEL_STANDARD, nullptr},
      {"topspeed_standard", 5, 15, &CTOPSPEED_STANDARD, nullptr},
      {"drift", 0, 1, &CDRIFT, nullptr},
      {"fric_tarmac", 0, 1, &CFRIC_TARMAC, nullptr},
      {"fric_gravel", 0, 1, &CFRIC_GRAVEL, nullptr},
      {"fric_pitlane", 0, 1, &CFRIC_PITLANE, nullptr},
      {"damage_cars", 0.1f, 10, &CDAMAGE_CARS, nullptr},
      {"damage_wall", 0.1f, 10, &CDAMAGE_WALL, nullptr},
      {"damage_track", 0.1f, 10, &CDAMAGE_TRACK, nullptr},
      {"comspeed_easy", 500, 10000, &CCOMSPEED_EASY, nullptr},
      {"comspeed_normal", 500, 10000, &CCOMSPEED_NORMAL, nullptr},
      {"comspeed_hard", 500, 10000, &CCOMSPEED_HARD, nullptr},
      {"maxparticles", 100, 10000, nullptr, &CMAX_PARTICLES},
      {"padlife_boost", 0, 10000, nullptr, &CPADLIFE_BOOST},
      {"padlife_weapon", 0, 10000, nullptr, &CPADLIFE_WEAPON},
      {"weaponspeed_laser", 0, 1000, &CWEAPONSPEED_LASER, nullptr},
      {"weapondamage_laser", 0, 1000, &CWEAPONDAMAGE_LASER, nullptr},
      {"weaponspeed_plasma", 0, 1000, &CWEAPONSPEED_PLASMA, nullptr},
      {"weapondamage_plasma", 0, 1000, &CWEAPONDAMAGE_PLASMA, nullptr},
      {"weaponspeed_mine", 0, 1000, &CWEAPONSPEED_MINE, nullptr},
      {"weapondamage_mine", 0, 1000, &CWEAPONDAMAGE_MINE, nullptr},
      {"weaponspeed_missile", 0, 1000, &CWEAPONSPEED_MISSILE, nullptr},
      {"weapondamage_missile", 0, 1000, &CWEAPONDAMAGE_MISSILE, nullptr},
      {"weaponturn_missile", 0, 1000, &CWEAPONTURN_MISSILE, nullptr},
      {"weaponspeed_cannon", 0, 1000, &CWEAPONSPEED_CANNON, nullptr},
      {"weapondamage_cannon", 0, 1000, &CWEAPONDAMAGE_CANNON, nullptr},
      {"weaponspeed_bomb", 0, 1000, &CWEAPONSPEED_BOMB, nullptr},
      {"weapondamage_bomb", 0, 1000, &CWEAPONDAMAGE_BOMB, nullptr},
      {"weaponlife_bomb", 0, 1000, nullptr, &CWEAPONLIFE_BOMB},
      {"weaponradius_bomb", 0, 1000, &CWEAPONRADIUS_BOMB, nullptr},
      {"showcollcircles", 0, 1, nullptr, &gShowCollCircles},
  };
  vqtest::TempDir data;
  gAppLoc = data.path();
  // Reads either kind of value as a float.
  auto value = [](const Key& k) { return k.number ? *k.number : static_cast<float>(*k.integer); };
  // Each key's own value inside its bounds, with a fraction that the whole numbers drop.
  auto own = [&](size_t i) {
    const Key& k = keys[i];
    char text[32];
    // For the first key, 0 + 10 * 1.37 / 34 = 0.4029, written as "0.40"; with 33 keys the values
    // spread through each range.
    std::snprintf(text, sizeof text, "%.2f",
                  k.min + (k.max - k.min) * (i + 1.37) / (std::size(keys) + 1));
    return std::string(text);
  };

  // No tuning file: every value its lower bound.
  LoadResources();
  for (const Key& k : keys) EXPECT_EQ(value(k), k.min) << k.key;

  std::string above, inside;
  for (size_t i = 0; i < std::size(keys); ++i) {
    // 99999 is above every bound, so each value is held to its upper bound.
    above += std::string(keys[i].key) + "=99999\r\n";
    inside += std::string(keys[i].key) + "=" + own(i) + "\r\n";
  }
  WriteFile(data / "Settings/Engine.ini", above);
  LoadResources();
  for (const Key& k : keys) EXPECT_EQ(value(k), k.max) << k.key;

  WriteFile(data / "Settings/Engine.ini", inside);
  LoadResources();
  for (size_t i = 0; i < std::size(keys); ++i) {
    // A float keeps the two decimals of its text, while an integer drops them, so "0.98" gives 0.
    const float read = std::strtof(own(i).c_str(), nullptr);
    if (keys[i].number) {
      EXPECT_FLOAT_EQ(*keys[i].number, read) << keys[i].key;
    } else {
      EXPECT_EQ(*keys[i].integer, static_cast<int32_t>(read)) << keys[i].key;
    }
  }
}

}  // namespace
