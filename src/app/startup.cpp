#include "app/startup.h"

#include "app/embedded_files.h"
#include "app/settings_ini.h"
#include "common/db_schema.h"
#include "common/fatal.h"
#include "common/globals.h"
#include "common/settings_file.h"
#include "editor/track_input.h"
#include "game/editor_screen.h"
#include "game/message_box.h"
#include "gui/qel_start.h"
#include "platform/audio.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/system.h"
#include "platform/text.h"
#include "track/track_file.h"

void StartFacilities() {
  static bool started = false;
  if (started) return;
  started = true;
  RegisterEmbeddedFiles();
  qel_StartDate();
  qel_StartDraw();
  qel_StartGUI();
  qel_StartXmlLoader();
  StartDatabase();
  StartHttp();
  StartOggSoundLoader();
  StartSoftwareAudioDriver();
  StartImageFonts();
  StartJoystick();
  StartTexturedLines();
  // The track files show their notices in the game's message box.
  SetTrackNoticeHandler([](const std::string& key) { DoMessage(key, 0, "", "", "", 0); });
  // Leaving editing shows the editor's menu with its list of saved tracks.
  SetEditorMenuHandler([] { SetUpScreen_Editor(); });
}

std::string SaveFolderFor(const std::string& saveloc, const std::string& documents) {
  std::string folder = Trim(saveloc);
  if (folder.size() >= 4) {
    if (folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder;
  }
  if (documents.empty()) return "";
  return documents + "/Velquor/";
}

namespace {
constexpr const char* kError = "ERROR! >>>>>>>>>>>>>> ";

void FatalSaveFolder() {
  Notify(std::string("Error 1: Unable to create save folder. Please go to ") + kSupportAddress +
             " for assistance.",
         true);
}

// The end of start-up when the settings file cannot be made. With its folder in place the file
// itself is at fault (a folder or a link to nowhere stands at its path, or the folder may not be
// written), and the notice names it.
void FatalSettingsFile(const std::string& path) {
  const std::string folder = ExtractDir(path);
  if (FileType(folder) != 2) {
    AppLogOrPrint(std::string(kError) + "Save folder could not be created: " + folder);
    FatalSaveFolder();
    return;
  }
  AppLogOrPrint(std::string(kError) + "Settings file could not be written: " + path);
  Notify("Error 1: Unable to create the settings file:\n" + path + "\nPlease go to " +
             kSupportAddress + " for assistance.",
         true);
}

// Copies an embedded first-run file into the save folder; a failure is said, and start-up goes
// on without the file.
void CopyFirstRunFile(const std::string& source, const std::string& destination) {
  if (!CopyFile(source, destination))
    AppLogOrPrint(std::string(kError) + "File could not be written: " + destination);
}
}  // namespace

int StartUp() {
  StartFacilities();
  SetAppTitle("Velquor");
  appName = StripDir(ExecutablePath()) + ".app";
  db.Close();  // a fresh database object, opened once the first-run files are in place
  gAppLoc = appName + "/Contents/Resources/Data/";

  // Without its tuning file the game would run with an invisible menu and every tuning value at
  // its lower bound; one that is there but cannot be read (a folder at its path) counts as
  // missing. It ends here, at the file's first read, before the documents folder is looked up
  // (which may make it) and before the save folder is made: a game that cannot run leaves
  // nothing behind.
  const std::string tuning = gAppLoc + "Settings/Engine.ini";
  if (!ReadStream(tuning)) {
    FatalError("tuning file '" + tuning +
               (FileType(tuning) == 0 ? "' not found" : "' cannot be opened"));
    return 255;
  }

  // The folder's letter case is kept, and a missing final "/" is added.
  std::string saveloc = LoadVariableText(tuning, "saveloc");
  gSaveLoc = SaveFolderFor(saveloc, DocumentsFolder());
  if (gSaveLoc.empty()) {
    FatalSaveFolder();
    return 1;
  }

  CreateDir(gSaveLoc);
  CreateDir(gSaveLoc + "Settings/");
  CreateDir(gSaveLoc + "Database/");
  CreateDir(gSaveLoc + "Tracks/");

  if (FileType(gSaveLoc + "Tracks/Test_Track.trk") != 1)
    CopyFirstRunFile("incbin::Inc/Tracks/Test_Track.trk", gSaveLoc + "Tracks/Test_Track.trk");

  const std::string settings = gSaveLoc + "Settings/Settings.ini";
  if (FileType(settings) != 1) {
    Print("Settings.ini doesn't exist. Writing new one. (1)");
    WriteNewIni();
    if (FileType(settings) != 1) {
      FatalSettingsFile(settings);
      return 1;
    }
  }

  if (FileType(gSaveLoc + "Database/VQ.db") != 1)
    CopyFirstRunFile("incbin::Inc/VQ.db", gSaveLoc + "Database/VQ.db");
  OpenGameDatabase(gSaveLoc + "Database/VQ.db");
  return -1;
}
