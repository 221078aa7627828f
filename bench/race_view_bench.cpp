// A race you can watch: the headless race of the tests (twelve computer ships with pads and
// weapons on a built-in track, a fixed seed) drawn in a window, every frame, by the game's own
// race-scene drawing, between update steps by the tween factor as the race loop does. Ship 1 is
// shown as the player's (the camera follows it, the race display is its own) but a computer
// driver drives it.
//
// For each display size it first watches one race from the grid and writes screenshots at set
// moments into the output folder: the banner before the start, the countdown, the first corner,
// the busiest moment of the middle of the race and the mini-map; then it times the race scene
// with the particle list kept full at the tuning file's limit and prints the median and 99th
// percentile of the frame time. It also writes the track screen's preview of the track.
//
// Needs a display at least 1920 x 1080:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_race_view [output folder/]
// llvmpipe's speed follows LP_NUM_THREADS (its default is one thread per core).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/draw_helpers.h"
#include "common/globals.h"
#include "common/loaders.h"
#include "common/settings_file.h"
#include "game/front_end_start.h"
#include "game/game_globals.h"
#include "game/race_frame.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/locale.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/race_globals.h"
#include "race/radio.h"
#include "race/screen_message.h"
#include "race/weapon.h"
#include "race/weapon_plasma.h"
#include "render/render_globals.h"
#include "render/star_field.h"
#include "support/race_support.h"
#include "support/test_support.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

constexpr const char* kTrack = "Vedo";
constexpr int32_t kSeed = 20240611;
constexpr int32_t kLaps = 5;
// The display's refresh: not a multiple of the update rate, so frames fall between steps.
constexpr double kFrameMs = 1000.0 / 75;
constexpr int kTimedFrames = 1500;
constexpr int kFramesBetweenVolleys = 6;

// The texts the race scene looks up, in English.
const char* const kTexts[] = {"Race",   "GO!",    "Lap",   "Lap Record", "Driver",
                              "Plasma", "Laser",  "Mines", "Missile",    "Turbo",
                              "Cannon", "Shield", "Bomb",  "Final Lap"};

void LoadEnglishTexts(const vqtest::TempDir& dir) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<texts default=\"en\">\n";
  for (const char* key : kTexts)
    xml += std::string("<tag name=\"") + key + "\"><trans lang=\"en\" value=\"0\">" + key +
           "</trans></tag>\n";
  xml += "</texts>\n";
  vqtest::WriteFile(dir / "texts.blf", xml);
  LoadLocaleFile(dir / "texts.blf");
  SetCurrentLocale("en");
}

// The race loop's clock and steps, and its render of a racing frame.
class RaceView {
 public:
  explicit RaceView(int width, int height) : width_(width), height_(height) {}

  bool Open() {
    screenW = width_;
    screenH = height_;
    gOffSetX = (screenW - 800) / 2;
    gOffSetY = (screenH - 600) / 2;
    if (!Graphics(width_, height_, 0, 0)) return false;
    CCOLWALL = LoadVariableString(gAppLoc + "Settings/Engine.ini", "colwall");
    LoadStarCount();
    fnt_Medium = LoadMyImageFont("incbin::Inc/goodtime.ttf", 32, 4);
    SetImageFont(fnt_Medium);
    stars = StarField::Create(CNOOF_STARS);
    laplabel.clear();
    bgm_Title = "Neon Drift";
    return true;
  }

  bool Start() {
    if (!race_.Start(kTrack, kLaps, 2, kSeed, {.pads = true, .grid = true})) return false;
    now_ = gMillisecs;
    accumulator_ = 0;
    return true;
  }

  // One pass of the race loop: the clock, the update steps due, then one frame drawn between
  // the last two steps. Gives the milliseconds the drawing and the flip took.
  double Pass(bool keep_particles_full, TPixmap* grab) {
    const double update_ms = 1000.0 / ups;
    now_ += kFrameMs;
    accumulator_ += kFrameMs;
    gMillisecs = static_cast<int32_t>(now_);
    while (accumulator_ >= update_ms) {
      Step();
      accumulator_ -= update_ms;
    }
    if (keep_particles_full) FillParticles();
    auto t0 = std::chrono::steady_clock::now();
    Render(static_cast<float>(accumulator_ / update_ms));
    if (grab) *grab = GrabPixmap(0, 0, width_, height_);
    Flip(0);
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
  }

