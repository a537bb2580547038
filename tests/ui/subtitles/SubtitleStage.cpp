/*
 * Gives each subtitle test a fresh context, scene and HUD, and takes them down again afterwards.
 * The fixture frames are registered before the HUD is created. Helpers then advance time by stage
 * steps, make subtitles the test owns, and post game events through the shared dispatcher.
 */
#include "SubtitleStage.h"

#include <cmath>

#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/SubtitleManager.h"

namespace subtitletest {

void SubtitleStage::SetUp() {
  GameScene::setupContext();
  stage_.addFixtureFrame("PopupComment", cocos2d::Size(kBubbleWidth, kBubbleHeight));
  stage_.addFixtureFrame("Warning", cocos2d::Size(20.0f, 20.0f));
  scene_ = GameScene::create();
  ASSERT_NE(scene_, nullptr);
  scene_->retain();
  hud_ = GlobalHud::createWithScene(dunefront::Utility::getApplicationContext(), scene_);
  ASSERT_NE(hud_, nullptr);
  stage_.scene()->addChild(hud_);
}

// GoogleTest runs this even when an assertion in SetUp failed, so scene_ and hud_ may still be
// null.
void SubtitleStage::TearDown() {
  if (hud_) hud_->removeFromParent();
  for (Subtitle* subtitle : held_) subtitle->release();
  if (scene_) scene_->release();
  dunefront::Utility::purgeApplicationContext();
}

SubtitleManager* SubtitleStage::manager() const { return hud_->getSubtitleManager(); }

void SubtitleStage::seconds(float s) {
  // Rounded, not truncated: at a delta of 1/60, half a second is 30 steps even if the float
  // quotient lands just below 30.
  stage_.step(static_cast<int>(std::lround(s / stage_.driver().getDeltaTime())));
}

Subtitle* SubtitleStage::held(const std::string& text, SubtitleType type) {
  Subtitle* subtitle = Subtitle::createWithText(text, type, true, 9.0f, true, 0.0f);
  subtitle->retain();
  held_.push_back(subtitle);
  return subtitle;
}

void SubtitleStage::send(int event, int arg1, int arg2) {
  GameEventDispatcher::sharedInstance()->sendMessage(Message(static_cast<GameEvent>(event), arg1, arg2));
}

}  // namespace subtitletest
