#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "2d/LayerColor.h"
#include "2d/Sprite.h"
#include "ScriptedSoundBackend.h"
#include "2d/Scene.h"
#include "UiStage.h"
#include "base/Director.h"
#include "qzutil/Framework.h"
#include "sound/SoundSystem.h"
#include "ui/ReplayCutsceneLayer.h"


namespace {

constexpr float kFrame = 0.01f;

class ReplayLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_ = std::make_unique<dftest::UiStage>();
    stage_->driver().setDeltaTime(kFrame);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    dftest::ScriptedSoundBackend::install();
    dftest::ScriptedSoundBackend::journal().clear();
    velmora::SoundSystem::sharedInstance()->allocateGameSounds();
    layer_ = ReplayCutsceneLayer::create();
    ASSERT_NE(layer_, nullptr);
    stage_->scene()->addChild(layer_);
    stage_->step();
  }
  void TearDown() override {
    velmora::SoundSystem::purgeInstance();
    dftest::ScriptedSoundBackend::uninstall();
    stage_->step(2);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    stage_.reset();
  }
  void seconds(float time) { stage_->step(static_cast<int>(time / kFrame + 0.5f)); }

  std::unique_ptr<dftest::UiStage> stage_;
  ReplayCutsceneLayer* layer_ = nullptr;
};

}  // namespace

TEST_F(ReplayLayerTest, TintFlickersFromATenthOfASecondAfterTheFadeIn) {
  layer_->fadeInVisualizations();
  EXPECT_EQ(layer_->getTintLayer()->getBlendFunc(), (cocos2d::BlendFunc{GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA}));
  seconds(0.255f);  // the fade has settled at 76 and the flicker is armed
  EXPECT_EQ(layer_->getTintLayer()->getOpacity(), 76);
  std::vector<int> seen;
  for (int frame = 0; frame < 45; ++frame) {
    stage_->step();
    const int opacity = layer_->getTintLayer()->getOpacity();
    if (opacity != (seen.empty() ? 76 : seen.back())) seen.push_back(opacity);
  }
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 4), (std::vector<int>{82, 95, 89, 76}));
}

TEST_F(ReplayLayerTest, EarlyFadeOutStopsTheBlinkingBeforeItStarts) {
  layer_->fadeInVisualizations();
  seconds(0.1f);
  layer_->fadeOutVisualizations();
  seconds(0.3f);
  EXPECT_FALSE(layer_->getReplayIcon()->isVisible());
  // A blink would have shown the icon again within 0.6 s.
  for (int frame = 0; frame < 80; ++frame) {
    stage_->step();
    EXPECT_FALSE(layer_->getReplayIcon()->isVisible());
  }
  EXPECT_FALSE(layer_->getTintLayer()->isVisible());
}

TEST_F(ReplayLayerTest, BarsSlideInAndOutInHalfASecond) {
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  layer_->fadeInVisualizations();
  seconds(0.4f);
  EXPECT_GT(layer_->getTopBar()->getPositionY(), win.height - ReplayCutsceneLayer::kBarHeight);
  seconds(0.11f);
  EXPECT_NEAR(layer_->getTopBar()->getPositionY(), win.height - ReplayCutsceneLayer::kBarHeight, 1e-3);
  EXPECT_NEAR(layer_->getBottomBar()->getPositionY(), ReplayCutsceneLayer::kBarHeight, 1e-3);
  layer_->fadeOutVisualizations();
  seconds(0.51f);
  EXPECT_NEAR(layer_->getTopBar()->getPositionY(), win.height, 1e-3);
  EXPECT_NEAR(layer_->getBottomBar()->getPositionY(), 0.0f, 1e-3);
}

// The fades run on the sound system's node, which is in no scene: they still advance.
TEST_F(ReplayLayerTest, OneLoopingReplaySoundStartsAndStops) {
  layer_->fadeInVisualizations();
  qzutil::AudioPlayer* sound = layer_->getReplaySound();
  ASSERT_NE(sound, nullptr);
  layer_->fadeInVisualizations();
  EXPECT_EQ(layer_->getReplaySound(), sound);
  seconds(0.3f);
  const std::vector<std::string>& journal = dftest::ScriptedSoundBackend::journal();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "play sfx_replay"), 1);
  layer_->fadeOutVisualizations();
  seconds(0.3f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "stop sfx_replay"), 1);
}
