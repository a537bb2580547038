/*
 * Creates players whose computer-or-human kind is set directly by the test.
 */
#include "TestPlayer.h"

namespace battlefield {

TestPlayer* TestPlayer::create(int factionId, int playerIndex, bool isAI) {
  auto* player = new TestPlayer();
  if (!player->initWithFraction(factionId, playerIndex, 0, 0, 0, true)) {
    // Deleted directly, as it is not yet autoreleased.
    delete player;
    return nullptr;
  }
  player->isAI_ = isAI;
  player->autorelease();
  return player;
}

}  // namespace battlefield
