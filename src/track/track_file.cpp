/*
 * Reads and writes track files and checks what may be saved. A file is a run of little-endian
 * 32-bit integers: the colour index, then every cell of both grid levels as id, rotation and
 * parents, then tagged records for objects, check-point lines, racing-line points (tag 6 closes
 * each racing line), pit-lane points and wall points. SaveTrack refuses some names, tracks without
 * exactly one of each grid tile and tracks beyond the caps, then writes through ReplaceFile.
 * ReadTrack reads the whole file before erasing the track in hand; DecodeTrack then rounds
 * rotations, repairs covered cells and drops records past the caps or past the data's end.
 */
#include "track/track_file.h"

#include <algorithm>

#include "common/db_values.h"
#include "common/globals.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

constexpr const char* kWarning = "WARNING! >>>>>>>>>>>> ";
constexpr const char* kError = "ERROR! >>>>>>>>>>>>>> ";
// HasStartingGrid wants exactly one track-level cell of each of these tile names.
constexpr const char* kGridTiles[] = {"Track_10.png", "Track_11.png", "Track_12.png"};
constexpr int kTrackLevel = 1;

// Empty until SetTrackNoticeHandler is called; until then, ShowTrackNotice logs the key.
std::function<void(const std::string&)> notice_handler;

// Low byte first: -1 gives FF FF FF FF and 258 gives 02 01 00 00.
void Put(std::vector<uint8_t>& out, int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Little-endian integers out of a byte block.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  size_t left() const { return size_ - pos_; }
  int32_t Next() {
    uint32_t v = 0;
    // Rebuilds the value in the same low-byte-first order Put writes, so Next reverses Put.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return static_cast<int32_t>(v);
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// The payload's integer count of a record tag; other tags stand alone.
size_t PayloadOf(int32_t tag) {
  // The counts match EncodeTrack: an object's id, rotation, x and y; a line's id and both ends; a
  // point's id, x and y. Tag 6 and unknown tags have no payload, so DecodeTrack moves past them
  // one integer at a time.
  switch (tag) {
    case 1:
      return 4;
    case 2:
      return 5;
    case 3:
    case 4:
    case 5:
      return 3;
    default:
      return 0;
  }
}

bool InGrid(int32_t x, int32_t y) {
  return x >= 0 && x < TTrack::kTrackW && y >= 0 && y < TTrack::kTrackH;
}

// Makes every cell that claims to be covered point at an anchor of its level inside the grid,
// or empties it, so that no parent reference leads outside the grid or along a chain.
int SanitiseCells(TTrack& t) {
  int emptied = 0;
  for (auto& level : t.tile_level) {
    bool anchor[TTrack::kTrackW][TTrack::kTrackH];
    for (int x = 0; x < TTrack::kTrackW; ++x)
      for (int y = 0; y < TTrack::kTrackH; ++y) {
        const TTileData& c = level[x][y];
        // An anchor has a tile id and both parents negative, so a covered cell that points at
        // another covered cell fails the check below.
        anchor[x][y] = c.id >= 0 && c.parentx < 0 && c.parenty < 0;
      }
    for (auto& column : level)
      for (TTileData& c : column) {
        // Any pair of negative parents is set to -1, -1, so parents (-5, -2) count as uncovered; a
        // cell with one negative parent and one other falls through to the grid check and is
        // emptied.
        if (c.parentx < 0 && c.parenty < 0) {
          c.parentx = c.parenty = -1;
          continue;
        }
        if (InGrid(c.parentx, c.parenty) && anchor[c.parentx][c.parenty]) continue;
        // The cell is emptied but keeps its life.
        c = TTileData{-1, 0, -1, -1, c.life};
        ++emptied;
      }
  }
  return emptied;
}

// True for a size that DecodeTrack reads; logs why another is refused.
bool IsTrackFileSize(size_t size) {
  if (size < kTrackHeadBytes) {
    AppLog(std::string(kError) + "Track file ends inside its grid (" + IntToString(size) +
           " bytes)");
    return false;
  }
  if (size > kMaxTrackFileBytes) {
    AppLog(std::string(kError) + "Track file is larger than " + IntToString(kMaxTrackFileBytes) +
           " bytes (" + IntToString(size) + " bytes)");
    return false;
  }
  return true;
}

// The bytes of the named track, the built-in one first, then the save folder's file; false when
// there is none, it cannot be read or it has a size that no track file has.
bool ReadTrackBytes(const std::string& track_name, std::vector<uint8_t>& bytes) {
  std::string source = "incbin::Inc/Tracks/" + track_name + ".trk";
  StreamPtr stream = ReadStream(source);
  // The save folder is tried only for a name that IsValidTrackName accepts; the built-in track is
  // looked up under any name.
  if (!stream && IsValidTrackName(track_name)) {
    source = SavedTrackPath(track_name);
    stream = ReadStream(source);
  }
  if (!stream) {
    AppLog(std::string(kError) + "Track not found: " + track_name);
    return false;
  }
  // One byte past the largest track file is enough to refuse a larger one.
  uint8_t chunk[65536];
  while (bytes.size() <= kMaxTrackFileBytes) {
    size_t n = stream->Read(chunk, std::min(sizeof chunk, kMaxTrackFileBytes + 1 - bytes.size()));
    // A read of 0 bytes ends the stream.
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  if (stream->failed()) {
    AppLog(std::string(kError) + "Track could not be read: " + source);
    return false;
  }
  if (!IsTrackFileSize(bytes.size())) {
    AppLog(std::string(kError) + "Track refused: " + source);
    return false;
  }
  return true;
}

}  // namespace

bool IsValidTrackName(const std::string& name) {
  // Accepts names of 1 to 64 by Utf8Length that do not start with '.' and hold no '/', '\\', NUL
  // or ".."; the search set is built with its length of 3 so that the NUL stays in it.
  int length = Utf8Length(name);
  return length >= 1 && length <= 64 && name.front() != '.' &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
         name.find("..") == std::string::npos;
}

bool IsBuiltInTrack(const std::string& name) {
  // SaveTrack refuses these names, so a saved file never takes a built-in track's name.
  return IncbinPtr("Inc/Tracks/" + name + ".trk") != nullptr;
}

std::string SavedTrackPath(const std::string& name) {
  return gSaveLoc + "Tracks/" + name + ".trk";
}

bool HasStartingGrid(const TTrack& t) {
  int counts[3] = {0, 0, 0};
  // Without a tile set no cell can match, and the track has no grid.
  if (t.tileset) {
    const std::vector<TTile>& tiles = t.tileset->tracktile_array;
    for (const auto& column : t.tile_level[kTrackLevel])
      for (const TTileData& c : column) {
        // Ids outside the track tile list are skipped rather than counted.
        if (c.id < 0 || c.id >= static_cast<int32_t>(tiles.size())) continue;
        for (int k = 0; k < 3; ++k)
          if (tiles[c.id].name == kGridTiles[k]) ++counts[k];
      }
  }
  return counts[0] == 1 && counts[1] == 1 && counts[2] == 1;
}

bool FitsTrackCaps(const TTrack& t) {
  // Each cap includes its limit here, matching DecodeTrack, which keeps adding to a list while it
  // is below its cap; a list of exactly the cap is saved and read back whole.
  return t.l_objects.size() <= kMaxObjects && t.l_waylines.size() <= kMaxCheckPointLines &&
         t.l_pitwaypoints.size() <= kMaxPitLanePoints && t.l_wallpoints.size() <= kMaxWallPoints &&
         std::all_of(t.l_waypoints.begin(), t.l_waypoints.end(),
                     [](const TWayPointList& line) { return line.size() <= kMaxRacingLinePoints; });
}

int32_t CellRotation(int32_t rotation) {
  // Rounds up to the next quarter turn: -30 gives 0, 45 gives 90, 91 gives 180 and 300 gives 270.
  if (rotation <= 0) return 0;
  if (rotation <= 90) return 90;
  if (rotation <= 180) return 180;
  return 270;
}

std::vector<uint8_t> EncodeTrack(const TTrack& t) {
  std::vector<uint8_t> out;
  out.reserve(kTrackHeadBytes + 4096);
  Put(out, t.i_Colour);
  // Both levels are written with x outer and y inner, four integers a cell; life is not stored.
  for (const auto& level : t.tile_level)
    for (const auto& column : level)
      for (const TTileData& c : column)
        for (int32_t v : {c.id, c.rotation, c.parentx, c.parenty}) Put(out, v);
  for (const TTileData& o : t.l_objects)
    for (int32_t v : {1, o.id, o.rotation, o.parentx, o.parenty}) Put(out, v);
  for (const auto& l : t.l_waylines)
    for (int32_t v : {2, l->id, l->x1, l->y1, l->x2, l->y2}) Put(out, v);
  // Each of the ten racing lines ends with a tag 6, empty or not, so the reader can tell which
  // line each tag 3 belongs to.
  for (const TWayPointList& line : t.l_waypoints) {
    for (const auto& p : line)
      for (int32_t v : {3, p->id, p->x, p->y}) Put(out, v);
    Put(out, 6);
  }
  for (const auto& p : t.l_pitwaypoints)
    for (int32_t v : {4, p->id, p->x, p->y}) Put(out, v);
  for (const auto& p : t.l_wallpoints)
    for (int32_t v : {5, p->id, p->x, p->y}) Put(out, v);
  return out;
}

bool WriteTrackFile(const TTrack& t, const std::string& path) {
  std::vector<uint8_t> bytes = EncodeTrack(t);
  return ReplaceFile(path, bytes.data(), bytes.size());
}

// Appends to the lists of t and measures their present sizes against the caps, so it expects them
// empty, as EraseTrack leaves them in ReadTrack.
bool DecodeTrack(TTrack& t, const uint8_t* data, size_t size) {
  // The colour and the grid are read below without counting what is left, so the size is checked
  // first.
  if (!IsTrackFileSize(size)) return false;
  Reader in(data, size);
  t.SetTrackColour(in.Next());
  for (auto& level : t.tile_level)
    for (auto& column : level)
      for (TTileData& c : column) {
        c.id = in.Next();
        // Cell rotations are rounded to quarter turns; object rotations below are stored as read.
        c.rotation = CellRotation(in.Next());
        c.parentx = in.Next();
        c.parenty = in.Next();
      }
  if (int emptied = SanitiseCells(t))
    AppLog(std::string(kWarning) + IntToString(emptied) +
           " covered cells without an anchor in the grid made empty");

  // Entries beyond a list's cap are counted, not kept.
  struct Cap {
    const char* what;
    size_t dropped = 0;
  } objects{"objects"}, lines{"check-point lines"}, points{"racing-line points"},
      pit{"pit-lane points"}, walls{"wall points"};
  // Returns true while the list is below its cap and counts each refusal, so a list keeps exactly
  // its first cap entries.
  auto keep = [](size_t size, size_t cap, Cap& count) {
    if (size < cap) return true;
    ++count.dropped;
    return false;
  };
  // line is the racing line that tag 3 points fill; each tag 6 moves on to the next, and points
  // after the tenth tag 6 are counted in dropped_points.
  size_t line = 0;
  int dropped_points = 0;
  bool cut = false;
  while (in.left() > 0) {
    // Fewer than four bytes cannot hold a tag, so the leftover bytes are dropped as a cut record.
    if (in.left() < 4) {
      cut = true;
      break;
    }
    int32_t tag = in.Next();
    size_t payload = PayloadOf(tag);
    // A record whose payload runs past the end is dropped whole, and reading stops.
    if (in.left() < 4 * payload) {
      cut = true;
      break;
    }
    int32_t v[5] = {0, 0, 0, 0, 0};
    for (size_t i = 0; i < payload; ++i) v[i] = in.Next();
    switch (tag) {
      case 1:
        // An object with a negative id is skipped and is not counted as dropped.
        if (v[0] >= 0 && keep(t.l_objects.size(), kMaxObjects, objects))
          t.l_objects.push_back(TTileData{v[0], v[1], v[2], v[3], 0});
        break;
      case 2:
        if (keep(t.l_waylines.size(), kMaxCheckPointLines, lines)) {
          // TWayLine::Create takes the id and the first end; the second end is set afterwards from
          // v[3] and v[4].
          auto l = TWayLine::Create(v[0], v[1], v[2]);
          l->x2 = v[3];
          l->y2 = v[4];
          t.l_waylines.push_back(l);
        }
        break;
      case 3:
        if (line >= t.l_waypoints.size())
          ++dropped_points;
        else if (keep(t.l_waypoints[line].size(), kMaxRacingLinePoints, points))
          t.l_waypoints[line].push_back(TWayPoint::Create(v[0], v[1], v[2]));
        break;
      case 4:
        if (keep(t.l_pitwaypoints.size(), kMaxPitLanePoints, pit))
          t.l_pitwaypoints.push_back(TWayPoint::Create(v[0], v[1], v[2]));
        break;
      case 5:
        if (keep(t.l_wallpoints.size(), kMaxWallPoints, walls))
          t.l_wallpoints.push_back(TWayPoint::Create(v[0], v[1], v[2]));
        break;
      case 6:
        ++line;
        break;
      default:
        break;
    }
  }
  if (dropped_points > 0)
    AppLog(std::string(kWarning) + IntToString(dropped_points) +
           " racing-line points beyond the tenth line dropped");
  for (const Cap* cap : {&objects, &lines, &points, &pit, &walls})
    if (cap->dropped > 0)
      AppLog(std::string(kWarning) + IntToString(cap->dropped) + " " + cap->what +
             " beyond the most a track holds dropped");
  if (cut) AppLog(std::string(kWarning) + "Track file ends inside a record; the record is dropped");
  // Dropped records are only logged; an accepted size always returns true.
  return true;
}

void SetTrackNoticeHandler(std::function<void(const std::string& key)> handler) {
  notice_handler = std::move(handler);
}

void ShowTrackNotice(const std::string& key) {
  if (notice_handler)
    notice_handler(key);
  else
    AppLog("Notice: " + key);
}

bool TTrack::SaveTrack(const std::string& track_name) {
  // Refusals come first, and each returns false with a notice: a bad or built-in name, no starting
  // grid, or more entries than the caps allow.
  if (!IsValidTrackName(track_name) || IsBuiltInTrack(track_name)) {
    AppLog(std::string(kError) + "Track name refused for saving: " + track_name);
    ShowTrackNotice("CMESSAGE_EDITORWARNING_TRACKNAME");
    return false;
  }
  if (!HasStartingGrid(*this)) {
    ShowTrackNotice("CMESSAGE_EDITORWARNING_GRID");
    return false;
  }
  // Such a file would lose entries when it is read again, so it is not written at all.
  if (!FitsTrackCaps(*this)) {
    AppLog(std::string(kError) + "Track holds more than a track file may: " + track_name);
    ShowTrackNotice("CMESSAGE_EDITORWARNING_SAVEFAILED");
    return false;
  }
  // Missing racing lines, pit lane or check-point lines only give a warning; the save still goes
  // ahead.
  bool any_point = std::any_of(l_waypoints.begin(), l_waypoints.end(),
                               [](const TWayPointList& line) { return !line.empty(); });
  if (!any_point) ShowTrackNotice("CMESSAGE_EDITORWARNING_RACINGLINES");
  if (l_pitwaypoints.empty()) ShowTrackNotice("CMESSAGE_EDITORWARNING_PITLANE");
  if (l_waylines.empty()) ShowTrackNotice("CMESSAGE_EDITORWARNING_CHECKPOINTS");

  // Written beside the old file and renamed over it, so a failed save loses nothing.
  std::string path = SavedTrackPath(track_name);
  if (!WriteTrackFile(*this, path)) {
    AppLog(std::string(kError) + "Track could not be saved: " + path);
    ShowTrackNotice("CMESSAGE_EDITORWARNING_SAVEFAILED");
    return false;
  }
  return true;
}

bool TTrack::ReadTrack(const std::string& track_name, bool keep_on_failure) {
  AppLog("LoadTrack:" + track_name);
  // The whole file is read and checked before the track in hand is touched.
  std::vector<uint8_t> bytes;
  const bool readable = ReadTrackBytes(track_name, bytes);
  // With keep_on_failure, an unreadable file returns before EraseTrack and the track in hand stays
  // whole; otherwise the track is erased even when reading failed.
  if (!readable && keep_on_failure) return false;
  EraseTrack();
  // A track that fails to load leaves no name or lap record behind, so nothing is ever recorded
  // under the previous track's name for the erased one.
  name.clear();
  laprecord = 0;
  lapholder.clear();
  // DecodeTrack refuses only sizes that ReadTrackBytes has already refused, so a readable file
  // decodes.
  if (!readable || !DecodeTrack(*this, bytes.data(), bytes.size())) return false;

  name = track_name;
  // The record is looked up by track name in the records table, which is why name is set just
  // before.
  laprecord = GetDatabaseIntByString("laprecord", "records", "trackname", name);
  lapholder = GetDatabaseStringByString("lapholder", "records", "trackname", name);
  return true;
}

void TTrack::MeasureTrack() {
  // The used part of the track level, by its anchor cells; a level without one counts as the
  // top-left cell.
  int32_t min_x = kTrackW, min_y = kTrackH, max_x = 0, max_y = 0;
  for (int32_t x = 0; x < kTrackW; ++x)
    for (int32_t y = 0; y < kTrackH; ++y) {
      if (tile_level[kTrackLevel][x][y].id < 0) continue;
      min_x = std::min(min_x, x);
      max_x = std::max(max_x, x);
      min_y = std::min(min_y, y);
      max_y = std::max(max_y, y);
    }
  if (min_x == kTrackW) min_x = min_y = 0;
  // With anchors in columns 3 to 10: mapoffsetx = 10 - 48 = -38, originx = -3 * 256 = -768 with
  // 256-unit cells, and actualtrackw = 7 * 16 = 112; a single used column gives a width of 0.
  mapoffsetx = 10 - 16 * min_x;
  mapoffsety = 10 - 16 * min_y;
  originx = -static_cast<float>(min_x) * mastertilesize;
  originy = -static_cast<float>(min_y) * mastertilesize;
  actualtrackw = (max_x - min_x) * 16;
  actualtrackh = (max_y - min_y) * 16;
  AppLog("actualtrackw = " + IntToString(actualtrackw));
  AppLog("actualtrackh = " + IntToString(actualtrackh));
}
