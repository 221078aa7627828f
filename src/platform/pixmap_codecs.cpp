// Picture decoding and encoding for the drawing layer: PNG through libpng, JPEG through libjpeg,
// BMP through SDL.
#include <SDL.h>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/pixmap_internal.h"

// Zero-filled RGBA, 4 bytes per pixel, rows packed top to bottom; null for a side below 1. The
// size is multiplied in size_t, so large sides cannot overflow int.
TPixmap NewPixmap(int width, int height) {
  if (width < 1 || height < 1) return nullptr;
  auto p = std::make_shared<TPixmapData>();
  p->width = width;
  p->height = height;
  p->rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  return p;
}

namespace {

// Pictures larger than this on either side, or with more pixels in all, are refused before any
// pixel buffer is sized: a few bytes of header can claim gigabytes.
constexpr int64_t kMaxSide = 16384;
// A picture of 16384 by 1024 has exactly 4096*4096 pixels and passes; 16384 by 1025 is refused.
constexpr int64_t kMaxPixels = 4096 * 4096;

// The sides are int64_t, so the product of two sides of up to 16384 cannot overflow.
bool SizeFits(int64_t width, int64_t height) {
  return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide &&
         width * height <= kMaxPixels;
}

// Reads n bytes at the offset as a little-endian number, for example 0C 00 00 00 gives 12. The
// caller must make sure the bytes are there.
uint32_t ReadLE(const std::vector<uint8_t>& bytes, size_t at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | bytes[at + i];
  return v;
}

bool StartsWithBytes(const std::vector<uint8_t>& bytes, const char* magic, size_t n) {
  return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

// What a JPEG decode fills in. It lives outside the function that sets the jump point, so that
// nothing the error jump skips over is left in an unknown state.
struct JpegResult {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

struct JpegErrorManager {
  jpeg_error_mgr base;
  jmp_buf jump;
};

// libjpeg reports errors through error_exit; the longjmp returns to the setjmp below, which frees
// the decoder and gives false instead of ending the process. The cast in error_exit works because
// base is the first member of JpegErrorManager.
bool DecodeJPEGInto(const std::vector<uint8_t>& bytes, JpegResult* out) {
  jpeg_decompress_struct info;
  JpegErrorManager error;
  info.err = jpeg_std_error(&error.base);
  error.base.error_exit = [](j_common_ptr c) {
    longjmp(reinterpret_cast<JpegErrorManager*>(c->err)->jump, 1);
  };
  error.base.output_message = [](j_common_ptr) {};
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // The header's sides are checked before the decoder sizes its buffers.
  if (!SizeFits(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  out->width = static_cast<int>(info.output_width);
  out->height = static_cast<int>(info.output_height);
  // The output sides are checked again, and only 3-component RGB output is accepted, so the rows
  // fit the buffer below.
  if (!SizeFits(out->width, out->height) || info.output_components != 3) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  out->rgb.resize(static_cast<size_t>(out->width) * out->height * 3);
  // One scanline per call, written straight into its row of rgb.
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {out->rgb.data() +
                        static_cast<size_t>(info.output_scanline) * out->width * 3};
    jpeg_read_scanlines(&info, rows, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// Spreads each RGB pixel into RGBA, with alpha 255.
TPixmap DecodeJPEG(const std::vector<uint8_t>& bytes) {
  JpegResult result;
  if (!DecodeJPEGInto(bytes, &result)) return nullptr;
  TPixmap pixmap = NewPixmap(result.width, result.height);
  pixmap->has_alpha = false;
  size_t n = static_cast<size_t>(result.width) * result.height;
  for (size_t i = 0; i < n; ++i) {
    pixmap->rgba[i * 4 + 0] = result.rgb[i * 3 + 0];
    pixmap->rgba[i * 4 + 1] = result.rgb[i * 3 + 1];
    pixmap->rgba[i * 4 + 2] = result.rgb[i * 3 + 2];
    pixmap->rgba[i * 4 + 3] = 255;
  }
  return pixmap;
}

// True when the BMP header's size and depth are ones we decode; SDL sizes its surface from them
// before it reads a single pixel.
bool BMPHeaderFits(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 18) return false;
  int64_t width, height, depth;
  // The header size sits at offset 14; a size of 12 means the old layout, with 16-bit sides at 18
  // and 20 and the depth at 24.
  if (ReadLE(bytes, 14, 4) == 12) {  // the old 12-byte header with 16-bit sides
    if (bytes.size() < 26) return false;
    width = ReadLE(bytes, 18, 2);
    height = ReadLE(bytes, 20, 2);
    depth = ReadLE(bytes, 24, 2);
  } else {
    if (bytes.size() < 30) return false;
    width = static_cast<int32_t>(ReadLE(bytes, 18, 4));
    height = static_cast<int32_t>(ReadLE(bytes, 22, 4));
    // A negative height means rows stored from the top; only its size matters for the limit.
    if (height < 0) height = -height;  // rows from the top
    depth = ReadLE(bytes, 28, 2);
  }
  return SizeFits(width, height) && depth >= 1 && depth <= 32;
}

TPixmap DecodeBMP(const std::vector<uint8_t>& bytes) {
  if (!BMPHeaderFits(bytes)) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  // The 1 makes SDL close rw itself, on success and on failure alike.
  SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
  if (!loaded) return nullptr;
  // Read before conversion, because the 32-bit target format always has an alpha mask.
  bool alpha = loaded->format->Amask != 0;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!surface) return nullptr;
  TPixmap pixmap;
  if (SizeFits(surface->w, surface->h)) pixmap = NewPixmap(surface->w, surface->h);
  if (pixmap) {
    pixmap->has_alpha = alpha;
    SDL_LockSurface(surface);
    // Copied row by row because the surface's pitch can be larger than w*4.
    for (int y = 0; y < surface->h; ++y) {
      std::memcpy(pixmap->rgba.data() + static_cast<size_t>(y) * surface->w * 4,
                  static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                  static_cast<size_t>(surface->w) * 4);
    }
    SDL_UnlockSurface(surface);
  }
  SDL_FreeSurface(surface);
  return pixmap;
}

}  // namespace

TPixmap DecodePNG(const std::vector<uint8_t>& bytes) {
  if (!StartsWithBytes(bytes, "\x89PNG", 4)) return nullptr;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  // Reading only the header first lets the size check run before the pixel buffer is allocated.
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
  bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  int64_t w = image.width, h = image.height;
  if (!SizeFits(w, h)) {
    png_image_free(&image);
    return nullptr;
  }
  // Asks libpng to convert any source format to 8-bit RGBA; the 0 row stride below means packed
  // rows.
  image.format = PNG_FORMAT_RGBA;
  TPixmap pixmap = NewPixmap(static_cast<int>(w), static_cast<int>(h));
  if (!png_image_finish_read(&image, nullptr, pixmap->rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return nullptr;
  }
  pixmap->has_alpha = alpha;
  return pixmap;
}

// Chooses the decoder by the leading bytes; any other data gives null.
TPixmap DecodePicture(const std::vector<uint8_t>& bytes) {
  if (StartsWithBytes(bytes, "\x89PNG", 4)) return DecodePNG(bytes);
  if (StartsWithBytes(bytes, "\xff\xd8\xff", 3)) return DecodeJPEG(bytes);
  if (StartsWithBytes(bytes, "BM", 2)) return DecodeBMP(bytes);
  return nullptr;
}

// Embedded paths are refused. The first write, with no buffer, only measures the size; the second
// fills a buffer of that size, which ReplaceFile then writes.
bool EncodePNGFile(const TPixmapData& pixmap, const std::string& path) {
  if (pixmap.width < 1 || pixmap.height < 1 || IsIncbinPath(path)) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(pixmap.width);
  image.height = static_cast<png_uint_32>(pixmap.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  bool ok = png_image_write_to_memory(&image, nullptr, &size, 0, pixmap.rgba.data(), 0, nullptr);
  std::vector<uint8_t> bytes(ok ? size : 0);
  if (ok)
    ok = png_image_write_to_memory(&image, bytes.data(), &size, 0, pixmap.rgba.data(), 0, nullptr);
  png_image_free(&image);
  if (ok) ok = ReplaceFile(path, bytes.data(), size);
  return ok;
}
