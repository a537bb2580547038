/*
 * Announces a chosen tile as a message carrying its map coordinates; a null tile sends nothing and
 * is reported as not taken.
 */
#include "ui/GlobalAbilityManager.h"

#include "BackgroundMap/HexTile.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"

GlobalAbilityManager* GlobalAbilityManager::create() {
  auto* manager = new GlobalAbilityManager();
  manager->autorelease();
  return manager;
}

bool GlobalAbilityManager::handleTargetSelection(HexTile* tile) {
  if (tile == nullptr) return false;
  GameEventDispatcher::sharedInstance()->sendMessage(
      Message(EVENT_TILE_SELECTED, tile->getMapPositionX(), tile->getMapPositionY()));
  return true;
}
