/*
 * Checks what a MenuButton's components do with presses, clicks and highlights: which sprite frame
 * shows, how the scale changes and which sound plays. Input arrives as touches and mouse moves
 * through a UiStage, or as direct calls on a component. Results are read from the displayed frame,
 * the button's scale and the journal of the scripted sound backend. Timed effects are checked by
 * stepping the stage a computed number of frames. Sound has a fixture of its own, because its
 * backend and update hook must be installed and removed in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "ButtonJournal.h"
#include "ScriptedSoundBackend.h"
#include "UiStage.h"
#include "base/Director.h"
#include "qzutil/Framework.h"
#include "sound/SoundSystem.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/components/BlockGameButtonComponent.h"
#include "ui/buttons/components/ScaleComponent.h"
#include "ui/buttons/components/SoundComponent.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "ui/buttons/components/SpriteFrameToggleComponent.h"

namespace {

using uitest::Journal;

cocos2d::SpriteFrame* frame(const std::string& name) {
  return cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

// Holds one silent button of 100 by 40 in a scene, along with placeholder frames under the names
// the tests use. "Later" is left out on purpose, so that one test can start without it.
class ButtonComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = std::make_unique<dftest::UiStage>(960, 640);
    for (const char* name : {"Normal", "Hoover", "Selected", "CheckedSelected", "OtherNormal", "OtherHoover"}) {
      stage->addFixtureFrame(name, cocos2d::Size(100, 40));
    }
    button = uitest::bareButton();
    stage->scene()->addChild(button);
    button->setPosition(cocos2d::Vec2(240, 160));
  }

  // Names the registered frame that the component's sprite displays, or gives "?" when there is no
  // sprite or no listed frame matches.
  std::string shown(SpriteFrameComponent* c) const {
    for (const char* name : {"Normal", "Hoover", "Selected", "CheckedSelected", "OtherNormal", "OtherHoover"}) {
      if (c->getSprite() != nullptr && c->getSprite()->isFrameDisplayed(frame(name))) return name;
    }
    return "?";
  }
  // Counts 60 frames to the second, rounded to the nearest: 0.2 gives 12 frames and 0.1 gives 6.
  void seconds(float s) { stage->step(static_cast<int>(s * 60.0f + 0.5f)); }

  std::unique_ptr<dftest::UiStage> stage;
  MenuButton* button = nullptr;
  // Points in the button's own coordinates: the middle of its 100 by 40 area, and one 50 beyond
  // its right edge.
  const cocos2d::Vec2 centre{50, 20};
  const cocos2d::Vec2 outside{150, 20};
};

TEST_F(ButtonComponentTest, FrameFollowsPressClickAndHighlight) {
  auto* frames = SpriteFrameComponent::createFromSpriteFrameName(button, 0, "Normal", "Hoover", "Selected");
  button->addButtonComponent(frames);
  stage->step();
  ASSERT_NE(frames->getSprite(), nullptr);
  EXPECT_EQ(shown(frames), "Normal");

  stage->touchBegan(button, centre);
  EXPECT_EQ(shown(frames), "Hoover");
  stage->touchEnded(button, centre);
  // The two waits bracket the reset: 0.2 seconds is still inside the quarter second, and 0.3 in
  // total is past it.
  seconds(0.2f);
  EXPECT_EQ(shown(frames), "Hoover") << "kept a quarter second after the click";
  seconds(0.1f);
  EXPECT_EQ(shown(frames), "Normal");

  stage->touchBegan(button, centre);
  stage->touchEnded(button, outside);
  EXPECT_EQ(shown(frames), "Normal") << "a release outside resets at once";

  stage->mouseMove(button, centre);
  EXPECT_EQ(shown(frames), "Selected");
  stage->tap(button, centre);
  EXPECT_EQ(shown(frames), "Selected") << "the resting mouse highlights again and cancels the reset";
  // Well beyond the quarter second, so a reset that was still pending would have shown by now.
  seconds(0.5f);
  EXPECT_EQ(shown(frames), "Selected");
}

TEST_F(ButtonComponentTest, FrameSetsSwitchTheWholeLook) {
  auto* frames = SpriteFrameComponent::createFromSpriteFrameName(button, 0, "Normal", "Hoover", "Selected");
  button->addButtonComponent(frames, 1);
  frames->addSpriteFrameSet("OtherNormal", "OtherHoover", "Selected", "tank");
  // A second set under the same key. Had it replaced the first, the switch below would show
  // "Hoover".
  frames->addSpriteFrameSet("Hoover", "Hoover", "Hoover", "tank");
  EXPECT_TRUE(frames->hasFrameSet("tank"));
  frames->switchToFrameSet("tank");
  EXPECT_EQ(shown(frames), "OtherNormal") << "the first set under a key stays";
  // Puts the pressed frame up first, so that the reset caused by the unknown key can be seen as a
  // change back to "OtherNormal".
  frames->onFocusGained();
  frames->switchToFrameSet("no such key");
  EXPECT_EQ(frames->getCurrentKey(), "tank");
  EXPECT_EQ(shown(frames), "OtherNormal") << "an unknown key still resets the sprite";
  frames->switchToDefaultFrameSet();
  EXPECT_EQ(shown(frames), "Normal");
}

TEST_F(ButtonComponentTest, MissingDefaultFrameIsLoggedAndTriedAgain) {
  button->setName("play");
  // Cleared before the component is made, so the count below covers every attempt to load the
  // frame.
  stage->driver().clearLog();
  auto* frames = SpriteFrameComponent::createFromSpriteFrameName(button, 0, "Later", "Hoover", "Selected");
  button->addButtonComponent(frames);
  EXPECT_EQ(frames->getSprite(), nullptr);
  EXPECT_FALSE(frames->getVisible());
  frames->setVisible(true);
  EXPECT_FALSE(frames->getVisible()) << "without a sprite there is nothing to show";
  EXPECT_EQ(frames->getOpacity(), 255);
  // Tries the missing frame again. The log must still hold a single line naming both frame and
  // button, so repeated attempts do not flood it.
  frames->resetSprite();
  const auto& log = stage->driver().logLines();
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) {
                            return l.find("'Later'") != std::string::npos && l.find("'play'") != std::string::npos;
                          }),
            1);
  // Once the frame exists, the next reset creates the sprite and makes the component visible
  // without further help.
  stage->addFixtureFrame("Later", cocos2d::Size(100, 40));
  frames->resetSprite();
  ASSERT_NE(frames->getSprite(), nullptr);
  EXPECT_TRUE(frames->getVisible());
}

// One combination of toggle state and the name of the frame expected for it.
struct ToggleCase {
  bool checked;
  bool highlighted;
  bool withCheckedSelected;
  const char* frame;
};

TEST_F(ButtonComponentTest, ToggleLookIsAFunctionOfCheckedAndHighlighted) {
  // All eight combinations of the three flags. Without a checked-selected frame, a toggle that is
  // both checked and highlighted falls back to the plain checked look, "Hoover".
  const ToggleCase cases[] = {
      {false, false, true, "Normal"},        {false, true, true, "Selected"}, {true, false, true, "Hoover"},
      {true, true, true, "CheckedSelected"}, {false, false, false, "Normal"}, {false, true, false, "Selected"},
      {true, false, false, "Hoover"},        {true, true, false, "Hoover"},
  };
  for (const ToggleCase& c : cases) {
    SCOPED_TRACE(std::string(c.frame) + (c.checked ? " checked" : "") + (c.highlighted ? " highlighted" : "") +
                 (c.withCheckedSelected ? "" : " without checked-selected"));
    // A new button for each row, since a toggle keeps its checked and highlighted state.
    MenuButton* b = uitest::bareButton();
    SpriteFrameToggleComponent* toggle =
        c.withCheckedSelected
            ? SpriteFrameToggleComponent::createFromSpriteFrameName(b, 0, "Normal", "Hoover", "CheckedSelected",
                                                                    "Selected")
            : SpriteFrameToggleComponent::createFromSpriteFrameName(b, 0, "Normal", "Hoover", "Selected");
    b->addButtonComponent(toggle);
    if (c.checked) toggle->onClicked();
    if (c.highlighted) toggle->onHoover();
    EXPECT_EQ(shown(toggle), c.frame);
    // A press shows the opposite state's look.
    toggle->onFocusGained();
    const ToggleCase opposite{!c.checked, c.highlighted, c.withCheckedSelected, nullptr};
    // Once the press would uncheck the toggle, the highlight no longer counts: a checked and
    // highlighted toggle shows "Normal" and not "Selected". An unchecked, highlighted one shows
    // "CheckedSelected" if it has that frame, otherwise "Hoover".
    const char* pressed =
        !opposite.checked ? "Normal" : (opposite.highlighted && c.withCheckedSelected ? "CheckedSelected" : "Hoover");
    EXPECT_EQ(shown(toggle), pressed);
  }
}

TEST_F(ButtonComponentTest, ToggleClickedWhileHighlighted) {
  auto* toggle = SpriteFrameToggleComponent::createFromSpriteFrameName(button, 0, "Normal", "Hoover", "CheckedSelected",
                                                                       "Selected");
  button->addButtonComponent(toggle);
  stage->step();
  // The mouse stays over the button through the click, so the toggle ends up both checked and
  // highlighted.
  stage->mouseMove(button, centre);
  EXPECT_EQ(shown(toggle), "Selected");
  stage->touchBegan(button, centre);
  stage->touchEnded(button, centre);
  EXPECT_TRUE(toggle->getIsChecked());
  EXPECT_EQ(shown(toggle), "CheckedSelected");
  toggle->setIsChecked(false);
  EXPECT_EQ(shown(toggle), "Normal") << "setIsChecked ignores the highlight";
  // The highlight outlasted setIsChecked; losing the focus is what ends it.
  toggle->onFocusLost(true);
  EXPECT_FALSE(toggle->getIsHighlighted());
  EXPECT_EQ(shown(toggle), "Normal");
}

TEST_F(ButtonComponentTest, ScaleGrowsByAFifthWhilePressed) {
  button->addButtonComponent(new ScaleComponent(button, 0));
  stage->step();
  // The resting scale is taken at the press, so growth is relative to 0.5: 0.5 times 1.2 gives
  // 0.6.
  button->setScale(0.5f);
  stage->touchBegan(button, centre);
  ASSERT_NE(button->getActionByTag(ScaleComponent::ACTION_TAG), nullptr);
  seconds(0.2f);
  EXPECT_FLOAT_EQ(button->getScaleX(), 0.6f);
  stage->touchEnded(button, outside);
  // Two frames are too few for the shrinking to finish, so the next press finds a scale between
  // 0.5 and 0.6.
  stage->step(2);
  // Pressed again while it still shrinks: towards the first resting scale, not the current one.
  stage->touchBegan(button, centre);
  seconds(0.2f);
  EXPECT_FLOAT_EQ(button->getScaleX(), 0.6f);
  stage->touchEnded(button, centre);
  seconds(0.2f);
  EXPECT_FLOAT_EQ(button->getScaleY(), 0.5f);

  // Before any press the resting scale is 1.
  MenuButton* fresh = uitest::bareButton();
  stage->scene()->addChild(fresh);
  fresh->addButtonComponent(new ScaleComponent(fresh, 0));
  // This scale is not picked up as the resting one, because only a highlight follows and no press;
  // ending the highlight therefore leads to 1.0 and not back to 0.7.
  fresh->setScale(0.7f);
  fresh->highlightStart();
  fresh->highlightEnd();
  seconds(0.2f);
  EXPECT_FLOAT_EQ(fresh->getScaleX(), 1.0f);
}

// A release while the button is blocked clicks nothing, but it ends the press: a button left
// grown would take 1.2 as its resting scale and grow to 1.44 at the next press.
TEST_F(ButtonComponentTest, ABlockedReleaseLeavesTheButtonAtRest) {
  auto* frames = SpriteFrameComponent::createFromSpriteFrameName(button, 0, "Normal", "Hoover", "Selected");
  button->addButtonComponent(frames);
  button->addButtonComponent(new ScaleComponent(button, 0));
  BlockGameButtonComponent* block = BlockGameButtonComponent::create(button, false, nullptr);
  button->addBlockComponent(block);
  stage->step();
  stage->touchBegan(button, centre);
  seconds(0.2f);
  ASSERT_FLOAT_EQ(button->getScaleX(), ScaleComponent::FACTOR);
  // Blocked in the middle of the press, after the button has fully grown, so the release is the
  // first event that meets the block.
  block->setBlocked(true);
  stage->touchEnded(button, centre);
  seconds(0.2f);
  EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
  EXPECT_EQ(shown(frames), "Normal");

  // The second press shows whether the resting scale survived: it must reach 1.2 again and return
  // to 1.0.
  block->setBlocked(false);
  stage->touchBegan(button, centre);
  seconds(0.2f);
  EXPECT_FLOAT_EQ(button->getScaleX(), ScaleComponent::FACTOR) << "grown from its resting scale";
  stage->touchEnded(button, centre);
  seconds(0.4f);
  EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
}

// Runs the sound system on a scripted backend whose journal lists what was played.
class ButtonSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = std::make_unique<dftest::UiStage>();
    // Gives the sound framework its update with the director's frames.
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    dftest::ScriptedSoundBackend::install();
    dftest::ScriptedSoundBackend::journal().clear();
    velmora::SoundSystem::sharedInstance()->allocateGlobalSounds();
  }
  void TearDown() override {
    // The sound system goes before its backend. The two frames after that still run with the hook
    // set, so the framework gets its updates before hook and stage are taken away.
    velmora::SoundSystem::purgeInstance();
    dftest::ScriptedSoundBackend::uninstall();
    stage->step(2);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    stage.reset();
  }
  std::unique_ptr<dftest::UiStage> stage;
};

// The callback copies the journal at the moment it runs, so a sound found in the copy was started
// before the callback.
TEST_F(ButtonSoundTest, ClickSoundPlaysBeforeTheCallback) {
  struct Case {
    std::function<void(MenuButton*)> setUp;
    std::string sound;
  };
  // The first row leaves the button as constructed and so expects its default click sound. The
  // others swap in a sound of their own, named either by a prefix with a number or by its full
  // name with 0.
  const Case cases[] = {
      {[](MenuButton*) {}, "sfx_button_small_2"},
      {[](MenuButton* b) {
         b->removeSoundButtonComponents();
         b->addButtonComponent(new SoundComponent(0, "sfx_button_small_", 1));
       },
       "sfx_button_small_1"},
      {[](MenuButton* b) {
         b->removeSoundButtonComponents();
         b->addButtonComponent(new SoundComponent(0, "sfx_button_small_1", 0));
       },
       "sfx_button_small_1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    // The button pool plays one sound at a time: each case starts with a fresh one.
    velmora::SoundSystem::purgeInstance();
    velmora::SoundSystem::sharedInstance()->allocateGlobalSounds();
    // Not a bareButton, since that one has its sound components removed and the default sound
    // could not be tested.
    auto* button = new MenuButton();
    button->autorelease();
    button->setContentSize(cocos2d::Size(100, 40));
    c.setUp(button);
    stage->scene()->addChild(button);
    std::vector<std::string> atClick;
    button->setOnClickedCallback([&atClick](MenuButton*) { atClick = dftest::ScriptedSoundBackend::journal(); });
    stage->step();
    // Drops what setting up has logged, so the copy holds only the entries of the tap.
    dftest::ScriptedSoundBackend::journal().clear();
    stage->tap(button, {50, 20});
    EXPECT_EQ(atClick, (std::vector<std::string>{"play " + c.sound}));
    button->removeFromParent();
  }
  // A positive number is appended to the name, here giving "sfx_button_small_3"; -1 leaves the
  // name as it is.
  EXPECT_EQ((new SoundComponent(0, "sfx_button_small_", 3))->getSoundName(), "sfx_button_small_3");
  EXPECT_EQ((new SoundComponent(1, "sfx_kaching", -1))->getSoundName(), "sfx_kaching");
  auto* silent = new MenuButton();
  silent->autorelease();
  silent->removeSoundButtonComponents();
  dftest::ScriptedSoundBackend::journal().clear();
  // Called directly, without a stage or a touch: with its sound components removed, a click leaves
  // the journal empty.
  silent->onClicked();
  EXPECT_TRUE(dftest::ScriptedSoundBackend::journal().empty());
}

}  // namespace
