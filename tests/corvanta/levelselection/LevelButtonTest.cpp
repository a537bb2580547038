/*
 * Checks what a level button shows and when it reports a click, depending on its lock, the
 * profile's perfect finish and the running animation. The fixture puts a button on the stage's
 * scene with a callback that counts clicks. Tests tap or hold it, let stage time pass and read its
 * tile, number, padlock, medal, scale and opacity. The profile and the input manager are shared
 * instances, so what is set there outlasts a single button and has to be cleared between cases.
 */
#include <gtest/gtest.h>

#include "2d/LabelAtlas.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Scene.h"
#include "LevelStage.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileEnvironment.h"
#include "gamedata/Utility.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelButton.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/InputBackendDummy.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzutil/InputManager.h"

namespace {

using levelstage::LevelStage;

struct Clicks {
  int count = 0;
  MenuButton::Callback callback() {
    // The lambda keeps a pointer to this counter, so the Clicks object must still exist whenever a
    // button is clicked.
    return [this](MenuButton*) { ++count; };
  }
};

class LevelButtonTest : public ::testing::TestWithParam<dftest::FrameSize> {
 protected:
  LevelButtonTest() : stage(GetParam().width, GetParam().height) {}
  ~LevelButtonTest() override {
    // Asking hasInstance first means a manager is purged only where one exists. Clearing the
    // reader as well keeps a later test from starting with the controller set up below.
    if (qzutil::InputManager::hasInstance()) qzutil::InputManager::purgeInstance();
    qzutil::InputManager::setConfigurationReader(nullptr);
  }

  LevelButton* place(int levelId, bool locked, int index = 0) {
    LevelButton* button = LevelButton::createWithSize(levelId, 7, index, locked, clicks.callback());
    if (button == nullptr) return nullptr;
    button->setPosition(100.0f, 100.0f);
    stage.ui().scene()->addChild(button);
    stage.ui().step();
    return button;
  }

  // A controller module whose built-in device plays for player 0.
  static void connectController() {
    // The type is registered and the reader set before init, because the declaration refers to the
    // type by its name "pads", which must be known by the time it is applied.
    qzinternal::registerBackendTypes({qzinternal::ownBackendType<qzutil::InputManager>(
        "pads", [](const std::string& id, const std::string&) { return new qzinternal::InputBackendDummy(id); })});
    qzutil::InputManager::setConfigurationReader(
        [](qzutil::InputManager* m) { qzinternal::applyDeclarations(m, {{"Pads", "pads", {}}}); });
    qzutil::InputManager::sharedInstance()->init();
  }

  LevelStage stage;
  Clicks clicks;
};

struct LookCase {
  bool locked;
  bool perfect;
  bool padlock;
  bool number;
  bool medal;
  bool clickable;
};

// The lock outranks the perfect finish: a locked tile shows the padlock, no number and no medal
// even for a perfect level, and a tap on it counts nothing.
TEST_P(LevelButtonTest, TheLockAndThePerfectFinishDecideWhatTheTileShowsAndWhetherItClicks) {
  const LookCase cases[] = {
      {true, true, true, false, false, false},
      {true, false, true, false, false, false},
      {false, true, false, true, true, true},
      {false, false, false, true, false, true},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "locked " << c.locked << ", perfect " << c.perfect);
    if (c.perfect) stage.setPerfect(levelstage::LEVEL_SINGLE);
    clicks.count = 0;
    LevelButton* button = place(levelstage::LEVEL_SINGLE, c.locked);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getLock()->isVisible(), c.padlock);
    EXPECT_EQ(button->getNumber()->isVisible(), c.number);
    EXPECT_EQ(button->getMedal() != nullptr, c.medal);
    stage.tapCentre(button);
    EXPECT_EQ(clicks.count, c.clickable ? 1 : 0);
    // The button goes and the profile returns to its defaults, or the perfect mark of one case
    // would reach the next. The fourth case, for instance, expects no medal right after a perfect
    // one.
    button->removeFromParent();
    *dunefront::PlayerProfile::sharedInstance() =
        dunefront::PlayerProfile(dunefront::ProfileEnvironment::systemDefaults());
  }
}

TEST_P(LevelButtonTest, TheTileIsTheCampaignsSideAndTheNumberIsDrawnAtOnePointPerCell) {
  const std::pair<int, const char*> cases[] = {{levelstage::LEVEL_SINGLE, "LSMissionL"},
                                                {levelstage::LEVEL_PLAIN, "LSMissionX"},
                                                {levelstage::LEVEL_VERSUS, "LSMissionMP"}};
  for (const auto& [levelId, frame] : cases) {
    SCOPED_TRACE(frame);
    LevelButton* button = place(levelId, false);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTile()->getSpriteFrame(),
              cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    EXPECT_EQ(button->getContentSize().width, button->getTile()->getContentSize().width);
    // One digit cell of 34 x 46 points, whichever graphics set the atlas comes from.
    EXPECT_FLOAT_EQ(button->getNumber()->getContentSize().width * button->getNumber()->getScale(), 34.0f);
    EXPECT_FLOAT_EQ(button->getNumber()->getContentSize().height * button->getNumber()->getScale(), 46.0f);
    // Selecting swaps the tile's frame for the one with "Select" appended, so LSMissionL becomes
    // LSMissionLSelect.
    button->UpdateButtonSprites(true);
    EXPECT_EQ(button->getTile()->getSpriteFrame(),
              cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(std::string(frame) + "Select"));
  }
}

