#pragma once

#include <string>
#include <vector>

namespace soundcheck {

// A decoded Ogg Vorbis file: interleaved float samples, as the game's player would get them.
struct Decoded {
  int channels = 0;
  int sampleRate = 0;
  std::vector<float> samples;

  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
  // The channels averaged, for measures that do not care about placement.
  std::vector<double> mono() const;
};

// False when the bytes are no Vorbis stream stb_vorbis can read.
bool decodeOgg(const std::string& bytes, Decoded& out);

}  // namespace soundcheck
