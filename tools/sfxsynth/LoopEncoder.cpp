/*
 * Picks the point at which a loop's encoded stream should begin. encodeLoop gathers candidate
 * frames, rotates the loop to each in turn, encodes it, and has decodedSeam measure the result. It
 * stops at the first good seam or keeps the best one, and gives up as soon as a try fails to
 * encode or decode.
 */
#include "LoopEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "OggVorbisWriter.h"

#ifndef STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_HEADER_ONLY
#endif
#include <stb_vorbis.h>

namespace sfx {

namespace {

// The unturned loop is tried as well, so there are at most 13 tries.
constexpr int kTries = 12;

// In each of kTries stretches of the loop, the smoothest frame inside its quietest 50 ms: quieter
// music carries less coding noise, and a smooth join leaves none of its own.
std::vector<size_t> candidateStarts(const std::vector<float>& x, size_t channels, int sampleRate) {
  const size_t frames = x.size() / channels;
  const size_t window = std::max<size_t>(2, static_cast<size_t>(sampleRate / 20));
  // The largest jump over the channels from the frame before k. Adding frames - 1 wraps frame 0
  // round to the last frame without going below zero.
  const auto step = [&](size_t k) {
    double s = 0.0;
    for (size_t c = 0; c < channels; ++c)
      s = std::max(s, std::fabs(double(x[k * channels + c]) - x[((k + frames - 1) % frames) * channels + c]));
    return s;
  };
  std::vector<size_t> starts;
  for (int part = 0; part < kTries; ++part) {
    const size_t lo = frames * part / kTries, hi = frames * (part + 1) / kTries;
    if (hi <= lo) continue;
    size_t quietest = lo;
    double quietestEnergy = 1e300;
    // Windows overlap by half. The second condition measures a stretch shorter than the window
    // once, clipped at hi. A window of at least 2 keeps the hop above zero, so the loop ends.
    for (size_t w = lo; w + window <= hi || w == lo; w += window / 2) {
      double energy = 0.0;
      for (size_t i = w; i < std::min(hi, w + window); ++i) {
        for (size_t c = 0; c < channels; ++c) energy += double(x[i * channels + c]) * x[i * channels + c];
      }
      if (energy < quietestEnergy) {
        quietestEnergy = energy;
        quietest = w;
      }
    }
    size_t best = quietest;
    for (size_t k = quietest; k < std::min(hi, quietest + window); ++k) {
      if (step(k) < step(best)) best = k;
    }
    starts.push_back(best);
  }
  return starts;
}

}  // namespace

double decodedSeam(const std::string& bytes) {
  int channels = 0, rate = 0;
  short* samples = nullptr;
  const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &channels, &rate, &samples);
  if (frames <= 0 || samples == nullptr) {
    // The decoder allocates the samples, so they are freed here on both ways out.
    std::free(samples);
    return -1.0;
  }
  double seam = 0.0;
  for (int c = 0; c < channels; ++c) {
    seam = std::max(seam, std::fabs(samples[(frames - 1) * channels + c] - samples[c]) / 32768.0);
  }
  std::free(samples);
  return seam;
}

bool encodeLoop(const std::vector<float>& interleaved, int channels, int sampleRate, int serial, LoopEncoding& out,
                double goodEnough) {
  const size_t ch = static_cast<size_t>(std::max(channels, 1));
  if (interleaved.empty() || interleaved.size() % ch != 0) return false;
  const size_t frames = interleaved.size() / ch;
  std::vector<size_t> starts = candidateStarts(interleaved, ch, sampleRate);
  starts.insert(starts.begin(), 0);  // the renderer already turned the loop to a smooth join
  bool found = false;
  std::vector<float> turned(interleaved.size());
  for (size_t start : starts) {
    for (size_t i = 0; i < frames; ++i) {
      // Frame i is taken from (i + start) % frames: with five frames and start 2 the order is 2,
      // 3, 4, 0, 1.
      std::copy_n(interleaved.begin() + static_cast<long>(((i + start) % frames) * ch), ch,
                  turned.begin() + static_cast<long>(i * ch));
    }
    std::string bytes;
    if (!encodeOggVorbis(turned, channels, sampleRate, serial, bytes)) return false;
    const double seam = decodedSeam(bytes);
    if (seam < 0.0) return false;
    ++out.tries;
    // The first try is taken whatever its seam, because out.seam starts at 0 and no seam could be
    // below that.
    if (!found || seam < out.seam) {
      out.bytes = bytes;
      out.seam = seam;
      out.start = start;
      found = true;
    }
    if (seam < goodEnough) break;
  }
  return found;
}

}  // namespace sfx
