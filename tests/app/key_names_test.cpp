// The key-name table that captions the control bindings, and the last loading stretch that
// fills it.
#include "app/key_names.h"

#include <gtest/gtest.h>

#include <map>

#include "common/globals.h"
#include "game/tournament.h"
#include "platform/graphics.h"
#include "platform/locale.h"
#include "support/db_support.h"
#include "support/test_support.h"

namespace {

// Every named key, code and language-file key, as the options screen must show them.
std::map<int, std::string> NamedKeys() {
  // Mouse buttons take codes 1, 2 and 4; the other named keys sit at their own codes, with gaps
  // left unnamed.
  std::map<int, std::string> keys = {
      {1, "key_LeftMouseButton"},
      {2, "key_RightMouseButton"},
      {4, "key_MiddleMouseButton"},
      {8, "key_Backspace"},
      {9, "key_Tab"},
      {13, "key_Enter"},
      {12, "key_Clear"},
      {16, "key_Shift"},
      {17, "key_Control"},
      {18, "key_Alt"},
      {19, "key_Pause"},
      {20, "key_CapsLock"},
      {27, "key_Escape"},
      {32, "key_Space"},
      {33, "key_PageUp"},
      {34, "key_PageDown"},
      {35, "key_End"},
      {36, "key_Home"},
      {37, "key_CursorLeft"},
      {38, "key_CursorUp"},
      {39, "key_CursorRight"},
      {40, "key_CursorDown"},
      {41, "key_Select"},
      {42, "key_Print"},
      {43, "key_Execute"},
      {44, "key_Screen"},
      {45, "key_Insert"},
      {46, "key_Delete"},
      {47, "key_Help"},
      {91, "key_SyskeyLeft"},
      {92, "key_SyskeyRight"},
      {106, "key_Numpad*"},
      {107, "key_Numpad+"},
      {109, "key_Numpad-"},
      {110, "key_Numpad."},
      {111, "key_Numpad/"},
      {144, "key_NumLock"},
      {145, "key_ScrollLock"},
      {160, "key_ShiftLeft"},
      {161, "key_ShiftRight"},
      {162, "key_ControlLeft"},
      {163, "key_ControlRight"},
      {164, "key_AltKeyLeft"},
      {165, "key_AltKeyRight"},
      {186, "key_Semi-Colon"},
      {187, "key_Equals"},
      {188, "key_Comma"},
      {189, "key_Minus"},
      {190, "key_Period"},
      {191, "key_Slash"},
      {192, "key_Tilde"},
      {219, "key_BracketOpen"},
      {221, "key_BracketClose"},
      {222, "key_Quote"},
      {226, "key_Backslash"},
  };
  // Digits take 48 to 57 and numpad digits take 96 to 105.
  for (int digit = 0; digit <= 9; ++digit) {
    keys[48 + digit] = "key_" + std::to_string(digit);
    keys[96 + digit] = "key_Numpad" + std::to_string(digit);
  }
  // Letters take their ASCII codes, 65 to 90.
  for (char letter = 'A'; letter <= 'Z'; ++letter) keys[letter] = std::string("key_") + letter;
  // F1 to F12 take 112 to 123, right after key_Numpad/ at 111.
  for (int f = 1; f <= 12; ++f) keys[111 + f] = "key_F" + std::to_string(f);
  return keys;
}

class KeyNames : public testing::Test {
 protected:
  void SetUp() override {
    // Starts from an empty locale, so only the language file written below is loaded.
    ResetLocale();
    // Each key's text is the key itself, except that Tab has none at all.
    std::string xml = "<?xml version=\"1.0\"?>\n<lang default=\"en\">\n";
    // Each tag's English text is the key itself, which makes every looked-up entry easy to
    // predict.
    for (const auto& [code, key] : NamedKeys())
      if (key != "key_Tab")
        xml += "<tag name=\"" + key + "\"><trans lang=\"en\">" + key + "</trans></tag>\n";
    xml += "</lang>\n";
    vqtest::WriteFile(dir_ / "VQ.blf", xml);
    ASSERT_TRUE(LoadLocaleFile(dir_ / "VQ.blf"));
    SetCurrentLocale("en");
    // Every entry starts as "stale", so the test shows that codes without a name are overwritten
    // with "" as well.
    keystring.fill("stale");
  }
  void TearDown() override {
    ResetLocale();
    keystring.fill("");
  }
  // Every entry as it must read: its key's text, "@key_Tab" at 9, "" where no key is named.
  static void ExpectEveryEntry() {
    const std::map<int, std::string> keys = NamedKeys();
    // The 55 listed keys plus 10 digits, 10 numpad digits, 26 letters and 12 function keys make
    // 113, with no code repeated.
    ASSERT_EQ(keys.size(), 113u);
    // Checks codes 0 to 299, so keystring must hold at least 300 entries.
    for (int code = 0; code < 300; ++code) {
      auto it = keys.find(code);
      std::string expected = it == keys.end() ? "" : it->second;
      // Tab has no text in the file, so its entry reads as "@" followed by its key.
      if (code == 9) expected = "@key_Tab";
      EXPECT_EQ(keystring[code], expected) << "code " << code;
    }
  }
  vqtest::TempDir dir_;
};

TEST_F(KeyNames, EveryNamedCodeHoldsItsKeysTextAndNoOtherEntryAnything) {
  FillKeyNames();
  ExpectEveryEntry();
}

TEST_F(KeyNames, TheLastLoadingStretchReadsTournamentsShowsTheBarFullAndNamesTheKeys) {
  // Writes one tournament with one track to the app folder.
  vqtest::WriteFile(dir_ / "Settings/Tournaments.ini", "name=A\nunlocks=\ntracks=1\nVedo\n");
  gAppLoc = dir_.path();
  vqtest::TemplateDb file;
  TTournament::list.clear();
  SetHeadlessDisplay(true);
  ASSERT_TRUE(Graphics(800, 600, 0, 0));
  screenW = 800;
  screenH = 600;
  // Gives the loading screen the splash and bar images it draws with.
  img_Splash1 = CreateImage(800, 600);
  img_LoadBar = CreateImage(21, 21);
  ClearDrawRecords();

  LoadTournamentsAndKeyNames();

  ASSERT_EQ(TTournament::list.size(), 1u);
  EXPECT_EQ(TTournament::list[0]->l_tracknames, std::vector<std::string>{"Vedo"});
  int bars = 0;
  // Only image-rect draws of the bar image count; exactly one must appear, 880 by 40 with its top
  // at 560, showing the bar full.
  for (const TDrawRecord& r : DrawRecords()) {
    if (r.op != DrawOp::kImageRect || r.image != img_LoadBar.get()) continue;
    ++bars;
    EXPECT_EQ(r.width, 880);
    EXPECT_EQ(r.height, 40);
    EXPECT_EQ(r.y, 560);
  }
  EXPECT_EQ(bars, 1);
  ExpectEveryEntry();

  // Releases the images and the display and clears the tournaments and app folder, so later tests
  // start clean.
  img_Splash1 = nullptr;
  img_LoadBar = nullptr;
  EndGraphics();
  SetHeadlessDisplay(false);
  TTournament::list.clear();
  gAppLoc.clear();
}

}  // namespace
