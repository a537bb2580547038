/*
 * Assigns units and unit records to a slot on their tile and remembers who took which slot, so
 * that a second claim to the same one is reported with both names.
 */
#include "record/TileSlots.h"

#include "BackgroundMap/HexMap.h"
#include "gamedata/UnitData.h"
#include "gameobjects/units/Unit.h"

int TileSlots::ofRecord(const SerializableUnit& record) {
  const dunefront::UnitData* data = dunefront::UnitData::get(record.templateId);
  if (!data) return kNoSlot;
  // Tested before notSelectable, so a mine takes its slot even if it cannot be selected.
  if (!data->mineData.empty()) return kMineSlot;
  if (data->notSelectable) return kNoSlot;
  if (!data->airplaneData.empty()) {
    return record.airplaneLanded == 1 ? HexMap::LAYER_LANDED_AIRCRAFT : HexMap::LAYER_FLYING_AIRCRAFT;
  }
  return HexMap::LAYER_GROUND_UNITS;
}

int TileSlots::ofUnit(const Unit* unit) {
  if (unit->getMineComp()) return kMineSlot;
  const dunefront::UnitData* data = dunefront::UnitData::get(unit->getTemplateID());
  if (data && data->notSelectable) return kNoSlot;
  return unit->getLayer();
}

std::string TileSlots::claim(int x, int y, int slot, const std::string& what) {
  if (slot == kNoSlot) return "";
  // emplace leaves an existing entry alone, so at->second still names the first claimant.
  const auto [at, fresh] = taken_.emplace(std::make_tuple(x, y, slot), what);
  if (fresh) return "";
  const std::string tile = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return what + " and " + at->second + " would stand on tile " + tile +
         (slot == kMineSlot ? " as its mine" : " in one layer");
}
