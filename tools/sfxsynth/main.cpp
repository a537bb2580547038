// Renders every recipe of one recipe file into <output folder>/<name>.ogg. The registered family of
// each name decides its format: music streams in stereo at 44100 Hz, effects are mono at 22050 Hz so
// the game can place them. A recipe for a name the game never registers is refused, since it could
// never play and is usually a misspelling. Messages go to stderr: the content script runs every step
// as one pipeline, where writing to stdout breaks.
#include <cstdio>
#include <map>
#include <string>

#include "LoopEncoder.h"
#include "NameList.h"
#include "OggVorbisWriter.h"
#include "RecipeParser.h"
#include "SoundRenderer.h"

namespace {

bool loadFamilies(const char* path, std::map<std::string, std::string>& families) {
  content::NameList names;
  if (!names.load(path, "effects")) {
    std::fprintf(stderr, "sfxsynth: %s: %s\n", path, names.error().c_str());
    return false;
  }
  for (const content::NameEntry& entry : names.entries()) families[entry.name] = entry.family;
  return true;
}

bool loadRecipes(const char* path, sfx::RecipeParser& parser) {
  std::string text;
  if (!content::readWholeFile(path, text)) {
    std::fprintf(stderr, "sfxsynth: cannot read %s\n", path);
    return false;
  }
  if (!parser.parse(text)) {
    std::fprintf(stderr, "sfxsynth: %s: %s\n", path, parser.error().c_str());
    return false;
  }
  return true;
}

bool encode(const sfx::Recipe& recipe, const sfx::Format& format, const std::vector<float>& samples,
            std::string& bytes) {
  const int serial = serialForName(recipe.name);
  if (!recipe.loop) return encodeOggVorbis(samples, format.channels, format.sampleRate, serial, bytes);
  sfx::LoopEncoding loop;
  if (!sfx::encodeLoop(samples, format.channels, format.sampleRate, serial, loop)) return false;
  std::fprintf(stderr, "sfxsynth: %s loops with a step of %.4f at its seam (%d tries)\n", recipe.name.c_str(),
               loop.seam, loop.tries);
  bytes = loop.bytes;
  return true;
}

bool makeSound(const sfx::Recipe& recipe, const std::string& family, const char* recipeFile,
               const std::string& folder) {
  const bool music = family == "music";
  const sfx::Format format{music ? 2 : 1, music ? 44100 : 22050};
  std::vector<float> samples;
  std::string error, bytes;
  if (!sfx::renderSound(recipe, format, samples, error)) {
    std::fprintf(stderr, "sfxsynth: %s: line %d: %s\n", recipeFile, recipe.line, error.c_str());
    return false;
  }
  if (!encode(recipe, format, samples, bytes)) {
    std::fprintf(stderr, "sfxsynth: cannot encode %s\n", recipe.name.c_str());
    return false;
  }
  const std::string path = folder + "/" + recipe.name + ".ogg";
  if (!content::makeParentDirs(path) || !content::writeWholeFile(path, bytes)) {
    std::fprintf(stderr, "sfxsynth: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: sfxsynth <sounds.txt> <recipe file> <output folder>\n");
    return 2;
  }
  std::map<std::string, std::string> families;
  sfx::RecipeParser parser;
  if (!loadFamilies(argv[1], families) || !loadRecipes(argv[2], parser)) return 1;
  for (const sfx::Recipe& recipe : parser.recipes()) {
    const auto family = families.find(recipe.name);
    if (family == families.end()) {
      std::fprintf(stderr, "sfxsynth: %s: line %d: %s is not a registered sound name\n", argv[2], recipe.line,
                   recipe.name.c_str());
      return 1;
    }
    if (!makeSound(recipe, family->second, argv[2], argv[3])) return 1;
  }
  return 0;
}
