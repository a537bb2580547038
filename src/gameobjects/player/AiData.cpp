/*
 * Keeps the grid of recorded units as flat arrays and counts its references: a filled cell holds
 * one on its unit, and so does each attacker entry. resize lays out the arrays that the lookups
 * index; a cell's index is column times height plus row, so with height 10 the cell (3, 7) is 37.
 */
#include "gameobjects/player/AiData.h"

#include "gameobjects/units/Unit.h"

AiData* AiData::create() {
  auto* data = new AiData();
  data->autorelease();
  return data;
}

AiData::~AiData() { clearUnits(); }

void AiData::clearUnits() {
  for (Unit* unit : units_) {
    if (unit != nullptr) unit->release();
  }
  units_.clear();
  // Releases the attackers' references while the lists still exist; clearing attackers_ alone
  // would leak them.
  clearAttackers();
  attackers_.clear();
  unitCell_.clear();
  partners_.clear();
}

void AiData::resize(int width, int height) {
  clearUnits();
  fireTiles_.clear();
  if (width < 1 || height < 1) {
    width_ = 0;
    height_ = 0;
    return;
  }
  width_ = width;
  height_ = height;
  units_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), nullptr);
  attackers_.assign(units_.size(), {});
  partners_.resize(units_.size());
  for (size_t i = 0; i < partners_.size(); ++i) partners_[i] = i;
}

Unit* AiData::getUnit(int column, int row) const {
  if (!onGrid(column, row)) return nullptr;
  return units_[static_cast<size_t>(column) * static_cast<size_t>(height_) + static_cast<size_t>(row)];
}

void AiData::setUnit(int column, int row, Unit* unit) {
  if (!onGrid(column, row)) return;
  const size_t index = static_cast<size_t>(column) * static_cast<size_t>(height_) + static_cast<size_t>(row);
  Unit*& cell = units_[index];
  if (cell == unit) return;
  if (unit != nullptr) {
    unit->retain();
    unitCell_[unit] = index;
  }
  if (cell != nullptr) {
    auto recorded = unitCell_.find(cell);
    // The unit may already be recorded on another cell; only an entry that still names this one is
    // dropped.
    if (recorded != unitCell_.end() && recorded->second == index) unitCell_.erase(recorded);
    cell->release();
  }
  cell = unit;
}
