#include "platform/graphics.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/clock.h"
#include "platform/display_internal.h"
#include "platform/files.h"
#include "platform/font_internal.h"
#include "platform/input.h"
#include "platform/pixmap_internal.h"
#include "platform/system.h"
#include "platform/text.h"

struct TImageData {
  ~TImageData();

  int width = 0;
  int height = 0;
  float handle_x = 0;
  float handle_y = 0;
  int flags = 0;
  std::vector<TPixmap> frames;

  // The frames lie in one block of a texture page: a grid of cells, each frame framed by a copy
  // of its own edge pixels so that filtering never reaches into a neighbour.
  struct TexturePage* page = nullptr;
  int block_x = 0, block_y = 0;  // where the block lies in the page
  int block_w = 0, block_h = 0;  // the room it was given
  int columns = 1;
  bool uploaded = false;
  bool dirty = true;
};

// A GL texture holding the blocks of many small images (shared), or of one large image. Every
// shared page keeps a white block at its top-left corner for shapes, so shapes and images batch.
struct TexturePage {
  unsigned texture = 0;
  int width = 0;
  int height = 0;
  bool filtered = false;
  bool shared = false;
  int live = 0;
  int shelf_x = 0, shelf_y = 0, shelf_height = 0;
  struct Rect {
    int x, y, w, h;
  };
  std::vector<Rect> free_rects;
};

namespace {

constexpr float kPi = 3.14159265358979f;

// ---- the display ----

struct Display {
  bool open = false;
  bool headless = false;
  int width = 0;
  int height = 0;
  int hertz = 0;
  // Where the display lies in the window's drawable, in drawable pixels.
  int drawable_width = 0;
  int drawable_height = 0;
  float map_scale = 1;
  int map_x = 0;
  int map_y = 0;
};

Display g_display;
bool g_headless_requested = false;
int g_default_flags = kGraphicsBackBuffer;
SDL_Window* g_window = nullptr;
SDL_GLContext g_context = nullptr;
// False before the context exists and once the process is ending.
bool g_gl_alive = false;
bool g_video_started = false;

// Flip pacing.
bool g_paced = false;
int32_t g_due = 0;
int g_due_remainder = 0;
int g_swap_interval = -2;  // what was last asked of the driver
bool g_vsync_works = false;

std::vector<TGraphicsMode> g_modes;

// ---- the draw state ----

TDrawState g_state;
int g_cls_red = 0, g_cls_green = 0, g_cls_blue = 0;
int g_mask_red = 0, g_mask_green = 0, g_mask_blue = 0;
float g_cos = 1, g_sin = 0;

// ---- the batch ----

struct Vertex {
  float x, y, u, v;
  uint8_t r, g, b, a;
};

struct Colour {
  uint8_t r, g, b, a;
};

std::vector<Vertex> g_vertices;
unsigned g_batch_texture = 0;
int g_batch_blend = -1;
unsigned g_bound_texture = 0;
int g_gl_blend = -1;
int g_calls_this_frame = 0;
int g_calls_last_frame = 0;
std::vector<TDrawRecord> g_records;

bool Drawing() {
  return g_display.open && !g_display.headless && g_gl_alive;
}

bool Recording() {
  return g_display.open && g_display.headless;
}

void Record(TDrawRecord record) {
  record.state = g_state;
  g_records.push_back(std::move(record));
}

void RecordOp(DrawOp op) {
  TDrawRecord record;
  record.op = op;
  Record(std::move(record));
}

void ApplyBlend(int blend) {
  if (blend == g_gl_blend) return;
  g_gl_blend = blend;
  switch (blend) {
    case kMaskBlend:
      glDisable(GL_BLEND);
      glEnable(GL_ALPHA_TEST);
      glAlphaFunc(GL_GEQUAL, 0.5f);
      break;
    case kAlphaBlend:
      glDisable(GL_ALPHA_TEST);
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case kLightBlend:
      glDisable(GL_ALPHA_TEST);
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
    case kShadeBlend:
      glDisable(GL_ALPHA_TEST);
      glEnable(GL_BLEND);
      glBlendFunc(GL_DST_COLOR, GL_ZERO);
      break;
    default:
      glDisable(GL_ALPHA_TEST);
      glDisable(GL_BLEND);
      break;
  }
}

void BindTexture(unsigned texture) {
  if (texture == g_bound_texture) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  g_bound_texture = texture;
}

void Flush() {
  if (g_vertices.empty()) return;
  if (g_gl_alive) {
    BindTexture(g_batch_texture);
    ApplyBlend(g_batch_blend);
    const Vertex* v = g_vertices.data();
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &v->x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &v->u);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &v->r);
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(g_vertices.size()));
    ++g_calls_this_frame;
  }
  g_vertices.clear();
}

void UseBatch(unsigned texture, int blend) {
  if (blend < kMaskBlend || blend > kShadeBlend) blend = kSolidBlend;
  if (texture != g_batch_texture || blend != g_batch_blend) {
    Flush();
    g_batch_texture = texture;
    g_batch_blend = blend;
  }
}

// A quad with corners p[0..3] (in order around it), texture coordinates and colours.
void PushQuad(const float* px, const float* py, const float* u, const float* v, const Colour* c) {
  for (int i = 0; i < 4; ++i)
    g_vertices.push_back({px[i], py[i], u[i], v[i], c[i].r, c[i].g, c[i].b, c[i].a});
}

