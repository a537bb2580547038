#include "SoundRenderer.h"

#include <algorithm>
#include <cmath>

#include "LayerRenderer.h"
#include "Loudness.h"
#include "Room.h"

namespace sfx {

namespace {

void addEcho(const Recipe& recipe, Buffer& buffer) {
  if (recipe.echoMix <= 0.0) return;
  const size_t delay = static_cast<size_t>(std::lround(recipe.echoDelay * buffer.sampleRate));
  for (auto& channel : buffer.channels) {
    std::vector<double> echoes(channel.size(), 0.0);
    for (size_t i = delay; i < channel.size(); ++i)
      echoes[i] = channel[i - delay] + recipe.echoFeedback * echoes[i - delay];
    for (size_t i = 0; i < channel.size(); ++i) channel[i] += recipe.echoMix * echoes[i];
  }
}

// The rendered crossfade past the period is blended into the start with equal power, so the last
// sample of the period is followed by what was rendered right after it. Then the loop is turned to
// start where consecutive samples are closest, which leaves the smallest step at the seam.
void foldLoop(Buffer& buffer, size_t period) {
  const size_t fade = buffer.frames() - period;
  for (auto& channel : buffer.channels) {
    for (size_t i = 0; i < fade; ++i) {
      const double x = (static_cast<double>(i) + 0.5) / fade;
      channel[i] = channel[i] * std::sin(x * M_PI / 2) + channel[period + i] * std::cos(x * M_PI / 2);
    }
    channel.resize(period);
  }
  const size_t search = std::min(period, static_cast<size_t>(buffer.sampleRate / 20));
  size_t best = 0;
  double bestStep = 1e300;
  for (size_t k = 0; k < search; ++k) {
    double step = 0.0;
    for (const auto& channel : buffer.channels)
      step = std::max(step, std::fabs(channel[k] - channel[(k + period - 1) % period]));
    if (step < bestStep) {
      bestStep = step;
      best = k;
    }
  }
  for (auto& channel : buffer.channels)
    std::rotate(channel.begin(), channel.begin() + static_cast<long>(best), channel.end());
}

double peakOf(const Buffer& buffer) {
  double peak = 0.0;
  for (const auto& channel : buffer.channels) {
    for (double v : channel) peak = std::max(peak, std::fabs(v));
  }
  return peak;
}

// Keeps the span between the first and the last sample above the trim level, and fades its last few
// milliseconds so a cut tail never ends on a step.
void trimOneShot(Buffer& buffer) {
  size_t first = buffer.frames(), last = 0;
  for (const auto& channel : buffer.channels) {
    for (size_t i = 0; i < channel.size(); ++i) {
      if (std::fabs(channel[i]) <= kTrimLevel) continue;
      first = std::min(first, i);
      last = std::max(last, i);
    }
  }
  const size_t fade = static_cast<size_t>(buffer.sampleRate / 200);
  const size_t end = std::min(buffer.frames(), last + fade + 1);
  for (auto& channel : buffer.channels) {
    channel.erase(channel.begin() + static_cast<long>(end), channel.end());
    channel.erase(channel.begin(), channel.begin() + static_cast<long>(first));
    const size_t n = channel.size();
    const size_t span = std::min(fade, n);
    for (size_t i = 0; i < span; ++i) channel[n - 1 - i] *= static_cast<double>(i) / span;
  }
}

}  // namespace

bool renderSound(const Recipe& recipe, const Format& format, std::vector<float>& interleaved, std::string& error) {
  Buffer buffer;
  buffer.sampleRate = format.sampleRate;
  const size_t period = static_cast<size_t>(std::lround(recipe.length * format.sampleRate));
  const size_t extra = recipe.loop ? static_cast<size_t>(std::lround(recipe.crossfade * format.sampleRate)) : 0;
  buffer.channels.assign(static_cast<size_t>(format.channels), std::vector<double>(period + extra, 0.0));

  Random random(recipe.seed);
  for (const Layer& layer : recipe.layers) renderLayer(layer, random, buffer);
  addEcho(recipe, buffer);
  addRoom(recipe.roomSize, recipe.roomMix, buffer);
  if (recipe.loop) foldLoop(buffer, period);

  const double peak = peakOf(buffer);
  if (peak < 1e-9) {
    error = recipe.name + " renders silence";
    return false;
  }
  if (recipe.loudnessDb < 0.0) {
    matchLoudness(recipe.loudnessDb, recipe.peakDb, buffer);
  } else {
    const double gain = std::pow(10.0, recipe.peakDb / 20.0) / peak;
    for (auto& channel : buffer.channels) {
      for (double& v : channel) v *= gain;
    }
  }
  if (!recipe.loop) trimOneShot(buffer);

  const size_t frames = buffer.frames();
  interleaved.assign(frames * buffer.channels.size(), 0.0f);
  for (size_t i = 0; i < frames; ++i) {
    for (size_t c = 0; c < buffer.channels.size(); ++c) {
      interleaved[i * buffer.channels.size() + c] = static_cast<float>(buffer.channels[c][i]);
    }
  }
  return true;
}

}  // namespace sfx
