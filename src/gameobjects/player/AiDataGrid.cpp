/*
 * Fills and reads the strategic map. A unit is recorded on its tile and, through its weapon's fire
 * tiles, as an attacker on others; two reverse indexes, unitCell_ and attackerCells_, let removal
 * go straight to those cells. Fire tiles are cached per weapon and position, since they are asked
 * for again at each rebuild. Separately, a pass over the terrain pairs tiles that together close a
 * gap, and it needs the grid sized first.
 */
#include <algorithm>
#include <tuple>
#include <utility>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "math/Vec2.h"
#include "pathfinder/PathFinder.h"

namespace {

// The templates whose costs tell a gap one unit can close: the first can stand there, the second
// cannot pass the obstacles on either side.
constexpr int kGapStanderTemplate = 21;
constexpr int kGapBlockedTemplate = 16;

}  // namespace

void AiData::removeUnitFromMap(Unit* unit) {
  if (!unit) return;
  auto recorded = unitCell_.find(unit);
  if (recorded != unitCell_.end()) {
    const size_t cell = recorded->second;
    unitCell_.erase(recorded);
    if (units_[cell] == unit) {
      units_[cell] = nullptr;
      unit->release();
    }
  }
  auto attacks = attackerCells_.find(unit);
  if (attacks == attackerCells_.end()) return;
  // Moved out because erasing the map entry would destroy the list that the loop below walks.
  const std::vector<size_t> cells = std::move(attacks->second);
  attackerCells_.erase(attacks);
  // Each pass drops one entry and one reference, matching the one addAttacker took; a unit listed
  // twice on a cell has that cell twice here.
  for (size_t cell : cells) {
    std::vector<Unit*>& list = attackers_[cell];
    auto found = std::find(list.begin(), list.end(), unit);
    if (found != list.end()) {
      list.erase(found);
      unit->release();
    }
  }
}

void AiData::addUnitToMap(Unit* unit) {
  if (!unit || !unit->getPlayer()) return;
  HexTile* tile = unit->getCurrentTile();
  if (!tile) return;
  unit->retain();  // the earlier entries may hold the last reference
  removeUnitFromMap(unit);
  const int column = tile->getMapPositionX();
  const int row = tile->getMapPositionY();
  // setUnit would replace the previous unit but leave its attacker entries behind, so it is taken
  // off the map entirely first.
  if (Unit* previous = getUnit(column, row); previous && previous != unit) removeUnitFromMap(previous);
  setUnit(column, row, unit);
  AttackComponent* weapon = unit->getCombatComp(nullptr);
  if (weapon && weapon->getFiringRange() >= 1) {
    const std::vector<int>& tiles = fireTilesFrom(unit, weapon, column, row);
    // Element 0 is not a coordinate; the pairs follow it. A list of 2, 4, 5, 4, 6 marks (4, 5) and
    // (4, 6), and the bound skips a trailing half pair.
    for (size_t i = 1; i + 1 < tiles.size(); i += 2) addAttacker(tiles[i], tiles[i + 1], unit);
  }
  unit->release();
}

bool AiData::FireKey::operator<(const FireKey& other) const {
  return std::tie(column, row, templateId, coneDir, range, minRange, direct, seeOver) <
         std::tie(other.column, other.row, other.templateId, other.coneDir, other.range, other.minRange, other.direct,
                  other.seeOver);
}