Colour StateColour() {
  return {static_cast<uint8_t>(g_state.red), static_cast<uint8_t>(g_state.green),
          static_cast<uint8_t>(g_state.blue),
          static_cast<uint8_t>(std::lround(g_state.alpha * 255.0f))};
}

// The screen position of a point given relative to (x, y): scaled, rotated, moved by the origin.
void Place(float x, float y, float lx, float ly, float& out_x, float& out_y) {
  float sx = lx * g_state.scale_x, sy = ly * g_state.scale_y;
  out_x = g_state.origin_x + x + sx * g_cos - sy * g_sin;
  out_y = g_state.origin_y + y + sx * g_sin + sy * g_cos;
}

// Pushes a quad spanning local (x0, y0)-(x1, y1) about (x, y), with one colour.
void PushLocalQuad(float x, float y, float x0, float y0, float x1, float y1, float u0, float v0,
                   float u1, float v1) {
  float px[4], py[4];
  Place(x, y, x0, y0, px[0], py[0]);
  Place(x, y, x1, y0, px[1], py[1]);
  Place(x, y, x1, y1, px[2], py[2]);
  Place(x, y, x0, y1, px[3], py[3]);
  float u[4] = {u0, u1, u1, u0};
  float v[4] = {v0, v0, v1, v1};
  Colour c = StateColour();
  Colour cs[4] = {c, c, c, c};
  PushQuad(px, py, u, v, cs);
}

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

// ---- textures ----

void TextureParameters(bool filtered, bool mipmapped) {
  GLint mag = filtered ? GL_LINEAR : GL_NEAREST;
  GLint min = mipmapped ? (filtered ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : mag;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, mipmapped ? GL_TRUE : GL_FALSE);
}

void UploadTexture(unsigned& texture, int width, int height, const uint8_t* rgba, bool filtered,
                   bool mipmapped) {
  if (texture && texture == g_batch_texture) Flush();
  if (!texture) glGenTextures(1, &texture);
  BindTexture(texture);
  TextureParameters(filtered, mipmapped);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

constexpr int kPageSize = 2048;
constexpr int kSharedLimit = 512;  // larger blocks get a page of their own
constexpr int kWhiteBlock = 4;

// The shared pages; never freed, so that images destroyed late find them.
std::vector<TexturePage*>& SharedPages() {
  static auto* pages = new std::vector<TexturePage*>;
  return *pages;
}

bool Allocate(TexturePage& page, int w, int h, int& x, int& y, int& got_w, int& got_h) {
  for (size_t i = 0; i < page.free_rects.size(); ++i) {
    TexturePage::Rect r = page.free_rects[i];
    if (r.w >= w && r.h >= h) {
      page.free_rects.erase(page.free_rects.begin() + static_cast<ptrdiff_t>(i));
      x = r.x;
      y = r.y;
      got_w = r.w;
      got_h = r.h;
      return true;
    }
  }
  if (page.shelf_x + w > page.width) {
    page.shelf_y += page.shelf_height;
    page.shelf_x = 0;
    page.shelf_height = 0;
  }
  if (page.shelf_y + h > page.height || w > page.width) return false;
  x = page.shelf_x;
  y = page.shelf_y;
  got_w = w;
  got_h = h;
  page.shelf_x += w;
  page.shelf_height = std::max(page.shelf_height, h);
  return true;
}

void ResetPage(TexturePage& page) {
  page.free_rects.clear();
  page.shelf_x = page.shelf_y = page.shelf_height = 0;
  int x, y, w, h;
  Allocate(page, kWhiteBlock, kWhiteBlock, x, y, w, h);
}

TexturePage* NewSharedPage(bool filtered) {
  auto* page = new TexturePage;
  page->width = page->height = kPageSize;
  page->filtered = filtered;
  page->shared = true;
  std::vector<uint8_t> pixels(static_cast<size_t>(kPageSize) * kPageSize * 4, 0);
  for (int y = 0; y < kWhiteBlock; ++y)
    std::memset(&pixels[static_cast<size_t>(y) * kPageSize * 4], 255, kWhiteBlock * 4);
  UploadTexture(page->texture, kPageSize, kPageSize, pixels.data(), filtered, false);
  ResetPage(*page);
  SharedPages().push_back(page);
  return page;
}

// Finds room for an image's block: in a shared page of its filtering, or in a page of its own.
bool PlaceImage(TImageData& image, int w, int h) {
  bool filtered = (image.flags & kFilteredImage) != 0;
  bool mipmapped = (image.flags & kMipmappedImage) != 0;
  if (!mipmapped && w <= kSharedLimit && h <= kSharedLimit) {
    for (TexturePage* page : SharedPages()) {
      if (page->filtered != filtered) continue;
      if (Allocate(*page, w, h, image.block_x, image.block_y, image.block_w, image.block_h)) {
        image.page = page;
        ++page->live;
        return true;
      }
    }
    TexturePage* page = NewSharedPage(filtered);
    if (!Allocate(*page, w, h, image.block_x, image.block_y, image.block_w, image.block_h))
      return false;
    image.page = page;
    ++page->live;
    return true;
  }
  auto* page = new TexturePage;
  page->width = w;
  page->height = h;
  page->filtered = filtered;
  UploadTexture(page->texture, w, h, nullptr, filtered, mipmapped);
  image.page = page;
  image.block_x = image.block_y = 0;
  image.block_w = w;
  image.block_h = h;
  page->live = 1;
  return true;
}

void ReleaseBlock(TImageData& image) {
  TexturePage* page = image.page;
  if (!page) return;
  image.page = nullptr;
  if (page->texture == g_batch_texture) Flush();
  if (!page->shared) {
    if (page->texture == g_bound_texture) g_bound_texture = 0;
    glDeleteTextures(1, &page->texture);
    delete page;
    return;
  }
  if (--page->live == 0) {
    ResetPage(*page);
  } else {
    page->free_rects.push_back({image.block_x, image.block_y, image.block_w, image.block_h});
  }
}

bool ReadyImage(TImageData& image) {
  if (image.page && !image.dirty) return true;
  int n = static_cast<int>(image.frames.size());
  int cw = image.width + 2, ch = image.height + 2;
  image.columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)))));
  int rows = (n + image.columns - 1) / image.columns;
  int w = image.columns * cw, h = rows * ch;
  if (!image.page && !PlaceImage(image, w, h)) return false;
  std::vector<uint8_t> block(static_cast<size_t>(w) * h * 4, 0);
  for (int f = 0; f < n; ++f) {
    const TPixmapData& p = *image.frames[f];
    int ox = (f % image.columns) * cw, oy = (f / image.columns) * ch;
    for (int y = -1; y <= image.height; ++y) {
      int sy = std::clamp(y, 0, image.height - 1);
      for (int x = -1; x <= image.width; ++x) {
        int sx = std::clamp(x, 0, image.width - 1);
        std::memcpy(&block[(static_cast<size_t>(oy + y + 1) * w + ox + x + 1) * 4],
                    &p.rgba[(static_cast<size_t>(sy) * p.width + sx) * 4], 4);
      }
    }
  }
  // Quads already queued may show the block's old pixels; they go out first.
  if (image.uploaded && image.page->texture == g_batch_texture) Flush();
  BindTexture(image.page->texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, image.block_x, image.block_y, w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                  block.data());
  image.uploaded = true;
  image.dirty = false;
  return true;
}

