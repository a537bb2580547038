/*
 * Answers the questions DefendOrder::execute asks before it moves or fights: which unit to guard,
 * who already stands next to it, and whether the squad is inside the area or would fit there. Two
 * sets of tiles are used: the area of the target radius around the centre, and the ring of radius
 * 1 around the guarded unit. Nothing here changes the order. The questions about defenders give an
 * empty list or false until a guarded unit is set and stands on a tile.
 */
#include <algorithm>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/AiUtility.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/ai/Orders/DefendOrder.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/player/SquadData.h"
#include "gameobjects/units/Unit.h"

namespace {

HexMap* mapOf(const HexTile* tile) { return tile && tile->getMap() ? tile->getMap() : HexMap::currentMap; }

std::vector<HexTile*> ringAround(HexTile* tile) {
  HexMap* map = mapOf(tile);
  return map && tile ? map->getTilesInRadius(tile, 1, false) : std::vector<HexTile*>();
}

bool contains(const std::vector<HexTile*>& tiles, const HexTile* tile) {
  return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

bool containsId(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A unit without movement data, or one aboard a transporter, cannot be sent anywhere, so the area
// checks must not wait for it.
bool isMobile(const Unit* unit) {
  const dunefront::UnitData* data = unit->getUnitData();
  return data && !data->movementData.empty() && !unit->getTransportingUnit();
}

bool capturableOfSide(const Unit* candidate, const Player* side) {
  return candidate && candidate->getPlayer() == side && candidate->getIsCapturable();
}

}  // namespace

HexTile* DefendOrder::centre() const {
  if (Unit* target = getTargetUnit()) {
    if (HexTile* tile = target->getCurrentTile()) return tile;
  }
  return getTargetTile();
}

std::vector<HexTile*> DefendOrder::area(HexTile* around) const {
  HexMap* map = mapOf(around);
  return map && around ? map->getTilesInRadius(around, getTargetRadius(), true) : std::vector<HexTile*>();
}

// Goes from the most specific candidate to the least: the target unit, the unit on the centre
// tile, then the area tile by tile, a tile's first unit before its first object unit. A capturable
// target unit is taken whatever its side; the others must belong to the asking unit's side.
Unit* DefendOrder::checkForCaptureableUnit(Unit* unit) const {
  HexTile* middle = centre();
  if (!middle || !unit) return nullptr;
  Unit* target = getTargetUnit();
  if (target && target->getIsCapturable()) return target;
  const Player* side = unit->getPlayer();
  if (Unit* first = middle->getFirstAnyUnit(); capturableOfSide(first, side)) return first;
  for (HexTile* tile : area(middle)) {
    if (Unit* first = tile->getFirstUnit(); capturableOfSide(first, side)) return first;
    if (Unit* object = tile->getFirstObjectUnit(); capturableOfSide(object, side)) return object;
  }
  return nullptr;
}

std::vector<int> DefendOrder::chosenDefenders() const {
  // The count is raised to 0 before the cast, as a negative one would become a huge size_t. With
  // ids 7, 9, 12 and a count of 2 the result is 7, 9; with a count of 5 it is all three.
  const size_t count = std::min(defendUnitSequence_.size(), static_cast<size_t>(std::max(countUnitsToMoveOn_, 0)));
  return std::vector<int>(defendUnitSequence_.begin(), defendUnitSequence_.begin() + static_cast<long>(count));
}

bool DefendOrder::fewerNamedThanWanted() const {
  return static_cast<int>(defendUnitSequence_.size()) < countUnitsToMoveOn_;
}

std::vector<Unit*> DefendOrder::getDefUnitsOnTargetFromSquad(Unit* unit) const {
  std::vector<Unit*> defenders;
  HexTile* guarded = unitToDefend_ ? unitToDefend_->getCurrentTile() : nullptr;
  if (!guarded || !unit) return defenders;
  const std::vector<int> chosen = chosenDefenders();
  const bool fewerListed = fewerNamedThanWanted();
  for (HexTile* tile : ringAround(guarded)) {
    for (Unit* standing : tile->getUnits()) {
      if (!standing) continue;
      const bool ownSide = standing->getPlayer() == unit->getPlayer();
      // With no sequence at all, the asking unit's own squad members in the ring are the
      // defenders.
      if (defendUnitSequence_.empty()) {
        if (ownSide && standing->getSquadId() == unit->getSquadId()) defenders.push_back(standing);
        continue;
      }
      if (containsId(chosen, standing->getID())) {
        defenders.push_back(standing);
      } else if (fewerListed && ownSide && !containsId(defendUnitSequence_, standing->getID())) {
        // Too few named: any unit of the side next to the guarded one makes up the number.
        defenders.push_back(standing);
      }
    }
  }
  return defenders;
}

bool DefendOrder::canMoveUnitOnTarget(Unit* unit) const {
  HexTile* guarded = unitToDefend_ ? unitToDefend_->getCurrentTile() : nullptr;
  if (!guarded || !unit) return false;
  const std::vector<int> chosen = chosenDefenders();
  const bool fewerListed = fewerNamedThanWanted();
  const std::vector<HexTile*> ring = ringAround(guarded);
  for (Unit* member : SquadData::getMembersOf(unit)) {
    // With an empty sequence and the default count of 1, 0 < 1 makes every mobile member eligible.
    // One member with one accessible ring tile is enough for true.
    const bool eligible = containsId(chosen, member->getID()) || fewerListed;
    if (!eligible || !isMobile(member)) continue;
    for (HexTile* tile : ring) {
      if (tile->isAccessibleByUnit(member, true, false, tile, false, false)) return true;
    }
  }
  return false;
}

bool DefendOrder::inTargetArea(Unit* unit) const {
  // Null and immobile units count as inside, so that enoughSpaceInTargetArea never looks for a
  // tile for them.
  if (!unit || !isMobile(unit)) return true;
  HexTile* middle = centre();
  if (!middle) return false;
  return contains(area(middle), unit->getCurrentTile());
}

bool DefendOrder::allUnitsInTargetArea(Unit* unit) const {
  HexTile* middle = centre();
  if (!middle) return false;
  const std::vector<HexTile*> tiles = area(middle);
  // A squad without mobile members passes this check and noOneInTargetArea alike, so the two are
  // not opposites.
  for (Unit* member : SquadData::getMembersOf(unit)) {
    if (isMobile(member) && !contains(tiles, member->getCurrentTile())) return false;
  }
  return true;
}

bool DefendOrder::noOneInTargetArea(Unit* unit) const {
  HexTile* middle = centre();
  if (!middle) return false;
  const std::vector<HexTile*> tiles = area(middle);
  for (Unit* member : SquadData::getMembersOf(unit)) {
    if (isMobile(member) && contains(tiles, member->getCurrentTile())) return false;
  }
  return true;
}

std::vector<HexTile*> DefendOrder::getFreeTilesForUnit(Unit* unit, const std::vector<HexTile*>& tiles) const {
  std::vector<HexTile*> free;
  if (!unit) return free;
  Player* player = unit->getPlayer();
  // Accessibility is asked for AI players with AI data only; for others a tile without units is
  // free.
  const bool checkAccess = player && player->getIsAI() && AiData::getFromPlayer(player);
  for (HexTile* tile : tiles) {
    if (tile->hasUnits()) continue;
    if (checkAccess && !dunefront::AiUtility::getTileIsAccesible(tile, unit)) continue;
    free.push_back(tile);
  }
  return free;
}

bool DefendOrder::enoughSpaceInTargetArea(const std::vector<Unit*>& units) const {
  // Measured around the target tile, while inTargetArea uses centre(). The two agree because
  // execute first moves the target tile to where the target unit stands.
  const std::vector<HexTile*> tiles = area(getTargetTile());
  if (tiles.size() < units.size()) return false;
  for (Unit* unit : units) {
    // Only units still outside need a free tile. Each is tested on its own, and no tile is
    // reserved for it.
    if (!inTargetArea(unit) && getFreeTilesForUnit(unit, tiles).empty()) return false;
  }
  return true;
}
