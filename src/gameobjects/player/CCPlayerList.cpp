/*
 * Keeps players in the order they were added and holds one reference to each, taken in addPlayer
 * and given back in the destructor.
 */
#include "gameobjects/player/CCPlayerList.h"

#include "gameobjects/player/Player.h"

CCPlayerList* CCPlayerList::create() {
  auto* list = new CCPlayerList();
  list->autorelease();
  return list;
}

CCPlayerList::~CCPlayerList() {
  for (Player* player : players_) {
    player->release();
  }
}

void CCPlayerList::addPlayer(Player* player) {
  if (!player) {
    return;
  }
  // A player added twice is retained twice, which matches the destructor's one release per entry.
  player->retain();
  players_.push_back(player);
}

Player* CCPlayerList::getPlayer(int index) const {
  if (index < 0 || index >= count()) {
    return nullptr;
  }
  return players_[static_cast<size_t>(index)];
}

Player* CCPlayerList::getPlayerOfIndex(int index) const {
  for (Player* player : players_) {
    if (player->getPlayerIndex() == index) return player;
  }
  return nullptr;
}
