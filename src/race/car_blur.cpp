// Motion blur: a fast ship leaves ghosts of its sprite that stay where they were made, fade and
// shrink by fixed amounts per update step; the faster the ship and the fuller its boost store, the
// brighter they start.
#include "common/globals.h"
#include "platform/graphics.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "track/track_globals.h"

namespace {
constexpr float kFade = 0.85f;
constexpr float kShrink = 0.9f;
constexpr int32_t kCullMargin = 32;
}  // namespace

void TCar::UpdateBlur() {
  if (gMillisecs > lastblur && speed > CTOPSPEED_STANDARD * 0.5f) {
    const double boost = kers > 0 ? 0.2 + kers / 100 : 0.2;
    const float alpha = static_cast<float>(speed / CTOPSPEED_STANDARD * boost);
    l_blur.push_back(TBlur::CreateBlur(TruncToInt(x), TruncToInt(y), alpha, direction));
    lastblur = gMillisecs;
  }
  for (TBlur& ghost : l_blur) {
    ghost.a *= kFade;
    ghost.s *= kShrink;
  }
  std::erase_if(l_blur, [](const TBlur& ghost) { return ghost.a < 0.05f || ghost.s < 0.1f; });
}

void TCar::DrawBlur(float) const {
  const float zoom = track ? track->scale : 1.0f;
  SetColor(255, 255, 255);
  for (const TBlur& ghost : l_blur) {
    SetAlpha(ghost.a);
    SetRotation(ghost.r);
    SetScale(ghost.s * zoom, ghost.s * zoom);
    const int32_t sx = TruncToInt(originx + ghost.x * zoom);
    const int32_t sy = TruncToInt(originy + ghost.y * zoom);
    if (sx > -kCullMargin && sy > -kCullMargin && sx < screenW + kCullMargin &&
        sy < screenH + kCullMargin)
      DrawImage(img, static_cast<float>(sx), static_cast<float>(sy), 0);
  }
  SetScale(1, 1);
}
