/*
 * Fills a level's size, terrain grid and layers from a Tiled JSON map. read first checks the form
 * and size of the map, then collects the frame names of the tileset tiles, and last converts the
 * layers in file order. Most faults are added to the error list and the work goes on, so level can
 * be partly filled when read returns false.
 */
#include "TiledMapReader.h"

#include <fstream>
#include <map>

namespace levelc {

using nlohmann::json;
using namespace dunefront;

namespace {

std::string frameProperty(const json& owner) {
  if (!owner.contains("properties") || !owner["properties"].is_array()) return std::string();
  for (const json& p : owner["properties"]) {
    // The first "frame" property with a string value wins; one of another type is passed over.
    // Without a match the result is empty.
    if (p.value("name", "") == "frame" && p.contains("value") && p["value"].is_string()) return p["value"];
  }
  return std::string();
}

// Global tile id -> frame name of every tileset tile that carries one.
std::map<long long, std::string> tileFrames(const json& map) {
  std::map<long long, std::string> frames;
  for (const json& set : map.value("tilesets", json::array())) {
    const long long first = set.value("firstgid", 1LL);
    for (const json& tile : set.value("tiles", json::array())) {
      const std::string frame = frameProperty(tile);
      // Layers store global ids, the set's firstgid plus the tile's own id: with firstgid 101,
      // tile 4 is found under 105. Tiles without a frame are left out.
      if (!frame.empty()) frames[first + tile.value("id", 0LL)] = frame;
    }
  }
  return frames;
}

}  // namespace

bool TiledMapReader::read(const std::string& path, const std::string& file, int tileCategoryCount, LevelData& level,
                          std::vector<std::string>& errors) {
  const size_t before = errors.size();
  std::ifstream in(path);
  // With exceptions turned off, broken JSON gives a discarded value, and an unreadable file gives
  // null. Neither is an object, so one test catches both.
  const json map = in ? json::parse(in, nullptr, false) : json();
  if (!map.is_object()) {
    errors.push_back(file + ": cannot be read as a Tiled map");
    return false;
  }
  if (map.value("orientation", "") != "hexagonal" || map.value("staggeraxis", "") != "y" ||
      map.value("staggerindex", "") != "odd") {
    errors.push_back(file + ":/orientation: the map must be hexagonal with odd rows shifted along y");
  }
  const int width = map.value("width", 0);
  const int height = map.value("height", 0);
  // Returns at once because the code below sizes its grids by these values. The upper bound also
  // keeps width * height within an int: 1024 * 1024 is 1048576.
  if (width <= 0 || height <= 0 || width > LevelData::kMaxMapSide || height > LevelData::kMaxMapSide) {
    errors.push_back(file + ":/width: the map size is outside 1..1024");
    return false;
  }
  level.mapWidth = width;
  level.mapHeight = height;
  const long long firstGid =
      map.value("tilesets", json::array()).empty() ? 1LL : map["tilesets"][0].value("firstgid", 1LL);
  const std::map<long long, std::string> frames = tileFrames(map);
  const json layers = map.value("layers", json::array());
  for (size_t i = 0; i < layers.size(); ++i) {
    const json& layer = layers[i];
    const std::string where = file + ":/layers/" + std::to_string(i);
    const std::string name = layer.value("name", "");
    if (layer.value("type", "") == "objectgroup") {
      std::vector<SpriteObject> objects;
      for (const json& o : layer.value("objects", json::array())) {
        SpriteObject s;
        s.frame = frameProperty(o);
        // Tiled stores positions and angles as decimals; the cast cuts toward zero, so 12.9
        // becomes 12.
        s.x = static_cast<int>(o.value("x", 0.0));
        s.y = static_cast<int>(o.value("y", 0.0));
        s.rotation = static_cast<int>(o.value("rotation", 0.0));
        objects.push_back(std::move(s));
      }
      level.addLayer(std::make_unique<SpriteLayer>(name, std::move(objects)));
      continue;
    }
    const json data = layer.value("data", json::array());
    // Base64 data is a string and fails here, as does a layer of another type, which has no data.
    // The size test also keeps the column and row computed below inside the grid.
    if (!data.is_array() || static_cast<int>(data.size()) != width * height) {
      errors.push_back(where + "/data: needs width x height tiles (save the map uncompressed, as CSV)");
      continue;
    }
    if (name == "Tiles") {
      level.tileGrid.assign(static_cast<size_t>(width), std::vector<int>(static_cast<size_t>(height)));
      for (size_t c = 0; c < data.size(); ++c) {
        // With firstgid 1, id 3 is category 2. An empty cell has id 0 and gives -1, so the terrain
        // must cover the whole map.
        const long long category = data[c].get<long long>() - firstGid;
        if (category < 0 || category >= tileCategoryCount) {
          errors.push_back(where + "/data/" + std::to_string(c) + ": is not a tile category");
          continue;
        }
        // Tiled lists cells row by row, while the grid is indexed by column first: at width 10,
        // cell 23 goes to column 3, row 2.
        level.tileGrid[c % static_cast<size_t>(width)][c / static_cast<size_t>(width)] = static_cast<int>(category);
      }
      continue;
    }
    if (name == "Units") {
      errors.push_back(where + "/name: is reserved for the units, which the level source places");
      continue;
    }
    // "0" stands for no frame, the value checkNames and addFrame skip. Cells whose tile is empty
    // or names no frame keep it.
    std::vector<std::vector<std::string>> columns(static_cast<size_t>(width),
                                                  std::vector<std::string>(static_cast<size_t>(height), "0"));
    for (size_t c = 0; c < data.size(); ++c) {
      const auto found = frames.find(data[c].get<long long>());
      if (found != frames.end())
        columns[c % static_cast<size_t>(width)][c / static_cast<size_t>(width)] = found->second;
    }
    level.addLayer(std::make_unique<TileLayer>(name, std::move(columns)));
  }
  return errors.size() == before;
}

}  // namespace levelc
