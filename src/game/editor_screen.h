// The track editor's menu, "screen_editor": the list of the player's saved tracks with load and
// delete, the name field with save, and the way out of the editor.
#pragma once

#include <cstdint>

// Shows the editor menu: a normal race type, "screen_editor", the list filled anew. It leaves the
// track's mode to its callers. 0.
int32_t SetUpScreen_Editor();

// Refills the list of saved tracks: drops every pending GUI event, then lists the track files of
// the save folder's "Tracks" (names less ".trk", which must end them exactly) whose names the
// save folder may hold, sorted byte by byte, with the first row selected (none on an empty list).
// 0.
int32_t UpdateLoadTrackTable();

// Saves the track under the name field's text ("Track_0" for an empty one, an exact ".trk" cut
// off), which the field then shows; refills the list and, when the file was written, shows
// "CMESSAGE_TRACKSAVED" for 2 s. A refused name or a failed write has only the save's own notice.
// A name that leads to an existing track file of the player's other than gEditorTrackName's
// first asks "CMESSAGE_REPLACETRACK" with that track's name; No leaves the file and the field
// as they were. 0.
int32_t EditorSaveTrack();

// Loads the selected saved track into the editor (no music) and puts its name in the name field
// and in gEditorTrackName; nothing without a selected row. A track that cannot be loaded is named
// in "CMESSAGE_TRACKNOTLOADED" and leaves the track in hand and the name field as they were. 0.
int32_t EditorLoadTrack();

// Asks "CMESSAGE_DELETE" with the selected track's name and, on Yes, deletes that track's file
// from the save folder and refills the list; nothing without a selected row. 0.
int32_t EditorDeleteTrack();

// Asks "CMESSAGE_QUITEDITOR"; on Yes ends the editor run and shows "screen_start". 1 when the run
// ends, 0 when the menu stays.
int32_t EditorExit();
