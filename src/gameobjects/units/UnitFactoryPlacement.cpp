// Units made into a transporter or around a tile: B3 to B5 of the factory.
#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameevents/UnitsMessage.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "gameobjects/units/UnitHiddenState.h"
#include "pathfinder/PathFinder.h"

namespace {

// How long a newly made unit takes to fade in once the fog reason for hiding it is lifted.
constexpr float kSpawnFadeSeconds = 0.5f;

// The largest hex distance from (x, y) to any tile of the map: no wider search finds more.
int largestDistance(const HexMap* map, int x, int y) {
  // The result stays 0 for a map without tiles, so the search in findFreeTile then makes no pass
  // at all.
  int largest = 0;
  for (int tx = 0; tx < map->getMapWidth(); ++tx) {
    for (int ty = 0; ty < map->getMapHeight(); ++ty) {
      largest = std::max(largest, std::abs(PathFinder::getDistance(x, y, tx, ty)));
    }
  }
  return largest;
}

// Links both directions, because the cargo's pointer back to its transporter is what
// forgetGoneUnit later follows to unload it. An aircraft is also landed when it goes aboard.
void carry(Unit* transporter, Unit* cargo) {
  transporter->getTransportComp()->loadUnit(cargo);
  cargo->setTransportingUnit(transporter);
  if (AirplaneComponent* plane = cargo->getAirplaneComp()) plane->land();
}

}  // namespace

// Widens the search one hex range at a time and takes the first tile without units, so a nearer
// range wins over a farther one. freeX and freeY are written only on success; on failure they keep
// what the caller put there.
bool UnitFactory::findFreeTile(int x, int y, int& freeX, int& freeY) const {
  const HexMap* map = HexMap::currentMap;
  if (!map) return false;
  const int reach = largestDistance(map, x, y);
  for (int range = 1; range <= reach; ++range) {
    const std::vector<int> tiles = PathFinder::getTilesInRange(x, y, range, 0);
    // The list begins with a bound, followed by x, y pairs. With a front value of 5, i takes 1 and
    // 3 and reads the pairs at 1, 2 and 3, 4. The size test comes first, so front() is not read
    // from an empty list.
    for (size_t i = 1; i + 1 < tiles.size() && static_cast<int>(i) < tiles.front(); i += 2) {
      const HexTile* tile = map->getTile(tiles[i], tiles[i + 1]);
      if (tile && !tile->hasUnits()) {
        freeX = tiles[i];
        freeY = tiles[i + 1];
        return true;
      }
    }
  }
  return false;
}

Unit* UnitFactory::createPlayerUnitWithUnitTemplate(int id, int templateId, int playerIndex, int x, int y, int squadId,
                                                    int transporterId, int lastPlayer) {
  Unit* transporter = nullptr;
  // A transporterId of -1 means the unit goes on the map. Any other id is checked before the unit
  // is built, so a refusal leaves nothing to undo.
  if (transporterId != -1) {
    transporter = Unit::getUnitByID(transporterId);
    if (!transporter || transporter->isDestroied() || transporter->isDead() || !transporter->getTransportComp()) {
      cocos2d::log("Unit factory: refused a unit for transporter %d, which names no living transporter", transporterId);
      return nullptr;
    }
  }
  Unit* unit =
      createPlayerUnitWithUnitTemplateP(id, templateId, playerIndex, x, y, squadId, 0, lastPlayer, false, nullptr);
  if (!unit) return nullptr;
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  if (!transporter) {
    dispatcher->sendMessage(UnitMessage(EVENT_UNIT_CREATED, x, y, unit));
    return unit;
  }
  // A transporter without an owner takes the owner of the unit it receives, and the last value of
  // the message tells listeners that this happened.
  bool tookPlayer = false;
  if (!transporter->getPlayer() && unit->getPlayer()) {
    transporter->setPlayer(unit->getPlayer());
    tookPlayer = true;
  }
  carry(transporter, unit);
  dispatcher->sendMessage(UnitInteractionMessage(EVENT_UNIT_CREATED_BY_UNIT, unit, transporter, tookPlayer ? 1 : 0));
  return unit;
}

