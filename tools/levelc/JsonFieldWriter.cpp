/*
 * Writes the nested parts of a level or unit back to JSON. Grids are stored column first in memory
 * and are turned into rows here, the reverse of what the reader does. Empty component lists,
 * grids, unit lists and layer lists are left out rather than written as empty arrays.
 */
#include "JsonFieldWriter.h"

namespace levelc {

using nlohmann::json;
using namespace dunefront;

void JsonFieldWriter::components(UnitData& unit) {
  unit.forEachComponentList([this](int, const char* key, auto& list) {
    if (!list.empty()) records(key, list);
  });
}

void JsonFieldWriter::layers(LevelData& level) {
  if (!level.tileGrid.empty()) {
    json rows = json::array();
    for (int y = 0; y < level.mapHeight; ++y) {
      json row = json::array();
      for (int x = 0; x < level.mapWidth; ++x) row.push_back(level.getTileIndex(x, y));
      rows.push_back(std::move(row));
    }
    node_["tiles"] = std::move(rows);
  }
  if (!level.unitData.empty()) records("units", level.unitData);
  if (level.layerData.empty()) return;
  json layers = json::array();
  for (const std::unique_ptr<LevelLayer>& layer : level.layerData) {
    json item;
    item["name"] = layer->getName();
    if (const auto* columns = layer->getTileData()) {
      json rows = json::array();
      // The first column's length is used for all, so the columns must be equally long.
      const size_t height = columns->empty() ? 0 : columns->front().size();
      for (size_t y = 0; y < height; ++y) {
        json row = json::array();
        for (const auto& column : *columns) row.push_back(column[y]);
        rows.push_back(std::move(row));
      }
      item["rows"] = std::move(rows);
    } else {
      std::vector<SpriteObject> objects = *layer->getSpriteData();
      // Constructing the writer resets item to an empty object, so the name set above is lost and
      // has to be written again.
      JsonFieldWriter sub(item);
      sub.str("name", layer->getName());
      sub.records("objects", objects);
    }
    layers.push_back(std::move(item));
  }
  node_["layers"] = std::move(layers);
}

}  // namespace levelc
