/*
 * Looks up the match's players in the application context, and turns a player into a bit number by
 * list position. Each getter reads the context anew unless a Pin is alive, in which case it
 * returns what the outermost Pin stored.
 */
#include "BackgroundMap/MatchPlayers.h"

#include <string>

#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"

namespace {

constexpr int kDiscoveryBits = 8;
bool overflowLogged = false;

struct Pinned {
  int depth = 0;
  Player* watching = nullptr;
  Player* active = nullptr;
  CCPlayerList* list = nullptr;
};
// Shared by all pins. The pointers are borrowed, so a pin must not outlive the players and list it
// found.
Pinned pinned;

template <class T>
T* contextValue(const std::string& key) {
  Context* context = dunefront::Utility::getApplicationContext();
  return context != nullptr ? dynamic_cast<T*>(context->get(key)) : nullptr;
}

const std::string& watchingKey() {
  static const std::string key = "watching.player";
  return key;
}
const std::string& activeKey() {
  static const std::string key = "active.player";
  return key;
}
const std::string& listKey() {
  static const std::string key = "player.list";
  return key;
}

}  // namespace

MatchPlayers::Pin::Pin() {
  // A nested pin just raises the depth and keeps the values of the outer one, even if the context
  // has changed since.
  if (pinned.depth++ > 0) return;
  pinned.watching = contextValue<Player>(watchingKey());
  pinned.active = contextValue<Player>(activeKey());
  pinned.list = contextValue<CCPlayerList>(listKey());
}

MatchPlayers::Pin::~Pin() {
  if (--pinned.depth > 0) return;
  pinned = Pinned();
}

Player* MatchPlayers::watchingPlayer() {
  // The depth decides, not the pointer: a null found when pinning stays null until the last pin is
  // gone.
  return pinned.depth > 0 ? pinned.watching : contextValue<Player>(watchingKey());
}

Player* MatchPlayers::activePlayer() { return pinned.depth > 0 ? pinned.active : contextValue<Player>(activeKey()); }

CCPlayerList* MatchPlayers::playerList() {
  return pinned.depth > 0 ? pinned.list : contextValue<CCPlayerList>(listKey());
}

int MatchPlayers::discoveryBitOf(Player* player) {
  if (player == nullptr) return -1;
  CCPlayerList* list = playerList();
  if (list == nullptr) return -1;
  const std::vector<Player*>& players = list->getPlayers();
  for (size_t i = 0; i < players.size(); ++i) {
    if (players[i] != player) continue;
    // Position 7 gives bit 7, the last one in the byte; position 8 gives -1.
    if (static_cast<int>(i) < kDiscoveryBits) return static_cast<int>(i);
    // Shifting past the byte would mark another player or nobody; such a player discovers nothing.
    if (!overflowLogged) {
      overflowLogged = true;
      cocos2d::log("Discovery bits hold %d players; player at list position %zu is never marked", kDiscoveryBits, i);
    }
    return -1;
  }
  return -1;
}

void MatchPlayers::resetOverflowLog() { overflowLogged = false; }
