/*
 * Lets a script act on the state of the match: it holds units by reference count, grants gold and
 * experience, searches and lifts fog, and reads the round and turn numbers. The fog methods see
 * the map through the eyes of the active player, on the map the host holds or, when it holds none,
 * on HexMap::currentMap. The one thing kept between calls is retainedUnits, where an entry stands
 * for one reference that retainUnit took and releaseUnit gives back.
 */
#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/FrameworkConstants.h"
#include "scenes/GameScene.h"
#include "scripts/ScriptManager.h"

// What a mission script changes of the running match besides its units' actions: retained
// units, gold and experience, fog of war, and the turn counters it reads.

namespace {

constexpr int kNeighbourCount = 6;

// Valid indexes run from 0 to count - 1: with two players, index 2 gives nullptr, as does a
// missing player list.
Player* playerAt(int index) {
  CCPlayerList* players = MatchPlayers::playerList();
  if (players == nullptr || index < 0 || index >= players->count()) return nullptr;
  return players->getPlayer(index);
}

// A null tile counts as clear, so the caller can pass a neighbour beyond the map's edge unchecked.
// blackFogOnly narrows the test to tiles the player has not discovered.
bool fogged(HexTile* tile, Player* player, bool blackFogOnly) {
  if (tile == nullptr) return false;
  if (blackFogOnly) return tile->getFogOfWarStateFor(player) == FOG_OF_WAR_STATE_UNDISCOVERED;
  return tile->getHasFogOfWar(player, nullptr);
}

}  // namespace

void ScriptManager::retainUnit(int unitId) {
  // A unit is held once however often it is asked for, so one releaseUnit balances any number of
  // retainUnit calls.
  if (isUnitRetained(unitId)) return;
  Unit* unit = Unit::getUnitByID(unitId);
  if (unit == nullptr) return;
  unit->retain();
  retainedUnits.push_back(unit);
}

void ScriptManager::releaseUnit(int unitId) {
  // Searches the host's own list rather than the global unit lookup, so giving back a reference
  // does not depend on that lookup.
  auto found = std::find_if(retainedUnits.begin(), retainedUnits.end(),
                            [unitId](const Unit* unit) { return unit->getID() == unitId; });
  if (found == retainedUnits.end()) return;
  Unit* unit = *found;
  // The entry goes before the reference does: the release may destroy the unit, and the searches
  // read the id of whatever the list still holds.
  retainedUnits.erase(found);
  unit->release();
}

bool ScriptManager::isUnitRetained(int unitId) const {
  return std::any_of(retainedUnits.begin(), retainedUnits.end(),
                     [unitId](const Unit* unit) { return unit->getID() == unitId; });
}

// Finds the first fogged tile, in the order getTilesInRadius gives them, whose six neighbours are
// fogged too. The result holds that tile first and then its neighbours by direction, or is empty
// when no candidate qualifies.
std::vector<HexTile*> ScriptManager::getNearestFowArea(int x, int y, int radius, bool blackFogOnly) const {
  HexMap* map = hexMap != nullptr ? hexMap : HexMap::currentMap;
  // On a map 20 wide, x may be 1 to 19; 0 and 20 both give an empty result.
  if (map == nullptr || x < 1 || y < 1 || x >= map->getMapWidth() || y >= map->getMapHeight()) return {};
  Player* player = MatchPlayers::activePlayer();
  for (HexTile* candidate : map->getTilesInRadius(map->getTile(x, y), radius, true)) {
    if (!fogged(candidate, player, blackFogOnly)) continue;
    std::vector<HexTile*> area{candidate};
    // A neighbour off the map disqualifies its candidate, so an area always has all seven tiles.
    for (int direction = 0; direction < kNeighbourCount; ++direction) {
      HexTile* neighbour = candidate->getNeighbour(direction);
      if (!fogged(neighbour, player, blackFogOnly)) break;
      area.push_back(neighbour);
    }
    // A clear neighbour ends the loop early: if the third one is clear, the area holds 3 tiles
    // instead of 7 and the search moves to the next candidate.
    if (area.size() == kNeighbourCount + 1) return area;
  }
  return {};
}

void ScriptManager::gainGold(int playerIndex, int amount, const std::string& platformText) {
  // An empty text means the gold is for any platform; otherwise it must equal this platform's
  // string.
  if (!platformText.empty() && platformText != qzutil::FrameworkConstants::GOLD_PLATFORM_STRING) return;
  if (Player* player = playerAt(playerIndex)) player->addLocalGold(amount);
}

void ScriptManager::gainXP(int playerIndex, int amount) {
  // Experience goes to the scene, not to a player object, and only for player index 0.
  if (playerIndex == 0 && gameScene != nullptr) gameScene->addXp(amount);
}

void ScriptManager::revealFogOfWar(int x, int y, int radius, bool reveal) {
  HexMap* map = hexMap != nullptr ? hexMap : HexMap::currentMap;
  if (map == nullptr) return;
  Player* player = MatchPlayers::activePlayer();
  // Passing !reveal lets one method do both jobs: with reveal false the fog is put back, and the
  // method ends below without marking tiles as discovered.
  map->setAreaHasFogOfWar(player, x, y, radius, !reveal, true);
  HexTile* centre = map->getTile(x, y);
  if (!reveal || player == nullptr || centre == nullptr) return;
  for (HexTile* tile : map->getTilesInRadius(centre, radius, true)) tile->setDiscoveredBy(player, true);
}

void ScriptManager::revealBlackFog(int x, int y, int radius) {
  HexMap* map = hexMap != nullptr ? hexMap : HexMap::currentMap;
  Player* player = MatchPlayers::activePlayer();
  HexTile* centre = map != nullptr ? map->getTile(x, y) : nullptr;
  if (player == nullptr || centre == nullptr) return;
  for (HexTile* tile : map->getTilesInRadius(centre, radius, true)) {
    if (tile->getHasFogOfWar(player, nullptr)) tile->setDiscoveredBy(player, true);
  }
  // Runs after the marking loop is complete and one ring further out: for radius 2, tiles are
  // marked up to distance 2 and reset up to distance 3, so the ring around the area is brought up
  // to date as well.
  for (HexTile* tile : map->getTilesInRadius(centre, radius + 1, true)) {
    if (tile->getHasFogOfWar(player, nullptr)) tile->resetFogOfWar();
  }
}

// Gives 0 while there is no scene or no turn handler; getCurrentTurn does the same.
int ScriptManager::getCurrentRound() const {
  TurnHandler* turns = gameScene != nullptr ? gameScene->getTurnHandler() : nullptr;
  return turns != nullptr ? turns->getRound() : 0;
}

int ScriptManager::getCurrentTurn() const {
  TurnHandler* turns = gameScene != nullptr ? gameScene->getTurnHandler() : nullptr;
  return turns != nullptr ? turns->getTurnCount() : 0;
}
