#pragma once

#include <memory>
#include <vector>

namespace qzutil {

// An in-memory Core Audio Format file of interleaved signed 16-bit samples: a "desc" chunk for
// little-endian linear PCM and a "data" chunk, 68 bytes of header in front of the samples.
// Null when the sizes do not fit the format's 32-bit arithmetic.
std::shared_ptr<const std::vector<unsigned char>> buildCafFile(const short* samples, int frames, int channels,
                                                               int sampleRate);

}  // namespace qzutil
