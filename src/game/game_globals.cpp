#include "game/game_globals.h"

#include "app/globals.h"
#include "render/star_field.h"

int32_t gMillisecs = 0;
int32_t gRaceType = 1;
int32_t OpView = 3;
int32_t OpBombZoom = 1;
int32_t OpDifficulty = 1;
int32_t OpDetail = 1;
float OpVolumeFX = 1.0f;
int32_t OpMap = 1;
int32_t CNOOF_STARS = 8;
std::unique_ptr<StarField> stars;
float starx = 0;
int32_t racenum = 0;
TChannel chn_Music;
std::string bgm_Title;

float GetGameSpeed() {
  return ups > 0 ? static_cast<float>(cGameSpeed) / static_cast<float>(ups) : 1.0f;
}
