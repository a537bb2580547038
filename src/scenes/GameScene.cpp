#include "scenes/GameScene.h"

#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/visual/GoldAnimation.h"
#include "gameobjects/system/SandstormHandler.h"
#include "qzutil/TurnbasedMatch.h"

GlobalHud* GameScene::globalHud_ = nullptr;

GameScene* GameScene::create() {
  auto* scene = new GameScene();
  if (!scene->init()) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

GameScene::~GameScene() {
  setTBMPMatchData(nullptr);
  // The match's own singletons end with its scene.
  GoldAnimation::purgeInstance();
  SandstormHandler::purgeInstance();
}

int GameScene::loadXp() const {
  switch (gameMode_) {
    case dunefront::GAME_MODE_SINGLE_PLAYER:
    case dunefront::GAME_MODE_ONLINE_TURN_BASED:
    case dunefront::GAME_MODE_LOBBY_MULTIPLAYER:
      return dunefront::PlayerProfile::sharedInstance()->getXp();
    default:
      return 0;
  }
}

bool GameScene::isMultiplayerMode() const {
  return gameMode_ == dunefront::GAME_MODE_PASS_AND_PLAY || gameMode_ == dunefront::GAME_MODE_ONLINE_TURN_BASED ||
         gameMode_ == dunefront::GAME_MODE_LOBBY_MULTIPLAYER;
}

bool GameScene::isSingleplayerMode() const { return gameMode_ == dunefront::GAME_MODE_SINGLE_PLAYER; }

Player* GameScene::getProfilePlayer() const { return dunefront::Utility::getProfilePlayer(); }

bool GameScene::isCompletedTBMPMatch() const {
  return gameMode_ == dunefront::GAME_MODE_ONLINE_TURN_BASED && tbmpMatch_ &&
         tbmpMatch_->getGameState() == qzutil::TurnbasedMatch::kGameStateCompleted;
}
