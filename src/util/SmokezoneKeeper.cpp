/*
 * Keeps a list of smoke zones, each a group of tiles together with the players who have seen it.
 * Callers name a zone by one of its tiles. Where zones overlap, the one added first answers
 * lookups, takes new viewers and is removed first.
 */
#include "util/SmokezoneKeeper.h"

#include <algorithm>

#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/Player.h"

SmokezoneKeeper* SmokezoneKeeper::instance_ = nullptr;

SmokezoneKeeper* SmokezoneKeeper::getInstance() {
  if (!instance_) instance_ = new SmokezoneKeeper();
  return instance_;
}

bool SmokezoneKeeper::zoneContainer::holds(const HexTile* tile) const {
  return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

SmokezoneKeeper::zoneContainer* SmokezoneKeeper::firstHolding(const HexTile* tile) const {
  for (const auto& zone : zones_) {
    if (zone->holds(tile)) return zone.get();
  }
  return nullptr;
}

void SmokezoneKeeper::addSmokeZone(const std::vector<HexTile*>& tiles) {
  auto zone = std::make_unique<zoneContainer>();
  zone->tiles = tiles;
  Context* root = dunefront::Utility::getApplicationContext();
  // The active player counts as having seen the new zone from the start. Without a context or a
  // Player under that key, a null is recorded instead.
  zone->seenBy.push_back(root ? dynamic_cast<Player*>(root->get("active.player")) : nullptr);
  zones_.push_back(std::move(zone));
}

std::vector<HexTile*> SmokezoneKeeper::getSmokeZoneWithTile(const HexTile* tile) const {
  const zoneContainer* zone = firstHolding(tile);
  // Returns a copy, so changing it leaves the zone untouched; empty means no zone holds the tile.
  return zone ? zone->tiles : std::vector<HexTile*>();
}

bool SmokezoneKeeper::addSeenBePlayer(Player* player, const HexTile* tile) {
  zoneContainer* zone = firstHolding(tile);
  if (!zone) return false;
  zone->seenBy.push_back(player);
  return true;
}

bool SmokezoneKeeper::getIsAlreadySeenByPlayer(const Player* player, const HexTile* tile) const {
  // Unlike addSeenBePlayer, which marks the first match alone, this checks each zone over the
  // tile.
  return std::any_of(zones_.begin(), zones_.end(), [&](const std::unique_ptr<zoneContainer>& zone) {
    return zone->holds(tile) && std::find(zone->seenBy.begin(), zone->seenBy.end(), player) != zone->seenBy.end();
  });
}

void SmokezoneKeeper::removeFirstSmokeZoneWithTile(const HexTile* tile) {
  const auto found = std::find_if(zones_.begin(), zones_.end(),
                                  [&](const std::unique_ptr<zoneContainer>& zone) { return zone->holds(tile); });
  // Overlapping zones go one per call, so the tile may still lie in smoke afterwards.
  if (found != zones_.end()) zones_.erase(found);
}
