// Checks the shipped menus as the game loads them: every gadget the game binds, the screens and
// their panels, what the game expects of tables, sliders and boxes, the skin images, the language
// file's keys in every language and that every caption fits its gadget.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "game/gadget_paths.h"
#include "gui/qel.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/locale.h"
#include "platform/text.h"
#include "support/shipped_gui_support.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

const char* const kScreens[] = {"screen_settings",       "screen_start",
                                "screen_chooseracetype", "screen_choosedifficulty",
                                "screen_choosetrack",    "screen_choosetournament",
                                "screen_chooseship",     "screen_options",
                                "screen_racepaused",     "screen_raceinfo",
                                "screen_tournamentinfo", "screen_leaderboards",
                                "screen_editor"};

// The screens where the exit button means something: the start (quit), the race set-up
// screens and the options (back).
const std::set<std::string> kExitScreens = {
    "screen_start",       "screen_chooseracetype",   "screen_choosedifficulty",
    "screen_choosetrack", "screen_choosetournament", "screen_chooseship",
    "screen_options"};

// The settings window's own gadgets; the program fills its four boxes (an item's index is what
// it saves).
const char* const kSettingsGadgets[] = {"pan_settings/btn_ok", "pan_settings/lbl_detail",
                                        "pan_settings/lbl_joypad"};
const char* const kSettingsCombos[] = {"pan_settings/cmb_language", "pan_settings/cmb_screen",
                                       "pan_settings/cmb_detail", "pan_settings/cmb_res"};

bool IsKind(qel_TGadget* g, GadgetKind kind) {
  switch (kind) {
    case GadgetKind::kPanel:
      return dynamic_cast<qel_TPanel*>(g) != nullptr;
    case GadgetKind::kButton:
      return dynamic_cast<qel_TButton*>(g) != nullptr;
    case GadgetKind::kLabel:
      return dynamic_cast<qel_TLabel*>(g) != nullptr;
    case GadgetKind::kTable:
      return dynamic_cast<qel_TTable*>(g) != nullptr;
    case GadgetKind::kSlider:
      return dynamic_cast<qel_TSlider*>(g) != nullptr;
    case GadgetKind::kCheckBox:
      return dynamic_cast<qel_TCheckBox*>(g) != nullptr;
    case GadgetKind::kTextField:
      return dynamic_cast<qel_TTextField*>(g) != nullptr;
  }
  return false;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every match of the regular expression's first group in the text.
std::vector<std::string> Matches(const std::string& text, const std::string& pattern) {
  std::vector<std::string> out;
  std::regex re(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
       ++it)
    out.push_back((*it)[1]);
  return out;
}

std::vector<fs::path> FilesBelow(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == extension)
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

class ShippedGui : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(vqtest::LoadShippedGui("en", 800, 600, true)); }
  void TearDown() override { vqtest::UnloadShippedGui(); }
};

TEST_F(ShippedGui, EveryBoundPathIsAGadgetOfItsKind) {
  for (const GadgetPath& g : kGadgetPaths) {
    qel_TGadget* gadget = qel_GetGadget(std::string(g.path));
    ASSERT_NE(gadget, nullptr) << g.path;
    EXPECT_TRUE(IsKind(gadget, g.kind)) << g.path;
    // Only direct children are looked up: the path's last part is the gadget's own name.
    std::string name(g.path.substr(g.path.rfind('/') + 1));
    EXPECT_EQ(gadget->gName, name) << g.path;
  }
  EXPECT_NE(dynamic_cast<qel_TButton*>(qel_GetGadget(kSettingsGadgets[0])), nullptr);
  EXPECT_NE(dynamic_cast<qel_TLabel*>(qel_GetGadget(kSettingsGadgets[1])), nullptr);
  EXPECT_NE(dynamic_cast<qel_TLabel*>(qel_GetGadget(kSettingsGadgets[2])), nullptr);
  for (const char* path : kSettingsCombos) {
    auto* combo = dynamic_cast<qel_TComboBox*>(qel_GetGadget(path));
    ASSERT_NE(combo, nullptr) << path;
    EXPECT_EQ(combo->CountItems(), 0) << path;
  }
  // Closing a pop-up compares its name exactly.
  for (const char* name : {"pan_messageboxback", "pan_messageboxfore"})
    EXPECT_EQ(qel_GetPanel(name)->gName, name);
}

