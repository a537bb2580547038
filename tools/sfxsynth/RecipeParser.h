#pragma once

#include <string>
#include <vector>

#include "Recipe.h"

namespace sfx {

// Reads a recipe file: blocks that start with "sound <name>", followed by settings of the sound
// ("length 1.5", "loop crossfade 0.5", "peak -3", "echo 0.3 0.4 0.25", "seed 7") and one line per
// layer ("tone freq 80 to 40 harmonics 5 decay 0.4", "noise lowpass 3000 to 300 pattern \"x . o .\"").
// '#' starts a comment. The README beside the recipes lists every word.
class RecipeParser {
 public:
  // On the first problem returns false and describes it in error() as "line N: ...".
  bool parse(const std::string& text);

  const std::vector<Recipe>& recipes() const { return recipes_; }
  const std::string& error() const { return error_; }

 private:
  bool parseLine(const std::vector<std::string>& words, int line);
  bool parseSoundSetting(Recipe& recipe, const std::vector<std::string>& words, size_t& i, int line);
  bool parseLayer(Layer& layer, const std::vector<std::string>& words, int line);
  bool fail(int line, const std::string& why);

  std::vector<Recipe> recipes_;
  std::string error_;
};

// "A4" → 440, "C#3", "Bb2"; false for anything else.
bool parseNote(const std::string& text, double& hz);

}  // namespace sfx
