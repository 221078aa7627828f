// Track files (".trk"): little-endian 32-bit integers with no header. The colour index, the grid
// (level 0 then level 1, each column by column, each cell id, rotation, parentx, parenty), then
// tagged records to the end: 1 object (id, rotation, x, y), 2 check-point line (id, x1, y1, x2,
// y2), 3 point of the current racing line (id, x, y), 4 pit-lane point, 5 wall point, 6 end of a
// racing line; any other tag stands alone and is skipped.
//
// The built-in tracks are embedded as "Inc/Tracks/<name>.trk" and win over a saved file of the
// same name; the player's tracks live in "Tracks/" of the save folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TTrack;

// Bytes of the colour index and the grid, the part every track file begins with.
inline constexpr size_t kTrackHeadBytes = 4 + 2 * 30 * 24 * 16;

// The most entries a track holds in each list: far more than the editor's grid can sensibly hold
// and than any built-in track has, and few enough that a track at every cap stays under 1 MB.
inline constexpr size_t kMaxObjects = 4096;
inline constexpr size_t kMaxCheckPointLines = 1024;
inline constexpr size_t kMaxRacingLinePoints = 4096;  // in each of the ten racing lines
inline constexpr size_t kMaxPitLanePoints = 2048;
inline constexpr size_t kMaxWallPoints = 8192;

// The largest track file that is read at all (1 MB): a track at every cap fits well within it.
inline constexpr size_t kMaxTrackFileBytes = 1024 * 1024;

// True for a name the save folder may hold: 1 to 64 characters, no "/" or "\", no "..", no
// leading "." and no zero byte.
bool IsValidTrackName(const std::string& name);

// True when a built-in track has exactly this name.
bool IsBuiltInTrack(const std::string& name);

// The save folder's file of a track name: gSaveLoc + "Tracks/" + name + ".trk".
std::string SavedTrackPath(const std::string& name);

// True when the track level holds exactly one anchor of each starting-grid tile.
bool HasStartingGrid(const TTrack& t);

// True when no list of the track holds more entries than its cap.
bool FitsTrackCaps(const TTrack& t);

// The rotation that the terrain lookup drives on for a cell's stored rotation, in quarter turns:
// 0 up to 0 degrees, 90 up to 90, 180 up to 180 and 270 above.
int32_t CellRotation(int32_t rotation);

// The bytes of the track as a track file.
std::vector<uint8_t> EncodeTrack(const TTrack& t);

// Writes the track file to the path, replacing what is there whole (the old file is kept when a
// write fails); false when a write failed.
bool WriteTrackFile(const TTrack& t, const std::string& path);

// Reads a track file's bytes into an erased track. A file shorter than the grid or longer than
// kMaxTrackFileBytes is refused (false, the track left erased); a record cut off at the end, a
// covered cell that does not point at an anchor in the grid, a racing-line point beyond the tenth
// line and the entries of a list beyond its cap are dropped with a warning in the log. Each cell's
// rotation becomes CellRotation's, so a tile is drawn as it is driven; objects keep theirs.
bool DecodeTrack(TTrack& t, const uint8_t* data, size_t size);

// Sets how the track files show the player a notice (a key of the language file); start-up
// makes it the message box. Without a handler a notice is only logged.
void SetTrackNoticeHandler(std::function<void(const std::string& key)> handler);

// Shows the player the notice through that handler (the track files' and the editor's).
void ShowTrackNotice(const std::string& key);
