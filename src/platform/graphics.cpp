// The display and the one OpenGL context: opening and closing displays (a window, the full
// screen or the display without a window), mapping the display onto the window, clearing,
// flipping and pacing the flips.
#include "platform/graphics.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/display_internal.h"
#include "platform/draw_internal.h"
#include "platform/input.h"
#include "platform/system.h"

using namespace gfx;

namespace {

// Every display's own flags are ORed with these before the context is made; SetGraphicsDriver
// keeps kGraphicsBackBuffer in them, so it is always set.
int g_default_flags = kGraphicsBackBuffer;
// Made once with the first windowed display and then kept: EndGraphics only hides the window, and
// the next Graphics shows and resizes the same one.
SDL_Window* g_window = nullptr;
SDL_GLContext g_context = nullptr;
bool g_video_started = false;

// Flip pacing.
bool g_paced = false;
// The MilliSecs mark at which the last paced flip was due; each step is added to it with unsigned
// arithmetic, so a wrap of the millisecond counter still gives the right wait.
int32_t g_due = 0;
// Milliseconds owed by the integer division in Pace, carried into the next step. At 60 Hz the
// steps run 16 (carry 40), 17 (carry 20), 17 (carry 0), so three flips take exactly 50 ms.
int g_due_remainder = 0;
// SetSwapInterval is only ever given 0 or 1, so starting at -2 makes the first request always
// reach the driver.
int g_swap_interval = -2;  // what was last asked of the driver
// True only when the driver accepted a nonzero interval. Flip then leaves the pacing to the
// vertical blank instead of the clock.
bool g_vsync_works = false;
std::function<void()> g_flip_hook;

// Filled by GraphicsModes on first use and returned from then on; an empty list makes it ask SDL
// again.
std::vector<TGraphicsMode> g_modes;

// The frame-time record for measurements: with VQ_FRAME_LOG=<path> set, one line per presented
// frame, the wall-clock time in microseconds since the epoch. Nothing is written otherwise.
void RecordPresentedFrame() {
  // The static initialiser runs once, on the first presented frame. Line buffering lets each
  // timestamp reach the file as it is written.
  static FILE* record = [] {
    const char* path = std::getenv("VQ_FRAME_LOG");
    FILE* file = path && *path ? std::fopen(path, "w") : nullptr;
    if (file) std::setvbuf(file, nullptr, _IOLBF, 0);
    return file;
  }();
  if (!record) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::fprintf(
      record, "%lld\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

// Registered with atexit once the context exists, so teardown code that checks g_gl_alive skips GL
// calls at exit.
void MarkGLGone() {
  g_gl_alive = false;
}

// Can be called any number of times: SDL video and StartHangupRequests start only on the first
// success, and a failed start is retried on the next call.
bool StartVideo() {
  if (g_video_started) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  g_video_started = true;
  StartHangupRequests();
  return true;
}

// Fixed-function 2D state for the fresh context. It uses a scissor clip and client vertex,
// texcoord and colour arrays, with unpack and pack alignment 1 for tightly packed rows. The cached
// blend (-1, matching no mode) and the bound texture are reset, so the next draw sets them on the
// context for real.
void InitialiseGLState() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_SCISSOR_TEST);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  g_gl_blend = -1;
  g_bound_texture = 0;
}

// Asks for a 2.1 compatibility context, which the fixed-function calls rely on. The window starts
// hidden until Graphics has sized it. If the context fails, the window is destroyed so a later
// call starts afresh.
bool CreateContext(int width, int height, int flags) {
  if (g_context) return true;
  if (!StartVideo()) return false;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // The one context serves every display, so the first display's flags choose its buffers.
  if ((flags | g_default_flags) & kGraphicsAlphaBuffer) SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  g_window = SDL_CreateWindow(AppTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!g_window) return false;
  g_context = SDL_GL_CreateContext(g_window);
  if (!g_context) {
    SDL_DestroyWindow(g_window);
    g_window = nullptr;
    return false;
  }
  g_gl_alive = true;
  // Images that outlive the program's end must not reach for a context that is going away.
  std::atexit(MarkGLGone);
  InitialiseGLState();
  return true;
}

// Letterboxes the display into the drawable at the largest uniform scale. Example: 640x480 in
// 1920x1080 gives s = min(3, 2.25) = 2.25, a 1440x1080 picture, map_x = 240, map_y = 0. glViewport
// counts y from the bottom, hence dh - map_y - vh. A zero drawable falls back to the display size;
// !(s > 0) also catches NaN.
void UpdateMapping() {
  int dw = g_display.width, dh = g_display.height;
  SDL_GL_GetDrawableSize(g_window, &dw, &dh);
  if (dw < 1 || dh < 1) {
    dw = g_display.width;
    dh = g_display.height;
  }
  g_display.drawable_width = dw;
  g_display.drawable_height = dh;
  float s =
      std::min(static_cast<float>(dw) / g_display.width, static_cast<float>(dh) / g_display.height);
  if (!(s > 0)) s = 1;
  g_display.map_scale = s;
  g_display.map_x = static_cast<int>((dw - g_display.width * s) / 2);
  g_display.map_y = static_cast<int>((dh - g_display.height * s) / 2);
  int vw = static_cast<int>(std::lround(g_display.width * s));
  int vh = static_cast<int>(std::lround(g_display.height * s));
  glViewport(g_display.map_x, dh - g_display.map_y - vh, vw, vh);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, g_display.width, g_display.height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

// Skips repeat calls, since Flip asks for an interval on every frame.
void SetSwapInterval(int interval) {
  if (interval == g_swap_interval) return;
  g_swap_interval = interval;
  g_vsync_works = SDL_GL_SetSwapInterval(interval) == 0 && interval != 0;
}

// Waits until the next flip is due at the given rate; a flip that is late becomes the new mark.
void Pace(int hertz) {
  // The first call after Graphics (g_paced reset) only sets the mark and returns at once.
  if (hertz <= 0) return;
  int32_t now = MilliSecs();
  if (!g_paced) {
    g_paced = true;
    g_due = now;
    g_due_remainder = 0;
    return;
  }
  int step = (1000 + g_due_remainder) / hertz;
  g_due_remainder = (1000 + g_due_remainder) % hertz;
  int32_t due = static_cast<int32_t>(static_cast<uint32_t>(g_due) + static_cast<uint32_t>(step));
  int32_t wait = static_cast<int32_t>(static_cast<uint32_t>(due) - static_cast<uint32_t>(now));
  // A late flip (wait <= 0) moves the mark to now, so missed frames are not made up by flipping
  // faster afterwards.
  if (wait > 0) {
    Delay(wait);
  } else {
    due = now;
  }
  g_due = due;
}

// True when the GL drawable is as large as SDL says the window is: a pixel cleared at its far
// corner reads back. Lets the pending window changes reach the drawable first.
bool ShowsWholeDrawable() {
  // Three pumps and swaps give pending window resizes time to reach the GL drawable before it is
  // measured.
  SDL_GL_MakeCurrent(g_window, g_context);
  for (int i = 0; i < 3; ++i) {
    SDL_PumpEvents();
    SDL_GL_SwapWindow(g_window);
  }
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(g_window, &dw, &dh);
  if (dw < 1 || dh < 1) return false;
  // The scissor is off so the clear covers the whole drawable. The pixel is pre-filled with a
  // value that differs from the clear colour, so a read that lands outside the real drawable fails
  // the test. The viewport set here is left behind; Graphics calls UpdateMapping afterwards.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, dw, dh);
  glClearColor(1 / 255.0f, 2 / 255.0f, 3 / 255.0f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  uint8_t pixel[4] = {0xAB, 0xAB, 0xAB, 0xAB};
  glReadPixels(dw - 1, dh - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  glEnable(GL_SCISSOR_TEST);
  return pixel[0] == 1 && pixel[1] == 2 && pixel[2] == 3;
}

}  // namespace

namespace gfx {

DisplayState g_display;
bool g_gl_alive = false;

// Flushes first so queued quads are clipped by the old rectangle. The viewport is scaled and
// offset like the picture, and y is flipped. Example: viewport 0,0,640,480 with s 2.25 and map_x
// 240 gives glScissor(240, 0, 1440, 1080).
void ApplyScissor() {
  if (!Drawing()) return;
  Flush();
  float s = g_display.map_scale;
  int x0 = g_display.map_x + static_cast<int>(std::lround(g_state.viewport_x * s));
  int y0 = g_display.map_y + static_cast<int>(std::lround(g_state.viewport_y * s));
  int x1 = g_display.map_x +
           static_cast<int>(std::lround((g_state.viewport_x + g_state.viewport_w) * s));
  int y1 = g_display.map_y +
           static_cast<int>(std::lround((g_state.viewport_y + g_state.viewport_h) * s));
  glScissor(x0, g_display.drawable_height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

}  // namespace gfx

// ---- inside the platform ----

bool VideoStarted() {
  return g_video_started;
}

void WindowToDisplay(int window_x, int window_y, int& x, int& y) {
  // Without a visible window, positions pass through unchanged.
  if (!g_window || g_display.headless || !g_display.open) {
    x = window_x;
    y = window_y;
    return;
  }
  int ww = 0, wh = 0;
  SDL_GetWindowSize(g_window, &ww, &wh);
  // Window sizes are in SDL window units and may differ from drawable pixels; the ratio converts
  // between them before the letterbox offset and scale are undone. floor keeps a position in the
  // left bar negative instead of truncating it to 0.
  float ratio_x = ww > 0 ? static_cast<float>(g_display.drawable_width) / ww : 1.0f;
  float ratio_y = wh > 0 ? static_cast<float>(g_display.drawable_height) / wh : 1.0f;
  x = static_cast<int>(std::floor((window_x * ratio_x - g_display.map_x) / g_display.map_scale));
  y = static_cast<int>(std::floor((window_y * ratio_y - g_display.map_y) / g_display.map_scale));
}

void WindowSizeChanged() {
  if (!g_window || g_display.headless || !g_display.open) return;
  UpdateMapping();
  ApplyScissor();
}

// ---- start-up ----

void StartDrawLayer() {
  // The decoders need no set-up, and the OpenGL context is made with the first display.
}

// ---- the display ----

void SetGraphicsDriver(int default_flags) {
  // Whatever the caller passes, the back buffer flag is kept.
  g_default_flags = default_flags | kGraphicsBackBuffer;
}

bool Graphics(int width, int height, int depth, int hertz, int flags) {
  // Closing first means a failed open below leaves no display open.
  EndGraphics();
  if (width < 1 || height < 1) return false;
  g_display.headless = HeadlessDisplay();
  g_display.width = width;
  g_display.height = height;
  g_display.hertz = std::max(0, hertz);
  // Pacing restarts, so the first Flip of the new display sets a fresh mark.
  g_paced = false;
  g_calls_this_frame = 0;
  g_state.viewport_x = g_state.viewport_y = 0;
  g_state.viewport_w = width;
  g_state.viewport_h = height;
  // A headless display skips SDL and GL entirely; only the sizes and viewport above are set.
  if (g_display.headless) {
    g_display.open = true;
    return true;
  }
  if (!CreateContext(width, height, flags)) return false;
  SDL_SetWindowTitle(g_window, AppTitle().c_str());
  SDL_SetWindowFullscreen(g_window, 0);
  SDL_SetWindowBordered(g_window, SDL_TRUE);
  SDL_SetWindowSize(g_window, width, height);
  SDL_SetWindowPosition(g_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  SDL_ShowWindow(g_window);
  if (depth != 0) {
    // Format 0 lets SDL match any pixel format; only size and refresh rate are matched.
    SDL_DisplayMode want{0, width, height, hertz, nullptr}, mode;
    if (SDL_GetClosestDisplayMode(0, &want, &mode)) SDL_SetWindowDisplayMode(g_window, &mode);
    bool full = SDL_SetWindowFullscreen(g_window, SDL_WINDOW_FULLSCREEN) == 0;
    // The fullscreen switch is tried first, then a borderless desktop-sized window, and finally
    // the plain centred window is restored. ShowsWholeDrawable checks each attempt.
    if (!full || !ShowsWholeDrawable()) {
      // Without a window manager to carry out the switch (a bare X server) the window keeps its
      // size while SDL reports the screen's: cover the screen with a borderless window instead.
      SDL_SetWindowFullscreen(g_window, 0);
      SDL_DisplayMode desktop;
      if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        SDL_SetWindowBordered(g_window, SDL_FALSE);
        SDL_SetWindowPosition(g_window, 0, 0);
        SDL_SetWindowSize(g_window, desktop.w, desktop.h);
      }
      if (!ShowsWholeDrawable()) {
        SDL_SetWindowBordered(g_window, SDL_TRUE);
        SDL_SetWindowSize(g_window, width, height);
        SDL_SetWindowPosition(g_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        ShowsWholeDrawable();
      }
    }
  } else {
    ShowsWholeDrawable();  // lets the new size reach the drawable before the first frame
  }
  SDL_GL_MakeCurrent(g_window, g_context);
  g_display.open = true;
  UpdateMapping();
  ApplyScissor();
  // Both buffers start black, letterbox bars included.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  // The colour is cleared and swapped twice so both buffers of the double buffer start black.
  for (int i = 0; i < 2; ++i) {
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(g_window);
  }
  glEnable(GL_SCISSOR_TEST);
  ApplyPointerVisibility();
  PollSystem();
  return true;
}

void EndGraphics() {
  if (!g_display.open) return;
  if (g_display.headless) {
    g_display.open = false;
    return;
  }
  // Queued quads are flushed while the display still counts as open. The window leaves fullscreen
  // before hiding, so the desktop mode comes back.
  Flush();
  g_display.open = false;
  if (g_window) {
    SDL_SetWindowFullscreen(g_window, 0);
    SDL_HideWindow(g_window);
  }
}

bool GraphicsOpen() {
  return g_display.open;
}

int GraphicsWidth() {
  return g_display.open ? g_display.width : 0;
}

int GraphicsHeight() {
  return g_display.open ? g_display.height : 0;
}

std::vector<TGraphicsMode> GraphicsModes() {
  // A failed video start returns the still-empty list and tries again on the next call.
  if (!g_modes.empty() || !StartVideo()) return g_modes;
  int n = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < n; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
    TGraphicsMode mode{m.w, m.h, static_cast<int>(SDL_BYTESPERPIXEL(m.format)) * 8, m.refresh_rate};
    // SDL may list modes that differ only in pixel format; those of equal byte size give the same
    // depth, so the duplicates collapse into one entry.
    bool seen = std::any_of(g_modes.begin(), g_modes.end(), [&](const TGraphicsMode& o) {
      return o.width == mode.width && o.height == mode.height && o.depth == mode.depth &&
             o.hertz == mode.hertz;
    });
    if (!seen) g_modes.push_back(mode);
  }
  return g_modes;
}

void SetGraphicsModes(std::vector<TGraphicsMode> modes) {
  g_modes = std::move(modes);
}

void Cls() {
  // Recorded before the Drawing check, so a headless display still logs the call.
  if (Recording()) Record(DrawOp::kCls);
  if (!Drawing()) return;
  Flush();
  glClearColor(g_cls_red / 255.0f, g_cls_green / 255.0f, g_cls_blue / 255.0f, 1.0f);
  // When the viewport covers the whole display, the scissor is lifted so the letterbox bars are
  // cleared as well. Otherwise the clear stays inside the viewport.
  bool whole = g_state.viewport_x <= 0 && g_state.viewport_y <= 0 &&
               g_state.viewport_x + g_state.viewport_w >= g_display.width &&
               g_state.viewport_y + g_state.viewport_h >= g_display.height;
  if (whole) glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
  if (whole) glEnable(GL_SCISSOR_TEST);
}

void SetVirtualResolution(int width, int height) {
  if (!Drawing() || width < 1 || height < 1) return;
  // Flushed first so earlier quads keep the projection they were batched under.
  Flush();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, height, 0, 0, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void SetFlipHook(std::function<void()> hook) {
  g_flip_hook = std::move(hook);
}

void Flip(int sync) {
  // The hook runs before the flush and the swap, so it sees the frame as drawn.
  if (g_flip_hook) g_flip_hook();
  if (Recording()) Record(DrawOp::kFlip);
  if (g_display.open) {
    if (Drawing()) Flush();
    int hertz = g_display.hertz;
    // sync 0 turns vsync off without pacing. sync > 0 asks for vsync and paces by the clock (at
    // the display rate, or 60 when it is 0) whenever vsync does not take or Drawing() is false.
    // sync < 0 paces by the clock when hertz > 0, and otherwise leaves the pace to vsync.
    if (sync == 0) {
      if (Drawing()) SetSwapInterval(0);
    } else if (sync > 0) {
      if (Drawing()) SetSwapInterval(1);
      if (!Drawing() || !g_vsync_works) Pace(hertz > 0 ? hertz : 60);
    } else if (hertz > 0) {
      if (Drawing()) SetSwapInterval(0);
      Pace(hertz);
    } else if (Drawing()) {
      SetSwapInterval(1);
    }
    if (Drawing()) {
      SDL_GL_SwapWindow(g_window);
      RecordPresentedFrame();
    }
  }
  // The counts rotate on every call, even with no display open, so DrawCallsLastFrame always
  // reflects the most recent Flip.
  g_calls_last_frame = g_calls_this_frame;
  g_calls_this_frame = 0;
  PollSystem();
}

int DrawCallsLastFrame() {
  return g_calls_last_frame;
}
