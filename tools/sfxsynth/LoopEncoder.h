#pragma once

#include <string>
#include <vector>

namespace sfx {

// The codec's error differs at the two ends of a stream, so a loop that is smooth as samples can
// still step where its decoded end meets its decoded start. This encodes the loop turned to start at
// a few calm, smooth points in turn, decodes each try, and keeps the first whose seam step is under
// `goodEnough` (or the smallest seen). The chosen step, as decoded, is left in `seam`.
struct LoopEncoding {
  std::string bytes;
  double seam = 0.0;
  size_t start = 0;  // the frame of the given loop that the stream begins with
  int tries = 0;
};

bool encodeLoop(const std::vector<float>& interleaved, int channels, int sampleRate, int serial, LoopEncoding& out,
                double goodEnough = 0.005);

// The decoded step between the last and the first frame of an encoded stream, largest over channels;
// negative if the bytes do not decode.
double decodedSeam(const std::string& bytes);

}  // namespace sfx
