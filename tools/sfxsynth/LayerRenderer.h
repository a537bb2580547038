#pragma once

#include <vector>

#include "Random.h"
#include "Recipe.h"

namespace sfx {

// The channels of a sound being rendered, at one rate; a loop's buffer runs a crossfade past its period.
struct Buffer {
  int sampleRate = 22050;
  std::vector<std::vector<double>> channels;
  size_t frames() const { return channels.empty() ? 0 : channels[0].size(); }
};

// A moment a layer sounds, with its pitches (none for noise) and gain after the per-hit spread.
struct Hit {
  double time = 0.0;
  std::vector<double> freqs;
  double gain = 1.0;
};

// When a layer sounds: once, `count` times `every` seconds apart, or along its pattern.
std::vector<Hit> scheduleHits(const Layer& layer, Random& random);

// Adds every hit of the layer into the buffer; what would fall past its end is left out.
void renderLayer(const Layer& layer, Random& random, Buffer& buffer);

// The level of a hit `t` seconds after it starts: linear attack, exponential decay, linear release.
double envelopeAt(const Layer& layer, double t);

}  // namespace sfx