void FrameUV(const TImageData& image, int frame, float sx, float sy, float sw, float sh, float& u0,
             float& v0, float& u1, float& v1) {
  int cw = image.width + 2, ch = image.height + 2;
  float ox = static_cast<float>(image.block_x + (frame % image.columns) * cw + 1);
  float oy = static_cast<float>(image.block_y + (frame / image.columns) * ch + 1);
  float pw = static_cast<float>(image.page->width), ph = static_cast<float>(image.page->height);
  u0 = (ox + sx) / pw;
  v0 = (oy + sy) / ph;
  u1 = (ox + sx + sw) / pw;
  v1 = (oy + sy + sh) / ph;
}

// Shapes draw from the white block of a shared page: the current batch's when it is one.
void UseShapeBatch(float& u, float& v) {
  TexturePage* page = nullptr;
  for (TexturePage* p : SharedPages())
    if (p->texture == g_batch_texture) page = p;
  if (!page) page = SharedPages().empty() ? NewSharedPage(true) : SharedPages().front();
  UseBatch(page->texture, g_state.blend);
  u = (kWhiteBlock / 2.0f) / page->width;
  v = (kWhiteBlock / 2.0f) / page->height;
}

void ReadyFont(TImageFontData& font) {
  if (font.texture && !font.dirty) return;
  UploadTexture(font.texture, font.atlas_width, font.atlas_height, font.atlas.data(), font.smooth,
                font.smooth);
  font.dirty = false;
  font.resized = false;
}

TImageFontData& CurrentFont() {
  return g_state.font ? *g_state.font : BuiltinFont();
}

// ---- images ----

int EffectiveFlags(int flags) {
  return flags == kDefaultImageFlags ? (kMaskedImage | kFilteredImage) : flags;
}

// Pixels of exactly the mask colour become transparent; they take the mean colour of their
// unmasked neighbours so that filtering does not bleed the mask colour into the picture's edge.
void ApplyMask(TPixmapData& p) {
  auto masked = [&](int x, int y) {
    const uint8_t* q = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
    return q[0] == g_mask_red && q[1] == g_mask_green && q[2] == g_mask_blue;
  };
  std::vector<uint8_t> is_masked(static_cast<size_t>(p.width) * p.height);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      is_masked[static_cast<size_t>(y) * p.width + x] = masked(x, y);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (!is_masked[static_cast<size_t>(y) * p.width + x]) continue;
      int r = 0, g = 0, b = 0, n = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= p.width || ny >= p.height) continue;
          if (is_masked[static_cast<size_t>(ny) * p.width + nx]) continue;
          const uint8_t* q = &p.rgba[(static_cast<size_t>(ny) * p.width + nx) * 4];
          r += q[0];
          g += q[1];
          b += q[2];
          ++n;
        }
      }
      uint8_t* q = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
      q[0] = static_cast<uint8_t>(n ? r / n : 0);
      q[1] = static_cast<uint8_t>(n ? g / n : 0);
      q[2] = static_cast<uint8_t>(n ? b / n : 0);
      q[3] = 0;
    }
  }
}

