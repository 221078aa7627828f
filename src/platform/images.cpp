// Images: frames with a handle point, loaded from picture files or made in memory, packed into
// shared texture pages (the atlas) and drawn as quads of the batch.
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/draw_internal.h"
#include "platform/files.h"
#include "platform/font_internal.h"
#include "platform/image_internal.h"
#include "platform/pixmap_internal.h"

using namespace gfx;

namespace {

// Sets filtering and clamping on the texture bound at the time, so the caller binds first.
// Clamping to the edge keeps sampling at a border from wrapping to the opposite side.
void TextureParameters(bool filtered, bool mipmapped) {
  GLint mag = filtered ? GL_LINEAR : GL_NEAREST;
  GLint min = mipmapped ? (filtered ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : mag;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, mipmapped ? GL_TRUE : GL_FALSE);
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
  // Free rects are reused first fit and whole, never split. got_w and got_h report the whole room,
  // so ReleaseBlock hands the same rect back.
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
  // Otherwise shelf packing: a block that overruns the shelf starts a new one below the tallest
  // block so far.
  if (page.shelf_x + w > page.width) {
    page.shelf_y += page.shelf_height;
    page.shelf_x = 0;
    page.shelf_height = 0;
  }
  // Pages never grow: a block too tall for what is left, or wider than the page, is refused.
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
  // The white block is taken first at (0, 0), so no image block is ever placed over it, and on a
  // shared page it always fits.
  Allocate(page, kWhiteBlock, kWhiteBlock, x, y, w, h);
}

TexturePage* NewSharedPage(bool filtered) {
  auto* page = new TexturePage;
  page->width = page->height = kPageSize;
  page->filtered = filtered;
  page->shared = true;
  // Only the white block is written here: every image block is uploaded whole when placed, so
  // the rest of the page needs no pixels yet (and no 16 MiB of zeros on the way).
  UploadTexture(page->texture, kPageSize, kPageSize, nullptr, filtered, false);
  const std::vector<uint8_t> white(static_cast<size_t>(kWhiteBlock) * kWhiteBlock * 4, 255);
  // UploadTexture left the new texture bound, so this writes into the new page.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhiteBlock, kWhiteBlock, GL_RGBA, GL_UNSIGNED_BYTE,
                  white.data());
  ResetPage(*page);
  SharedPages().push_back(page);
  return page;
}

