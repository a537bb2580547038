/*
 * Drives a level selection page on a staged scene: the row of level buttons, the popup a button
 * opens and the question asked before a savegame is overwritten. Taps go to the real buttons, and
 * time is advanced by hand so that fades and animations can finish. The scene records the levels
 * it is asked to continue or start and gives the answer a test has set, so success and failure can
 * both be played. The recurring rule is that the row and the popup take turns: the row hides while
 * a popup is open and returns when it closes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "2d/Label.h"
#include "2d/LabelAtlas.h"
#include "2d/SpriteFrameCache.h"
#include "CampaignStage.h"
#include "cocos2dextensions/AutoScrollNode.h"
#include "gamedata/CampaignData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/menulevelselection/levelselection/CampaignBox.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelButton.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/popups/Popup.h"

namespace {

using campaignstage::CAMPAIGN_FIVE;
using campaignstage::CAMPAIGN_LOCKED;
using campaignstage::CAMPAIGN_SEVEN;
using campaignstage::CAMPAIGN_VERSUS;
using campaignstage::CampaignStage;
using campaignstage::level;
using dunefront::GAME_MODE_ONLINE_TURN_BASED;
using dunefront::GAME_MODE_PASS_AND_PLAY;
using dunefront::GAME_MODE_SINGLE_PLAYER;

dunefront::PlayerProfile* profile() { return dunefront::PlayerProfile::sharedInstance(); }

// Gives the whole row in one list, so a test can compare every button at once and a failure prints
// the full pattern.
std::vector<bool> lockedStates(const CampaignBox* box) {
  std::vector<bool> states;
  for (const LevelButton* button : box->getLevelButtons()) states.push_back(button->isLocked());
  return states;
}

// The stage is built in the constructor and not in SetUp, so a derived fixture can write its own
// SetUp and still find the stage ready.
class CampaignBoxTest : public ::testing::TestWithParam<dftest::FrameSize> {
 protected:
  CampaignBoxTest() : stage(GetParam().width, GetParam().height) {}

  // Opens the popup of the box's k-th level with a real tap and lets it fade in.
  LevelPopup* open(CampaignBox* box, size_t k = 0) {
    stage.tap(box->getLevelButtons().at(k));
    stage.seconds(0.3f);
    return box->getLevelPopup();
  }
  // Keeps a popup readable after it has taken itself off.
  LevelPopup* held(LevelPopup* popup) {
    if (popup == nullptr) return nullptr;
    popup->retain();
    kept.emplace_back(popup, [](LevelPopup* p) { p->release(); });
    return popup;
  }
  // Says nothing about enabled buttons, because locked ones stay disabled even when the row is
  // shown.
  static bool buttonsShown(const CampaignBox* box) {
    for (const LevelButton* button : box->getLevelButtons()) {
      if (!button->isVisible() || button->getOpacity() != 255) return false;
    }
    return true;
  }
  // Hidden means invisible and disabled together, so that a covered button cannot react to a tap.
  static bool buttonsHidden(const CampaignBox* box) {
    for (const LevelButton* button : box->getLevelButtons()) {
      if (button->isVisible() || button->getIsEnabled()) return false;
    }
    return true;
  }

  CampaignStage stage;
  // Declared after the stage and so destroyed before it: the popups are released while the stage
  // still stands.
  std::vector<std::unique_ptr<LevelPopup, void (*)(LevelPopup*)>> kept;
};

TEST_P(CampaignBoxTest, AtMostFiveButtonsStandInOneEvenlySpacedRowWhoseHeightFollowsTheCampaignLength) {
  struct Case {
    int campaign;
    size_t buttons;
    float y;
  };
  // The first two cases both show five buttons but at different heights, so the height cannot come
  // from the number of buttons shown.
  const Case cases[] = {{CAMPAIGN_SEVEN, 5, 25.0f}, {CAMPAIGN_FIVE, 5, 48.0f}, {CAMPAIGN_LOCKED, 3, 48.0f}};
  int counted = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.campaign);
    CampaignBox* box = stage.box(c.campaign);
    ASSERT_NE(box, nullptr);
    const std::vector<LevelButton*>& buttons = box->getLevelButtons();
    ASSERT_EQ(buttons.size(), c.buttons);
    const float w = buttons.front()->getContentSize().width;
    const float span = box->getHeadline()->getContentSize().width + 9.0f;
    const float left = (box->getContentSize().width - span) / 2.0f;
    // The span holds n buttons and n + 1 equal gaps, counting one at each end. For a span of 300
    // and five buttons 40 wide, the gap would be (300 - 200) / 6, about 16.7.
    const float gap = (span - static_cast<float>(c.buttons) * w) / static_cast<float>(c.buttons + 1);
    ASSERT_GT(gap, 0.0f);
    for (size_t k = 0; k < buttons.size(); ++k) {
      EXPECT_FLOAT_EQ(buttons[k]->getPositionY(), c.y) << k;
      EXPECT_EQ(buttons[k]->getNumber()->getString(), std::to_string(k + 1));
      EXPECT_EQ(buttons[k]->getLevelId(), level(c.campaign, static_cast<int>(k)));
      if (k > 0) {
        // Neighbouring centres are one button width and one gap apart.
        EXPECT_NEAR(buttons[k]->getPositionX() - buttons[k - 1]->getPositionX(), w + gap, 1e-3);
      }
    }
    // The row is centred on the headline's span: equal gaps at both ends.
    EXPECT_NEAR(buttons.front()->getPositionX() - w / 2.0f - left, gap, 1e-3);
    EXPECT_NEAR(left + span - (buttons.back()->getPositionX() + w / 2.0f), gap, 1e-3);
    // The boxes of all three cases count in the same scene, so the total runs 5, 10, 13.
    counted += static_cast<int>(c.buttons);
    EXPECT_EQ(stage.scene()->getLevelButtonCount(), counted) << "the scene numbers every button it shows";
  }
}

TEST_P(CampaignBoxTest, ALockedCampaignLocksEveryLevelWhateverTheProfileSaysOfSingleLevels) {
  // These unlocks are already in the profile while the campaign is locked, yet all three levels
  // show as locked. Once the campaign opens, the same two entries take effect and the third level
  // stays shut.
  for (int k = 0; k < 2; ++k) profile()->addUnlockedLevel(level(CAMPAIGN_LOCKED, k));
  CampaignBox* box = stage.box(CAMPAIGN_LOCKED);
  ASSERT_NE(box, nullptr);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(lockedStates(box), (std::vector<bool>{true, true, true}));

  profile()->addUnlockedCampaign(CAMPAIGN_LOCKED);
  box = stage.box(CAMPAIGN_LOCKED);
  EXPECT_EQ(lockedStates(box), (std::vector<bool>{false, false, true}));

  // Open campaigns open their first level by default; the rest wait for the profile.
  box = stage.box(CAMPAIGN_FIVE);
  EXPECT_EQ(lockedStates(box), (std::vector<bool>{false, true, true, true, true}));
  // Opens the fourth level alone; levels two and three stay locked, so an unlock does not depend
  // on the levels before it.
  profile()->addUnlockedLevel(level(CAMPAIGN_FIVE, 3));
  box = stage.box(CAMPAIGN_FIVE);
  EXPECT_EQ(lockedStates(box), (std::vector<bool>{false, true, true, false, true}));
  // Multiplayer maps are all open.
  box = stage.box(CAMPAIGN_VERSUS);
  EXPECT_EQ(lockedStates(box), (std::vector<bool>{false, false}));
}

TEST_P(CampaignBoxTest, TheUnlockedLevelWaitsLockedForTheFocusedFullyShownPageThenAnimatesOnce) {
  const int unlocked = level(CAMPAIGN_FIVE, 1);
  profile()->addUnlockedLevel(unlocked);
  // The second argument names the level whose unlocking is still to be shown. The button poses as
  // locked until its animation has run, although the profile already has the level open.
  CampaignBox* box = stage.box(CAMPAIGN_FIVE, unlocked);
  ASSERT_NE(box, nullptr);
  LevelButton* button = box->getLevelButtons().at(1);
  EXPECT_TRUE(button->isLocked()) << "shown locked although the profile opened it";
  EXPECT_TRUE(button->getLock()->isVisible());

  struct Step {
    const char* what;
    bool focused;
    GLubyte opacity;
    bool unlocking;
  };
  // Each row changes one condition. Full opacity without focus and focus at half opacity both
  // leave the button waiting; only the two together start the animation.
  const Step steps[] = {{"not focused", false, 255, false},
                        {"focused, half faded in", true, 128, false},
                        {"focused and fully shown", true, 255, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.focused) {
      box->onFocusGained();
    } else {
      box->onFocusLost();
    }
    box->setOpacity(s.opacity);
    stage.seconds(0.5f);
    EXPECT_EQ(button->isUnlocking(), s.unlocking);
  }
  // Long enough for the animation to end; only then does the button count as unlocked.
  stage.seconds(3.0f);
  EXPECT_FALSE(button->isLocked());
  EXPECT_FALSE(button->isUnlocking());
  box->onFocusLost();
  box->onFocusGained();
  stage.seconds(0.5f);
  EXPECT_FALSE(button->isUnlocking()) << "the animation plays once";
  // An index of -1 means that nothing is left to reveal, which is why regaining the focus does not
  // play it again.
  EXPECT_EQ(box->getUnlockIndex(), -1);
}

TEST_P(CampaignBoxTest, WithTutorialHintsOnlyTheScenesFirstButtonPulsesAndOnlyOnATutorialLevel) {
  ASSERT_TRUE(profile()->showTutorialHint());
  // Both campaigns open with a tutorial level; only the scene's button 0 points at it.
  CampaignBox* first = stage.box(CAMPAIGN_FIVE);
  CampaignBox* second = stage.box(CAMPAIGN_SEVEN);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(first->getLevelButtons().at(0)->isWobbling());
  for (size_t k = 1; k < first->getLevelButtons().size(); ++k) EXPECT_FALSE(first->getLevelButtons()[k]->isWobbling());
  for (const LevelButton* button : second->getLevelButtons()) EXPECT_FALSE(button->isWobbling());

  // A scene whose button 0 is no tutorial has no hint to give.
  stage.restart(GAME_MODE_PASS_AND_PLAY);
  CampaignBox* versus = stage.box(CAMPAIGN_VERSUS);
  for (const LevelButton* button : versus->getLevelButtons()) EXPECT_FALSE(button->isWobbling());
}

TEST_P(CampaignBoxTest, WithoutHintsEveryOpenUnfinishedLevelPulsesExceptTheOneStillToBeRevealed) {
  profile()->disableTutorialHint();
  const int finished = level(CAMPAIGN_FIVE, 0);
  profile()->addFinishedLevel(finished, false);
  for (int k = 1; k <= 3; ++k) profile()->addUnlockedLevel(level(CAMPAIGN_FIVE, k));
  // The fourth level is open in the profile but named as the one to reveal. It poses as locked, so
  // it must not pulse yet.
  CampaignBox* box = stage.box(CAMPAIGN_FIVE, level(CAMPAIGN_FIVE, 3));
  ASSERT_NE(box, nullptr);
  std::vector<bool> pulsing;
  for (const LevelButton* button : box->getLevelButtons()) pulsing.push_back(button->isWobbling());
  // Finished, open, open, still to be revealed, locked.
  EXPECT_EQ(pulsing, (std::vector<bool>{false, true, true, false, false}));

  // Multiplayer maps never pulse.
  stage.restart(GAME_MODE_PASS_AND_PLAY);
  CampaignBox* versus = stage.box(CAMPAIGN_VERSUS);
  for (const LevelButton* button : versus->getLevelButtons()) EXPECT_FALSE(button->isWobbling());
}

TEST_P(CampaignBoxTest, FocusEnablesOnlyUnlockedButtonsAndItsLossDisablesAll) {
  CampaignBox* box = stage.box(CAMPAIGN_FIVE);
  ASSERT_NE(box, nullptr);
  box->onFocusLost();
  for (const LevelButton* button : box->getLevelButtons()) EXPECT_FALSE(button->getIsEnabled());
  // The first level is unlocked, so only the missing focus can be what stops this tap.
  stage.tap(box->getLevelButtons().front());
  EXPECT_EQ(box->getLevelPopup(), nullptr) << "a page out of focus opens nothing";
  box->onFocusGained();
  std::vector<bool> enabled;
  for (const LevelButton* button : box->getLevelButtons()) enabled.push_back(button->getIsEnabled());
  EXPECT_EQ(enabled, (std::vector<bool>{true, false, false, false, false}));
}

TEST_P(CampaignBoxTest, ATapOpensTheLevelsPopupAndHidesTheRowASecondTapDoesNothing) {
  profile()->addUnlockedLevel(level(CAMPAIGN_FIVE, 1));
  CampaignBox* box = stage.box(CAMPAIGN_FIVE);
  ASSERT_NE(box, nullptr);
  box->onFocusGained();
  // Opens the second level on purpose. The later attempts aim at the first one, so a popup that
  // was wrongly replaced would show a different level id.
  LevelPopup* popup = open(box, 1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getLevelId(), level(CAMPAIGN_FIVE, 1));
  EXPECT_EQ(popup->getParent(), box);
  EXPECT_FLOAT_EQ(popup->getPositionX(), box->getContentSize().width / 2.0f);
  EXPECT_FLOAT_EQ(popup->getPositionY(), 10.0f);
  EXPECT_TRUE(box->isPopupOpen());
  EXPECT_TRUE(buttonsHidden(box));

  // The popup covers the row, so a second click reaches the page only from code or a controller.
  box->onLevelButtonClicked(box->getLevelButtons().at(0));
  // Also goes past the touch handling and must respect the popup that is already open.
  box->openFirstPopup();
  stage.seconds(0.3f);
  EXPECT_EQ(box->getLevelPopup(), popup);
  EXPECT_EQ(popup->getLevelId(), level(CAMPAIGN_FIVE, 1));
  EXPECT_TRUE(stage.scene()->started.empty());
  // Gaining focus normally enables the unlocked buttons; with a popup open it has to leave the row
  // alone.
  box->onFocusGained();
  EXPECT_TRUE(buttonsHidden(box)) << "focus does not bring buttons back behind the popup";
}

// The tap must be refused before anything is changed. Hiding the row first and then finding no
// popup to show would leave the page empty.
TEST_P(CampaignBoxTest, AMapWithoutASideToChooseOpensNothingOnlineAndLeavesTheRowAsItWas) {
  stage.restart(GAME_MODE_ONLINE_TURN_BASED);
  CampaignBox* box = stage.box(CAMPAIGN_VERSUS);
  ASSERT_NE(box, nullptr);
  stage.tap(box->getLevelButtons().at(1));
  stage.seconds(0.3f);
  EXPECT_EQ(box->getLevelPopup(), nullptr);
  EXPECT_TRUE(buttonsShown(box));
  for (const LevelButton* button : box->getLevelButtons()) EXPECT_TRUE(button->getIsEnabled());
  // The other map still opens.
  EXPECT_NE(open(box, 0), nullptr);
}

TEST_P(CampaignBoxTest, BackBringsTheRowBackWithinAFifthOfASecondAndLockedButtonsStayOff) {
  CampaignBox* box = stage.box(CAMPAIGN_FIVE);
  ASSERT_NE(box, nullptr);
  // Held because the popup's parent is checked after it has taken itself off the page.
  LevelPopup* popup = held(open(box));
  ASSERT_NE(popup, nullptr);
  stage.tap(popup->getBackButton());
  // The box lets go of the popup at the tap, while the popup itself is still fading. That is why
  // the row can return before the popup has left its parent.
  EXPECT_EQ(box->getLevelPopup(), nullptr);
  stage.seconds(0.2f);
  EXPECT_TRUE(buttonsShown(box));
  std::vector<bool> enabled;
  for (const LevelButton* button : box->getLevelButtons()) enabled.push_back(button->getIsEnabled());
  EXPECT_EQ(enabled, (std::vector<bool>{true, false, false, false, false}));
  stage.seconds(0.3f);
  EXPECT_EQ(popup->getParent(), nullptr) << "the popup took itself off after its fade";
  EXPECT_TRUE(stage.scene()->started.empty());
  EXPECT_TRUE(stage.scene()->continued.empty());
  // And the page opens again.
  EXPECT_NE(open(box), nullptr);
}

// Continuing is tried first in every case, so the level is in the continued list each time. A
// start follows only when continuing was refused, and the outcome of that start does not matter
// for the row.
TEST_P(CampaignBoxTest, PlayContinuesElseStartsAndEvenAFailedStartBringsTheRowBack) {
  struct Case {
    const char* what;
    bool continues;
    bool starts;
    std::vector<int> started;
  };
  const int id = level(CAMPAIGN_FIVE, 0);
  const Case cases[] = {
      {"continued", true, true, {}},
      {"started anew", false, true, {id}},
      // The popup has closed itself; without its row the page would be a dead end.
      {"neither", false, false, {id}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A restart for each case gives a scene with empty records, so the lists compared below hold
    // only this case's calls.
    stage.restart(GAME_MODE_SINGLE_PLAYER);
    stage.scene()->continueAnswer = c.continues;
    stage.scene()->startAnswer = c.starts;
    CampaignBox* box = stage.box(CAMPAIGN_FIVE);
    LevelPopup* popup = held(open(box));
    ASSERT_NE(popup, nullptr);
    stage.tap(popup->getPlayButton());
    stage.seconds(0.3f);
    EXPECT_EQ(stage.scene()->continued, std::vector<int>{id});
    EXPECT_EQ(stage.scene()->started, c.started);
    EXPECT_EQ(box->getLevelPopup(), nullptr);
    EXPECT_EQ(popup->getParent(), nullptr) << "Play closes the popup";
    EXPECT_TRUE(buttonsShown(box));
    EXPECT_TRUE(box->getLevelButtons().front()->getIsEnabled());
    EXPECT_NE(open(box), nullptr) << "the page opens again";
  }
}

TEST_P(CampaignBoxTest, StartingAnewAsksFirstOverASavegameExceptOnline) {
  struct Case {
    const char* what;
    dunefront::GameMode mode;
    int campaign;
    bool savegame;
    bool asks;
  };
  // The question depends on two things, a savegame and a mode that is not online. The last row has
  // the savegame and still starts at once.
  const Case cases[] = {
      {"single player, saved", GAME_MODE_SINGLE_PLAYER, CAMPAIGN_FIVE, true, true},
      {"single player", GAME_MODE_SINGLE_PLAYER, CAMPAIGN_FIVE, false, false},
      {"pass and play, saved", GAME_MODE_PASS_AND_PLAY, CAMPAIGN_VERSUS, true, true},
      {"online, saved", GAME_MODE_ONLINE_TURN_BASED, CAMPAIGN_VERSUS, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stage.restart(c.mode);
    const int id = level(c.campaign, 0);
    // Written before the box is made and the popup opened, so both find it there.
    if (c.savegame) stage.level().writeSavegame(id);
    CampaignBox* box = stage.box(c.campaign);
    ASSERT_NE(open(box), nullptr);
    // Hands the result over directly rather than through a button, so that cases with and without
    // a savegame take the same path.
    box->onPopupResult(LEVEL_POPUP_RESULT_RESTART);
    stage.seconds(0.3f);
    EXPECT_EQ(box->getConfirmPopup() != nullptr, c.asks);
    EXPECT_EQ(stage.scene()->started, c.asks ? std::vector<int>{} : std::vector<int>{id});
    // While the question is open the level popup stays beneath it and nothing has started. Without
    // a question the level starts at once and the popup is gone.
    EXPECT_EQ(box->getLevelPopup() != nullptr, c.asks);
    if (c.asks) {
      EXPECT_EQ(NotificationManager::sharedInstance()->getTopPopup(), box->getConfirmPopup());
      // The notification manager is shared by all cases, so the question is closed before the next
      // one begins.
      box->getConfirmPopup()->onCancelClicked(nullptr);
    }
    stage.seconds(0.6f);
    // The file would outlast the case: the second row uses the same level as the first and would
    // be asked about a savegame it is meant not to have.
    dunefront::Utility::removeSavegame(id, 0);
  }
}

// Unlike Play, this result does not close the popup by itself. When the start fails the popup
// stays and the row remains hidden, so Back has to work as the way out.
TEST_P(CampaignBoxTest, AFailedStartAfterRestartKeepsThePopupOpenForItsBack) {
  stage.scene()->startAnswer = false;
  CampaignBox* box = stage.box(CAMPAIGN_FIVE);
  LevelPopup* popup = open(box);
  ASSERT_NE(popup, nullptr);
  box->onPopupResult(LEVEL_POPUP_RESULT_RESTART);
  stage.seconds(0.3f);
  EXPECT_EQ(stage.scene()->started, std::vector<int>{level(CAMPAIGN_FIVE, 0)});
  EXPECT_EQ(box->getLevelPopup(), popup);
  EXPECT_TRUE(buttonsHidden(box));
  stage.tap(popup->getBackButton());
  stage.seconds(0.3f);
  EXPECT_TRUE(buttonsShown(box));
}

// The confirmation over the level popup of a saved single-player level.
class RestartConfirmationTest : public CampaignBoxTest {
 protected:
  void SetUp() override {
    stage.level().writeSavegame(id);
    box = stage.box(CAMPAIGN_FIVE);
    ASSERT_NE(box, nullptr);
    popup = open(box);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getRestartButton(), nullptr);
    stage.tap(popup->getRestartButton());
    stage.seconds(0.6f);
    confirm = box->getConfirmPopup();
    ASSERT_NE(confirm, nullptr);
  }
  // Looks at Back and Shop, the scene's own buttons outside the page, which the question has to
  // switch off and on again.
  bool sceneButtonsEnabled() const {
    return stage.scene()->backButton()->getIsEnabled() && stage.scene()->shopButton()->getIsEnabled();
  }

  const int id = level(CAMPAIGN_FIVE, 0);
  CampaignBox* box = nullptr;
  LevelPopup* popup = nullptr;
  Popup* confirm = nullptr;
};

TEST_P(RestartConfirmationTest, WhileAskingThePopupAndTheScenesButtonsAreOff) {
  EXPECT_NE(confirm->getGreyLayer(), nullptr) << "the scene behind is greyed out";
  // One button on each side: the tests below use the left one to confirm and the right one to
  // cancel.
  EXPECT_EQ(confirm->getLeftButtons().size(), 1u);
  EXPECT_EQ(confirm->getRightButtons().size(), 1u);
  EXPECT_FALSE(popup->getPlayButton()->getIsEnabled());
  EXPECT_FALSE(popup->getBackButton()->getIsEnabled());
  EXPECT_FALSE(popup->getRestartButton()->getIsEnabled());
  EXPECT_FALSE(sceneButtonsEnabled());
  // Asking alone deletes nothing; the savegame is still there until the player agrees.
  EXPECT_TRUE(stage.level().savegameExists(id));
  EXPECT_TRUE(stage.scene()->started.empty());
}

TEST_P(RestartConfirmationTest, CancelAndTheBackKeyGiveThePopupAndTheSceneBack) {
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "cancel");
    // The second round first opens the question again, which also proves that Restart works after
    // a cancel. The pointer has to be fetched anew, because the box dropped the first question
    // when it closed.
    if (backKey) {
      stage.tap(popup->getRestartButton());
      stage.seconds(0.6f);
      confirm = box->getConfirmPopup();
      ASSERT_NE(confirm, nullptr);
      EXPECT_TRUE(NotificationManager::sharedInstance()->handleBackKey());
    } else {
      stage.tap(confirm->getRightButtons().front());
    }
    stage.seconds(0.6f);
    EXPECT_EQ(box->getConfirmPopup(), nullptr);
    EXPECT_EQ(NotificationManager::sharedInstance()->getTopPopup(), nullptr);
    EXPECT_TRUE(popup->getPlayButton()->getIsEnabled());
    EXPECT_TRUE(popup->getRestartButton()->getIsEnabled());
    EXPECT_TRUE(sceneButtonsEnabled());
    EXPECT_EQ(box->getLevelPopup(), popup);
    EXPECT_TRUE(stage.level().savegameExists(id));
    EXPECT_TRUE(stage.scene()->started.empty());
  }
}

TEST_P(RestartConfirmationTest, OkStartsTheLevelAnewWithoutItsSavegame) {
  stage.scene()->passThrough = true;
  stage.tap(confirm->getLeftButtons().front());
  stage.seconds(0.3f);
  EXPECT_EQ(stage.scene()->started, std::vector<int>{id});
  EXPECT_EQ(stage.scene()->startSettings.front().mode, GAME_MODE_SINGLE_PLAYER);
  // The savegame goes with a start that succeeds; after a failed one, in the next test, it is
  // kept.
  EXPECT_FALSE(stage.level().savegameExists(id));
  EXPECT_EQ(box->getLevelPopup(), nullptr);
  EXPECT_EQ(box->getConfirmPopup(), nullptr);
}

// Here the level popup closes although the start fails, unlike a restart without a question, which
// keeps it open. The row and the scene's buttons must therefore both come back, or nothing could
// be pressed.
TEST_P(RestartConfirmationTest, OkWhoseStartFailsLeavesTheSceneUsable) {
  stage.scene()->startAnswer = false;
  stage.tap(confirm->getLeftButtons().front());
  stage.seconds(0.6f);
  EXPECT_EQ(stage.scene()->started, std::vector<int>{id});
  EXPECT_TRUE(sceneButtonsEnabled());
  EXPECT_EQ(box->getLevelPopup(), nullptr);
  EXPECT_TRUE(buttonsShown(box));
  EXPECT_TRUE(stage.level().savegameExists(id));
}

TEST_P(CampaignBoxTest, ClosePopupReturnsThePageAndOpenFirstPopupNeedsAButton) {
  CampaignBox* box = stage.box(CAMPAIGN_FIVE);
  ASSERT_NE(box, nullptr);
  box->openFirstPopup();
  ASSERT_NE(box->getLevelPopup(), nullptr);
  EXPECT_EQ(box->getLevelPopup()->getLevelId(), level(CAMPAIGN_FIVE, 0));
  box->closePopup();
  stage.seconds(0.3f);
  EXPECT_EQ(box->getLevelPopup(), nullptr);
  EXPECT_TRUE(buttonsShown(box));

  // A campaign without levels gives a page without buttons. Opening its first popup and closing
  // one that is not there must both do nothing.
  dunefront::CampaignData empty;
  empty.id = 4711;
  empty.unlockedByDefault = true;
  CampaignBox* bare = CampaignBox::createWithData(empty, stage.scene(), -1);
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(bare->getLevelButtons().empty());
  bare->openFirstPopup();
  bare->closePopup();
  EXPECT_EQ(bare->getLevelPopup(), nullptr);
}

TEST_P(CampaignBoxTest, TheTitleRunsWhenItIsTooWideAndAlwaysOnAMultiplayerPage) {
  struct Case {
    int campaign;
    dunefront::GameMode mode;
    bool marquee;
    const char* headline;
  };
  const Case cases[] = {{CAMPAIGN_FIVE, GAME_MODE_SINGLE_PLAYER, false, "LSCampainX"},
                        {CAMPAIGN_SEVEN, GAME_MODE_SINGLE_PLAYER, true, "LSCampainL"},
                        {CAMPAIGN_VERSUS, GAME_MODE_PASS_AND_PLAY, true, "LSCampainMultiplayer"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.campaign);
    stage.restart(c.mode);
    CampaignBox* box = stage.box(c.campaign);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getHeadline()->getSpriteFrame(),
              cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.headline));
    cocos2d::Node* title = box->getTitleNode();
    ASSERT_NE(title, nullptr);
    // The node's type shows which kind was built: an AutoScrollNode for a running title, another
    // node for one that fits.
    EXPECT_EQ(dynamic_cast<AutoScrollNode*>(title) != nullptr, c.marquee);
    EXPECT_EQ(title->getParent(), box->getHeadline());
    EXPECT_FLOAT_EQ(title->getPositionX(), 13.0f);
    EXPECT_FLOAT_EQ(title->getPositionY(), 0.55f * box->getHeadline()->getContentSize().height);
    if (c.marquee) {
      // The running title is narrower than the headline by 26, which is the 13 of its left edge
      // taken on both sides.
      EXPECT_FLOAT_EQ(title->getContentSize().width, box->getHeadline()->getContentSize().width - 26.0f);
    }
    ASSERT_NE(box->getPicture(), nullptr);
    EXPECT_EQ(box->getPicture()->getChildrenCount(), 1) << "the description stands on the picture";
  }
}

TEST_P(CampaignBoxTest, OpacityReachesEveryDescendant) {
  CampaignBox* box = stage.box(CAMPAIGN_FIVE);
  ASSERT_NE(box, nullptr);
  box->setOpacity(90);
  EXPECT_EQ(box->getOpacity(), 90);
  // Walks the whole tree with a list of nodes still to visit: each node taken out is checked and
  // its children are put in. The order does not matter, as every node must have the same opacity.
  std::vector<cocos2d::Node*> pending(box->getChildren().begin(), box->getChildren().end());
  int checked = 0;
  while (!pending.empty()) {
    cocos2d::Node* node = pending.back();
    pending.pop_back();
    EXPECT_EQ(node->getOpacity(), 90);
    ++checked;
    for (cocos2d::Node* child : node->getChildren()) pending.push_back(child);
  }
  // Guards against a tree too small to prove anything, since the loop would pass without a single
  // check on an empty page.
  EXPECT_GT(checked, 10);
  EXPECT_EQ(box->getLevelButtons().front()->getNumber()->getOpacity(), 90);
}

TEST_P(CampaignBoxTest, WithoutItsPlateThereIsNoPage) {
  cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrameByName("LSmenuPlate");
  // Clears the log so that the message found below must come from this call to createWithData.
  stage.ui().driver().clearLog();
  EXPECT_EQ(CampaignBox::createWithData(campaignstage::campaign(CAMPAIGN_FIVE), stage.scene(), -1), nullptr);
  EXPECT_TRUE(stage.ui().driver().logContains("LSmenuPlate"));
  // A page that fails to build must not use up button numbers, or the next page would no longer
  // own the scene's button 0.
  EXPECT_EQ(stage.scene()->getLevelButtonCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, CampaignBoxTest,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640}),
                         dftest::FrameSizeName());
// Deriving from CampaignBoxTest brings its helpers but not its parameters. A parameterised suite
// runs only when it is instantiated itself.
INSTANTIATE_TEST_SUITE_P(Frames, RestartConfirmationTest,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