TPixmap ReadPicture(const std::string& path, int flags) {
  std::vector<uint8_t> bytes;
  if (!ReadAllBytes(path, bytes)) return nullptr;
  TPixmap pixmap = DecodePicture(bytes);
  if (pixmap && (EffectiveFlags(flags) & kMaskedImage) && !pixmap->has_alpha) ApplyMask(*pixmap);
  return pixmap;
}

TImage MakeImage(int width, int height, int flags, std::vector<TPixmap> frames) {
  auto image = std::make_shared<TImageData>();
  image->width = width;
  image->height = height;
  image->flags = EffectiveFlags(flags);
  image->frames = std::move(frames);
  return image;
}

TPixmap CopyRegion(const TPixmapData& p, int x0, int y0, int w, int h) {
  TPixmap out = NewPixmap(w, h);
  for (int y = 0; y < h; ++y)
    std::memcpy(&out->rgba[static_cast<size_t>(y) * w * 4],
                &p.rgba[(static_cast<size_t>(y0 + y) * p.width + x0) * 4],
                static_cast<size_t>(w) * 4);
  out->has_alpha = p.has_alpha;
  return out;
}

bool ValidFrame(const TImage& image, int frame) {
  return image && frame >= 0 && frame < static_cast<int>(image->frames.size());
}

// ---- the GL context ----

void MarkGLGone() {
  g_gl_alive = false;
}

bool StartVideo() {
  if (g_video_started) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  g_video_started = true;
  return true;
}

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

void SetSwapInterval(int interval) {
  if (interval == g_swap_interval) return;
  g_swap_interval = interval;
  g_vsync_works = SDL_GL_SetSwapInterval(interval) == 0 && interval != 0;
}

