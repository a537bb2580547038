/*
 * Takes the price from the unit's player first, then feeds the prize pool and the log if a
 * GameScene is running.
 */
#include "gameobjects/components/AbilityPurchase.h"

#include "base/Director.h"
#include "gamedata/Analytics.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "scenes/GameScene.h"

namespace AbilityPurchase {

void pay(Unit* unit, const char* abilityName) {
  if (!unit) return;
  // Passing -100 lowers the gold; a unit without a player still reaches the scene part.
  if (Player* player = unit->getPlayer()) player->addLocalGold(-kPrice);
  auto* scene = dynamic_cast<GameScene*>(cocos2d::Director::getInstance()->getRunningScene());
  if (!scene) return;
  scene->incPrizePool(kPrizePoolShare);
  dunefront::Analytics::logAbilityUse(static_cast<dunefront::GameMode>(scene->getGameMode()), false, abilityName,
                                      kPrice);
}

}  // namespace AbilityPurchase
