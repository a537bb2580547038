#include "scenes/GameScene.h"

#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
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
  // The match's own singletons are not purged here: MatchAssembly::tearDown ends them before its
  // units, and a scene the director still runs may outlive its match and would purge the next one's.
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

Player* GameScene::getProfilePlayer() const { return dunefront::Utility::getProfilePlayer(); }

bool GameScene::isCompletedTBMPMatch() const {
  return gameMode_ == dunefront::GAME_MODE_ONLINE_TURN_BASED && tbmpMatch_ &&
         tbmpMatch_->getGameState() == qzutil::TurnbasedMatch::kGameStateCompleted;
}
