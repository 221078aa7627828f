// The editor's input step: the switch between editing and the editor menu, the palette, and
// what a click or the Delete key does at each edit level, objects included.
#include "editor/track_input.h"

#include "common/controls.h"
#include "common/globals.h"
#include "platform/input.h"
#include "platform/system.h"
#include "track/camera.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_file.h"

namespace {

constexpr int kKeyEscape = 27, kKeyDelete = 46, kKeyLeftShift = 160, kKeyLeftControl = 162;
constexpr int32_t kPaletteWidth = 64;

std::function<void()> g_open_menu;

// The pause control or Escape opens and closes the editor menu.
bool MenuKeyHit() {
  return ButtonHit(kControlPause) != 0 || KeyHit(kKeyEscape) > 0;
}

// An object of the palette's choice at the point, snapped down to the object grid, on top of
// the others or, with the left Shift key, beneath them all.
void PlaceObject(TTrack& t, int32_t wx, int32_t wy) {
  const int32_t chosen = TTileSet::selectedtile;
  if (!t.tileset || chosen < 0 ||
      chosen >= static_cast<int32_t>(t.tileset->objecttile_array.size()))
    return;
  if (t.l_objects.size() >= kMaxObjects) {
    ShowTrackNotice("CMESSAGE_EDITORWARNING_LIMIT");
    return;
  }
  const int32_t grid = t.obgrid > 0 ? t.obgrid : 32;
  const TTileData object{chosen, t.currentrot, wx / grid * grid, wy / grid * grid, 0};
  if (KeyDown(kKeyLeftShift))
    t.l_objects.insert(t.l_objects.begin(), object);
  else
    t.l_objects.push_back(object);
}

void DeleteNearestObject(TTrack& t, int32_t wx, int32_t wy) {
  const int32_t n = t.GetClosestOb(wx, wy);
  if (n > 0) t.l_objects.erase(t.l_objects.begin() + (n - 1));
}

// Tiles: +90, past 270 back to 0. Objects: +15 past 360 back to 0, or -15 below 0 up to 360.
void TurnTiles(TTrack& t) {
  t.currentrot += 90;
  if (t.currentrot > 270) t.currentrot = 0;
}
void TurnObjects(TTrack& t, bool back) {
  t.currentrot += back ? -15 : 15;
  if (t.currentrot < 0) t.currentrot = 360;
  if (t.currentrot > 360) t.currentrot = 0;
}

// The list of points that the edit level edits, or none.
TWayPointList* EditedPoints(TTrack& t) {
  switch (t.editlevel) {
    case TTrack::kEditRacingLine:
      if (t.currentracingline < 0 || t.currentracingline >= TTrack::kRacingLines) return nullptr;
      return &t.l_waypoints[t.currentracingline];
    case TTrack::kEditPitLane:
      return &t.l_pitwaypoints;
    case TTrack::kEditWalls:
      return &t.l_wallpoints;
    default:
      return nullptr;
  }
}

// What this step's clicks and Delete press do at the edit level. No removal asks first.
void ActAtLevel(TTrack& t, bool delete_hit) {
  const bool control = KeyDown(kKeyLeftControl) != 0;
  switch (t.editlevel) {
    case TTrack::kEditTrack:
      if (MouseHit(2)) TurnTiles(t);
      if (MouseHit(1)) t.PlaceTile();
      return;
    case TTrack::kEditObjects: {
      if (MouseHit(1)) {
        const int32_t wx = PointerWorldX(), wy = PointerWorldY();
        if (control)
          DeleteNearestObject(t, wx, wy);
        else
          PlaceObject(t, wx, wy);
      }
      if (MouseHit(2)) TurnObjects(t, KeyDown(kKeyLeftShift) != 0);
      if (control && delete_hit) t.l_objects.clear();
      return;
    }
    case TTrack::kEditCheckPoints:
      if (MouseHit(1)) t.PlaceWayline();
      if (MouseHit(2)) t.DeleteWayline();
      if (delete_hit) t.l_waylines.clear();
      return;
    default:
      break;
  }
  TWayPointList* points = EditedPoints(t);
  if (!points) return;
  if (MouseHit(1)) t.PlaceWayPoint(*points, t.editlevel == TTrack::kEditWalls);
  if (MouseHit(2)) t.DeleteWayPoint(*points);
  if (delete_hit) points->clear();
}

}  // namespace

void SetEditorMenuHandler(std::function<void()> open_menu) {
  g_open_menu = std::move(open_menu);
}

void TTrack::Update() {
  UpdateTrackScale();
  if (mode == kEditing) {
    if (MenuKeyHit()) {
      mode = kEditorMenu;
      HideMouse();
      FlushMouse();
      if (g_open_menu) g_open_menu();
    }
    // Read at every level and wherever the pointer is, so that a press never waits to clear a
    // list at a later level or step.
    const bool delete_hit = KeyHit(kKeyDelete) > 0;
    if (tileset) tileset->Update(editlevel);
    if (MouseX() < screenW - kPaletteWidth || editlevel > kEditObjects)
      ActAtLevel(*this, delete_hit);
    else
      FlushMouse();
  } else if (mode == kEditorMenu) {
    if (MenuKeyHit()) {
      mode = kEditing;
      ShowMouse();
      // What was pressed on the menu stays there: a Delete would empty the level's list.
      FlushMouse();
      FlushKeys();
    }
  }
}