TEST_P(LevelButtonTest, NeighboursTiltTheirPadlocksApart) {
  // The tilt alternates with the index: 0 and 2 turn by 1 degree, 1 and 3 by -3.
  const float tilts[] = {1.0f, -3.0f, 1.0f, -3.0f};
  for (int index = 0; index < 4; ++index) {
    LevelButton* button = place(levelstage::LEVEL_SINGLE, true, index);
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->getLock()->getRotation(), tilts[index]) << index;
  }
}

TEST_P(LevelButtonTest, AnUnknownLevelGivesNoButton) {
  // An id without a level ends in null, which a caller has to check before it uses the button.
  EXPECT_EQ(LevelButton::createWithSize(4242, 1, 0, false, nullptr), nullptr);
}

TEST_P(LevelButtonTest, TheUnlockEndsAfterThreeSecondsUnlockedAndPulsingWithoutAMedal) {
  // The perfect mark is set before the button is made, yet no medal may appear at the end: the
  // button was created locked, and unlocking does not add one.
  stage.setPerfect(levelstage::LEVEL_SINGLE);
  LevelButton* button = place(levelstage::LEVEL_SINGLE, true);
  ASSERT_NE(button, nullptr);
  button->unlockAnimated();
  // Halfway through, the button still counts as locked, so the tap is ignored and the number is
  // still fully transparent.
  stage.seconds(1.5f);
  EXPECT_TRUE(button->isLocked());
  EXPECT_TRUE(button->getLock()->isVisible());
  EXPECT_EQ(button->getNumber()->getOpacity(), 0);
  stage.tapCentre(button);
  EXPECT_EQ(clicks.count, 0);

  // Together with the first wait this makes 3.1 seconds, just past the end of the animation.
  stage.seconds(1.6f);
  EXPECT_FALSE(button->isUnlocking());
  EXPECT_FALSE(button->isLocked());
  EXPECT_FALSE(button->getLock()->isVisible());
  EXPECT_TRUE(button->getNumber()->isVisible());
  EXPECT_EQ(button->getNumber()->getOpacity(), 255);
  EXPECT_EQ(button->getMedal(), nullptr);
  EXPECT_TRUE(button->isWobbling());
  // The pulse shows as a scale above 1, and a tap must count while it runs.
  stage.seconds(0.5f);
  EXPECT_GT(button->getScale(), 1.0f);
  stage.tapCentre(button);
  EXPECT_EQ(clicks.count, 1);
}

TEST_P(LevelButtonTest, CancellingTheUnlockEndsItAtOnceUnlocked) {
  LevelButton* button = place(levelstage::LEVEL_SINGLE, true);
  ASSERT_NE(button, nullptr);
  button->unlockAnimated();
  stage.seconds(0.5f);
  button->cancelUnlockAnimation();
  EXPECT_FALSE(button->isUnlocking());
  EXPECT_FALSE(button->isLocked());
  EXPECT_FALSE(button->getLock()->isVisible());
  EXPECT_EQ(button->getNumber()->getOpacity(), 255);
  // Nothing of the cancelled animation runs on.
  stage.seconds(3.0f);
  EXPECT_EQ(button->getNumber()->getOpacity(), 255);
  EXPECT_FALSE(button->isLocked());
}

TEST_P(LevelButtonTest, APressShrinksThePulsingButtonAndTheReleaseResumesThePulseOnlyWithoutAController) {
  // The run without a controller must come first, because the manager set up by connectController
  // stays until the fixture is destroyed.
  for (bool controller : {false, true}) {
    SCOPED_TRACE(controller ? "with a controller for player 0" : "without a controller");
    if (controller) connectController();
    LevelButton* button = place(levelstage::LEVEL_SINGLE, false);
    ASSERT_NE(button, nullptr);
    button->wobble();
    stage.seconds(0.5f);
    const cocos2d::Vec2 middle(button->getContentSize().width / 2.0f, button->getContentSize().height / 2.0f);
    stage.ui().touchBegan(button, middle);
    stage.seconds(0.2f);
    // The press replaces the pulse with a fixed scale of 0.9. After the release, 0.7 seconds tell
    // the two cases apart: a button at rest is at exactly 1, a resumed pulse is above it.
    EXPECT_FLOAT_EQ(button->getScale(), 0.9f);
    stage.ui().touchEnded(button, middle);
    stage.seconds(0.7f);
    if (controller) {
      EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    } else {
      EXPECT_GT(button->getScale(), 1.0f);
    }
    button->removeFromParent();
  }
}

TEST_P(LevelButtonTest, OpacityIsTheButtonsOwnAndReachesEveryPart) {
  LevelButton* button = place(levelstage::LEVEL_SINGLE, false);
  ASSERT_NE(button, nullptr);
  // The value must show on the tile and the number alike. A colour, in contrast, is not taken: the
  // button still reports white after red was set.
  button->setOpacity(90);
  EXPECT_EQ(button->getDisplayedOpacity(), 90);
  EXPECT_EQ(button->getTile()->getOpacity(), 90);
  EXPECT_EQ(button->getNumber()->getOpacity(), 90);
  button->setColor(cocos2d::Color3B::RED);
  EXPECT_EQ(button->getColor(), cocos2d::Color3B::WHITE);
}

INSTANTIATE_TEST_SUITE_P(Frames, LevelButtonTest,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
