// The picture codecs: small real pictures decode, and headers that claim a huge picture are
// refused before anything of that size is allocated.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pixmap_internal.h"

namespace {

using Bytes = std::vector<uint8_t>;

void PutLE(Bytes& b, uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutBE(Bytes& b, uint32_t v) {
  for (int i = 3; i >= 0; --i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A 24-bit BMP header (54 bytes) claiming the given size, followed by the pixel bytes given.
Bytes Bmp(int32_t width, int32_t height, const Bytes& pixels = {}) {
  Bytes b = {'B', 'M'};
  PutLE(b, 54 + static_cast<uint32_t>(pixels.size()), 4);
  PutLE(b, 0, 4);
  PutLE(b, 54, 4);  // where the pixels begin
  PutLE(b, 40, 4);  // header size
  PutLE(b, static_cast<uint32_t>(width), 4);
  PutLE(b, static_cast<uint32_t>(height), 4);
  PutLE(b, 1, 2);   // planes
  PutLE(b, 24, 2);  // bits per pixel
  PutLE(b, 0, 4);   // no compression
  for (int i = 0; i < 5; ++i) PutLE(b, 0, 4);
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

uint32_t Crc32(const uint8_t* p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

void PngChunk(Bytes& b, const char* type, const Bytes& data) {
  PutBE(b, static_cast<uint32_t>(data.size()));
  size_t start = b.size();
  b.insert(b.end(), type, type + 4);
  b.insert(b.end(), data.begin(), data.end());
  PutBE(b, Crc32(b.data() + start, b.size() - start));
}

// A PNG signature, an RGBA header of the given size and a scrap of picture data.
Bytes Png(uint32_t width, uint32_t height) {
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBE(header, width);
  PutBE(header, height);
  header.insert(header.end(), {8, 6, 0, 0, 0});
  PngChunk(b, "IHDR", header);
  PngChunk(b, "IDAT", {0x78, 0x9C, 0x63, 0x60, 0xA0, 0x3D, 0x00, 0x00, 0x00, 0x64, 0x00, 0x01});
  PngChunk(b, "IEND", {});
  return b;
}

// A baseline JPEG of the given size with one flat quantisation table, no Huffman tables (the
// decoder's standard ones apply) and a few bytes of scan.
Bytes Jpeg(uint16_t width, uint16_t height) {
  Bytes b = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
  b.insert(b.end(), 64, 1);
  b.insert(b.end(), {0xFF, 0xC0, 0x00, 0x11, 8});
  b.insert(b.end(), {static_cast<uint8_t>(height >> 8), static_cast<uint8_t>(height),
                     static_cast<uint8_t>(width >> 8), static_cast<uint8_t>(width), 3});
  for (uint8_t c = 1; c <= 3; ++c) b.insert(b.end(), {c, 0x11, 0});
  b.insert(b.end(), {0xFF, 0xDA, 0x00, 0x0C, 3, 1, 0, 2, 0, 3, 0, 0, 63, 0});
  b.insert(b.end(), {0x12, 0x34, 0x56, 0x78, 0xFF, 0xD9});
  return b;
}

long PeakMegabytes() {
  rusage r;
  getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss / 1024;
}

TEST(PictureCodecs, SmallBmpsDecodeInBothRowOrders) {
  // Two rows of two pixels (blue, green, red order), each row padded to four bytes.
  Bytes rows = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
  for (int height : {2, -2}) {
    SCOPED_TRACE(height);
    TPixmap p = DecodePicture(Bmp(2, height, rows));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width, 2);
    EXPECT_EQ(p->height, 2);
    // The first stored row is the bottom one unless the height is negative.
    size_t first = height > 0 ? 8 : 0;
    EXPECT_EQ(Bytes(p->rgba.begin() + first, p->rgba.begin() + first + 4), Bytes({255, 0, 0, 255}));
  }
  EXPECT_TRUE(DecodePicture(Jpeg(16, 8)));  // the hand-made JPEG below is decodable
}

TEST(PictureCodecs, HugeClaimsAreRefusedWithoutAllocatingThem) {
  struct Case {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"bmp 60000 x 60000", Bmp(60000, 60000)},   {"bmp 5046784 x 512", Bmp(5046784, 512)},
      {"bmp 4097 x -4097", Bmp(4097, -4097)},     {"bmp height of -2^31", Bmp(100, INT32_MIN)},
      {"png 16384 x 16384", Png(16384, 16384)},   {"png 65536 x 1", Png(65536, 1)},
      {"jpeg 16384 x 16384", Jpeg(16384, 16384)}, {"jpeg 8192 x 4096", Jpeg(8192, 4096)},
  };
  long before = PeakMegabytes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(DecodePicture(c.bytes));
    EXPECT_LT(PeakMegabytes() - before, 100);
  }
}

}  // namespace