TEST_F(ShippedGui, ThirteenScreensInLowerCaseListOnlyPanelsThatExist) {
  std::set<std::string> names;
  for (const auto& screen : qel_Context().gScreens) names.insert(screen->gName);
  EXPECT_EQ(names, std::set<std::string>(std::begin(kScreens), std::end(kScreens)));
  EXPECT_EQ(qel_Context().gScreens.size(), std::size(kScreens));

  // A panel name the loader cannot find is dropped without a word: compare with the files.
  for (const fs::path& file : FilesBelow(vqtest::ShippedSkinDir() + "/Screens", ".xml")) {
    std::string text = ReadText(file);
    std::vector<std::string> screen = Matches(text, "<screen name=\"([^\"]*)\"");
    ASSERT_EQ(screen.size(), 1u) << file;
    qel_TScreen* s = qel_GUI::GetScreen(screen[0]);
    ASSERT_NE(s, nullptr) << file;
    std::vector<std::string> panels = Matches(text, "<panel name=\"([^\"]*)\"");
    ASSERT_EQ(s->gPanels.size(), panels.size()) << file;
    for (size_t i = 0; i < panels.size(); ++i) EXPECT_EQ(s->gPanels[i]->gName, panels[i]) << file;
  }
}

// Start-up stops when a screen the game shows is missing, naming the file that should hold it:
// the list holds every screen the code shows, each in the file it names.
TEST_F(ShippedGui, TheScreensTheGameNeedsAreThoseItShowsInTheFilesItNames) {
  std::set<std::string> needed = {"screen_settings"};
  for (const ScreenFile& s : kScreenFiles) {
    needed.insert(std::string(s.screen));
    const std::string text = ReadText(vqtest::ShippedSkinDir() + "/" + std::string(s.file));
    EXPECT_EQ(Matches(text, "<screen name=\"([^\"]*)\""),
              std::vector<std::string>{std::string(s.screen)})
        << s.file;
  }
  EXPECT_EQ(needed, std::set<std::string>(std::begin(kScreens), std::end(kScreens)));
  std::set<std::string> shown;
  for (const fs::path& file : FilesBelow(fs::path(VQ_SOURCE_DIR) / "src", ".cpp"))
    for (const std::string& call : Matches(ReadText(file), R"re(qel_SetScreen\(([^;]*);)re"))
      for (const std::string& name : Matches(call, R"re("(\w+)")re")) shown.insert(name);
  EXPECT_EQ(shown, needed);
}

TEST_F(ShippedGui, TheExitPanelIsOnExactlyTheSevenScreensWhereItMeansSomething) {
  std::set<std::string> with_exit;
  for (const auto& screen : qel_Context().gScreens)
    if (screen->GetPanel("pan_exitgame")) with_exit.insert(screen->gName);
  EXPECT_EQ(with_exit, kExitScreens);
}

