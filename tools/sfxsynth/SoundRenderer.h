#pragma once

#include <string>
#include <vector>

#include "Recipe.h"

namespace sfx {

struct Format {
  int channels = 1;
  int sampleRate = 22050;
};

// Renders a recipe into interleaved samples in [-1, 1], its loudest sample at the recipe's peak.
// A one-shot loses its silent head and tail and fades out over its last milliseconds; a loop is
// folded so that its end runs into its start without a step. False, with the reason in `error`,
// when the recipe sounds nowhere.
bool renderSound(const Recipe& recipe, const Format& format, std::vector<float>& interleaved, std::string& error);

// The quietest level a one-shot keeps at its ends, relative to full scale.
constexpr double kTrimLevel = 0.0056;  // -45 dBFS

}  // namespace sfx
