/*
 * Brings up what a loading scene needs, then lets a test drive the shared Director frame by frame.
 * The profile is purged before the stage is built and again after it is gone, so none passes
 * between tests. Log capture starts last, leaving out the set-up's own lines, and ends first.
 */
#include "LoadingStage.h"

#include "base/Director.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "ui/PauseOverlay.h"

namespace loadingtest {

LoadingStage::LoadingStage(float frameWidth, float frameHeight, bool offscreenGL) {
  dunefront::PlayerProfile::purgeInstance();
  PauseOverlay::setIgnoreFlag(false);
  stage_ = std::make_unique<dftest::UiStage>(frameWidth, frameHeight, offscreenGL);
  stage_->loadSheet("gfx/hud_Global");
  stage_->loadSheet("gfx/LoadingScreen");
  // Level data outlives the stage, so later stages reuse it.
  if (dunefront::LevelData::getLevelCount() == 0) dunefront::LevelData::loadLevelData();
  logs_ = std::make_unique<dftest::LogCapture>();
}

LoadingStage::~LoadingStage() {
  logs_.reset();
  stage_.reset();
  dunefront::PlayerProfile::purgeInstance();
}

void LoadingStage::run(cocos2d::Scene* scene) {
  cocos2d::Director::getInstance()->replaceScene(scene);
  stage_->step();
}

cocos2d::Scene* LoadingStage::running() const { return cocos2d::Director::getInstance()->getRunningScene(); }

int LoadingStage::framesUntil(const std::function<bool()>& done, int limit) {
  for (int frame = 0; frame < limit; ++frame) {
    if (done()) return frame;
    stage_->step();
  }
  // Checked once more, so a condition met by the last step gives limit, not -1.
  return done() ? limit : -1;
}

}  // namespace loadingtest