TEST_F(ShippedGui, TablesSlidersAndBoxesAreAsTheGameFillsThem) {
  struct TableCase {
    const char* path;
    int columns;
    bool icons;  // rows show a picture 24 pixels high
  } tables[] = {
      {"pan_choosetrack/tbl_tracks", 1, false},   {"pan_choosetournament/tbl_tournaments", 3, true},
      {"pan_chooseship/tbl_ships", 5, true},      {"pan_raceinfo/tbl_info", 4, true},
      {"pan_tournamentinfo/tbl_info", 3, true},   {"pan_leaderboard/tbl_leaderboard", 3, false},
      {"pan_editorloadtrack/tbl_load", 1, false},
  };
  for (const TableCase& c : tables) {
    auto* table = dynamic_cast<qel_TTable*>(qel_GetGadget(c.path));
    ASSERT_NE(table, nullptr) << c.path;
    EXPECT_EQ(table->CountColumns(), c.columns) << c.path;
    // A picture is drawn only when it starts at least 2 pixels below the row's top.
    if (c.icons) {
      EXPECT_GE(table->gIH / 2 - 24 / 2, 2) << c.path;
    }
  }

  struct SliderCase {
    const char* path;
    int start, end;
  } sliders[] = {
      {"pan_options/sld_laps", 1, 5},
      {"pan_options/sld_view", 1, 5},
      {"pan_options/sld_volumefx", 0, 10},
      {"pan_options/sld_volumemusic", 0, 10},
  };
  for (const SliderCase& c : sliders) {
    auto* slider = dynamic_cast<qel_TSlider*>(qel_GetGadget(c.path));
    ASSERT_NE(slider, nullptr) << c.path;
    EXPECT_EQ(slider->gStartVal, c.start) << c.path;
    EXPECT_EQ(slider->gEndVal, c.end) << c.path;
  }
  EXPECT_EQ(qel_GetGadget("pan_options/chk_fullscreen")->gHidden, 1);
}

// The smallest rectangle around a gadget and every shown child, in screen coordinates.
struct Box {
  float x0, y0, x1, y1;
};

void Extent(qel_TGadget* g, float px, float py, std::vector<std::pair<std::string, Box>>& out) {
  if (g->gHidden) return;
  float x = px + g->gX, y = py + g->gY;
  out.push_back({g->gName, {x, y, x + g->gW, y + g->gH}});
  for (qel_TGadget* child : g->gChildren) Extent(child, x, y, out);
}

TEST_F(ShippedGui, EveryScreenFitsItsDisplayAndTheTrackScreenLeavesRoomForThePreview) {
  for (const auto& screen : qel_Context().gScreens) {
    bool settings = screen->gName == "screen_settings";
    float w = settings ? 600 : 800, h = settings ? 400 : 600;
    for (qel_TPanel* panel : screen->gPanels) {
      std::vector<std::pair<std::string, Box>> boxes;
      Extent(panel, 0, 0, boxes);
      for (const auto& [name, b] : boxes) {
        EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= w && b.y1 <= h)
            << screen->gName << ": " << name << " at " << b.x0 << ", " << b.y0 << " to " << b.x1
            << ", " << b.y1;
        // The track's preview, its name, record and holder are drawn from x 300 to 800 and
        // from y 70 to 560.
        if (screen->gName == "screen_choosetrack") {
          EXPECT_TRUE(b.x1 <= 300 || b.y1 <= 70 || b.y0 >= 560) << name;
        }
      }
    }
  }
  // The flag (30 x 20) is drawn 10 pixels right of the language box, in window coordinates.
  qel_TGadget* language = qel_GetGadget("pan_settings/cmb_language");
  EXPECT_EQ(qel_GetPanel("pan_settings")->gX, 0);
  EXPECT_EQ(qel_GetPanel("pan_settings")->gY, 0);
  EXPECT_LE(language->gX + language->gW + 10 + 30, 600);
  // The logo is drawn at the window's top over the panel: it ends above the first row.
  TPixmap logo = LoadPixmap(vqtest::ShippedSkinDir() + "/Graphics/Buttons/LogoVQ.png");
  ASSERT_TRUE(logo);
  EXPECT_LE(PixmapWidth(logo), 600);
  float first_row = 400;
  for (qel_TGadget* child : qel_GetPanel("pan_settings")->gChildren)
    first_row = std::min(first_row, child->gY);
  EXPECT_LE(PixmapHeight(logo), first_row);
}

