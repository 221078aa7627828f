#include "game/editor_screen.h"

#include <string>
#include <vector>

#include "common/globals.h"
#include "game/gadgets.h"
#include "game/game_globals.h"
#include "game/message_box.h"
#include "game/race_setup.h"
#include "gui/qel.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "race/screen_message.h"
#include "track/track_file.h"
#include "track/track_globals.h"

namespace {

// The selected row's track name, or "" with none selected.
std::string SelectedTrackName() {
  if (!tbl_Editor_LoadTrack || tbl_Editor_LoadTrack->SelectedItem() < 0) return "";
  return tbl_Editor_LoadTrack->GetText(-2, 0);
}

// The listed name of the player's track file that saving under the name would write over, or ""
// when there is none. The file is found as the save finds it, letter case aside, and a name that
// the save refuses writes over nothing.
std::string TrackFileSavedOver(const std::string& name) {
  if (!IsValidTrackName(name) || IsBuiltInTrack(name)) return "";
  const std::string path = ResolvePath(SavedTrackPath(name));
  if (FileType(path) != 1) return "";
  const std::string file = StripDir(path);
  return file.substr(0, file.size() - 4);
}

// True when both names lead to one file of the track folder.
bool SameTrackFile(const std::string& a, const std::string& b) {
  return !a.empty() && !b.empty() &&
         ResolvePath(SavedTrackPath(a)) == ResolvePath(SavedTrackPath(b));
}

}  // namespace

int32_t SetUpScreen_Editor() {
  gRaceType = kRaceNormal;
  qel_SetScreen("screen_editor", 1);
  UpdateLoadTrackTable();
  return 0;
}

int32_t UpdateLoadTrackTable() {
  if (tbl_Editor_LoadTrack) tbl_Editor_LoadTrack->ClearItems();
  while (qel_PollEvent()) {
  }
  if (!tbl_Editor_LoadTrack) return 0;
  for (const std::string& name : PlayerTrackNames())
    tbl_Editor_LoadTrack->AddItem({name}, 0, nullptr, {});
  tbl_Editor_LoadTrack->SelectItem(0);
  return 0;
}

int32_t EditorSaveTrack() {
  static const std::string kExtension = ".trk";
  std::string name = txt_Editor_TrackName ? txt_Editor_TrackName->GetText() : "";
  if (name.empty()) name = "Track_0";
  if (name.ends_with(kExtension)) name.resize(name.size() - kExtension.size());
  // Another track of the player's is replaced only on Yes; No leaves the field as typed.
  const std::string other = TrackFileSavedOver(name);
  if (!other.empty() && !SameTrackFile(name, gEditorTrackName) &&
      DoMessage("CMESSAGE_REPLACETRACK", kQuestion, other) != 1)
    return 0;
  if (txt_Editor_TrackName) txt_Editor_TrackName->SetText(name);
  // The save checks the name and the track and shows its own notices.
  bool saved = track && track->SaveTrack(name);
  if (saved) gEditorTrackName = name;
  UpdateLoadTrackTable();
  TScreenMessage::ClearAll();
  if (saved)
    TScreenMessage::Create(screenW / 2, screenH / 2, LocaleText("CMESSAGE_TRACKSAVED"), 2000, 1.0f);
  return 0;
}

int32_t EditorLoadTrack() {
  // Loading nothing would only erase the track being built.
  if (!tbl_Editor_LoadTrack || tbl_Editor_LoadTrack->SelectedItem() < 0) return 0;
  std::string name = SelectedTrackName();
  if (!track) return 0;
  // A file that cannot be loaded leaves the track and its name as they were, so that the next
  // save cannot write an empty track over that file.
  if (!track->LoadTrackForEditor(name)) {
    DoMessage("CMESSAGE_TRACKNOTLOADED", kNotice, name);
    return 0;
  }
  gEditorTrackName = name;
  if (txt_Editor_TrackName) txt_Editor_TrackName->SetText(name);
  return 0;
}

int32_t EditorDeleteTrack() {
  if (!tbl_Editor_LoadTrack || tbl_Editor_LoadTrack->SelectedItem() < 0) return 0;
  if (DoMessage("CMESSAGE_DELETE", kQuestion, SelectedTrackName()) != 1) return 0;
  // Read again after the question; only a file of the track folder is ever removed.
  std::string name = SelectedTrackName();
  if (tbl_Editor_LoadTrack->SelectedItem() >= 0 && IsValidTrackName(name))
    DeleteFile(SavedTrackPath(name));
  UpdateLoadTrackTable();
  return 0;
}

int32_t EditorExit() {
  if (DoMessage("CMESSAGE_QUITEDITOR", kQuestion) != 1) return 0;
  if (track) {
    track->editing = false;
    track->Quit();
  }
  qel_SetScreen("screen_start", 1);
  return 1;
}