// Finds room for an image's block: in a shared page of its filtering, or in a page of its own.
bool PlaceImage(TImageData& image, int w, int h) {
  bool filtered = (image.flags & kFilteredImage) != 0;
  bool mipmapped = (image.flags & kMipmappedImage) != 0;
  // Mipmapped images, and blocks over kSharedLimit on a side, get a page of their own. The rest
  // share pages of the same filtering, since filtering is set per texture.
  if (!mipmapped && w <= kSharedLimit && h <= kSharedLimit) {
    for (TexturePage* page : SharedPages()) {
      if (page->filtered != filtered) continue;
      if (Allocate(*page, w, h, image.block_x, image.block_y, image.block_w, image.block_h)) {
        image.page = page;
        ++page->live;
        return true;
      }
    }
    // No shared page had room, and a fresh one always has room for a block of up to kSharedLimit a
    // side.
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
  // Quads queued from this texture go out before it is deleted or its room is reused.
  if (page->texture == g_batch_texture) Flush();
  if (!page->shared) {
    // The cached binding is cleared so it never names a deleted texture.
    if (page->texture == g_bound_texture) g_bound_texture = 0;
    glDeleteTextures(1, &page->texture);
    delete page;
    return;
  }
  // When the last block of a shared page goes, the whole page is reset, not just its free list.
  // Otherwise the block's whole room is handed back for reuse.
  if (--page->live == 0) {
    ResetPage(*page);
  } else {
    page->free_rects.push_back({image.block_x, image.block_y, image.block_w, image.block_h});
  }
}

int EffectiveFlags(int flags) {
  // The default flags stand for masked and filtered; any other value is taken as given.
  return flags == kDefaultImageFlags ? (kMaskedImage | kFilteredImage) : flags;
}

// Pixels of exactly the mask colour become transparent; they take the mean colour of their
// unmasked neighbours so that filtering does not bleed the mask colour into the picture's edge.
void ApplyMask(TPixmapData& p) {
  auto masked = [&](int x, int y) {
    const uint8_t* q = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
    return q[0] == g_mask_red && q[1] == g_mask_green && q[2] == g_mask_blue;
  };
  // Masked pixels are found before any is changed, so each mean uses only pixels that were
  // unmasked in the picture, not ones already rewritten.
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
      // A masked pixel with no unmasked neighbour becomes black. With neighbours (200, 0, 0) and
      // (100, 0, 0) it becomes (150, 0, 0), with alpha 0.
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
  // The mask applies only to pictures without an alpha channel of their own, and only when the
  // effective flags ask for it.
  if (pixmap && (EffectiveFlags(flags) & kMaskedImage) && !pixmap->has_alpha) ApplyMask(*pixmap);
  return pixmap;
}

TImage MakeImage(int width, int height, int flags, std::vector<TPixmap> frames) {
  auto image = std::make_shared<TImageData>();
  image->width = width;
  image->height = height;
  // The image starts with no page and marked dirty, so its first draw places and uploads it.
  image->flags = EffectiveFlags(flags);
  image->frames = std::move(frames);
  return image;
}

// The region must lie inside p; each row is copied with one memcpy.
TPixmap CopyRegion(const TPixmapData& p, int x0, int y0, int w, int h) {
  TPixmap out = NewPixmap(w, h);
  for (int y = 0; y < h; ++y)
    std::memcpy(&out->rgba[static_cast<size_t>(y) * w * 4],
                &p.rgba[(static_cast<size_t>(y0 + y) * p.width + x0) * 4],
                static_cast<size_t>(w) * 4);
  out->has_alpha = p.has_alpha;
  return out;
}

}  // namespace

namespace gfx {

void UploadTexture(unsigned& texture, int width, int height, const uint8_t* rgba, bool filtered,
                   bool mipmapped) {
  // Respecifying a texture the batch is drawing from would change quads already queued, so they go
  // out first.
  if (texture && texture == g_batch_texture) Flush();
  if (!texture) glGenTextures(1, &texture);
  BindTexture(texture);
  TextureParameters(filtered, mipmapped);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

bool UploadImage(TImageData& image) {
  int n = static_cast<int>(image.frames.size());
  int cw = image.width + 2, ch = image.height + 2;
  // Frames lie in a near-square grid of cells two pixels larger than a frame: 5 frames of 16 x 16
  // give 3 columns and 2 rows of 18 x 18 cells, a 54 x 36 block.
  image.columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)))));
  int rows = (n + image.columns - 1) / image.columns;
  int w = image.columns * cw, h = rows * ch;
  // An image that already has a block rewrites it in place.
  if (!image.page && !PlaceImage(image, w, h)) return false;
  std::vector<uint8_t> block(static_cast<size_t>(w) * h * 4, 0);
  for (int f = 0; f < n; ++f) {
    const TPixmapData& p = *image.frames[f];
    int ox = (f % image.columns) * cw, oy = (f / image.columns) * ch;
    // Rows and columns -1 and width or height clamp onto the edge, which fills the one-pixel
    // border that cw and ch make room for.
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

void UseShapeBatch(float& u, float& v) {
  TexturePage* page = nullptr;
  for (TexturePage* p : SharedPages())
    if (p->texture == g_batch_texture) page = p;
  // Shapes join the current batch when it already draws from a shared page. Otherwise they use the
  // first page, or make a filtered one when none exists.
  if (!page) page = SharedPages().empty() ? NewSharedPage(true) : SharedPages().front();
  UseBatch(page->texture, g_state.blend);
  // This samples the middle of the white block, 2 pixels in (2/2048 on a shared page), so
  // filtering reads only white.
  u = (kWhiteBlock / 2.0f) / page->width;
  v = (kWhiteBlock / 2.0f) / page->height;
}

}  // namespace gfx

