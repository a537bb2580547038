// The settings sliders dragged as a player drags them: volumes follow the knob, every value
// lands in the saved profile when the drag ends, and the sound slider plays its sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedSoundBackend.h"
#include "UiStage.h"
#include "WritableDir.h"
#include "2d/Scene.h"
#include "core/Context.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "qzutil/SoundEngine.h"
#include "sound/SoundSystem.h"
#include "ui/VolumeSlider.h"
#include "ui/popups/nodes/BasicSettingsNode.h"

namespace {

using dftest::FrameSize;
using dftest::ScriptedSoundBackend;

// Runs each test at every frame size given at the end of the file. The shared profile and the
// sound system outlive a test, so the fixture purges them; the settings are saved under writable_,
// from where profileOnDisk reads them back.
class BasicSettingsNodeTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override {
    stage_ = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height);
    ASSERT_TRUE(stage_->loadSheet("gfx/hud_Global"));
    dunefront::PlayerProfile::purgeInstance();
    // The scripted backend has to be in place before the sound system is first used, so that its
    // calls land in the journal.
    ScriptedSoundBackend::install();
    ScriptedSoundBackend::journal().clear();
  }
  void TearDown() override {
    // The sound system goes before the backend it plays through.
    velmora::SoundSystem::purgeInstance();
    ScriptedSoundBackend::uninstall();
    dunefront::PlayerProfile::purgeInstance();
    stage_.reset();
  }
  // Without sounds the sound system is left as the test made it.
  BasicSettingsNode* settings(bool withSounds = true) {
    // Sounds are allocated before the node is built, because its sliders take their starting
    // values from the engine.
    if (withSounds) velmora::SoundSystem::sharedInstance()->allocateGlobalSounds();
    BasicSettingsNode* node = BasicSettingsNode::create(false);
    node->setPosition(40.0f, 60.0f);
    stage_->scene()->addChild(node);
    stage_->step();
    return node;
  }
  // A drag from the knob to the track's end at the given fraction, released there.
  void drag(VolumeSlider* slider, float to) {
    const float y = slider->getContentSize().height / 2.0f;
    // The knob travels between the margins only. With a width of 200 and margins of 10, the track
    // is 180 long and the value 0.5 lies at x = 100.
    const float track = slider->getContentSize().width - slider->getLeftMargin() - slider->getRightMargin();
    const auto at = [&](float value) { return cocos2d::Vec2(slider->getLeftMargin() + value * track, y); };
    stage_->touchBegan(slider, at(slider->getCurrentValue()));
    // An intermediate move halfway to the target, so the volume can be sampled before the release.
    // The sample is the music volume, whichever slider is dragged.
    stage_->touchMoved(slider, at((slider->getCurrentValue() + to) / 2.0f));
    heardWhileMoving_ = qzutil::SoundEngine::sharedInstance()->getVolume(qzutil::AUDIO_TYPE_MUSIC);
    stage_->touchMoved(slider, at(to));
    stage_->touchEnded(slider, at(to));
  }
  // The profile as the next start reads it.
  std::unique_ptr<dunefront::PlayerProfile> profileOnDisk() const {
    // A separate object and not the shared instance, so the values can only come from what was
    // saved.
    auto read = std::make_unique<dunefront::PlayerProfile>(dunefront::ProfileEnvironment::systemDefaults());
    dunefront::AchievementManager table;
    read->loadFrom(writable_.path(), table);
    return read;
  }
  static float contextSpeed() {
    return dunefront::Utility::getApplicationContext()->getFloat("animation.speed");
  }

  std::unique_ptr<dftest::UiStage> stage_;
  dftest::WritableDir writable_;
  // Starts outside the range of volumes, so a sample that was not taken cannot pass for one.
  float heardWhileMoving_ = -1.0f;
};

// The stored speed is half the slider's value and the game's factor is 1 minus the stored speed: a
// value of 1.0 stores 0.5 and leaves 0.5, while 0.0 stores 0.0 and leaves 1.0.
TEST_P(BasicSettingsNodeTest, TheSpeedSliderStoresHalfItsValueAndTheGameRunsAtTheRest) {
  const struct {
    float to;
    float stored;
    float factor;
  } cases[] = {{1.0f, 0.5f, 0.5f}, {0.0f, 0.0f, 1.0f}};
  BasicSettingsNode* node = settings();
  // Fatal, because the next line indexes the list. The order is music, sound, speed.
  ASSERT_EQ(node->getSliders().size(), 3u);
  VolumeSlider* speed = node->getSliders()[2];
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    drag(speed, c.to);
    EXPECT_FLOAT_EQ(dunefront::PlayerProfile::sharedInstance()->getAnimationSpeed(), c.stored);
    EXPECT_FLOAT_EQ(contextSpeed(), c.factor);
    EXPECT_FLOAT_EQ(profileOnDisk()->getAnimationSpeed(), c.stored);
  }
}

