// The player's race display: laps, lap time and record, the held weapon, the damage meter and the
// position ladder, all in screen pixels of the whole display.
#include <algorithm>
#include <string>

#include "common/draw_helpers.h"
#include "common/globals.h"
#include "common/text_helpers.h"
#include "gui/core/gui.h"
#include "platform/graphics.h"
#include "platform/locale.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "race/weapon_set.h"
#include "track/track_globals.h"

namespace {

constexpr int32_t kDisplayAfterDeathMs = 2500;
constexpr int32_t kInfoRefreshMs = 500;
constexpr int32_t kNoLapCounter = 99;  // eliminator and survival races run 99 laps
constexpr float kLadderScale = 0.75f;
constexpr float kLadderTop = 124;
constexpr float kLadderRow = 25;
constexpr int32_t kTextColumn = 225;  // the texts of the upper right start this far from the edge
constexpr int32_t kEdgeRoom = 3;      // and end at least this far from it

// The left edge of a text of the upper right: its usual column, or as far left as the text
// needs to end short of the screen's edge (a longer lap label, a wider font).
float RightColumnX(const std::string& text) {
  return static_cast<float>(std::min(screenW - kTextColumn, screenW - kEdgeRoom - TextWidth(text)));
}

// The held weapon's icon, or none.
const TImage* WeaponIcon(int32_t weapon) {
  switch (weapon) {
    case TCar::kPlasma:
      return &img_Plasma;
    case TCar::kPlasma3:
      return &img_Plasma3;
    case TCar::kLaser:
      return &img_Laser;
    case TCar::kLaser3:
      return &img_Laser3;
    case TCar::kMines:
      return &img_Mine;
    case TCar::kMissile:
      return &img_Missile;
    case TCar::kTurbo:
      return &img_Turbo;
    case TCar::kCannon:
      return &img_Cannon;
    case TCar::kShield:
      return &img_ShieldSmall;
    case TCar::kBomb:
      return &img_Bomb;
    default:
      return nullptr;
  }
}

}  // namespace

void TCar::DrawRaceInfo() {
  ResetDrawing(255, 255, 255, 1.0f, kLightBlend);
  if (RaceIsOver() && gMillisecs > dietime + kDisplayAfterDeathMs) {
    if (gMillisecs > lastinforefresh + kInfoRefreshMs) {
      if (track) track->UpdateRaceInfoTable();
      lastinforefresh = gMillisecs;
    }
    SetBlend(kAlphaBlend);
    qel_Refresh();
    ResetDrawing(255, 255, 255, 1.0f, kLightBlend);
    return;
  }

  const int32_t total = track ? track->totallaps : 0;
  const float cx = static_cast<float>(screenW / 2);

  // Laps, lap time and record.
  if (laplabel.empty()) laplabel = LocaleText("Lap") + " ";
  const int32_t done = lapscomplete >= total ? total - 1 : lapscomplete;
  if (lapscomplete < 0) laptimetext = "--:--:--";
  if (total < kNoLapCounter) {
    const std::string counter = laplabel + IntToString(done + 1) + " / " + IntToString(total);
    DrawMyText(counter, RightColumnX(counter), 10, 0, 0, 1, 1);
  }
  if (lapstarttime > 0 && track && track->mode == TTrack::kRacing)
    laptimetext = GetStringTime(gMillisecs - lapstarttime, 0);
  DrawMyText(laptimetext, RightColumnX(laptimetext), 42, 0, 0, 1, 1);
  SetColor(0, 150, 0);
  const std::string record = GetStringTime(track ? track->laprecord : 0, 0);
  DrawMyText(record, RightColumnX(record), 74, 0, 0, 1, 1);

  // The weapon slot.
  SetScale(1, 1);
  SetAlpha(1);
  SetHexColour(colour);
  if (const TImage* icon = WeaponIcon(weapon)) DrawImage(*icon, cx, 50);
  DrawImage(img_Container, cx, 50);

  // The damage meter; eliminator races have no damage but the lap rule's.
  if (gRaceType != kRaceEliminator) {
    SetColor(255, 0, 0);
    DrawImage(img_DamageMeter, cx - 32, 69);
    DrawRect(cx - 25, 82, static_cast<float>(damage / 2), 6);
  }

  // The position ladder: each icon glides toward its row by the game speed per drawn frame.
  SetScale(kLadderScale, kLadderScale);
  SetColor(255, 255, 255);
  const double step = GetGameSpeed();
  const bool on_grid = !track || track->racestatus == 0;
  float row = kLadderTop;
  for (const auto& car : list) {
    if (!car) continue;
    TCar& c = *car;
    if (c.orderposy > row) c.orderposy = static_cast<float>(c.orderposy - step);
    if (c.orderposy < row) c.orderposy = static_cast<float>(c.orderposy + step);
    if (on_grid) c.orderposy = row;
    SetAlpha(c.damage < 100 ? 1.0f : 0.25f);
    const float iconx = static_cast<float>(screenW - 32);
    DrawImage(c.img, iconx, c.orderposy);
    if (c.controller == 1) {
      DrawImage(img_Shield, iconx, c.orderposy);
      SetScale(1, 1);
      const std::string place = GetPositionString(position);
      DrawMyText(place, static_cast<float>(screenW - 54 - TextWidth(place)), c.orderposy, 0, 1, 1,
                 1);
      SetScale(kLadderScale, kLadderScale);
    }
    row += kLadderRow;
  }
  ResetDrawing(255, 255, 255, 1.0f, kLightBlend);
}
