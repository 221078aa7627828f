#include "common/md5.h"

#include <cstdint>
#include <vector>

namespace {

uint32_t RotateLeft(uint32_t x, uint32_t n) {
  return (x << n) | (x >> (32 - n));
}

uint32_t MD5_F(uint32_t x, uint32_t y, uint32_t z) {
  return (x & y) | (~x & z);
}
uint32_t MD5_G(uint32_t x, uint32_t y, uint32_t z) {
  return (x & z) | (y & ~z);
}
uint32_t MD5_H(uint32_t x, uint32_t y, uint32_t z) {
  return x ^ y ^ z;
}
uint32_t MD5_I(uint32_t x, uint32_t y, uint32_t z) {
  return y ^ (x | ~z);
}

using RoundFunction = uint32_t (*)(uint32_t, uint32_t, uint32_t);

// One step of a round: b + ((a + f(b, c, d) + x + t) rotated left by s).
uint32_t Step(RoundFunction f, uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t x,
              uint32_t s, uint32_t t) {
  return b + RotateLeft(a + f(b, c, d) + x + t, s);
}

// The additive constants: the integer part of 2^32 * |sin(i + 1)|, step by step.
constexpr uint32_t kT[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// The rotation counts: four per round, used in turn.
constexpr uint32_t kS[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// Which word of the block step i of a round reads: start + i * stride, modulo 16.
constexpr uint32_t kWordStart[4] = {0, 1, 5, 0};
constexpr uint32_t kWordStride[4] = {1, 5, 3, 7};

constexpr RoundFunction kRound[4] = {MD5_F, MD5_G, MD5_H, MD5_I};

// Eight hexadecimal digits of the word's four bytes, least significant byte first.
std::string WordToHex(uint32_t w) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (int byte = 0; byte < 4; ++byte) {
    uint32_t b = (w >> (8 * byte)) & 0xff;
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

}  // namespace

std::string md5(std::string_view text) {
  // The message, the byte 0x80, zeros and the 64-bit bit count fill whole blocks of 16 words.
  const uint64_t n = text.size();
  const size_t blocks = static_cast<size_t>((n + 8) / 64 + 1);
  std::vector<uint32_t> words(blocks * 16, 0);
  for (uint64_t i = 0; i < n; ++i)
    words[i / 4] |= static_cast<uint32_t>(static_cast<unsigned char>(text[i])) << (8 * (i % 4));
  words[n / 4] |= 0x80u << (8 * (n % 4));
  const uint64_t bits = n * 8;
  words[words.size() - 2] = static_cast<uint32_t>(bits);
  words[words.size() - 1] = static_cast<uint32_t>(bits >> 32);

  uint32_t state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  for (size_t block = 0; block < blocks; ++block) {
    const uint32_t* x = &words[block * 16];
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int round = 0; round < 4; ++round) {
      for (uint32_t i = 0; i < 16; ++i) {
        uint32_t word = x[(kWordStart[round] + i * kWordStride[round]) % 16];
        uint32_t next = Step(kRound[round], a, b, c, d, word, kS[round][i % 4], kT[round * 16 + i]);
        // The four registers turn by one place each step: a <- d <- c <- b <- the new value.
        a = d;
        d = c;
        c = b;
        b = next;
      }
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
  }
  return WordToHex(state[0]) + WordToHex(state[1]) + WordToHex(state[2]) + WordToHex(state[3]);
}
