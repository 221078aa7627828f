// The track file codec: any bytes decode without harm, within every cap, and what a decoded track
// encodes to decodes to itself again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "track/track.h"
#include "track/track_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TTrack first;
  if (!DecodeTrack(first, data, size)) return 0;
  vqfuzz::Require(FitsTrackCaps(first), "a decoded track fits the caps");
  std::vector<uint8_t> once = EncodeTrack(first);
  vqfuzz::Require(once.size() <= kMaxTrackFileBytes, "a decoded track encodes within 1 MB");
  TTrack second;
  vqfuzz::Require(DecodeTrack(second, once.data(), once.size()), "an encoded track decodes");
  vqfuzz::Require(EncodeTrack(second) == once, "encoding a decoded track is a fixpoint");
  return 0;
}
