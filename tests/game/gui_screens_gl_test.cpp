// Shows every screen of the shipped GUI in a real window, in English and in German, filled the
// way the game fills it, and writes <build>/screens/<screen>_<lang>.png: the settings window at
// 600 x 400 in the description files' own colours, the game's screens at 800 x 600 in the tuning
// file's colours over what the game draws beneath them (the star field, the race, the track's
// preview; the race pictures are the watchable race's screenshots in docs/race/), and the
// message box open as a question and as a name prompt. Fails when a shown text is a missing
// key ("@" and the key).
#include <gtest/gtest.h>

#include <functional>

#include "common/draw_helpers.h"
#include "common/globals.h"
#include "gui/qel.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "render/star_field.h"
#include "support/shipped_gui_support.h"
#include "support/test_support.h"

namespace {

// Output folder under the build directory. The test creates it before any shot, and each PNG name
// is appended straight onto it, so the trailing slash has to stay.
const std::string kOut = std::string(VQ_BINARY_DIR) + "/screens/";

template <typename T>
T* Get(const std::string& path) {
  // A path that names no gadget, or one of another type, gives null. The test then gets a
  // non-fatal failure naming the path and goes on.
  T* gadget = dynamic_cast<T*>(qel_GetGadget(path));
  EXPECT_NE(gadget, nullptr) << path;
  return gadget;
}

// Every text of the shown gadgets below g that reads as a missing key.
void MissingKeys(qel_TGadget* g, std::vector<std::string>& out) {
  // A hidden gadget is left out together with all its children, since none of their text reaches
  // the screen.
  if (g->gHidden) return;
  auto missing = [&](const std::string& text) {
    // Text counts as a missing key only when its first character is '@', and empty text never
    // does. A label lbl_title showing "@Tournament" adds "lbl_title: @Tournament".
    if (!text.empty() && text[0] == '@') out.push_back(g->gName + ": " + text);
  };
  // Each type is tried in turn with no else, so a gadget matching more than one of these types is
  // read under each of them.
  if (auto* label = dynamic_cast<qel_TLabel*>(g)) missing(label->GetText());
  if (auto* box = dynamic_cast<qel_TCheckBox*>(g)) missing(box->gText);
  if (auto* field = dynamic_cast<qel_TTextField*>(g)) missing(field->gText);
  if (auto* combo = dynamic_cast<qel_TComboBox*>(g)) missing(combo->gText);
  // For a table, the heading of every column and the text of every cell in every row are checked.
  if (auto* table = dynamic_cast<qel_TTable*>(g)) {
    for (const auto& column : table->gColumns) missing(column->gHeading);
    for (int row = 0; row < table->CountItems(); ++row)
      for (const std::string& text : table->GetAllText(row)) missing(text);
  }
  // Descends into all children, so one call on a panel covers its whole tree.
  for (qel_TGadget* child : g->gChildren) MissingKeys(child, out);
}

// Draws two frames (tables lay out in their first) of the current screen over the background
// and what comes after the GUI, writes the last one and checks its texts.
void Shoot(const std::string& file, int width, int height, const std::function<void()>& under,
           const std::function<void()>& over = {}) {
  // The pointer is moved 30 pixels in from the bottom-right corner before drawing, so every shot
  // starts from the same pointer position. At 800 x 600 that is (770, 570).
  InjectMouseMove(width - 30, height - 30);
  // Only the second pass is grabbed; the Cls at the start of the second pass wipes what the first
  // drew.
  for (int frame = 0; frame < 2; ++frame) {
    SetClsColor(0, 0, 0);
    Cls();
    // Drawing state is reset both before and after the background, so a colour, alpha or scale
    // left set by under does not carry over onto the GUI.
    ResetDrawing(255, 255, 255, 1, kAlphaBlend);
    SetScale(1, 1);
    if (under) under();
    ResetDrawing(255, 255, 255, 1, kAlphaBlend);
    SetScale(1, 1);
    qel_Refresh();
    if (over) over();
  }
  // The grab comes before Flip, so the picture is the frame just drawn.
  TPixmap shot = GrabPixmap(0, 0, width, height);
  // A failed save is a non-fatal failure, and the text checks below still run.
  EXPECT_TRUE(SavePixmapPNG(shot, kOut + file + ".png")) << file;
  Flip(0);
  std::vector<std::string> missing;
  // Only the current screen's panels and the open pop-ups are searched. With no current screen,
  // only the pop-ups are searched.
  if (qel_TScreen* screen = qel_Context().gCurrentScreen)
    for (qel_TPanel* panel : screen->gPanels) MissingKeys(panel, missing);
  for (qel_TPanel* panel : qel_Context().gPopUps) MissingKeys(panel, missing);
  for (const std::string& m : missing) ADD_FAILURE() << file << ": " << m;
  // The events raised while shooting, such as the injected move, are drained and dropped so that
  // the next screen does not handle them.
  while (qel_PollEvent()) {
  }
}

void ShowSettings(const std::string& lang) {
  // An ASSERT here ends only this helper, so ShowGame still runs for the same language.
  ASSERT_TRUE(vqtest::LoadShippedGui(lang, 600, 400, false));
  qel_SetScreen("screen_settings", 0);
  auto* language = Get<qel_TComboBox>("pan_settings/cmb_language");
  std::vector<std::string> codes = LocaleCodes();
  // The language list holds one entry per locale code, named through LocaleLanguageName.
  for (const std::string& code : codes)
    language->AddItem(LocaleLanguageName(code, 1), 0, nullptr, nullptr);
  // The index of lang among the codes is selected. A lang that is not among them gives
  // codes.size(), which is one past the last item.
  language->SelectItem(
      static_cast<int>(std::find(codes.begin(), codes.end(), lang) - codes.begin()));
  auto* screen = Get<qel_TComboBox>("pan_settings/cmb_screen");
  screen->AddItem(LocaleText("settings_Window"), 0, nullptr, nullptr);
  screen->AddItem(LocaleText("settings_FullScreen"), 0, nullptr, nullptr);
  // Index 1 selects the full-screen entry.
  screen->SelectItem(1);
  auto* res = Get<qel_TComboBox>("pan_settings/cmb_res");
  // Fixed mode strings are used instead of the display's own modes, so the shot does not depend on
  // the machine. Index 3 below selects 1920 x 1080.
  for (const char* mode : {"800 x 600, 32-bit, 60 Hz", "1024 x 768, 32-bit, 60 Hz",
                           "1280 x 720, 32-bit, 60 Hz", "1920 x 1080, 32-bit, 60 Hz"})
    res->AddItem(mode, 0, nullptr, nullptr);
  res->SelectItem(3);
  Get<qel_TLabel>("pan_settings/lbl_detail")->SetText(LocaleText("settings_Graphics"));
  auto* detail = Get<qel_TComboBox>("pan_settings/cmb_detail");
  detail->AddItem(LocaleText("settings_Low"), 0, nullptr, nullptr);
  detail->AddItem(LocaleText("settings_High"), 0, nullptr, nullptr);
  detail->SelectItem(1);
  // The joypad label shows the no-joypad text.
  Get<qel_TLabel>("pan_settings/lbl_joypad")->SetText(LocaleText("settings_JOYNOTFOUND"));

  TImage logo = LoadImage(vqtest::ShippedSkinDir() + "/Graphics/Buttons/LogoVQ.png");
  // The flag file is named after the locale's Tag_NationId, so each language's shot carries its
  // own flag.
  TImage flag = LoadImage(vqtest::DataDir() + "Media/Nations/NationIm_" +
                          LocaleText("Tag_NationId") + ".png");
  // If either image fails to load, neither settings shot is taken.
  ASSERT_TRUE(logo && flag);
  // There is no background; the images are drawn after the GUI. The logo is centred at x = 300 -
  // width / 2, so a 200-wide logo lands at x = 100. The flag is drawn 30 x 20, ten pixels to the
  // right of the language list.
  Shoot("settings_" + lang, 600, 400, {}, [&] {
    SetColor(255, 255, 255);
    DrawImage(logo, static_cast<float>(300 - ImageWidth(logo) / 2), 0, 0);
    DrawImageRect(flag, language->gX + language->gW + 10, language->gY, 30, 20, 0);
  });
  // The same window with the resolution list open.
  res->Open(static_cast<int>(res->gX), static_cast<int>(res->gY + res->gH + 2));
  Shoot("settings_open_" + lang, 600, 400, {}, [&] {
    SetColor(255, 255, 255);
    DrawImage(logo, static_cast<float>(300 - ImageWidth(logo) / 2), 0, 0);
  });
  // Unloading lets ShowGame load the GUI again at 800 x 600.
  vqtest::UnloadShippedGui();
}

// The four ratings are kept as text, because the tables take cells as strings.
struct Ship {
  const char* name;
  const char *shield, *handling, *accel, *top;
};
// Twelve ships, one for each car image loaded in ShowGame: kShips[i] goes with Car_(i+1).
const Ship kShips[12] = {
    {"Ranger", "4", "5", "3", "3"}, {"Sting", "5", "3", "3", "4"}, {"Gecko", "3", "3", "5", "3"},
    {"Neon", "5", "4", "2", "3"},   {"Ty", "2", "5", "4", "3"},    {"Roza", "5", "2", "3", "5"},
    {"Fedz", "1", "4", "4", "5"},   {"Vio", "3", "3", "4", "4"},   {"Krait", "2", "5", "5", "3"},
    {"Octo", "5", "5", "3", "2"},   {"Hutt", "4", "5", "1", "5"},  {"Geo", "2", "4", "4", "4"}};

std::string Time(int ms) {
  char text[16];
  // Formats as minutes:seconds:milliseconds. 171240 gives 02:51:240: 171240 / 60000 = 2, 171 % 60
  // = 51, and 171240 % 1000 = 240.
  std::snprintf(text, sizeof text, "%02d:%02d:%03d", ms / 60000, ms / 1000 % 60, ms % 1000);
  return text;
}

// The screens of the game window, filled with what a player sees after a few races.
void ShowGame(const std::string& lang) {
  ASSERT_TRUE(vqtest::ShowShippedGui(lang, 800, 600));
  std::unique_ptr<StarField> stars = StarField::Create(40);
  auto starry = [&] { stars->draw(0.3, 0.0, 1.0); };
  // Each image is loaded once, when picture is called. The returned closure holds it by value and
  // draws it at the top-left corner on every frame.
  auto picture = [](const std::string& file) {
    TImage image = LoadImage(std::string(VQ_SOURCE_DIR) + "/docs/race/" + file);
    return [image] { DrawImage(image, 0, 0, 0); };
  };
  auto race = picture("800x600_mid_race.png");
  std::vector<TImage> cars;
  // cars[i] holds Car_(i+1), so the ship and car indices below line up with kShips.
  for (int i = 1; i <= 12; ++i) {
    cars.push_back(LoadImage(vqtest::DataDir() + "Media/Cars/Car_" + std::to_string(i) + ".png"));
    SetImageHandle(cars.back(), 0, 1);
  }
  TImage padlock = LoadImage(vqtest::DataDir() + "Media/Interface/PadLock.png");

  // The small exit button, made by the game after the colours are given.
  qel_CreateImageButton("btn_ExitGame",
                        vqtest::ShippedSkinDir() + "/Graphics/Buttons/QuitSmall.png", 7, 7, 16, 16,
                        qel_GetPanel("pan_exitgame"));
  Get<qel_TLabel>("pan_title/lbl_version")->SetText("v1.0");
  qel_SetScreen("screen_start", 0);
  Shoot("start_" + lang, 800, 600, starry);
  qel_SetScreen("screen_chooseracetype", 0);
  Shoot("chooseracetype_" + lang, 800, 600, starry);
  qel_SetScreen("screen_choosedifficulty", 0);
  Shoot("choosedifficulty_" + lang, 800, 600, starry);

  auto* tracks = Get<qel_TTable>("pan_choosetrack/tbl_tracks");
  tracks->CentreColumn(0, 1);
  // Six tracks are listed. SelectItem(2) selects Vedo, the third, and the shot draws the track
  // preview beneath the table.
  for (const char* name : {"Test_Track", "Devuze", "Vedo", "Rurodu", "Vorezaz", "My_Oval"})
    tracks->AddItem({name}, 0, nullptr, {});
  tracks->SelectItem(2);
  qel_SetScreen("screen_choosetrack", 0);
  Shoot("choosetrack_" + lang, 800, 600, picture("track_preview.png"));

  auto* tournaments = Get<qel_TTable>("pan_choosetournament/tbl_tournaments");
  // Columns 0 to 2 are centred, and column 2 holds a medal image 90 pixels wide under the heading
  // "normal".
  for (int c = 0; c < 3; ++c) tournaments->CentreColumn(c, 1);
  tournaments->SetImageWidth(2, 90);
  tournaments->SetColumnHeading(2, "normal");
  const char* medals[] = {"Gold.png", "Bronze.png", "", "PadLock.png"};
  const char* names[] = {"Opener", "Infra", "Gamma", "Super"};
  for (int i = 0; i < 4; ++i) {
    // The second cell is 3 + i % 2 + i / 3, which gives 3, 4, 3 and 5 for the four tournaments.
    tournaments->AddItem({names[i], std::to_string(3 + i % 2 + i / 3)}, 0, nullptr, {});
    TImage medal = LoadImage(vqtest::DataDir() + "Media/Interface/" + medals[i]);
    // The handle is set at half the image's width so that the medal is centred on its column.
    SetImageHandle(medal, static_cast<float>(ImageWidth(medal) / 2), 0);
    tournaments->SetImage(i, 2, medal);
  }
  tournaments->SelectItem(0);
  qel_SetScreen("screen_choosetournament", 0);
  Shoot("choosetournament_" + lang, 800, 600, starry);

  auto* ships = Get<qel_TTable>("pan_chooseship/tbl_ships");
  for (int c = 1; c <= 4; ++c) ships->CentreColumn(c, 1);
  ships->SetImageWidth(0, 32);
  // A padlock handle at 16 centres it in the 32-wide image column, as for the cars.
  SetImageHandle(padlock, 16, 0);
  for (int i = 0; i < 12; ++i) {
    const Ship& s = kShips[i];
    // Cells go in the order accel, top, handling, shield, which is not the order of the Ship
    // fields.
    ships->AddItem({s.name, s.accel, s.top, s.handling, s.shield}, 0, nullptr, {});
    // The first six ships show their car; the last six show the padlock.
    ships->SetImage(i, 0, i < 6 ? cars[static_cast<size_t>(i)] : padlock);
  }
  ships->SelectItem(1);
  qel_SetScreen("screen_chooseship", 0);
  Shoot("chooseship_" + lang, 800, 600, starry);

  // The options as a first run stores them: 5 laps, the middle view, full volumes, the
  // mini-map on, the arrows, Escape and X.
  Get<qel_TSlider>("pan_options/sld_laps")->SetValue(2);
  // Each label is written by hand beside its slider. The pairs shown together are slider 2 with
  // "5", 3 with Medium, 10 with 100% and 7 with 70%.
  Get<qel_TLabel>("pan_options/lbl_lap")->SetText("5");
  Get<qel_TSlider>("pan_options/sld_view")->SetValue(3);
  Get<qel_TLabel>("pan_options/lbl_view")->SetText(LocaleText("Medium"));
  Get<qel_TSlider>("pan_options/sld_volumefx")->SetValue(10);
  Get<qel_TLabel>("pan_options/lbl_volumefx")->SetText("100%");
  Get<qel_TSlider>("pan_options/sld_volumemusic")->SetValue(7);
  Get<qel_TLabel>("pan_options/lbl_volumemusic")->SetText("70%");
  Get<qel_TCheckBox>("pan_options/chk_map")->SetState(1);
  const std::pair<const char*, const char*> controls[] = {
      {"btn_left", "key_CursorLeft"}, {"btn_right", "key_CursorRight"}, {"btn_up", "key_CursorUp"},
      {"btn_down", "key_CursorDown"}, {"btn_pause", "key_Escape"},      {"btn_shoot", "key_X"}};
  // Each control button shows the localized name of its key.
  for (const auto& [button, key] : controls)
    Get<qel_TButton>(std::string("pan_options/") + button)->SetText(LocaleText(key));
  qel_SetScreen("screen_options", 0);
  Shoot("options_" + lang, 800, 600, starry);

  qel_SetScreen("screen_racepaused", 0);
  // The paused screen is drawn over the mid-race picture.
  Shoot("racepaused_" + lang, 800, 600, race);

  auto* info = Get<qel_TTable>("pan_raceinfo/tbl_info");
  Get<qel_TLabel>("pan_raceinfo/lbl_title")->SetText("Vedo");
  info->SetImageWidth(1, 32);
  for (int i = 0; i < 12; ++i) {
    // The first nine rows have finish times; i = 1 gives 171240 + 2113 + 97 = 173450, shown as
    // 02:53:450. Rows 10 and 11 read Racing and row 12 reads Eliminated.
    std::string time = i < 9 ? Time(171240 + i * 2113 + i * i * 97)
                             : LocaleText(i == 11 ? "Eliminated" : "Racing");
    info->AddItem({std::to_string(i + 1), std::string(" ") + kShips[(i * 5) % 12].name, time,
                   i < 9 ? "5" : "4"},
                  0, nullptr, {});
    // (i * 5) % 12 runs through all twelve ships once each, because 5 and 12 share no factor. The
    // car image uses the same index as the name.
    info->SetImage(i, 1, cars[static_cast<size_t>((i * 5) % 12)]);
  }
  info->SelectItem(2);
  qel_SetScreen("screen_raceinfo", 0);
  Shoot("raceinfo_" + lang, 800, 600, race);

  auto* standings = Get<qel_TTable>("pan_tournamentinfo/tbl_info");
  Get<qel_TLabel>("pan_tournamentinfo/lbl_title")
      ->SetText(std::string("Opener ") + LocaleText("Tournament"));
  standings->SetImageWidth(1, 32);
  const int points[] = {28, 24, 21, 15, 13, 11, 8, 6, 3, 2, 1, 0};
  for (int i = 0; i < 12; ++i) {
    // (i * 7) % 12 also gives each of the twelve ships once. The points fall from 28 to 0 down the
    // table.
    standings->AddItem(
        {std::to_string(i + 1), kShips[(i * 7) % 12].name, std::to_string(points[i])}, 0, nullptr,
        {});
    standings->SetImage(i, 1, cars[static_cast<size_t>((i * 7) % 12)]);
  }
  standings->SelectItem(1);
  qel_SetScreen("screen_tournamentinfo", 0);
  Shoot("tournamentinfo_" + lang, 800, 600, race);

  auto* board = Get<qel_TTable>("pan_leaderboard/tbl_leaderboard");
  const char* drivers[] = {"Vel",     "Nova", "Quasar", "Rix",  "Juno",
                           "Kestrel", "Mara", "Zed",    "Orin", "Tam"};
  for (int i = 0; i < 10; ++i)
    board->AddItem({std::to_string(i + 1), drivers[i], Time(41234 + i * 917 + i * i * 31)}, 0,
                   nullptr, {});
  board->SelectItem(0);
  Get<qel_TLabel>("pan_leaderboard/lbl_time")->SetText(LocaleText("Your Time") + ": 00:41:234");
  qel_SetScreen("screen_leaderboards", 0);
  Shoot("leaderboards_" + lang, 800, 600, race);

  auto* saved = Get<qel_TTable>("pan_editorloadtrack/tbl_load");
  for (const char* name : {"My_Oval", "Spiral", "Harbour"}) saved->AddItem({name}, 0, nullptr, {});
  // Spiral, the second saved track, is selected; the later delete question names it.
  saved->SelectItem(1);
  Get<qel_TTextField>("pan_editorsavetrack/txt_name")->SetText(LocaleText("New Track"));
  qel_SetScreen("screen_editor", 0);
  // The editor shot and the question box that follows both use the first-corner picture as
  // background.
  auto editor = picture("800x600_first_corner.png");
  Shoot("editor_" + lang, 800, 600, editor);

  // The message box as the game opens it: the veil over the screen, the box centred on it.
  auto message = [&](const std::string& key, int kind, const std::string& item, bool field) {
    qel_TPanel* back = qel_GetPanel("pan_messageboxback");
    qel_TPanel* fore = qel_GetPanel("pan_messageboxfore");
    // The half-transparent veil is 820 x 620 and is placed at -10, -10, so it overhangs the 800 x
    // 600 window by 10 pixels on every side.
    back->SetAlpha(0.5f, 0, 0);
    back->SetDimensions(820, 620);
    back->PositionGadget(-10, -10);
    fore->SetAlpha(1.0f, 0, 0);
    // The box is centred at x = 400 - width / 2 and y = 300 - height / 2. A 400 x 200 box sits at
    // 200, 100.
    fore->PositionGadget(static_cast<int>(400 - fore->gW / 2),
                         static_cast<int>(300 - fore->gH / 2));
    auto* text = Get<qel_TTextField>("pan_messageboxfore/txt_field");
    auto* yes = Get<qel_TButton>("pan_messageboxfore/btn_yes");
    auto* no = Get<qel_TButton>("pan_messageboxfore/btn_no");
    if (field) {
      text->SetText("Vel");
      text->Show();
    } else {
      text->Hide();
    }
    // Yes goes back to x = 10 on each call, so a box that centred it for OK before does not leave
    // it centred.
    yes->PositionGadget(10, static_cast<int>(yes->gY));
    // Kind 0 is the one-button box: OK is centred and No is hidden. Any other kind shows Yes and
    // No.
    if (kind == 0) {
      yes->SetText(LocaleText("OK"));
      yes->PositionGadget(static_cast<int>(fore->gW / 2 - yes->gW / 2), static_cast<int>(yes->gY));
      no->Hide();
    } else {
      yes->SetText(LocaleText("Yes"));
      no->SetText(LocaleText("No"));
      no->Show();
    }
    std::string description = LocaleText(key);
    // Every "$item" in the localized text is replaced with item; "$item" is 5 characters long.
    for (size_t at; (at = description.find("$item")) != std::string::npos;)
      description.replace(at, 5, item);
    Get<qel_TLabel>("pan_messageboxfore/lbl_Description")->SetText(description);
    // The veil is opened before the box, and the two are closed in reverse order after each shot.
    qel_OpenPopUp("pan_messageboxback");
    qel_OpenPopUp("pan_messageboxfore");
  };
  // A delete question about Spiral is shown over the editor, with no text field.
  message("CMESSAGE_DELETE", 1, "Spiral", false);
  Shoot("messagebox_" + lang, 800, 600, editor);
  qel_ClosePopUp("pan_messageboxfore");
  qel_ClosePopUp("pan_messageboxback");
  qel_SetScreen("screen_raceinfo", 0);
  // The name prompt is a one-button box with its field holding "Vel", over the race results.
  message("CMESSAGE_NEWRECORD", 0, "", true);
  Shoot("messagebox_name_" + lang, 800, 600, race);
  qel_ClosePopUp("pan_messageboxfore");
  qel_ClosePopUp("pan_messageboxback");
  vqtest::UnloadShippedGui();
}

// The test runs once for each language parameter given below.
class GuiScreens : public ::testing::TestWithParam<const char*> {};

TEST_P(GuiScreens, EveryScreenAndTheMessageBox) {
  // The folder is created before any shot. Settings run first, because each helper loads and
  // unloads the GUI at its own size.
  CreateDir(kOut);
  ShowSettings(GetParam());
  ShowGame(GetParam());
}

// Each language is a separate test case: Languages/GuiScreens.EveryScreenAndTheMessageBox/0 is en
// and /1 is de.
INSTANTIATE_TEST_SUITE_P(Languages, GuiScreens, ::testing::Values("en", "de"));

}  // namespace
