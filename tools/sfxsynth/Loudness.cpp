/*
 * Measures how loud a buffer gets and scales it to a target without passing a ceiling.
 * matchLoudness takes its gain from loudestRms, then builds one limiting curve for all channels,
 * so a peak in one channel does not shift the stereo image.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>

namespace sfx {

double loudestRms(const Buffer& buffer, double window) {
  const size_t frames = buffer.frames();
  if (frames == 0) return 0.0;
  const size_t span = std::min(frames, static_cast<size_t>(window * buffer.sampleRate));
  const size_t hop = std::max<size_t>(1, span / 10);
  std::vector<double> energy(frames, 0.0);
  for (const auto& channel : buffer.channels) {
    for (size_t i = 0; i < frames; ++i) energy[i] += channel[i] * channel[i];
  }
  double sum = 0.0;
  for (size_t i = 0; i < span; ++i) sum += energy[i];
  double loudest = sum;
  // Moves the sum by adding the samples that enter and taking off those that leave. The last hop
  // is shortened so the final window ends with the buffer: 107 frames with a span of 50 start at
  // 0, 5 … 55, 57.
  for (size_t begin = 0; begin + span < frames;) {
    const size_t next = std::min(frames - span, begin + hop);
    for (size_t i = begin; i < next; ++i) sum += energy[i + span] - energy[i];
    begin = next;
    loudest = std::max(loudest, sum);
    if (next == frames - span) break;
  }
  // Repeated subtraction can leave a sum just below zero, hence the clamp before the root.
  return std::sqrt(std::max(0.0, loudest) / (static_cast<double>(span) * buffer.channels.size()));
}

void matchLoudness(double targetDb, double ceilingDb, Buffer& buffer) {
  const double rms = loudestRms(buffer, 10.0);
  // Silence has no level to match, and the division below would fail.
  if (rms <= 0.0) return;
  const double gain = std::pow(10.0, targetDb / 20.0) / rms;
  const double ceiling = std::pow(10.0, ceilingDb / 20.0);
  const size_t frames = buffer.frames();
  std::vector<double> allowed(frames, 1.0);
  for (const auto& channel : buffer.channels) {
    for (size_t i = 0; i < frames; ++i) {
      const double level = std::fabs(channel[i]) * gain;
      if (level > ceiling) allowed[i] = std::min(allowed[i], ceiling / level);
    }
  }
  // Bend down ahead of each peak, then recover: both passes only ever lower the gain, so no sample
  // ends above the ceiling.
  const double ahead = 1.0 - std::exp(-1.0 / (0.005 * buffer.sampleRate));
  const double recover = 1.0 - std::exp(-1.0 / (0.1 * buffer.sampleRate));
  // Going backwards, the gap to 1 shrinks by a factor of e every 5 ms: before a gain of 0.5, the
  // curve stands near 0.82 at 5 ms ahead.
  for (size_t i = frames; i-- > 1;) allowed[i - 1] = std::min(allowed[i - 1], allowed[i] + (1.0 - allowed[i]) * ahead);
  for (size_t i = 1; i < frames; ++i)
    allowed[i] = std::min(allowed[i], allowed[i - 1] + (1.0 - allowed[i - 1]) * recover);
  for (auto& channel : buffer.channels) {
    for (size_t i = 0; i < frames; ++i) channel[i] *= gain * allowed[i];
  }
}

}  // namespace sfx