// Waits until the next flip is due at the given rate; a flip that is late becomes the new mark.
void Pace(int hertz) {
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
  SDL_GL_MakeCurrent(g_window, g_context);
  for (int i = 0; i < 3; ++i) {
    SDL_PumpEvents();
    SDL_GL_SwapWindow(g_window);
  }
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(g_window, &dw, &dh);
  if (dw < 1 || dh < 1) return false;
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

// ---- internal services ----

TImageData::~TImageData() {
  if (g_gl_alive) ReleaseBlock(*this);
}

void ReleaseTexture(unsigned texture) {
  if (!texture || !g_gl_alive) return;
  if (texture == g_batch_texture) Flush();
  if (texture == g_bound_texture) g_bound_texture = 0;
  glDeleteTextures(1, &texture);
}

bool VideoStarted() {
  return g_video_started;
}

void WindowToDisplay(int window_x, int window_y, int& x, int& y) {
  if (!g_window || g_display.headless || !g_display.open) {
    x = window_x;
    y = window_y;
    return;
  }
  int ww = 0, wh = 0;
  SDL_GetWindowSize(g_window, &ww, &wh);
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

void StartTexturedLines() {
  StartDrawLayer();
}

// ---- the display ----

void SetGraphicsDriver(int default_flags) {
  g_default_flags = default_flags | kGraphicsBackBuffer;
}

bool Graphics(int width, int height, int depth, int hertz, int flags) {
  EndGraphics();
  if (width < 1 || height < 1) return false;
  g_display.headless = g_headless_requested;
  g_display.width = width;
  g_display.height = height;
  g_display.hertz = std::max(0, hertz);
  g_paced = false;
  g_calls_this_frame = 0;
  g_state.viewport_x = g_state.viewport_y = 0;
  g_state.viewport_w = width;
  g_state.viewport_h = height;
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
    SDL_DisplayMode want{0, width, height, hertz, nullptr}, mode;
    if (SDL_GetClosestDisplayMode(0, &want, &mode)) SDL_SetWindowDisplayMode(g_window, &mode);
    bool full = SDL_SetWindowFullscreen(g_window, SDL_WINDOW_FULLSCREEN) == 0;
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
  if (!g_modes.empty() || !StartVideo()) return g_modes;
  int n = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < n; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
    TGraphicsMode mode{m.w, m.h, static_cast<int>(SDL_BYTESPERPIXEL(m.format)) * 8, m.refresh_rate};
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
  if (Recording()) RecordOp(DrawOp::kCls);
  if (!Drawing()) return;
  Flush();
  glClearColor(g_cls_red / 255.0f, g_cls_green / 255.0f, g_cls_blue / 255.0f, 1.0f);
  bool whole = g_state.viewport_x <= 0 && g_state.viewport_y <= 0 &&
               g_state.viewport_x + g_state.viewport_w >= g_display.width &&
               g_state.viewport_y + g_state.viewport_h >= g_display.height;
  if (whole) glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
  if (whole) glEnable(GL_SCISSOR_TEST);
}

void SetVirtualResolution(int width, int height) {
  if (!Drawing() || width < 1 || height < 1) return;
  Flush();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, height, 0, 0, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void Flip(int sync) {
  if (Recording()) RecordOp(DrawOp::kFlip);
  if (g_display.open) {
    if (Drawing()) Flush();
    int hertz = g_display.hertz;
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
    if (Drawing()) SDL_GL_SwapWindow(g_window);
  }
  g_calls_last_frame = g_calls_this_frame;
  g_calls_this_frame = 0;
  PollSystem();
}

int DrawCallsLastFrame() {
  return g_calls_last_frame;
}

// ---- the draw state ----

void SetColor(int red, int green, int blue) {
  g_state.red = std::clamp(red, 0, 255);
  g_state.green = std::clamp(green, 0, 255);
  g_state.blue = std::clamp(blue, 0, 255);
}

void GetColor(int& red, int& green, int& blue) {
  red = g_state.red;
  green = g_state.green;
  blue = g_state.blue;
}

void SetClsColor(int red, int green, int blue) {
  g_cls_red = std::clamp(red, 0, 255);
  g_cls_green = std::clamp(green, 0, 255);
  g_cls_blue = std::clamp(blue, 0, 255);
}

void GetClsColor(int& red, int& green, int& blue) {
  red = g_cls_red;
  green = g_cls_green;
  blue = g_cls_blue;
}

void SetAlpha(float alpha) {
  g_state.alpha = alpha >= 0 ? std::min(alpha, 1.0f) : 0.0f;
}

float GetAlpha() {
  return g_state.alpha;
}

void SetBlend(int blend) {
  g_state.blend = blend;
}

int GetBlend() {
  return g_state.blend;
}

void SetRotation(float degrees) {
  g_state.rotation = degrees;
  double r = static_cast<double>(degrees) * kPi / 180.0;
  g_cos = static_cast<float>(std::cos(r));
  g_sin = static_cast<float>(std::sin(r));
}

float GetRotation() {
  return g_state.rotation;
}

void SetScale(float scale_x, float scale_y) {
  g_state.scale_x = scale_x;
  g_state.scale_y = scale_y;
}

void GetScale(float& scale_x, float& scale_y) {
  scale_x = g_state.scale_x;
  scale_y = g_state.scale_y;
}

void SetOrigin(float x, float y) {
  g_state.origin_x = x;
  g_state.origin_y = y;
}

void GetOrigin(float& x, float& y) {
  x = g_state.origin_x;
  y = g_state.origin_y;
}

void SetViewport(int x, int y, int width, int height) {
  g_state.viewport_x = x;
  g_state.viewport_y = y;
  g_state.viewport_w = std::max(0, width);
  g_state.viewport_h = std::max(0, height);
  ApplyScissor();
}

void GetViewport(int& x, int& y, int& width, int& height) {
  x = g_state.viewport_x;
  y = g_state.viewport_y;
  width = g_state.viewport_w;
  height = g_state.viewport_h;
}

void SetMaskColor(int red, int green, int blue) {
  g_mask_red = std::clamp(red, 0, 255);
  g_mask_green = std::clamp(green, 0, 255);
  g_mask_blue = std::clamp(blue, 0, 255);
}

void GetMaskColor(int& red, int& green, int& blue) {
  red = g_mask_red;
  green = g_mask_green;
  blue = g_mask_blue;
}

void SetImageFont(const TImageFont& font) {
  g_state.font = font;
}

TImageFont GetImageFont() {
  return g_state.font;
}

// ---- images ----

TImage LoadImage(const std::string& path, int flags) {
  TPixmap pixmap = ReadPicture(path, flags);
  if (!pixmap) return nullptr;
  int w = pixmap->width, h = pixmap->height;
  return MakeImage(w, h, flags, {pixmap});
}

TImage LoadAnimImage(const std::string& path, int cell_width, int cell_height, int first, int count,
                     int flags) {
  if (cell_width < 1 || cell_height < 1 || first < 0 || count < 1) return nullptr;
  TPixmap pixmap = ReadPicture(path, flags);
  if (!pixmap) return nullptr;
  int columns = pixmap->width / cell_width, rows = pixmap->height / cell_height;
  if (first + count > columns * rows) return nullptr;
  std::vector<TPixmap> frames;
  for (int i = first; i < first + count; ++i)
    frames.push_back(CopyRegion(*pixmap, (i % columns) * cell_width, (i / columns) * cell_height,
                                cell_width, cell_height));
  return MakeImage(cell_width, cell_height, flags, std::move(frames));
}

TImage CreateImage(int width, int height, int frames, int flags) {
  if (width < 1 || height < 1 || frames < 1) return nullptr;
  std::vector<TPixmap> list;
  for (int i = 0; i < frames; ++i) list.push_back(NewPixmap(width, height));
  return MakeImage(width, height, flags, std::move(list));
}

TImage LoadImageFromPixmap(const TPixmap& pixmap, int flags) {
  if (!pixmap) return nullptr;
  return MakeImage(pixmap->width, pixmap->height, flags,
                   {CopyRegion(*pixmap, 0, 0, pixmap->width, pixmap->height)});
}

TPixmap LockImage(const TImage& image, int frame) {
  if (!ValidFrame(image, frame)) return nullptr;
  return image->frames[frame];
}

void UnlockImage(const TImage& image, int frame) {
  if (ValidFrame(image, frame)) image->dirty = true;
}

int ImageWidth(const TImage& image) {
  return image ? image->width : 0;
}

int ImageHeight(const TImage& image) {
  return image ? image->height : 0;
}

int ImageFrames(const TImage& image) {
  return image ? static_cast<int>(image->frames.size()) : 0;
}

void SetImageHandle(const TImage& image, float x, float y) {
  if (!image) return;
  image->handle_x = x;
  image->handle_y = y;
}

void MidHandleImage(const TImage& image) {
  if (!image) return;
  image->handle_x = image->width / 2.0f;
  image->handle_y = image->height / 2.0f;
}

float ImageXHandle(const TImage& image) {
  return image ? image->handle_x : 0;
}

float ImageYHandle(const TImage& image) {
  return image ? image->handle_y : 0;
}

void DrawSubImageRect(const TImage& image, float x, float y, float width, float height, float sx,
                      float sy, float sw, float sh, int frame) {
  if (!ValidFrame(image, frame)) return;
  if (Recording()) {
    TDrawRecord r;
    r.op = DrawOp::kSubImageRect;
    r.x = x;
    r.y = y;
    r.width = width;
    r.height = height;
    r.sx = sx;
    r.sy = sy;
    r.sw = sw;
    r.sh = sh;
    r.frame = frame;
    r.image = image.get();
    Record(std::move(r));
    return;
  }
  if (!Drawing() || sw == 0 || sh == 0) return;
  TImageData& img = *image;
  if (!ReadyImage(img)) return;
  UseBatch(img.page->texture, g_state.blend);
  float hx = img.handle_x * width / std::fabs(sw), hy = img.handle_y * height / std::fabs(sh);
  float u0, v0, u1, v1;
  FrameUV(img, frame, sx, sy, sw, sh, u0, v0, u1, v1);
  PushLocalQuad(x, y, -hx, -hy, width - hx, height - hy, u0, v0, u1, v1);
}

void DrawImage(const TImage& image, float x, float y, int frame) {
  if (!ValidFrame(image, frame)) return;
  if (Recording()) {
    TDrawRecord r;
    r.op = DrawOp::kImage;
    r.x = x;
    r.y = y;
    r.width = static_cast<float>(image->width);
    r.height = static_cast<float>(image->height);
    r.frame = frame;
    r.image = image.get();
    Record(std::move(r));
    return;
  }
  if (!Drawing()) return;
  TImageData& img = *image;
  if (!ReadyImage(img)) return;
  UseBatch(img.page->texture, g_state.blend);
  float u0, v0, u1, v1;
  FrameUV(img, frame, 0, 0, static_cast<float>(img.width), static_cast<float>(img.height), u0, v0,
          u1, v1);
  PushLocalQuad(x, y, -img.handle_x, -img.handle_y, img.width - img.handle_x,
                img.height - img.handle_y, u0, v0, u1, v1);
}

void DrawImageRect(const TImage& image, float x, float y, float width, float height, int frame) {
  if (!ValidFrame(image, frame)) return;
  if (Recording()) {
    TDrawRecord r;
    r.op = DrawOp::kImageRect;
    r.x = x;
    r.y = y;
    r.width = width;
    r.height = height;
    r.frame = frame;
    r.image = image.get();
    Record(std::move(r));
    return;
  }
  if (!Drawing()) return;
  TImageData& img = *image;
  if (!ReadyImage(img)) return;
  UseBatch(img.page->texture, g_state.blend);
  float hx = img.handle_x * width / img.width, hy = img.handle_y * height / img.height;
  float u0, v0, u1, v1;
  FrameUV(img, frame, 0, 0, static_cast<float>(img.width), static_cast<float>(img.height), u0, v0,
          u1, v1);
  PushLocalQuad(x, y, -hx, -hy, width - hx, height - hy, u0, v0, u1, v1);
}

// ---- primitives ----

void DrawLine(float x1, float y1, float x2, float y2, bool last_pixel) {
  if (Recording()) {
    TDrawRecord r;
    r.op = DrawOp::kLine;
    r.x = x1;
    r.y = y1;
    r.x2 = x2;
    r.y2 = y2;
    Record(std::move(r));
    return;
  }
  if (!Drawing()) return;
  float su, sv;
  UseShapeBatch(su, sv);
  // The line runs between pixel centres as a band one pixel wide, half a pixel past each centre
  // so that both end pixels are covered.
  float ax, ay, bx, by;
  Place(x1, y1, 0, 0, ax, ay);
  Place(x1, y1, x2 - x1, y2 - y1, bx, by);
  ax += 0.5f;
  ay += 0.5f;
  bx += 0.5f;
  by += 0.5f;
  float dx = bx - ax, dy = by - ay;
  float len = std::sqrt(dx * dx + dy * dy);
  float ux = 1, uy = 0;
  if (len > 0) {
    ux = dx / len;
    uy = dy / len;
  } else if (!last_pixel) {
    return;
  }
  float end = last_pixel ? 0.5f : -0.5f;
  float sx = ax - ux * 0.5f, sy = ay - uy * 0.5f;
  float ex = bx + ux * end, ey = by + uy * end;
  float nx = -uy * 0.5f, ny = ux * 0.5f;
  float px[4] = {sx + nx, ex + nx, ex - nx, sx - nx};
  float py[4] = {sy + ny, ey + ny, ey - ny, sy - ny};
  float u[4] = {su, su, su, su};
  float v[4] = {sv, sv, sv, sv};
  Colour c = StateColour();
  Colour cs[4] = {c, c, c, c};
  PushQuad(px, py, u, v, cs);
}

void DrawRect(float x, float y, float width, float height) {
  if (Recording()) {
    TDrawRecord r;
    r.op = DrawOp::kRect;
    r.x = x;
    r.y = y;
    r.width = width;
    r.height = height;
    Record(std::move(r));
    return;
  }
  if (!Drawing()) return;
  float su, sv;
  UseShapeBatch(su, sv);
  PushLocalQuad(x, y, 0, 0, width, height, su, sv, su, sv);
}

void DrawOval(float x, float y, float width, float height) {
  if (Recording()) {
    TDrawRecord r;
    r.op = DrawOp::kOval;
    r.x = x;
    r.y = y;
    r.width = width;
    r.height = height;
    Record(std::move(r));
    return;
  }
  if (!Drawing()) return;
  float su, sv;
  UseShapeBatch(su, sv);
  float rx = width / 2, ry = height / 2;
  float screen_r = std::max(std::fabs(rx * g_state.scale_x), std::fabs(ry * g_state.scale_y));
  int segments = std::clamp(static_cast<int>(screen_r * 1.5f), 12, 180);
  float cx, cy;
  Place(x, y, rx, ry, cx, cy);
  Colour c = StateColour();
  float prev_x = 0, prev_y = 0;
  for (int i = 0; i <= segments; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / segments;
    float px, py;
    Place(x, y, rx + rx * std::cos(a), ry + ry * std::sin(a), px, py);
    if (i > 0) {
      // A quad whose last two corners meet: one triangle of the fan.
      float qx[4] = {cx, prev_x, px, px}, qy[4] = {cy, prev_y, py, py};
      float u[4] = {su, su, su, su}, v[4] = {sv, sv, sv, sv};
      Colour cs[4] = {c, c, c, c};
      PushQuad(qx, qy, u, v, cs);
    }
    prev_x = px;
    prev_y = py;
  }
}

void Plot(float x, float y) {
  if (Recording()) {
    TDrawRecord r;
    r.op = DrawOp::kPlot;
    r.x = x;
    r.y = y;
    Record(std::move(r));
    return;
  }
  if (!Drawing()) return;
  float su, sv;
  UseShapeBatch(su, sv);
  float ox = g_state.origin_x + x, oy = g_state.origin_y + y;
  float px[4] = {ox, ox + 1, ox + 1, ox};
  float py[4] = {oy, oy, oy + 1, oy + 1};
  float u[4] = {su, su, su, su};
  float v[4] = {sv, sv, sv, sv};
  Colour c = StateColour();
  Colour cs[4] = {c, c, c, c};
  PushQuad(px, py, u, v, cs);
}

// ---- text ----

TImageFont LoadImageFont(const std::string& path, int size, int style) {
  StartImageFonts();
  std::vector<uint8_t> bytes;
  if (!ReadAllBytes(path, bytes)) return nullptr;
  return MakeFreeTypeFont(std::move(bytes), size, style);
}

void DrawText(const std::string& text, float x, float y) {
  if (Recording()) {
    TDrawRecord r;
    r.op = DrawOp::kText;
    r.x = x;
    r.y = y;
    r.text = text;
    Record(std::move(r));
    return;
  }
  if (!Drawing() || text.empty()) return;
  TImageFontData& font = CurrentFont();
  std::u32string codes = Utf8Decode(text);
  for (char32_t c : codes) FontGlyph(font, c);
  ReadyFont(font);
  UseBatch(font.texture, g_state.blend);
  float aw = static_cast<float>(font.atlas_width), ah = static_cast<float>(font.atlas_height);
  int pen = 0;
  for (char32_t c : codes) {
    const TGlyph& g = FontGlyph(font, c);
    if (g.width > 0) {
      float x0 = static_cast<float>(pen + g.left), y0 = static_cast<float>(g.top);
      PushLocalQuad(x, y, x0, y0, x0 + g.width, y0 + g.height, g.atlas_x / aw, g.atlas_y / ah,
                    (g.atlas_x + g.width) / aw, (g.atlas_y + g.height) / ah);
    }
    pen += g.advance;
  }
}

int TextWidth(const std::string& text) {
  TImageFontData& font = CurrentFont();
  int width = 0;
  for (char32_t c : Utf8Decode(text)) width += FontGlyph(font, c).advance;
  return width;
}

int TextHeight(const std::string& /*text*/) {
  return CurrentFont().height;
}

// ---- the textured-line batch ----

void BeginTexturedLines() {
  // The lines join the running batch; a batch breaks only where texture or blend change.
}

void DrawTexturedLine(const TImage& image, int frame, float x1, float y1, uint32_t argb1, float x2,
                      float y2, uint32_t argb2, float width, int caps, int /*flag*/) {
  if (!ValidFrame(image, frame)) return;
  if (Recording()) {
    TDrawRecord r;
    r.op = DrawOp::kTexturedLine;
    r.x = x1;
    r.y = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.width = width;
    r.frame = frame;
    r.image = image.get();
    r.argb1 = argb1;
    r.argb2 = argb2;
    Record(std::move(r));
    return;
  }
  if (!Drawing()) return;
  TImageData& img = *image;
  if (!ReadyImage(img)) return;
  UseBatch(img.page->texture, g_state.blend);
  float u0, v0, u1, v1;
  FrameUV(img, frame, 0, 0, static_cast<float>(img.width), static_cast<float>(img.height), u0, v0,
          u1, v1);
  float um = (u0 + u1) / 2;
  float dx = x2 - x1, dy = y2 - y1;
  float len = std::sqrt(dx * dx + dy * dy);
  float ux = len > 0 ? dx / len : 1, uy = len > 0 ? dy / len : 0;
  float nx = -uy * width, ny = ux * width;
  float ox = g_state.origin_x, oy = g_state.origin_y;
  auto colour = [](uint32_t argb) {
    return Colour{static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                  static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)};
  };
  Colour c1 = colour(argb1), c2 = colour(argb2);
  // A band from a to b, with u running ua to ub along it and v across it.
  auto band = [&](float ax, float ay, float bx, float by, float ua, float ub, Colour ca,
                  Colour cb) {
    float px[4] = {ox + ax + nx, ox + bx + nx, ox + bx - nx, ox + ax - nx};
    float py[4] = {oy + ay + ny, oy + by + ny, oy + by - ny, oy + ay - ny};
    float u[4] = {ua, ub, ub, ua};
    float v[4] = {v0, v0, v1, v1};
    Colour cs[4] = {ca, cb, cb, ca};
    PushQuad(px, py, u, v, cs);
  };
  if (caps == 1) band(x1 - ux * width, y1 - uy * width, x1, y1, u0, um, c1, c1);
  band(x1, y1, x2, y2, um, um, c1, c2);
  if (caps == 1) band(x2, y2, x2 + ux * width, y2 + uy * width, um, u1, c2, c2);
}

void EndTexturedLines() {
  if (Drawing()) Flush();
}

// ---- pixmaps ----

TPixmap CreatePixmap(int width, int height) {
  return NewPixmap(width, height);
}

TPixmap LoadPixmapPNG(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadAllBytes(path, bytes)) return nullptr;
  return DecodePNG(bytes);
}

TPixmap LoadPixmap(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadAllBytes(path, bytes)) return nullptr;
  return DecodePicture(bytes);
}