TEST_F(ShippedGui, SkinImagesHaveTheSizesTheToolkitCutsAndAreWhiteForTinting) {
  EXPECT_TRUE(qel_Context().missing_skin_images.empty());
  struct ImageCase {
    const char* file;
    int w, h;     // 0: any
    bool tinted;  // drawn in the GUI's colours: white, shaped by alpha
  } images[] = {
      {"panel.png", 15, 15, true},
      {"button.png", 15, 15, true},
      {"textfield.png", 15, 15, true},
      {"combobox.png", 15, 15, true},
      {"menu.png", 15, 15, true},
      {"progress.png", 15, 15, true},
      {"checkbox.png", 30, 15, true},
      {"scrollback.png", 0, 0, true},
      {"scrollup.png", 15, 15, true},
      {"scrolldown.png", 15, 15, true},
      {"scrollleft.png", 15, 15, true},
      {"scrollright.png", 15, 15, true},
      {"vscrollbar.png", 15, 7, true},
      {"hscrollbar.png", 7, 15, true},
      {"search.png", 0, 0, true},
      {"combobox arrow.png", 0, 0, true},
      {"Buttons/QuitSmall.png", 16, 16, false},
  };
  for (const ImageCase& c : images) {
    TPixmap p = LoadPixmap(vqtest::ShippedSkinDir() + "/graphics/" + c.file);
    ASSERT_TRUE(p) << c.file;
    if (c.w) {
      EXPECT_EQ(PixmapWidth(p), c.w) << c.file;
      EXPECT_EQ(PixmapHeight(p), c.h) << c.file;
    }
    if (!c.tinted) continue;
    EXPECT_TRUE(PixmapHasAlpha(p)) << c.file;
    int lit = 0;
    for (int y = 0; y < PixmapHeight(p); ++y)
      for (int x = 0; x < PixmapWidth(p); ++x) {
        uint32_t px = ReadPixel(p, x, y);
        if ((px >> 24) == 0) continue;
        ++lit;
        for (int shift : {16, 8, 0})
          ASSERT_GE(static_cast<int>(px >> shift & 255), 235) << c.file << " at " << x << ", " << y;
      }
    EXPECT_GT(lit, 0) << c.file;
  }
  // The pointers are drawn with their hot spot on the mouse: the hot spot is on the pointer.
  struct CursorCase {
    const char* file;
    int x, y;
  } cursors[] = {
      {"normal.png", 0, 0}, {"mouseover.png", 5, 0}, {"mousedown.png", 5, 0}, {"caret.png", 4, 9}};
  for (const CursorCase& c : cursors) {
    TPixmap p = LoadPixmap(vqtest::ShippedSkinDir() + "/graphics/cursors/" + c.file);
    ASSERT_TRUE(p) << c.file;
    EXPECT_GE(ReadPixel(p, c.x, c.y) >> 24, 128u) << c.file;
  }
}