TEST_P(BasicSettingsNodeTest, AMusicDragAloneRewritesEverySettingAndSavesTheProfile) {
  velmora::SoundSystem::sharedInstance()->allocateGlobalSounds();
  qzutil::SoundEngine* engine = qzutil::SoundEngine::sharedInstance();
  // Set after the sounds are allocated, and the node is then made with settings(false), so a
  // second allocation cannot disturb these volumes.
  engine->setVolume(qzutil::AUDIO_TYPE_MUSIC, 0.2f);
  engine->setVolume(qzutil::AUDIO_TYPE_SFX, 0.6f);
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  // A stale profile value: the drag writes what the sound slider shows.
  profile->setSoundVolume(0.9f);
  // Comes back unchanged through the slider: 0.25 shows as 0.5, is saved as 0.25 again and gives a
  // factor of 0.75.
  profile->setAnimationSpeed(0.25f);
  BasicSettingsNode* node = settings(false);
  VolumeSlider* music = node->getSliders()[0];
  EXPECT_FLOAT_EQ(music->getCurrentValue(), 0.2f) << "starts from the engine's volume";
  EXPECT_FLOAT_EQ(node->getSliders()[2]->getCurrentValue(), 0.5f) << "twice the stored speed";
  drag(music, 1.0f);
  // Halfway from 0.2 to 1.0. It was read from the music type, so the equal effects volume has no
  // part in it.
  EXPECT_FLOAT_EQ(heardWhileMoving_, 0.6f) << "the volume follows the knob";
  EXPECT_FLOAT_EQ(engine->getVolume(qzutil::AUDIO_TYPE_MUSIC), 1.0f);
  std::unique_ptr<dunefront::PlayerProfile> saved = profileOnDisk();
  EXPECT_FLOAT_EQ(saved->getMusicVolume(), 1.0f);
  EXPECT_FLOAT_EQ(saved->getSoundVolume(), 0.6f) << "the sound slider's value, not the old profile's";
  EXPECT_FLOAT_EQ(saved->getAnimationSpeed(), 0.25f);
  EXPECT_FLOAT_EQ(contextSpeed(), 0.75f);
}

TEST_P(BasicSettingsNodeTest, TheSoundSliderPlaysItsSampleAfterTheDragAndOnlyIfItExists) {
  const struct {
    const char* name;
    bool registered;
  } cases[] = {{"registered", true}, {"unregistered", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the sounds of the previous row; otherwise the unregistered case would still find the
    // sample.
    velmora::SoundSystem::purgeInstance();
    ScriptedSoundBackend::journal().clear();
    BasicSettingsNode* node = settings(c.registered);
    VolumeSlider* sound = node->getSliders()[1];
    drag(sound, 0.4f);
    EXPECT_FLOAT_EQ(qzutil::SoundEngine::sharedInstance()->getVolume(qzutil::AUDIO_TYPE_SFX), 0.4f);
    const std::vector<std::string>& journal = ScriptedSoundBackend::journal();
    // Searches the whole journal, since other backend calls may stand around the sample's entry.
    const bool played = std::find(journal.begin(), journal.end(), "play sfx_shot_mg") != journal.end();
    EXPECT_EQ(played, c.registered);
    // Volume and profile are updated in both cases; a missing sample only leaves out the playback.
    EXPECT_FLOAT_EQ(profileOnDisk()->getSoundVolume(), 0.4f);
    node->removeFromParent();
  }
}

TEST_P(BasicSettingsNodeTest, TheBlockIsLaidOutForTheMenuOrTheGame) {
  velmora::SoundSystem::sharedInstance()->allocateGlobalSounds();
  const struct {
    bool inGame;
    float height;
  } cases[] = {{false, 140.0f}, {true, 120.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inGame);
    BasicSettingsNode* node = BasicSettingsNode::create(c.inGame);
    EXPECT_EQ(node->getContentSize().height, c.height);
    const std::vector<VolumeSlider*> sliders = node->getSliders();
    for (size_t i = 0; i < sliders.size(); ++i) {
      // Sliders sit a quarter of the height apart, counted down from the top: 140, 105 and 70 in
      // the menu, 120, 90 and 60 in the game.
      EXPECT_FLOAT_EQ(sliders[i]->getPositionY(), c.height / 4.0f * static_cast<float>(4 - i));
      EXPECT_EQ(sliders[i]->getTouchPriority(), -2);
      EXPECT_TRUE(sliders[i]->getIgnoresBlockedUI());
    }
    // Checked on the first slider only, as a sample of the block.
    node->setWidgetsEnabled(false);
    EXPECT_FALSE(sliders[0]->getIsEnabled());
    EXPECT_EQ(node->getCheckBox(), nullptr);
  }
}

// Each test runs once per frame size, with the size in the name of the test.
INSTANTIATE_TEST_SUITE_P(Frames, BasicSettingsNodeTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