  // Game time since the grid phase began, or since "GO!" (negative before it).
  int32_t SinceGrid() const { return track->gridstarttime ? gMillisecs - track->gridstarttime : 0; }
  int32_t SinceGo() const {
    return track->racestatus ? gMillisecs - track->racestarttime : -1000000;
  }

  // How busy the player's screen is: live weapons and particles in view.
  int Busyness() const {
    int n = 0;
    const float s = track->scale;
    for (const TParticle& p : TParticle::Particles()) n += InView(p.x, p.y, s) ? 1 : 0;
    for (const TWeapon* w : TWeapon::Live()) n += InView(w->x, w->y, s) ? 20 : 0;
    return n;
  }

 private:
  static bool InView(float x, float y, float s) {
    const float sx = originx + x * s, sy = originy + y * s;
    return sx > 0 && sy > 0 && sx < screenW && sy < screenH;
  }

  static void Step() {
    RaceWorldStep();
    RaceStepTail();
  }

  // The race frame as the race loop draws it, with the first ship's race display.
  static void Render(float tween) {
    TCar* player = TCar::SelectHumanCar();
    if (player) player->controller = 1;
    RenderRaceFrame(tween);
    if (player) player->controller = 0;
  }

  // Keeps the particle list at its limit with sparks at the ships in view, and the ships in view
  // firing plasma bolts now and then, so that shots fly across the screen.
  void FillParticles() {
    std::vector<const TCar*> seen;
    const float s = track->scale;
    for (const auto& car : TCar::list)
      if (InView(static_cast<float>(car->x), static_cast<float>(car->y), s))
        seen.push_back(car.get());
    if (seen.empty()) seen.push_back(TCar::SelectHumanCar());
    if (pass_++ % kFramesBetweenVolleys == 0)
      for (const TCar* car : seen) TWeapon_Plasma::Create(*const_cast<TCar*>(car));
    while (static_cast<int64_t>(TParticle::Particles().size()) <= CMAX_PARTICLES) {
      const TCar& car = *seen[fill_++ % seen.size()];
      TParticle::Explosion(TruncToInt(car.x), TruncToInt(car.y), car.colour, fill_ % 3 + 1, 1);
    }
  }

  int width_, height_;
  vqtest::HeadlessRace race_;
  double now_ = 0;
  double accumulator_ = 0;
  size_t fill_ = 0;
  int pass_ = 0;
};

bool Save(const TPixmap& shot, const std::string& path) {
  if (!SavePixmapPNG(shot, path)) {
    std::fprintf(stderr, "could not write %s\n", path.c_str());
    return false;
  }
  std::printf("  wrote %s\n", path.c_str());
  return true;
}

// The top-left corner of a shot, each pixel made a block of zoom x zoom.
TPixmap Magnified(const TPixmap& shot, int width, int height, int zoom) {
  TPixmap out = CreatePixmap(width * zoom, height * zoom);
  for (int y = 0; y < height * zoom; ++y)
    for (int x = 0; x < width * zoom; ++x)
      WritePixel(out, x, y, ReadPixel(shot, x / zoom, y / zoom));
  return out;
}

// The order of the race and every ship's lap times so far, one line a ship.
void PrintStandings() {
  std::vector<const TCar*> ships;
  for (const auto& car : TCar::list) ships.push_back(car.get());
  std::sort(ships.begin(), ships.end(),
            [](const TCar* a, const TCar* b) { return a->position < b->position; });
  for (const TCar* car : ships) {
    std::string laps;
    for (const std::string& lap : car->l_laptimes) laps += " " + lap;
    std::printf("  %2d. ship %2d:%s\n", car->position, car->id, laps.c_str());
  }
}

