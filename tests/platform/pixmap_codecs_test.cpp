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
}

TEST(PictureCodecs, HugeClaimsAreRefusedWithoutAllocatingThem) {
  struct Case {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"bmp 60000 x 60000", Bmp(60000, 60000)},
      {"bmp 5046784 x 512", Bmp(5046784, 512)},
      {"bmp 4097 x -4097", Bmp(4097, -4097)},
      {"bmp height of -2^31", Bmp(100, INT32_MIN)},
  };
  long before = PeakMegabytes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(DecodePicture(c.bytes));
    EXPECT_LT(PeakMegabytes() - before, 100);
  }
}

}  // namespace