TImageData::~TImageData() {
  // Blocks are released only while GL is alive; afterwards no GL call is made.
  if (g_gl_alive) ReleaseBlock(*this);
}

void ReleaseTexture(unsigned texture) {
  if (!texture || !g_gl_alive) return;
  if (texture == g_batch_texture) Flush();
  if (texture == g_bound_texture) g_bound_texture = 0;
  glDeleteTextures(1, &texture);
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
  // Cells are counted row by row, and a partial cell at the right or bottom edge is dropped. A 100
  // x 40 picture of 32 x 32 cells has 3 cells, so first 1 with count 3 fails.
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
  // The pixmap is copied, so later changes to it do not reach the image.
  return MakeImage(pixmap->width, pixmap->height, flags,
                   {CopyRegion(*pixmap, 0, 0, pixmap->width, pixmap->height)});
}

TPixmap LockImage(const TImage& image, int frame) {
  if (!ValidFrame(image, frame)) return nullptr;
  // Changes to the frame reach the screen only after UnlockImage marks the image dirty, so that
  // the next draw re-uploads it.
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
    // Recording keeps only the image's raw pointer, not a share of it.
    TDrawRecord& r = Record(DrawOp::kSubImageRect, x, y, width, height);
    r.sx = sx;
    r.sy = sy;
    r.sw = sw;
    r.sh = sh;
    r.frame = frame;
    r.image = image.get();
    return;
  }
  // A zero source size is dropped before it divides the handle below.
  if (!Drawing() || sw == 0 || sh == 0) return;
  TImageData& img = *image;
  if (!ReadyImage(img)) return;
  UseBatch(img.page->texture, g_state.blend);
  // The handle is in source pixels, scaled to the drawn size: handle 8, sw 16 and width 32 give hx
  // 16. A negative sw or sh keeps the scale positive but flips u or v in FrameUV.
  float hx = img.handle_x * width / std::fabs(sw), hy = img.handle_y * height / std::fabs(sh);
  float u0, v0, u1, v1;
  FrameUV(img, frame, sx, sy, sw, sh, u0, v0, u1, v1);
  PushLocalQuad(x, y, -hx, -hy, width - hx, height - hy, u0, v0, u1, v1);
}

void DrawImage(const TImage& image, float x, float y, int frame) {
  if (!ValidFrame(image, frame)) return;
  if (Recording()) {
    TDrawRecord& r = Record(DrawOp::kImage, x, y, static_cast<float>(image->width),
                            static_cast<float>(image->height));
    r.frame = frame;
    r.image = image.get();
    return;
  }
  if (!Drawing()) return;
  TImageData& img = *image;
  float u0, v0, u1, v1;
  if (!UseFrameBatch(img, frame, u0, v0, u1, v1)) return;
  PushLocalQuad(x, y, -img.handle_x, -img.handle_y, img.width - img.handle_x,
                img.height - img.handle_y, u0, v0, u1, v1);
}

void DrawImageRect(const TImage& image, float x, float y, float width, float height, int frame) {
  if (!ValidFrame(image, frame)) return;
  if (Recording()) {
    TDrawRecord& r = Record(DrawOp::kImageRect, x, y, width, height);
    r.frame = frame;
    r.image = image.get();
    return;
  }
  if (!Drawing()) return;
  TImageData& img = *image;
  float u0, v0, u1, v1;
  if (!UseFrameBatch(img, frame, u0, v0, u1, v1)) return;
  // The handle scales with the drawn size: handle 8 on a 16-wide image drawn 48 wide gives hx 24.
  float hx = img.handle_x * width / img.width, hy = img.handle_y * height / img.height;
  PushLocalQuad(x, y, -hx, -hy, width - hx, height - hy, u0, v0, u1, v1);
}
