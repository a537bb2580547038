/*
 * Swaps the stored online match; retaining before releasing keeps it alive when the same match is
 * set again.
 */
#include "qzutil/TurnbasedMatch.h"
#include "scenes/GameScene.h"

void GameScene::setTBMPMatchData(qzutil::TurnbasedMatch* match) {
  if (match) match->retain();
  if (tbmpMatch_) tbmpMatch_->release();
  tbmpMatch_ = match;
}
