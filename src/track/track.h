// TTrack: the one track being raced or edited, with the state of the current race or editor run:
// the two-level grid of tiles, the placed objects, the check-point lines, ten racing lines, the
// pit lane and the walls, the colour, the zoom and mini-map geometry, the mode and the race clocks.
// The one object lives in the global `track` (track_globals.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "track/tile_data.h"
#include "track/tile_set.h"
#include "track/way_line.h"
#include "track/way_point.h"

class TTrack {
 public:
  static constexpr int kLevels = 2;        // 0 the base level (only stored), 1 the track level
  static constexpr int kTrackW = 30;       // grid width in cells
  static constexpr int kTrackH = 24;       // grid height in cells
  static constexpr int kRacingLines = 10;  // racing lines 0 to 9

  // The state of play, `mode`.
  enum Mode : int32_t {
    kEnded = 0,  // a race or editor run has ended
    kEditing = 1,
    kRacing = 2,
    kPaused = 3,
    kEditorMenu = 4,
  };

  // What the editor places and deletes, `editlevel`.
  enum EditLevel : int32_t {
    kEditBase = 1,  // the base level's tiles (stored, never drawn)
    kEditTrack = 2,
    kEditObjects = 3,
    kEditCheckPoints = 4,
    kEditRacingLine = 5,
    kEditPitLane = 6,
    kEditWalls = 7,
  };

  std::string name;           // the loaded track file's name without ".trk"
  int32_t mode = kEditing;    // Mode
  int32_t racestatus = 0;     // 0 on the grid, 1 racing
  bool editing = false;       // while the run is the editor's
  int32_t racestarttime = 0;  // game time (ms) from which race and lap times count
  int32_t gridstarttime = 0;  // game time (ms) at which the grid phase began
  int32_t totallaps = 0;
  int32_t timelimit = 0;
  int32_t laprecord = 0;          // the track's lap record in ms, 0 for none
  std::string lapholder;          // who holds it
  float scale = 1.0f;             // zoom: screen pixels per world unit
  float mastertilesize = 256.0f;  // world units of one cell
  float tilesize = 256.0f;        // screen pixels of one cell, mastertilesize * scale
  int32_t obgrid = 32;            // snap step of placed objects
  int32_t trackw = kTrackW;
  int32_t trackh = kTrackH;
  int32_t actualtrackw = 0;  // mini-map pixels (16 a cell) of the used part of the track level
  int32_t actualtrackh = 0;
  int32_t mapoffsetx = 0;  // mini-map offset in pixels
  int32_t mapoffsety = 0;
  int32_t i_Colour = 1;                // track colour index, 1 to 8
  std::string s_Colour = "$FFFF0000";  // that colour as "$AARRGGBB"
  std::unique_ptr<TTileSet> tileset;
  int32_t editlevel = kEditTrack;                       // EditLevel
  TTileData tile_level[kLevels][kTrackW][kTrackH];      // [level][x][y]
  std::vector<TTileData> l_objects;                     // in placement order
  TWayLineList l_waylines;                              // check-point lines, ids 1, 2, 3 ...
  std::array<TWayPointList, kRacingLines> l_waypoints;  // the racing lines
  TWayPointList l_pitwaypoints;
  TWayPointList l_wallpoints;     // a point of id 1 or more is joined to the one before it
  int32_t currentracingline = 0;  // the racing line the editor edits
  int32_t currentrot = 0;         // the rotation the editor gives the next tile or object

  // ---- the model (src/track) ----

  // A track with every cell empty, empty lists, 10 laps and the tile set of the data folder.
  static std::unique_ptr<TTrack> Create();

  // Writes the track to "Tracks/<name>.trk" of the save folder; false when refused or when the
  // file could not be written (an older file of that name is then left as it was).
  bool SaveTrack(const std::string& track_name);

  // Reads the named track, built-in first, then from the save folder, with its lap record; false
  // when it cannot be found or read, which leaves the track erased with no name or record, or
  // with keep_on_failure as it was.
  bool ReadTrack(const std::string& track_name, bool keep_on_failure = false);

  // Works out the used part of the track level: the mini-map's size and offset and the camera's
  // first origin (logged).
  void MeasureTrack();

  // Empties every cell and list and selects racing line 0; everything else stays.
  void EraseTrack();

  // The first point of the list whose id is n or more, else the list's first point; none for an
  // empty list.
  std::shared_ptr<TWayPoint> GetWayPoint(int32_t n, const TWayPointList& list) const;

  // The point of the list nearest to (x, y), the earlier of two at the same distance; with
  // add_origin, (x, y) is a screen position and the camera offset is added first. None for an
  // empty list.
  std::shared_ptr<TWayPoint> GetNearestWaypoint(int32_t x, int32_t y, const TWayPointList& list,
                                                bool add_origin) const;

  // The first check-point line whose id is n or more, else the first line; none when there is
  // none.
  std::shared_ptr<TWayLine> GetWayLine(int32_t n) const;

  // The number, counted from 1 over l_objects in list order, of the object whose centre is
  // nearest to the world point (x, y), the earlier of two at the same distance; -1 without
  // objects.
  int32_t GetClosestOb(int32_t x, int32_t y) const;

  // Writes into out_x, out_y the check-point line end nearest to (x, y) (with add_origin,
  // (x, y) is a screen position and the camera offset is added first): the earlier line and
  // within a line the first end on equal distances; an open line's second end counts as
  // (-1, -1). Leaves them as they were when there are no lines.
  void GetNearestWayLineXY(int32_t x, int32_t y, int32_t& out_x, int32_t& out_y,
                           bool add_origin) const;

  // ---- readying a race (src/game) ----