Unit* UnitFactory::createPlayerUnitsWithinTransporter(std::vector<int> cargo, int id, int templateId, int playerIndex,
                                                      int x, int y, int squadId) {
  HexTile* tile = tileAt(x, y);
  // The start is passed by value and the result by reference, so x and y can serve as both. A hit
  // moves the transporter, its cargo and the final message to the free tile.
  if (tile && tile->getFirstUnit() && !findFreeTile(x, y, x, y)) {
    cocos2d::log("Unit factory: no free tile on the map for transporter %d", id);
    return nullptr;
  }
  Unit* transporter =
      createPlayerUnitWithUnitTemplateP(id, templateId, playerIndex, x, y, squadId, 0, -1, false, nullptr);
  if (!transporter) return nullptr;
  std::vector<Unit*> built;
  if (TransportComponent* transport = transporter->getTransportComp()) {
    // The cargo list is flat: 7, 3, 8, 4 means unit 7 of template 3 and unit 8 of template 4, and
    // an odd last entry is dropped. A negative load limit becomes 0 before the cast, which would
    // otherwise turn it into a huge count.
    const size_t pairs = std::min(cargo.size() / 2, static_cast<size_t>(std::max(0, transport->getMaxLoad())));
    for (size_t i = 0; i < pairs; ++i) {
      const int cargoTemplate = cargo[2 * i + 1];
      if (!transport->canTransportUnit(cargoTemplate)) continue;
      Unit* unit = createPlayerUnitWithUnitTemplateP(cargo[2 * i], cargoTemplate, playerIndex, x, y, squadId, 0, -1,
                                                     true, nullptr);
      if (unit) built.push_back(unit);
    }
    for (Unit* unit : built) {
      carry(transporter, unit);
      unit->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));
    }
  }
  GameEventDispatcher::sharedInstance()->sendMessage(
      UnitsMessage(EVENT_UNITS_CREATED_IN_TRANSPORTER, transporter, built, x, y));
  return transporter;
}

// The result can be shorter than count, since a unit that finds no tile or cannot be built is
// skipped. A count of 0 or less gives an empty list.
std::vector<Unit*> UnitFactory::createPlayerUnitsWithUnitTemplate(int count, int templateId, int playerIndex, int x,
                                                                  int y, int squadId) {
  std::vector<Unit*> created;
  for (int n = 0; n < count; ++n) {
    const int id = Unit::getNextUnitID();
    HexTile* tile = tileAt(x, y);
    Unit* first = tile ? tile->getFirstUnit() : nullptr;
    TransportComponent* transport = first ? first->getTransportComp() : nullptr;
    Unit* unit = nullptr;
    HexTile* target = tile;
    // A unit boards the first unit on the tile only if that one can carry the template, belongs to
    // the same player and has space. Its own position is then -1, -1, while target stays the
    // transporter's tile for the fog test below.
    if (transport && transport->canTransportUnit(templateId) && first->getPlayer() &&
        first->getPlayer()->getPlayerIndex() == playerIndex && transport->hasSpace()) {
      unit = createPlayerUnitWithUnitTemplate(id, templateId, playerIndex, -1, -1, squadId, first->getID(), -1);
    } else {
      int tx = x;
      int ty = y;
      // A tile blocks when it holds units, or when its cost for the template is negative and its
      // data forbids placing there. Without tile data the cost alone does not block.
      const bool blocked = tile && (tile->hasUnits() || (tile->getCost(templateId) < 0 && tile->getTileData() &&
                                                         !tile->getTileData()->placeableWhenImpassable));
      if (blocked && !findFreeTile(x, y, tx, ty)) {
        cocos2d::log("Unit factory: no free tile on the map for unit %d of template %d", id, templateId);
        continue;
      }
      target = tileAt(tx, ty);
      unit = createPlayerUnitWithUnitTemplate(id, templateId, playerIndex, tx, ty, squadId, nullptr);
    }
    if (!unit) continue;
    // The unit is hidden at once and then faded in, so it does not pop up at full strength. It
    // stays hidden on a fogged tile unless its owner is a human player whose turn it is.
    unit->setIsHiddenBy(HIDDEN_BY_FOG, true, 0);
    Player* owner = unit->getPlayer();
    const bool fogged = target && target->getHasFogOfWar(MatchPlayers::watchingPlayer(), nullptr);
    if (!fogged || (owner && owner->isMyTurn() && !owner->getIsAI())) {
      unit->setIsHiddenBy(HIDDEN_BY_FOG, false, kSpawnFadeSeconds);
    }
    unit->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));
    unit->scheduleTask(TaskData(TASK_HUD_FADE_OUT, TaskData::floatToParam(0.0f), 0));
    created.push_back(unit);
  }
  return created;
}
