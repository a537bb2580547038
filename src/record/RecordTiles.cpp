/*
 * Answers from the running map, the player list and the unit templates as they are at the moment
 * of the call, and keeps no state. Unit lookups build on tileAt, so a unit taken off the map to
 * (-1, -1) has no tile.
 */
#include "record/RecordTiles.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "gamedata/UnitData.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

HexTile* RecordTiles::tileAt(int x, int y) {
  const HexMap* map = HexMap::currentMap;
  // A map 20 tiles wide accepts x from 0 to 19; other positions must not reach getTile.
  if (!map || x < 0 || y < 0 || x >= map->getMapWidth() || y >= map->getMapHeight()) return nullptr;
  return map->getTile(x, y);
}

HexTile* RecordTiles::tileOf(const Unit* unit) {
  // A carried unit is turned away before its own position is read.
  if (!unit || unit->getTransportingUnit()) return nullptr;
  return tileAt(unit->getMapPositionX(), unit->getMapPositionY());
}

int RecordTiles::playerIndexOf(const Unit* unit) {
  return unit && unit->getPlayer() ? unit->getPlayer()->getPlayerIndex() : -1;
}

Player* RecordTiles::playerWithIndex(int index) {
  const CCPlayerList* players = MatchPlayers::playerList();
  if (!players) return nullptr;
  for (Player* player : players->getPlayers()) {
    if (player && player->getPlayerIndex() == index) return player;
  }
  return nullptr;
}

bool RecordTiles::isMineTemplate(int templateId) {
  const dunefront::UnitData* data = dunefront::UnitData::get(templateId);
  // The mine data decides, not the id; an id without a template is no mine.
  return data && !data->mineData.empty();
}

bool RecordTiles::isFogged(const HexTile* tile, Player* player) {
  return !tile || tile->getHasFogOfWar(player, nullptr);
}

std::vector<HexTile*> RecordTiles::smokeArea(const Unit* unit, HexTile* target) {
  const HexMap* map = HexMap::currentMap;
  if (!map || !target) return {};
  const dunefront::UnitData* data = unit ? unit->getUnitData() : nullptr;
  // Only the first mortar entry counts. A null unit, or one without mortar data, gets radius 0.
  const int radius = data && !data->smokeMortarData.empty() ? data->smokeMortarData.front().radius : 0;
  std::vector<HexTile*> tiles = map->getTilesInRadius(target, radius, true);
  // A shell without a radius still smokes the tile it hits.
  if (std::find(tiles.begin(), tiles.end(), target) == tiles.end()) tiles.insert(tiles.begin(), target);
  return tiles;
}