// Watches the race from the grid and writes the screenshots.
void Watch(int width, int height, const std::string& out) {
  RaceView view(width, height);
  if (!view.Open() || !view.Start()) {
    std::fprintf(stderr, "the race could not start at %dx%d\n", width, height);
    return;
  }
  const std::string size = IntToString(width) + "x" + IntToString(height);
  struct Moment {
    const char* name;
    bool from_go;
    int32_t at_ms;
    bool done = false;
  } moments[] = {{"banner", false, 1200}, {"countdown", false, 4250}, {"first_corner", true, 3000}};
  TPixmap busiest;
  int most = -1;
  constexpr int32_t kMidFrom = 20000, kMidTo = 60000;
  while (view.SinceGo() < kMidTo) {
    TPixmap shot;
    Moment* due = nullptr;
    for (Moment& m : moments) {
      int32_t since = m.from_go ? view.SinceGo() : view.SinceGrid();
      if (!m.done && since >= m.at_ms && (m.from_go || track->gridstarttime)) due = &m;
    }
    bool mid = view.SinceGo() >= kMidFrom;
    int busy = mid ? view.Busyness() : 0;
    bool grab = due || (mid && busy > most);
    view.Pass(false, grab ? &shot : nullptr);
    if (due) {
      due->done = true;
      Save(shot, out + size + "_" + due->name + ".png");
    }
    if (mid && busy > most && shot) {
      most = busy;
      busiest = shot;
    }
  }
  std::printf("  standings %d s after GO!:\n", kMidTo / 1000);
  PrintStandings();
  if (busiest) {
    Save(busiest, out + size + "_mid_race.png");
    const int map_w = track->actualtrackw + 16 * 3 + 20, map_h = track->actualtrackh + 16 * 3 + 20;
    Save(Magnified(busiest, std::min(map_w, width), std::min(map_h, height), 3),
         out + size + "_mini_map.png");
  }
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
  return v[i];
}

// Times the race scene from ten seconds after "GO!" with the particle list full.
void Time(int width, int height) {
  RaceView view(width, height);
  if (!view.Open() || !view.Start()) return;
  while (view.SinceGo() < 10000) view.Pass(false, nullptr);
  std::vector<double> ms;
  size_t most_shots = 0;
  for (int f = 0; f < kTimedFrames; ++f) {
    ms.push_back(view.Pass(true, nullptr));
    most_shots = std::max(most_shots, TWeapon::Count());
  }
  std::printf("%5dx%-5d %8.2f %8.2f %8d %10zu %6zu %7d\n", width, height, Percentile(ms, 0.5),
              Percentile(ms, 0.99), kTimedFrames, TParticle::Particles().size(), most_shots,
              DrawCallsLastFrame());
}

// The track screen's picture of the track, over the star field in the menus' alpha blending.
void Preview(const std::string& out) {
  RaceView view(800, 600);
  if (!view.Open() || !view.Start()) return;
  SetClsColor(0, 0, 0);
  Cls();
  ResetDrawing(255, 255, 255, 1, kAlphaBlend);
  stars->draw(0, 0, 1);
  ResetDrawing(255, 255, 255, 1, kAlphaBlend);
  track->laprecord = 41234;
  track->lapholder = "Vel";
  track->DrawMiniMap(true);
  Save(GrabPixmap(0, 0, 800, 600), out + "track_preview.png");
  Flip(0);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "";
  vqtest::TempDir texts;
  LoadEnglishTexts(texts);
  if (!out.empty()) {
    CreateDir(out);
    for (auto [w, h] : {std::pair{800, 600}, std::pair{1920, 1080}}) Watch(w, h, out);
    Preview(out);
  }
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf(
      "race scene of %s, 12 ships, weapons live, the particle list kept at the tuning file's "
      "limit + 1, LP_NUM_THREADS=%s\n",
      kTrack, threads ? threads : "(default)");
  std::printf("%11s %8s %8s %8s %10s %6s %7s\n", "display", "median", "p99", "frames", "particles",
              "shots", "calls");
  for (auto [w, h] : {std::pair{800, 600}, std::pair{1920, 1080}}) Time(w, h);
  EndGraphics();
  return 0;
}