// The returned reference stays valid while later entries are added, since std::map does not move
// its nodes; resize clears the cache and ends it.
const std::vector<int>& AiData::fireTilesFrom(Unit* unit, AttackComponent* weapon, int column, int row) {
  const HexTile* origin = HexMap::currentMap ? HexMap::currentMap->getTile(column, row) : nullptr;
  const FireKey key{column,
                    row,
                    unit->getTemplateID(),
                    weapon->getConeDir(),
                    weapon->getFiringRange(),
                    weapon->getMinFiringRange(),
                    weapon->getHasDirectFiring() || weapon->getConeDir() >= 1,
                    origin && origin->getIgnoreSightBlocking()};
  auto known = fireTiles_.find(key);
  if (known != fireTiles_.end()) return known->second;
  std::vector<int> tiles = PathFinder::getTilesInRange(column, row, key.range, key.minRange);
  if (key.direct) {
    tiles = dunefront::Utility::calculateFireTiles(key.templateId, key.coneDir, key.range,
                                                   cocos2d::Vec2(static_cast<float>(column), static_cast<float>(row)),
                                                   tiles, true, key.minRange);
  }
  return fireTiles_.emplace(key, std::move(tiles)).first->second;
}

void AiData::resetMap() {
  for (size_t cell = 0; cell < units_.size(); ++cell) {
    Unit* unit = units_[cell];
    if (!unit) continue;
    const int column = static_cast<int>(cell / static_cast<size_t>(height_));
    const int row = static_cast<int>(cell % static_cast<size_t>(height_));
    HexTile* tile = HexMap::currentMap ? HexMap::currentMap->getTile(column, row) : nullptr;
    const bool fogged = tile && tile->getHasFogOfWar(owner_, nullptr);
    // A unit is kept only when it is alive and its tile is under fog. Without a current map no
    // tile counts as fogged, so every entry goes.
    if (!fogged || unit->getCurrentHealth() <= 0) removeUnitFromMap(unit);
  }
}

std::pair<int, int> AiData::getPartner(int column, int row) const {
  if (!onGrid(column, row) || partners_.empty()) return {column, row};
  const size_t partner =
      partners_[static_cast<size_t>(column) * static_cast<size_t>(height_) + static_cast<size_t>(row)];
  // The inverse of the cell index: with height 10, partner 37 gives column 3 and row 7.
  return {static_cast<int>(partner / static_cast<size_t>(height_)),
          static_cast<int>(partner % static_cast<size_t>(height_))};
}

void AiData::calculatePathblockingTiles(HexMap* map) {
  if (!map || width_ < 5 || height_ < 5 || partners_.empty()) return;
  // Data without these templates has no such gaps: every cost would read impassable.
  if (!dunefront::UnitData::get(kGapStanderTemplate) || !dunefront::UnitData::get(kGapBlockedTemplate)) return;
  const auto index = [this](const HexTile* t) {
    return static_cast<size_t>(t->getMapPositionX()) * static_cast<size_t>(height_) +
           static_cast<size_t>(t->getMapPositionY());
  };
  // The two outermost rows and columns on each side are left out; a 5 by 5 map has only (2, 2) to
  // test.
  for (int column = 2; column <= width_ - 3; ++column) {
    for (int row = 2; row <= height_ - 3; ++row) {
      HexTile* tile = map->getTile(column, row);
      if (!tile) continue;
      const size_t self = index(tile);
      // Already paired from an earlier tile.
      if (partners_[self] != self) continue;
      HexTile* around[6] = {};
      for (int k = 0; k < 6; ++k) {
        std::vector<HexTile*> line = map->getTilesInLine(tile, 1, k, false);
        around[k] = line.empty() ? nullptr : line.front();
      }
      // The neighbours a and b lie two steps apart in the ring of six, with p between them; for k
      // = 5 they are a = 5, p = 0 and b = 1. The tile and p form a gap when a and b stop the one
      // template while the tile and p both admit the other.
      for (int k = 0; k < 6; ++k) {
        HexTile* a = around[k];
        HexTile* b = around[(k + 2) % 6];
        HexTile* p = around[(k + 1) % 6];
        if (!a || !b || !p) continue;
        if (tile->getCost(kGapStanderTemplate) >= 0 && a->getCost(kGapBlockedTemplate) < 0 &&
            b->getCost(kGapBlockedTemplate) < 0 && p->getCost(kGapStanderTemplate) >= 0) {
          partners_[self] = index(p);
          partners_[index(p)] = self;
        }
      }
    }
  }
}
