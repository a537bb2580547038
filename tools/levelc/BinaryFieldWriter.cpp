/*
 * Encodes record data as a flat sequence in which the order and width of each write is the format,
 * since field keys are not written. Lists go out as an int32 count followed by their elements, and
 * records inside them write themselves by calling back into the writer. The constructor prepares a
 * lookup from frame names to numbers, which the layer section uses to replace names with indexes.
 */
#include "BinaryFieldWriter.h"

#include <map>

namespace levelc {

using namespace dunefront;

BinaryFieldWriter::BinaryFieldWriter(DataOutputStream& out, const SpriteSheetTable& sheets) : out_(out) {
  for (const auto& sheet : sheets) {
    // Turns index-to-name into name-to-index. emplace keeps the first entry, so a name listed
    // under two indexes resolves to the one met first.
    for (const auto& frame : sheet.second) indexes_[sheet.first].emplace(frame.second, frame.first);
  }
}

void BinaryFieldWriter::i32List(const char*, const std::vector<int>& list) {
  out_.writeInt32(static_cast<int>(list.size()));
  for (int v : list) out_.writeInt32(v);
}

void BinaryFieldWriter::f32List(const char*, const std::vector<float>& list) {
  out_.writeInt32(static_cast<int>(list.size()));
  for (float v : list) out_.writeFloat32(v);
}

void BinaryFieldWriter::strList(const char*, const std::vector<std::string>& list) {
  out_.writeInt32(static_cast<int>(list.size()));
  for (const std::string& v : list) out_.writeSizedString(v);
}

void BinaryFieldWriter::boolMatrix(const char*, const std::vector<std::vector<bool>>& rows) {
  out_.writeInt32(static_cast<int>(rows.size()));
  for (const std::vector<bool>& row : rows) {
    // Each row carries its own length, so rows may differ in size.
    out_.writeInt32(static_cast<int>(row.size()));
    for (bool v : row) out_.writeInt32(v ? 1 : 0);
  }
}

void BinaryFieldWriter::components(UnitData& unit) {
  unit.forEachComponentList([this](int type, const char*, auto& list) {
    for (auto& record : list) {
      // The type goes before each record, not each list, so an empty list leaves no trace.
      out_.writeInt32(type);
      record.fields(*this);
    }
  });
}

int BinaryFieldWriter::indexOf(const std::string& sheet, const std::string& frame) const {
  auto s = indexes_.find(sheet);
  if (s == indexes_.end()) return -1;
  auto f = s->second.find(frame);
  return f == s->second.end() ? -1 : f->second;
}

void BinaryFieldWriter::layers(LevelData& level) {
  const bool hasGrid = !level.tileGrid.empty();
  const bool hasUnits = !level.unitData.empty();
  // The count must match the sections written below: two layers plus a grid and units make 4.
  out_.writeInt32(static_cast<int>(level.layerData.size()) + (hasGrid ? 1 : 0) + (hasUnits ? 1 : 0));
  if (hasGrid) {
    out_.writeSizedString("Tiles");
    out_.writeInt32(1);
    out_.writeInt32(0);
    // Cells go column by column with no dimensions of their own, so reading them back takes the
    // level's width and height.
    for (int x = 0; x < level.mapWidth; ++x) {
      for (int y = 0; y < level.mapHeight; ++y) out_.writeInt16(level.getTileIndex(x, y));
    }
  }
  if (hasUnits) {
    std::map<std::pair<int, int>, const LevelDataUnit*> cells;
    // A cell has room for one unit; of two at the same position the later one is written.
    for (const LevelDataUnit& u : level.unitData) cells[{u.x, u.y}] = &u;
    out_.writeSizedString("Units");
    out_.writeInt32(1);
    out_.writeInt32(0);
    for (int x = 0; x < level.mapWidth; ++x) {
      for (int y = 0; y < level.mapHeight; ++y) {
        auto it = cells.find({x, y});
        if (it == cells.end()) {
          // A lone -1 stands for an empty cell, whereas a templateId is followed by nine more
          // values.
          out_.writeInt16(-1);
          continue;
        }
        const LevelDataUnit& u = *it->second;
        out_.writeInt16(u.templateId);
        out_.writeInt16(u.playerIndex);
        out_.writeInt16(u.carriedTemplateId);
        out_.writeInt16(u.unitId);
        out_.writeSizedString("");
        out_.writeInt16(u.squadId);
        out_.writeInt16(u.faceDirection);
        out_.writeFloat32(u.rotation);
        out_.writeInt32(u.rotationParam1);
        out_.writeInt32(u.rotationParam2);
      }
    }
  }
  for (const std::unique_ptr<LevelLayer>& layer : level.layerData) {
    out_.writeSizedString(layer->getName());
    if (const auto* columns = layer->getTileData()) {
      out_.writeInt32(1);
      out_.writeInt32(0);
      for (const std::vector<std::string>& column : *columns) {
        // The frame '0' means no tile and becomes -1, the same value indexOf returns for an
        // unknown name.
        for (const std::string& frame : column) out_.writeInt16(frame == "0" ? -1 : indexOf(layer->getName(), frame));
      }
      continue;
    }
    // This first number is 0 for sprite layers and 1 for the cell-based sections above.
    out_.writeInt32(0);
    out_.writeInt32(0);
    // A layer without tile data must have sprite data, as the pointer is dereferenced directly.
    const std::vector<SpriteObject>& objects = *layer->getSpriteData();
    out_.writeInt32(static_cast<int>(objects.size()));
    for (const SpriteObject& o : objects) {
      out_.writeInt32(indexOf(layer->getName(), o.frame));
      out_.writeInt32(o.x);
      out_.writeInt32(o.y);
      out_.writeInt32(o.rotation);
      for (int i = 0; i < 3; ++i) out_.writeInt32(0);
      out_.writeInt32(o.offsetX);
      out_.writeInt32(o.offsetY);
    }
  }
}

}  // namespace levelc