int PixmapWidth(const TPixmap& pixmap) {
  return pixmap ? pixmap->width : 0;
}

int PixmapHeight(const TPixmap& pixmap) {
  return pixmap ? pixmap->height : 0;
}

bool PixmapHasAlpha(const TPixmap& pixmap) {
  return pixmap && pixmap->has_alpha;
}

uint32_t ReadPixel(const TPixmap& pixmap, int x, int y) {
  if (!pixmap || x < 0 || y < 0 || x >= pixmap->width || y >= pixmap->height) return 0;
  const uint8_t* p = &pixmap->rgba[(static_cast<size_t>(y) * pixmap->width + x) * 4];
  return (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[0]) << 16) |
         (static_cast<uint32_t>(p[1]) << 8) | p[2];
}

void WritePixel(const TPixmap& pixmap, int x, int y, uint32_t argb) {
  if (!pixmap || x < 0 || y < 0 || x >= pixmap->width || y >= pixmap->height) return;
  uint8_t* p = &pixmap->rgba[(static_cast<size_t>(y) * pixmap->width + x) * 4];
  p[0] = static_cast<uint8_t>(argb >> 16);
  p[1] = static_cast<uint8_t>(argb >> 8);
  p[2] = static_cast<uint8_t>(argb);
  p[3] = static_cast<uint8_t>(argb >> 24);
}

