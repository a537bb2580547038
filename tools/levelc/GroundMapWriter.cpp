/*
 * Compiles the level sources in memory and bakes one ground image per level from them. writeAll()
 * reads the sources, turns the tile categories into a weight table, then renders each level's grid
 * and stores the image in both graphics folders. Source or terrain errors stop it before anything
 * is written, whereas a failure in one level or file is recorded and the rest still go ahead.
 */
#include "GroundMapWriter.h"

#include <filesystem>

#include "GroundMap.h"
#include "GroundWeights.h"
#include "PngFile.h"
#include "SourceCompiler.h"

namespace levelc {

using namespace dunefront;

namespace {

// The position in weights is the category number, so an unknown terrain still pushes a zero entry
// to keep later categories aligned. Such a terrain is reported only through errors; the return
// value is false just for an empty tile list, so the caller has to test both.
bool categoryWeights(const std::vector<TileCategoryData>& tiles, std::vector<GroundWeights>& weights,
                     std::vector<std::string>& errors) {
  for (size_t c = 0; c < tiles.size(); ++c) {
    GroundWeights w{};
    if (!groundWeightsFor(tiles[c].terrain, w)) {
      errors.push_back("level_tiles.json:/tiles/" + std::to_string(c) + "/terrain: '" + tiles[c].terrain +
                       "' has no ground weights (add it to tools/levelc/GroundWeights.cpp)");
    }
    weights.push_back(w);
  }
  return !tiles.empty();
}

// The PNG goes to a temporary file beside the target and is renamed over it, so an interrupted build
// never leaves a torn image that looks up to date.
bool writeImageFile(const std::string& path, const content::RgbaImage& image) {
  const std::string temporary = path + ".tmp";
  if (!content::writePng(temporary, image)) return false;
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (!ec) return true;
  // The error_code overload keeps the cleanup from throwing; the result is a failure whether or
  // not the removal works.
  std::filesystem::remove(temporary, ec);
  return false;
}

}  // namespace

bool GroundMapWriter::writeAll(const std::string& sourceDir, const std::string& resourceRoot,
                               std::vector<std::string>& errors) {
  SourceLimits limits;
  // Sized once up front, because campaigns later holds pointers into these elements and a
  // reallocation would leave them dangling.
  std::vector<LevelFileContents> files(SourceCompiler::sourceNames().size());
  for (size_t i = 0; i < files.size(); ++i) {
    SourceCompiler::readFile(sourceDir + "/" + SourceCompiler::sourceNames()[i] + ".json", limits, files[i], errors);
  }
  // Any entry counts as a failure, here and in the final return, so callers must pass in an empty
  // list.
  if (!errors.empty()) return false;
  std::vector<GroundWeights> weights;
  std::vector<TileCategoryData> tiles;
  std::vector<const CampaignData*> campaigns;
  for (const LevelFileContents& file : files) {
    if (file.hasTiles) tiles = file.tiles;
    for (const CampaignData& campaign : file.campaigns) campaigns.push_back(&campaign);
  }
  if (!categoryWeights(tiles, weights, errors) || !errors.empty()) {
    if (errors.empty()) errors.push_back(sourceDir + ": no tile categories");
    return false;
  }
  for (const CampaignData* campaign : campaigns) {
    for (const LevelData& level : campaign->levels) {
      const std::string name = "alphaMap" + std::to_string(level.id) + ".PNG";
      // A level without a "Tiles" layer still gets a map of its size, since the scene loads one for
      // every level; it bakes as category 0 throughout.
      const std::vector<std::vector<int>> grid =
          level.tileGrid.empty() ? std::vector<std::vector<int>>(static_cast<size_t>(level.mapWidth),
                                                                 std::vector<int>(static_cast<size_t>(level.mapHeight)))
                                 : level.tileGrid;
      const content::RgbaImage image = GroundMap::render(grid, weights);
      // A zero width or height in the level ends up here, as render() then returns an empty image.
      if (image.empty()) {
        errors.push_back("level " + std::to_string(level.id) + ": has no map size to bake its ground for");
        continue;
      }
      for (const char* set : {"/gfx/", "/gfx-hd/gfx/"}) {
        const std::string path = resourceRoot + set + name;
        if (!writeImageFile(path, image)) errors.push_back(path + ": cannot be written");
      }
    }
  }
  return errors.empty();
}

}  // namespace levelc
