#include "scenes/GameScene.h"

#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"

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