  // Loads the named track (ReadTrack) and readies it for a race (music: with the pre-race prompt
  // and music) or for the preview and editor: the ships and their grid, the
  // camera, the particles and the clocks. True when a track with a starting grid was loaded; a
  // track that cannot be found or read leaves the track erased, and without a grid there is
  // neither prompt nor music.
  bool LoadTrack(const std::string& track_name, bool music);

  // Loads the named track for editing, readied as LoadTrack readies it without music; false when
  // it cannot be found or read, which leaves the track in hand as it was.
  bool LoadTrackForEditor(const std::string& track_name);

  // Once a logic step, by mode: while editing, the digit keys choose the racing line being edited
  // (the last hit wins); while racing, the pause control or Escape pauses unless the player's race
  // is over, left Control with M switches debug mode and, in debug mode, left Control with D
  // wrecks or mends the player's ship and with C steps the track colour; while paused, the pause
  // control or Escape resumes unless the options screen is open. Then, in every mode, the cell size
  // on the screen follows the zoom.
  void CheckInput();

  // Pauses a running race (the pause screen, the engines silent, the game clock's time noted) or
  // resumes a paused one, moving gStartTime on by the time it stood, so a pause costs no race time.
  // Either way the key and joystick hits so far are dropped.
  void Pause();

  // Ends the race or editor run: the result (FinishRace), the player's name for a new lap record
  // set by the player's ship, the track's record row stored, the verdict of an eliminator or
  // survival race; then mode 0, the announcer's queue, the ships' channels, the on-screen
  // messages and the projectiles cleared. Once the game has been asked to end (QuitRequested)
  // only the clearing is done; a close request during the name prompt keeps the name in the field
  // as the prompt would (the ship's name when it is too short) and shows nothing more.
  void Quit();

  // Closes the race's result: every computer ship still racing gets an estimated finish time
  // behind the ship before it in finish order (500 to 2500 ms, never earlier than the race time
  // already run), and every ship with a finish time gets the points of its place added to pts.
  // The ships' positions stay their race order.
  void FinishRace();

  // The points of a finishing place: 10, 8, 6, 5, 4, 3, 2, 1 for places 1 to 8, else 0.
  static int32_t GetPositionPoints(int32_t place);

  // ---- the camera (src/render) ----

  // Eases the zoom one logic update toward its target, then moves the camera.
  void UpdateTrackScale();

  // ---- the editor (src/editor) ----

  // One logic update of the track, in every mode: first the camera (UpdateTrackScale). While
  // editing, Escape or the pause control opens the editor menu, the palette takes the clicks that
  // fall on it, and the mouse and the Delete key edit what the edit level edits; in the editor
  // menu, Escape or the pause control returns to editing, dropping the keys pressed on the menu.
  // Nothing more while racing or paused.
  void Update();

  // Puts the palette's chosen track tile at the cell under the pointer with rotation currentrot,
  // over as many cells right and down as its picture spans (clipped to the grid), after deleting
  // whole every tile in the way; with the left Control key held, or with no track tile chosen,
  // deletes the tile under the pointer instead. Nothing for a cell outside the grid.
  void PlaceTile();

  // Empties every cell of the tile that covers cell (x, y) of the edited level, reached through
  // any of its cells; nothing outside the grid.
  void DeleteTile(int32_t x, int32_t y);

  // Appends a point at the world point under the pointer (lowered to multiples of 32 with snap)
  // with id count + 1, or 0 with the left Shift key held; with the left Control key held, moves
  // the list's point nearest the pointer there instead. A list at its cap takes no more points
  // and the player is told.
  void PlaceWayPoint(TWayPointList& list, bool snap);

  // Removes the list's last point; nothing for an empty list.
  void DeleteWayPoint(TWayPointList& list);

  // Moves the check-point line end nearest to the world point of the screen position (x, y) onto
  // that point, in every line that has the id of the line it belongs to; nothing without lines.
  void MoveNearestWayLineXY(int32_t x, int32_t y);

  // At the world point under the pointer: gives the last check-point line its second end when it
  // is open, else starts a new open line with id count + 1; with the left Control key held, moves
  // the nearest line end there instead. At the cap no line is started and the player is told.
  void PlaceWayline();

  // Removes the last check-point line, open or complete; nothing without lines.
  void DeleteWayline();

  // ---- drawing (src/render) ----

  // Draws the track layer of a race or editor frame with the camera between its last two
  // positions by tween (0 the older, 1 the newer): the background grid in the track colour and
  // the walls (glowing at high detail, plain lines at low detail), the track level's tiles and
  // the objects, each skipped when its centre lies 512 pixels or more off the screen, then the
  // check-point lines (edit level 4 or debug mode) and, while editing, the editor's overlays.
  // Leaves additive blending.
  void Draw(float tween);

  // Draws the player's race display and, while the ships wait on the grid in a race, the
  // race-start banner and the countdown "3", "2", "1", "GO!", which releases the race. Nothing
  // without a ship.
  void DrawInfo();

  // With the mini-map option on: preview false draws the race mini-map at the top left with the
  // ships' markers (none while editing), true the track screen's preview with the name and lap
  // record (its map only for a track with check-point lines).
  void DrawMiniMap(bool preview);

  // ---- the race (src/race) ----

  // Refreshes the race information: ranks the ships by finish order, gives each its place in it
  // as its position, then lets the race-information screen show them (SetRaceInfoTableHandler).
  void UpdateRaceInfoTable();

  // ---- the model (src/track), continued ----

  // Sets the colour index (above 8 becomes 1) and its colour text; an index of 0 or less is kept
  // but leaves the text as it was.
  void SetTrackColour(int32_t i);
};
