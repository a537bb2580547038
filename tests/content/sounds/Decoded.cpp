/*
 * Decodes an Ogg Vorbis file held in memory to interleaved floats and mixes them down to mono. The
 * stb_vorbis functions are only declared here, so their implementation must be linked in.
 */
#include "Decoded.h"

#ifndef STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_HEADER_ONLY
#endif
#include <stb_vorbis.h>

namespace soundcheck {

std::vector<double> Decoded::mono() const {
  std::vector<double> out(frames(), 0.0);
  for (size_t i = 0; i < out.size(); ++i) {
    for (int c = 0; c < channels; ++c) out[i] += samples[i * channels + c];
    // Without channels frames() is 0, so this never divides by zero.
    out[i] /= channels;
  }
  return out;
}

bool decodeOgg(const std::string& bytes, Decoded& out) {
  int error = 0;
  stb_vorbis* vorbis = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &error, nullptr);
  if (vorbis == nullptr) return false;
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  out.channels = info.channels;
  out.sampleRate = static_cast<int>(info.sample_rate);
  out.samples.clear();
  // Sized in floats, while the decoder returns frames per channel: 1024 stereo frames append 2048
  // floats.
  std::vector<float> chunk(4096 * static_cast<size_t>(info.channels));
  for (;;) {
    const int frames =
        stb_vorbis_get_samples_float_interleaved(vorbis, info.channels, chunk.data(), static_cast<int>(chunk.size()));
    if (frames <= 0) break;
    out.samples.insert(out.samples.end(), chunk.begin(), chunk.begin() + frames * info.channels);
  }
  stb_vorbis_close(vorbis);
  return true;
}

}  // namespace soundcheck