// The keys the code asks for by their literal names, and those held in its tables.
std::set<std::string> KeysOfTheCode() {
  std::set<std::string> keys;
  const fs::path src = fs::path(VQ_SOURCE_DIR) / "src";
  for (const auto& ext : {".cpp", ".h"})
    for (const fs::path& file : FilesBelow(src, ext)) {
      std::string text = ReadText(file);
      for (const std::string& k :
           Matches(text, R"re(\b(?:LocaleText|DoMessage|Show(?:Track)?Notice)\("([^"]+)")re"))
        keys.insert(k);
    }
  // The weapons named when they are picked up.
  for (const std::string& k :
       Matches(ReadText(src / "race/car_pickups.cpp"), R"re(&snd_v\w+, "([^"]+)")re"))
    keys.insert(k);
  // The calendar's day headings.
  for (const std::string& k : Matches(ReadText(src / "gui/lists/date_panel.cpp"), "\"([A-Z])\""))
    keys.insert(k);
  return keys;
}

// The texts and column headings of the description files.
std::set<std::string> KeysOfTheGuiFiles() {
  std::set<std::string> keys;
  for (const fs::path& file : FilesBelow(vqtest::ShippedSkinDir() + "/Panels", ".xml"))
    for (const char* attribute : {"text", "heading"})
      for (const std::string& k :
           Matches(ReadText(file), std::string("\\s") + attribute + "=\"([^\"]+)\""))
        keys.insert(k);
  return keys;
}

// The keys the game's screens, messages and race display look up through the program.
std::set<std::string> KeysOfTheGame() {
  std::set<std::string> keys = {"settings_Window",
                                "settings_FullScreen",
                                "settings_Graphics",
                                "settings_Low",
                                "settings_High",
                                "settings_JOYFOUND",
                                "settings_JOYNOTFOUND",
                                "Tag_NationId",
                                "OK",
                                "Yes",
                                "No",
                                "Race",
                                "GO!",
                                "Lap",
                                "Lap Record",
                                "Driver",
                                "Final Lap",
                                "Racing",
                                "Eliminated",
                                "Your Time",
                                "Tournament",
                                "Press Shoot to continue",
                                "New Track",
                                "Plasma",
                                "Laser",
                                "Mines",
                                "Missile",
                                "Turbo",
                                "Cannon",
                                "Shield",
                                "Bomb",
                                "Very Low",
                                "Low",
                                "Medium",
                                "High",
                                "Very High",
                                "tla_JoyButton",
                                "tla_JoyAxis",
                                "tla_JoyHat",
                                "Up",
                                "Right",
                                "Down",
                                "Left"};
  for (const char* m : {"CANNOTCONNECT",
                        "CONGRATSBRONZE",
                        "CONGRATSGOLD",
                        "CONGRATSSILVER",
                        "CONGRATSSPECIAL",
                        "DELETE",
                        "DEMO_TRACK",
                        "EDITORWARNING_CHECKPOINTS",
                        "EDITORWARNING_GRID",
                        "EDITORWARNING_PITLANE",
                        "EDITORWARNING_RACINGLINES",
                        "EDITORWARNING_TRACKNAME",
                        "EDITORWARNING_SAVEFAILED",
                        "EDITORWARNING_LIMIT",
                        "ELIMINATOR_LOSE",
                        "ELIMINATOR_WIN",
                        "GETKEY",
                        "LEADERBOARDNOTSUBMITTED",
                        "LEADERBOARDSUBMITTED",
                        "NAMETOOSHORT",
                        "NEWRECORD",
                        "QUITEDITOR",
                        "QUITRACE",
                        "SHIPLOCKED",
                        "SHIPSUNLOCKED",
                        "SURVIVAL_LOSE",
                        "SURVIVAL_WIN",
                        "TOURNAMENTLOCKED",
                        "TOURNAMENTOVER",
                        "TOURNAMENTUNLOCKED",
                        "TRACKSAVED",
                        "UPLOADNAME",
                        "OPTIONSNOTSAVED",
                        "RECORDNOTSAVED",
                        "TRACKNOTLOADED"})
    keys.insert(std::string("CMESSAGE_") + m);
  // The names of the keys of the keyboard, by key code.
  for (const char* k : {"LeftMouseButton",
                        "RightMouseButton",
                        "MiddleMouseButton",
                        "Backspace",
                        "Tab",
                        "Enter",
                        "Clear",
                        "Shift",
                        "Control",
                        "Alt",
                        "Pause",
                        "CapsLock",
                        "Escape",
                        "Space",
                        "PageUp",
                        "PageDown",
                        "End",
                        "Home",
                        "CursorLeft",
                        "CursorUp",
                        "CursorRight",
                        "CursorDown",
                        "Select",
                        "Print",
                        "Execute",
                        "Screen",
                        "Insert",
                        "Delete",
                        "Help",
                        "SyskeyLeft",
                        "SyskeyRight",
                        "Numpad*",
                        "Numpad+",
                        "Numpad-",
                        "Numpad.",
                        "Numpad/",
                        "NumLock",
                        "ScrollLock",
                        "ShiftLeft",
                        "ShiftRight",
                        "ControlLeft",
                        "ControlRight",
                        "AltKeyLeft",
                        "AltKeyRight",
                        "Semi-Colon",
                        "Equals",
                        "Comma",
                        "Minus",
                        "Period",
                        "Slash",
                        "Tilde",
                        "BracketOpen",
                        "BracketClose",
                        "Quote",
                        "Backslash"})
    keys.insert(std::string("key_") + k);
  for (int i = 0; i <= 9; ++i) {
    keys.insert("key_" + std::to_string(i));
    keys.insert("key_Numpad" + std::to_string(i));
  }
  for (char c = 'A'; c <= 'Z'; ++c) keys.insert(std::string("key_") + c);
  for (int i = 1; i <= 12; ++i) keys.insert("key_F" + std::to_string(i));
  return keys;
}

class LanguageFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLocale();
    ASSERT_TRUE(LoadLocaleFile(vqtest::DataDir() + "Languages/VQ.blf"));
    languages_ = LocaleCodes();
    // A default locale without texts: from now on a text missing in a language reads "@key"
    // instead of the English one.
    vqtest::WriteFile(dir_ / "none.blf", "<texts default=\"zz\"/>");
    ASSERT_TRUE(LoadLocaleFile(dir_ / "none.blf"));
  }
  void TearDown() override { ResetLocale(); }

  vqtest::TempDir dir_;
  std::vector<std::string> languages_;
};

TEST_F(LanguageFile, EveryKeyTheGameLooksUpHasATextInEveryLanguage) {
  EXPECT_EQ(languages_, (std::vector<std::string>{"de", "en"}));
  std::set<std::string> keys = KeysOfTheGame();
  for (const auto& more : {KeysOfTheCode(), KeysOfTheGuiFiles()})
    keys.insert(more.begin(), more.end());
  // The scans must find something, or they test nothing.
  EXPECT_GT(KeysOfTheCode().size(), 20u);
  EXPECT_GT(KeysOfTheGuiFiles().size(), 60u);
  for (const std::string& lang : languages_)
    for (const std::string& key : keys) {
      std::string text = LocaleText(key, lang);
      EXPECT_NE(text, "@" + key) << lang << ": " << key;
      EXPECT_FALSE(text.empty()) << lang << ": " << key;
    }
}

// A key is either a tag ("CMESSAGE_...", "gui_...", "key_...") or the English text itself, so
// that a text missing in a language still reads as English. Letter case aside: a few keys keep
// the capitals the code asks for while the text is written as a sentence ("Very Low").
TEST_F(LanguageFile, EveryKeyIsATagOrItsEnglishText) {
  const std::vector<std::string> keys =
      Matches(ReadText(vqtest::DataDir() + "Languages/VQ.blf"), "<tag name=\"([^\"]*)\"");
  ASSERT_GT(keys.size(), 200u);
  const std::regex tag("^[A-Za-z]+_.");
  for (const std::string& key : keys) {
    if (std::regex_search(key, tag)) continue;
    EXPECT_TRUE(EqualsNoCase(LocaleText(key, "en"), key)) << key;
  }
}

TEST_F(LanguageFile, MessagesWithANameShowItAndEveryLanguageHasItsFlagAndName) {
  for (const std::string& lang : languages_) {
    for (const char* key : {"CMESSAGE_DELETE", "CMESSAGE_TRACKNOTLOADED"})
      EXPECT_NE(LocaleText(key, lang).find("$item"), std::string::npos) << lang << ": " << key;
    std::string nation = LocaleText("Tag_NationId", lang);
    ASSERT_FALSE(nation.empty()) << lang;
    EXPECT_TRUE(
        std::all_of(nation.begin(), nation.end(), [](char c) { return c >= '0' && c <= '9'; }))
        << lang << ": " << nation;
    TPixmap flag = LoadPixmap(vqtest::DataDir() + "Media/Nations/NationIm_" + nation + ".png");
    ASSERT_TRUE(flag) << lang;
    EXPECT_EQ(PixmapWidth(flag) * 2, PixmapHeight(flag) * 3) << lang;  // drawn at 30 x 20
    // The language box shows the language's own name: the code must be in the list of names.
    EXPECT_NE(LocaleLanguageName(lang, 1), lang) << lang;
  }
}

// Every line of the label's text, as the label wraps it, fits its width less the margin, and
// the lines fit its height.
void ExpectFits(qel_TLabel* label, const std::string& text, int margin, const std::string& what) {
  label->SetText(text);
  SetImageFont(label->gFont);
  int line_height = TextHeight("Ag");
  int lines = static_cast<int>(label->gText.size());
  int room = std::max(1, static_cast<int>(label->gH) / line_height);
  EXPECT_LE(lines, room) << what << ": \"" << text << "\" needs " << lines << " lines";
  for (const std::string& line : label->gText)
    EXPECT_LE(TextWidth(line), label->gW - margin) << what << ": \"" << line << "\"";
}

void ExpectCaptionsFit(qel_TGadget* g, const std::string& lang) {
  auto* button = dynamic_cast<qel_TButton*>(g);
  auto* label = dynamic_cast<qel_TLabel*>(g);
  if (button && button->gLabel) {
    ExpectFits(button->gLabel, button->gLabel->GetText(), 12, lang + " " + g->gName);
  } else if (label && !dynamic_cast<qel_TButton*>(label->gParent) && !label->GetText().empty()) {
    ExpectFits(label, label->GetText(), 2, lang + " " + g->gName);
  } else if (auto* box = dynamic_cast<qel_TCheckBox*>(g)) {
    EXPECT_LE(box->gX + box->gW, box->gParent->gW - 6) << lang << " " << g->gName;
  }
  for (qel_TGadget* child : g->gChildren) ExpectCaptionsFit(child, lang);
}

TEST(GuiTexts, EveryCaptionFitsItsGadgetInEveryLanguage) {
  for (const char* lang : {"en", "de"}) {
    ASSERT_TRUE(vqtest::LoadShippedGui(lang, 800, 600, true));
    for (qel_TPanel* panel : qel_Context().gPanels) ExpectCaptionsFit(panel, lang);

    // Texts the program puts in: the view's name, the key names on the control buttons and
    // the settings boxes' items.
    auto* view = dynamic_cast<qel_TLabel*>(qel_GetGadget("pan_options/lbl_view"));
    for (const char* key : {"Very Low", "Low", "Medium", "High", "Very High"})
      ExpectFits(view, LocaleText(key), 2, std::string(lang) + " lbl_view");
    auto* control = dynamic_cast<qel_TButton*>(qel_GetGadget("pan_options/btn_left"));
    for (const std::string& key : KeysOfTheGame())
      if (key.starts_with("key_")) {
        ExpectFits(control->gLabel, LocaleText(key), 12, std::string(lang) + " btn_left");
      }
    ExpectFits(dynamic_cast<qel_TLabel*>(qel_GetGadget("pan_settings/lbl_detail")),
               LocaleText("settings_Graphics"), 2, std::string(lang) + " lbl_detail");
    ExpectFits(dynamic_cast<qel_TLabel*>(qel_GetGadget("pan_settings/lbl_joypad")),
               LocaleText("settings_JOYNOTFOUND"), 2, std::string(lang) + " lbl_joypad");
    ExpectFits(dynamic_cast<qel_TLabel*>(qel_GetGadget("pan_leaderboard/lbl_time")),
               LocaleText("Your Time") + ": 00:00:000", 2, std::string(lang) + " lbl_time");
    // The rows the leaderboard puts in its driver column by themselves, while it waits for the
    // server and when no list came; the column's text starts 3 pixels in.
    auto* board = dynamic_cast<qel_TTable*>(qel_GetGadget("pan_leaderboard/tbl_leaderboard"));
    SetImageFont(board->gFont);
    for (const char* key : {"Waiting for server...", "CMESSAGE_CANNOTCONNECT"})
      EXPECT_LE(TextWidth(LocaleText(key)), board->gColumns[1]->gWidth - 3 - 6)
          << lang << " " << key;
    qel_TGadget* combo = qel_GetGadget("pan_settings/cmb_screen");
    SetImageFont(combo->gFont);
    for (const char* key :
         {"settings_Window", "settings_FullScreen", "settings_Low", "settings_High"})
      EXPECT_LE(TextWidth(LocaleText(key)), combo->gW - 20) << lang << " " << key;
    EXPECT_LE(TextWidth("2560 x 1440, 32-bit, 144 Hz"), combo->gW - 20);
    vqtest::UnloadShippedGui();
  }
}

}  // namespace
