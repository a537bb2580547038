/*
 * Builds the world the rule tests run in and takes it down again. SetUp puts a game scene and a
 * HUD inside the running scene and starts recording game-over events; helpers then choose the
 * mode, hand out units and sign in. Scenes and HUD are held by explicit references and the HUD is
 * also reachable through a static pointer, so TearDown has to undo things in a fixed order.
 */
#include "RuleWorld.h"

#include <fstream>

#include "BackgroundMap/HexMap.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/components/LeaderUnitComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/FactoryAttach.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"

namespace ruletest {

void GameOverLog::handleEvent(const Message& message) {
  // A message of another type is logged with a null player and so looks the same as a draw.
  auto* playerMessage = dynamic_cast<const PlayerMessage*>(&message);
  events.emplace_back(message.getArg1(), playerMessage ? playerMessage->getPlayer() : nullptr);
}

SavingGameScene* SavingGameScene::create() {
  auto* scene = new SavingGameScene();
  scene->init();
  scene->autorelease();
  return scene;
}

// Counts the save and notes claim and gold first, so these are recorded even when no file is
// written. The file is truncated each time and holds only the latest winner.
void SavingGameScene::saveGame() {
  ++saves;
  claimsAndGold.emplace_back(isPrizePoolClaimed(), dunefront::PlayerProfile::sharedInstance()->getGold());
  if (!writesMatchFile || !getTBMPMatchData()) return;
  std::ofstream file(dunefront::Utility::getTBMPSavegameFilepath(getTBMPMatchData()->getMatchIdentifier()),
                     std::ios::binary | std::ios::trunc);
  file << "match won by " << getWinningParticipantID();
}

void RuleWorld::SetUp() {
  UnitWorld::SetUp();
  if (HasFatalFailure()) return;
  // Held, since a game end replaces it and the director would free it.
  heldScene_ = scene();
  heldScene_->retain();
  // The rule judges nothing in another state, such as 2, so tests start in state 1.
  context()->setInt("game.state", 1);
  gameScene_ = SavingGameScene::create();
  gameScene_->retain();
  gameScene_->setLevelId(kLevelId);
  scene()->addChild(gameScene_);
  hud_ = GlobalHud::createWithScene(context(), gameScene_);
  hud_->retain();
  GameScene::globalHud_ = hud_;
  GameEventDispatcher::sharedInstance()->registerEventReceiver(&gameOvers_, EVENT_GAME_OVER, 0);
  setMode(2);
}

void RuleWorld::TearDown() {
  // The held scene is null when the base set-up failed; nothing of this class was built then, and
  // only the base is taken down.
  if (!heldScene_) {
    UnitWorld::TearDown();
    return;
  }
  cocos2d::Director* director = cocos2d::Director::getInstance();
  // A game end may have put another scene on. The director swaps scenes on a later frame, so time
  // is stepped until the held scene runs again, before anything in it is removed.
  if (director->getRunningScene() != heldScene_) {
    director->replaceScene(heldScene_);
    stepSeconds(0.1f);
  }
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(&gameOvers_);
  // The static pointer is cleared before the HUD is released, so it never refers to a freed
  // object.
  GameScene::globalHud_ = nullptr;
  hud_->release();
  gameScene_->stopAllActions();
  gameScene_->removeFromParent();
  gameScene_->release();
  dunefront::Utility::resetBlockCount();
  context()->setInt("game.state", 0);
  context()->setInt("game.mode", 0);
  dunefront::PlayerProfile::sharedInstance()->onLogout();
  UnitWorld::TearDown();
  // Released last, since the base tear-down above still works with this scene.
  heldScene_->release();
  heldScene_ = nullptr;
}

void RuleWorld::setMode(int mode) {
  // The mode is kept both in the scene and in the context, and the two must agree.
  gameScene_->setGameMode(mode);
  context()->setInt("game.mode", mode);
}

// Player 0's units stand in row 2 and player 1's in row 6, and both share one column counter
// starting at 2. After arm(0) has used columns 2 and 3, the next unit of player 1 stands at column
// 4, row 6.
Unit* RuleWorld::give(int playerIndex, int templateId) {
  // Joined by hand, so that the player sees the leader component when the unit arrives.
  Unit* unit = makeUnit(templateId, -1, nextColumn_, 2 + playerIndex * 4);
  nextColumn_ += 1;
  // Attached only when the template did not bring the component itself, and before addUnit, so a
  // unit never gets two.
  if (templateId == kLeader && !unit->getLeaderUnitComp()) {
    unit->setLeaderUnitComp(attachNewComponent<LeaderUnitComponent>(unit, 1, "leaderUnit"));
  }
  unit->setPlayer(player(playerIndex));
  player(playerIndex)->addUnit(unit);
  return unit;
}

void RuleWorld::arm(int playerIndex) {
  give(playerIndex, kLeader);
  give(playerIndex, kTank);
  player(playerIndex)->setGoldSilent(5000);
}

void RuleWorld::signIn() {
  dunefront::PlayerProfile::sharedInstance()->onLoginSuccess("me");
  player(0)->setTBMPParticipantId("p-other");
  player(1)->setTBMPParticipantId("me");
}

}  // namespace ruletest
