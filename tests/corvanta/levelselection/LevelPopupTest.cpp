/*
 * Checks the popup that stands between choosing a level and starting it: which buttons it offers,
 * which result it reports and which start settings it hands over. The fixture shows a popup on the
 * stage's scene with an owner that records the results, then taps its controls and lets stage time
 * pass for fades and page changes. Game mode and savegame decide whether Play reports at once or
 * first opens a second page with the gold slider or the faction selector. Start settings are read
 * from the popup itself, since the result carries only a number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "2d/Label.h"
#include "2d/Scene.h"
#include "LevelStage.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileEnvironment.h"
#include "gamedata/Utility.h"
#include "cocos2dextensions/AutoScrollNode.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelPopup.h"
#include "ui/NumberLabel.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/popups/nodes/FactionSelector.h"

namespace {

using dunefront::GAME_MODE_ONLINE_TURN_BASED;
using dunefront::GAME_MODE_PASS_AND_PLAY;
using dunefront::GAME_MODE_SINGLE_PLAYER;
using levelstage::LevelStage;

// The campaign page that opens the popup: writes down each result.
class Owner : public cocos2d::Ref {
 public:
  void onResult(LevelPopupResult result) { results.push_back(result); }
  // The cast turns a method of Owner into the selector type the popup accepts. It is valid because
  // Owner derives from Ref and the popup is given an Owner as the target to call it on.
  static LevelPopup::ResultSelector selector() { return static_cast<LevelPopup::ResultSelector>(&Owner::onResult); }
  std::vector<int> results;
};

class LevelPopupTest : public ::testing::TestWithParam<dftest::FrameSize> {
 protected:
  LevelPopupTest() : stage(GetParam().width, GetParam().height) {}
  // The fixture's reference is given back here, so a test that releases the popup itself must show
  // another one afterwards.
  ~LevelPopupTest() override {
    if (popup != nullptr) popup->release();
  }

  // A new popup overwrites the pointer without releasing the old one, so a test that calls this
  // twice releases the first popup in between. The extra reference keeps a popup readable after it
  // has closed and left the scene. The wait covers the fade-in.
  LevelPopup* show(int levelId, dunefront::GameMode mode) {
    popup = LevelPopup::createWithLevelId(levelId, mode, &owner, Owner::selector());
    if (popup == nullptr) return nullptr;
    popup->retain();
    popup->setAnchorPoint(cocos2d::Vec2::ZERO);
    popup->setPosition(10.0f, 10.0f);
    stage.ui().scene()->addChild(popup);
    popup->open();
    stage.seconds(0.3f);
    return popup;
  }
  bool onStage() const { return popup->getParent() != nullptr; }
  // The wait covers both things a tap can start: the page change, whose controls come on after a
  // tenth of a second, and the closing fade, after which the popup has left the scene.
  void tap(const cocos2d::Node* node) {
    stage.tapCentre(node);
    stage.seconds(0.3f);
  }

  LevelStage stage;
  Owner owner;
  LevelPopup* popup = nullptr;
};

struct ButtonCase {
  const char* name;
  int levelId;
  dunefront::GameMode mode;
  bool savegame;
  bool restartShown;
  // Each button's result on the main page, -1 for none; -2: the settings page opens.
  int back, play, restart;
  bool closesOnPlay;
};

// Both markers are negative, so they cannot be mistaken for the results 0, 1 and 2 in the table.
constexpr int kSettings = -2;
constexpr int kNone = -1;

TEST_P(LevelPopupTest, TheMainPageButtonsReportOrOpenTheSettingsByModeAndSavegame) {
  // A savegame changes what Play means in pass and play: without one it opens the settings, with
  // one it reports 1 at once and Restart opens the settings instead. Online ignores the savegame,
  // shows no Restart and goes through the settings in any case.
  const ButtonCase cases[] = {
      {"single, saved", levelstage::LEVEL_SINGLE, GAME_MODE_SINGLE_PLAYER, true, true, 0, 1, 2, true},
      {"single", levelstage::LEVEL_SINGLE, GAME_MODE_SINGLE_PLAYER, false, false, 0, 1, kNone, true},
      {"pass and play", levelstage::LEVEL_VERSUS, GAME_MODE_PASS_AND_PLAY, false, false, 0, kSettings, kNone, false},
      {"pass and play, saved", levelstage::LEVEL_VERSUS, GAME_MODE_PASS_AND_PLAY, true, true, 0, 1, kSettings, true},
      {"online, saved", levelstage::LEVEL_VERSUS, GAME_MODE_ONLINE_TURN_BASED, true, false, 0, kSettings, kNone,
       false},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.savegame) stage.writeSavegame(c.levelId);
    const std::pair<int, MenuButtonSprite* (LevelPopup::*)() const> buttons[] = {
        {c.back, &LevelPopup::getBackButton}, {c.play, &LevelPopup::getPlayButton},
        {c.restart, &LevelPopup::getRestartButton}};
    // Every button gets a fresh popup, because a tap may close the popup or change its page. The
    // getter is called on the new popup, not on the one released just before.
    for (const auto& [expected, getter] : buttons) {
      owner.results.clear();
      if (popup != nullptr) popup->release();
      ASSERT_NE(show(c.levelId, c.mode), nullptr);
      EXPECT_EQ(popup->getRestartButton() != nullptr, c.restartShown);
      MenuButtonSprite* button = (popup->*getter)();
      if (expected == kNone) {
        EXPECT_EQ(button, nullptr);
      } else {
        ASSERT_NE(button, nullptr);
        tap(button);
        if (expected == kSettings) {
          EXPECT_TRUE(owner.results.empty());
          EXPECT_TRUE(popup->isShowingMultiplayerSettings());
          EXPECT_TRUE(onStage());
        } else {
          EXPECT_EQ(owner.results, std::vector<int>{expected});
          // Restart waits for the owner's confirmation; Back and Play leave.
          EXPECT_EQ(onStage(), expected == LEVEL_POPUP_RESULT_RESTART);
        }
      }
      // A popup that closed itself has no parent any more, and then this does nothing. The
      // fixture's reference still holds it until the next pass releases it.
      popup->removeFromParent();
    }
    stage.ui().step();
    // The savegame is removed again so that the next case starts without one unless it writes its
    // own.
    dunefront::Utility::removeSavegame(c.levelId, 0);
  }
}

TEST_P(LevelPopupTest, StartSettingsFollowTheModeAndTheFirstSide) {
  struct Case {
    int levelId;
    dunefront::GameMode mode;
    int flag, faction, gold;
  };
  // The settings flag is 0 in single player and 1 in the two modes with a settings page. Single
  // player starts with no gold of its own.
  const Case cases[] = {
      {levelstage::LEVEL_PLAIN, GAME_MODE_SINGLE_PLAYER, 0, 1, 0},
      // The default 2600 sits between two steps of 500 and starts rounded.
      {levelstage::LEVEL_VERSUS, GAME_MODE_PASS_AND_PLAY, 1, 2, 2500},
      // Online money is the level's default as it stands.
      {levelstage::LEVEL_VERSUS, GAME_MODE_ONLINE_TURN_BASED, 1, 2, 2600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    if (popup != nullptr) popup->release();
    ASSERT_NE(show(c.levelId, c.mode), nullptr);
    const StartSettings settings = popup->getStartSettings();
    EXPECT_EQ(settings.mode, c.mode);
    EXPECT_EQ(settings.settingsFlag, c.flag);
    EXPECT_EQ(settings.faction, c.faction);
    EXPECT_EQ(settings.startGold, c.gold);
  }
}

TEST_P(LevelPopupTest, SliderPositionsBecomeGoldInStepsOf500WithinTheLevelsBounds) {
  ASSERT_NE(show(levelstage::LEVEL_SINGLE, GAME_MODE_PASS_AND_PLAY), nullptr);
  // The level's bounds are 1000 and 5000, so 0.55 means 3200 and rounds down to 3000, while 0.57
  // means 3280 and rounds up to 3500. Positions outside 0 to 1 end at the bounds: 1.3 would mean
  // 6200 and gives 5000.
  const std::pair<float, int> cases[] = {{0.5f, 3000}, {0.55f, 3000}, {0.57f, 3500}, {0.0f, 1000},
                                         {1.0f, 5000}, {-0.2f, 1000}, {1.3f, 5000}, {0.9999f, 5000}};
  for (const auto& [value, gold] : cases) EXPECT_EQ(popup->convertSliderToGoldValue(value), gold) << value;
}

TEST_P(LevelPopupTest, PassAndPlayStartsWithTheGoldTheSliderWasReleasedAt) {
  ASSERT_NE(show(levelstage::LEVEL_SINGLE, GAME_MODE_PASS_AND_PLAY), nullptr);
  EXPECT_FALSE(popup->getGoldSlider()->isVisible());
  // With no savegame the first tap on Play opens the settings page. It reports nothing, so the
  // single result at the end comes from the second tap on the same button.
  tap(popup->getPlayButton());
  VolumeSlider* slider = popup->getGoldSlider();
  ASSERT_TRUE(slider->isVisible());
  EXPECT_TRUE(slider->getIsEnabled());
  EXPECT_FALSE(popup->getBriefingLabel()->isVisible());
  EXPECT_EQ(popup->getGoldNumber()->getCurrentValue(), 3000);

  // The track runs between the two margins, so the drag goes from its very start to its very end,
  // which stands for the upper bound of 5000.
  const float y = slider->getContentSize().height / 2.0f;
  const float right = slider->getContentSize().width - slider->getRightMargin();
  stage.ui().touchBegan(slider, {slider->getLeftMargin(), y});
  stage.ui().touchMoved(slider, {right, y});
  // Shown at once, kept only on release.
  EXPECT_EQ(popup->getGoldNumber()->getCurrentValue(), 5000);
  EXPECT_EQ(popup->getStartSettings().startGold, 3000);
  stage.ui().touchEnded(slider, {right, y});
  EXPECT_EQ(popup->getStartSettings().startGold, 5000);

  tap(popup->getPlayButton());
  // Starting from the settings page reports a restart and not a plain play, as the match begins
  // anew with the chosen gold.
  EXPECT_EQ(owner.results, std::vector<int>{LEVEL_POPUP_RESULT_RESTART});
  EXPECT_EQ(popup->getStartSettings().startGold, 5000);
}

// "Gold to invest" and the amount, at the slider's left and its right, stay inside the popup
// whatever the slider shows, and apart from each other.
TEST_P(LevelPopupTest, TheGoldCaptionAndAmountStayInsideThePopup) {
  ASSERT_NE(show(levelstage::LEVEL_SINGLE, GAME_MODE_PASS_AND_PLAY), nullptr);
  tap(popup->getPlayButton());
  VolumeSlider* slider = popup->getGoldSlider();
  ASSERT_TRUE(slider->isVisible());
  const float y = slider->getContentSize().height / 2.0f;
  const float right = slider->getContentSize().width - slider->getRightMargin();
  stage.ui().touchBegan(slider, {slider->getLeftMargin(), y});
  stage.ui().touchMoved(slider, {right, y});
  stage.ui().touchEnded(slider, {right, y});
  stage.seconds(0.1f);
  ASSERT_EQ(popup->getGoldNumber()->getCurrentValue(), 5000);
  // A child's bounding box is given in the space of its parent, here the popup, so the area to
  // stay within starts at zero and not at the popup's position on the scene. Two opposite corners
  // are enough for an upright box.
  const cocos2d::Rect inside(cocos2d::Vec2::ZERO, popup->getContentSize());
  const cocos2d::Node* parts[] = {popup->getGoldCaption(), popup->getGoldNumber(), slider};
  for (const cocos2d::Node* part : parts) {
    ASSERT_TRUE(part->isVisible());
    const cocos2d::Rect box = part->getBoundingBox();
    EXPECT_TRUE(inside.containsPoint({box.getMinX(), box.getMinY()}) &&
                inside.containsPoint({box.getMaxX(), box.getMaxY()}))
        << "from " << box.getMinX() << "," << box.getMinY() << " to " << box.getMaxX() << "," << box.getMaxY()
        << " in a popup of " << inside.size.width << "x" << inside.size.height;
  }
  EXPECT_FALSE(popup->getGoldCaption()->getBoundingBox().intersectsRect(popup->getGoldNumber()->getBoundingBox()));
}

TEST_P(LevelPopupTest, BackOnTheSettingsPageReturnsToTheMainPageWithoutAResult) {
  ASSERT_NE(show(levelstage::LEVEL_VERSUS, GAME_MODE_ONLINE_TURN_BASED), nullptr);
  tap(popup->getPlayButton());
  ASSERT_TRUE(popup->isShowingMultiplayerSettings());
  EXPECT_FALSE(popup->getNameNode()->isVisible());
  EXPECT_TRUE(popup->getFactionSelector()->isVisible());
  // The same Back button serves both pages. On the settings page it only turns back, and the
  // selector is disabled as well as hidden, so it cannot take touches on the main page.
  tap(popup->getBackButton());
  EXPECT_TRUE(owner.results.empty());
  EXPECT_FALSE(popup->isShowingMultiplayerSettings());
  EXPECT_TRUE(popup->getNameNode()->isVisible());
  EXPECT_FALSE(popup->getFactionSelector()->isVisible());
  EXPECT_FALSE(popup->getFactionSelector()->getIsEnabled());
  EXPECT_TRUE(onStage());
}

TEST_P(LevelPopupTest, OnlinePlayOnTheFactionPageStartsWithTheChosenSideAndTheDefaultMoney) {
  ASSERT_NE(show(levelstage::LEVEL_VERSUS, GAME_MODE_ONLINE_TURN_BASED), nullptr);
  tap(popup->getPlayButton());
  FactionSelector* selector = popup->getFactionSelector();
  tap(selector->getRightFlag());
  EXPECT_EQ(selector->getSelectedFractionId(), 1);
  // The side is taken only when the match starts.
  EXPECT_EQ(popup->getStartSettings().faction, 2);
  tap(popup->getPlayButton());
  EXPECT_EQ(owner.results, std::vector<int>{LEVEL_POPUP_RESULT_RESTART});
  EXPECT_EQ(popup->getStartSettings().faction, 1);
  EXPECT_EQ(popup->getStartSettings().startGold, 2600);
}

TEST_P(LevelPopupTest, ThePageSwitchEnablesTheNewControlsOnlyAfterATenthOfASecond) {
  ASSERT_NE(show(levelstage::LEVEL_SINGLE, GAME_MODE_PASS_AND_PLAY), nullptr);
  // The page is switched directly, without the wait in tap, so the moments before the controls
  // come on can be seen: they are still off at 0.05 seconds and on at 0.15.
  popup->showMultiplayerSettings(true);
  EXPECT_FALSE(popup->getPlayButton()->getIsEnabled());
  EXPECT_FALSE(popup->getGoldSlider()->getIsEnabled());
  stage.seconds(0.05f);
  EXPECT_FALSE(popup->getPlayButton()->getIsEnabled());
  stage.seconds(0.1f);
  EXPECT_TRUE(popup->getPlayButton()->getIsEnabled());
  EXPECT_TRUE(popup->getGoldSlider()->getIsEnabled());
  // Disabling the popup reaches the slider and the buttons alike.
  popup->setEnabled(false);
  EXPECT_FALSE(popup->getGoldSlider()->getIsEnabled());
  EXPECT_FALSE(popup->getBackButton()->getIsEnabled());
}

TEST_P(LevelPopupTest, FixedMoneyLeavesTheSliderOffAtTheLeftAndStartsWithTheMinimum) {
  ASSERT_NE(show(levelstage::LEVEL_PLAIN, GAME_MODE_PASS_AND_PLAY), nullptr);
  // The level fixes the money at 2000, so the slider has nothing to choose: it rests at 0 and
  // stays off on the settings page. Enabling the whole popup must not switch it on either.
  EXPECT_EQ(popup->getStartSettings().startGold, 2000);
  EXPECT_FLOAT_EQ(popup->getGoldSlider()->getCurrentValue(), 0.0f);
  tap(popup->getPlayButton());
  ASSERT_TRUE(popup->isShowingMultiplayerSettings());
  EXPECT_FALSE(popup->getGoldSlider()->getIsEnabled());
  popup->setEnabled(true);
  EXPECT_FALSE(popup->getGoldSlider()->getIsEnabled());
}

TEST_P(LevelPopupTest, TheLayoutLeavesOutWhatTheLevelHasNot) {
  ASSERT_NE(show(levelstage::LEVEL_PLAIN, GAME_MODE_SINGLE_PLAYER), nullptr);
  EXPECT_EQ(popup->getBriefingImage(), nullptr);
  EXPECT_EQ(popup->getMedal(), nullptr);
  // Plate screws, name, briefing, Back and Play.
  EXPECT_EQ(popup->getChildrenCount(), 5u);
  // The name is far wider than the plate: it runs in a marquee.
  EXPECT_NE(dynamic_cast<AutoScrollNode*>(popup->getNameNode()), nullptr);
  // The first popup is released by hand because show is about to overwrite the pointer. The
  // destructor releases the second.
  popup->release();

  stage.setPerfect(levelstage::LEVEL_SINGLE);
  ASSERT_NE(show(levelstage::LEVEL_SINGLE, GAME_MODE_SINGLE_PLAYER), nullptr);
  EXPECT_NE(popup->getBriefingImage(), nullptr);
  EXPECT_NE(popup->getMedal(), nullptr);
  // A name that fits needs no marquee, so the node that carries the name is the label itself.
  EXPECT_EQ(popup->getNameNode(), popup->getNameLabel());
}

TEST_P(LevelPopupTest, OpeningTwiceFadesInOnceAndClosingAClosedPopupDoesNothing) {
  // The popup is built here without show, which would open it at once, because the state before
  // opening is part of the test. It starts fully transparent, and closing it then must not take it
  // off the scene.
  popup = LevelPopup::createWithLevelId(levelstage::LEVEL_SINGLE, GAME_MODE_SINGLE_PLAYER, &owner, Owner::selector());
  ASSERT_NE(popup, nullptr);
  popup->retain();
  stage.ui().scene()->addChild(popup);
  EXPECT_EQ(popup->getOpacity(), 0);
  popup->close();
  stage.seconds(0.3f);
  EXPECT_TRUE(onStage());
  popup->open();
  stage.seconds(0.1f);
  const GLubyte halfway = popup->getOpacity();
  // The second call comes in the middle of the fade and must neither start it over nor disturb it:
  // a quarter of a second after the first call the popup is fully opaque.
  popup->open();
  stage.seconds(0.15f);
  EXPECT_GT(halfway, 0);
  EXPECT_EQ(popup->getOpacity(), 255);
  EXPECT_EQ(popup->getPlayButton()->getOpacity(), 255);
  popup->close();
  // Closing takes time too. The popup still counts as open after a tenth of a second and has left
  // the scene by three tenths.
  stage.seconds(0.1f);
  EXPECT_TRUE(popup->isOpen());
  stage.seconds(0.2f);
  EXPECT_FALSE(popup->isOpen());
  EXPECT_FALSE(onStage());
}

TEST_P(LevelPopupTest, LevelsThatCannotBeShownGiveNoPopup) {
  struct Case {
    int levelId;
    dunefront::GameMode mode;
  };
  // Four reasons give null: an unknown id, a mode this popup does not serve, a number that stands
  // for no served mode, and a level with a single side where online play needs a choice between
  // two.
  const Case cases[] = {{4242, GAME_MODE_SINGLE_PLAYER},
                        {levelstage::LEVEL_SINGLE, dunefront::GAME_MODE_LOBBY_MULTIPLAYER},
                        {levelstage::LEVEL_SINGLE, static_cast<dunefront::GameMode>(1)},
                        {levelstage::LEVEL_LONE, GAME_MODE_ONLINE_TURN_BASED}};
  for (const Case& c : cases) {
    EXPECT_EQ(LevelPopup::createWithLevelId(c.levelId, c.mode, &owner, Owner::selector()), nullptr)
        << c.levelId << " in mode " << c.mode;
  }
  // One side is enough where no side is chosen.
  LevelPopup* lone = LevelPopup::createWithLevelId(levelstage::LEVEL_LONE, GAME_MODE_PASS_AND_PLAY, nullptr, nullptr);
  ASSERT_NE(lone, nullptr);
  // This popup is not the fixture's, so the test takes its own reference. Without it, leaving the
  // scene could destroy the popup before its parent is checked.
  lone->retain();
  // Without an owner the result is dropped and the popup still leaves.
  stage.ui().scene()->addChild(lone);
  lone->open();
  stage.seconds(0.3f);
  stage.tapCentre(lone->getBackButton());
  stage.seconds(0.3f);
  EXPECT_EQ(lone->getParent(), nullptr);
  lone->release();
}

// The third frame is wider in proportion, 16:9 against 3:2, so the layout checks also run on a
// different shape and not just at a different scale.
INSTANTIATE_TEST_SUITE_P(Frames, LevelPopupTest,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640},
                                           dftest::FrameSize{1280, 720}),
                         dftest::FrameSizeName());

}  // namespace