bool SavePixmapPNG(const TPixmap& pixmap, const std::string& path) {
  return pixmap && EncodePNGFile(*pixmap, path);
}

TPixmap GrabPixmap(int x, int y, int width, int height) {
  if (!Drawing()) return nullptr;
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(g_display.width, x + width), y1 = std::min(g_display.height, y + height);
  if (x1 <= x0 || y1 <= y0) return nullptr;
  Flush();
  glFinish();
  int dw = g_display.drawable_width, dh = g_display.drawable_height;
  std::vector<uint8_t> whole(static_cast<size_t>(dw) * dh * 4);
  glReadPixels(0, 0, dw, dh, GL_RGBA, GL_UNSIGNED_BYTE, whole.data());
  TPixmap out = NewPixmap(x1 - x0, y1 - y0);
  float s = g_display.map_scale;
  for (int j = 0; j < out->height; ++j) {
    int py = std::clamp(static_cast<int>(g_display.map_y + (y0 + j + 0.5f) * s), 0, dh - 1);
    const uint8_t* row = &whole[static_cast<size_t>(dh - 1 - py) * dw * 4];
    for (int i = 0; i < out->width; ++i) {
      int px = std::clamp(static_cast<int>(g_display.map_x + (x0 + i + 0.5f) * s), 0, dw - 1);
      uint8_t* p = &out->rgba[(static_cast<size_t>(j) * out->width + i) * 4];
      std::memcpy(p, row + static_cast<size_t>(px) * 4, 3);
      p[3] = 255;
    }
  }
  return out;
}

// ---- a display without a window ----

void SetHeadlessDisplay(bool on) {
  if (on == g_headless_requested) return;
  EndGraphics();
  g_headless_requested = on;
}

bool HeadlessDisplay() {
  return g_headless_requested;
}

const std::vector<TDrawRecord>& DrawRecords() {
  return g_records;
}

void ClearDrawRecords() {
  g_records.clear();
}
