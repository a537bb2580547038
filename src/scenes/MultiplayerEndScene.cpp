#include "scenes/MultiplayerEndScene.h"

#include "qzutil/TurnbasedMatch.h"

MultiplayerEndScene* MultiplayerEndScene::create(GameScene*, qzutil::TurnbasedMatch* match, bool won, Player*,
                                                 int levelId, const StartSettings& startSettings, float prizePool,
                                                 bool prizePoolClaimed) {
  auto* scene = new MultiplayerEndScene();
  if (!scene->init()) {
    delete scene;
    return nullptr;
  }
  if (match) match->retain();
  scene->match_ = match;
  scene->won_ = won;
  scene->levelId_ = levelId;
  scene->startSettings_ = startSettings;
  scene->prizePool_ = prizePool;
  scene->prizePoolClaimed_ = prizePoolClaimed;
  scene->autorelease();
  return scene;
}

MultiplayerEndScene::~MultiplayerEndScene() {
  if (match_) match_->release();
}
