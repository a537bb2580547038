/*
 * Drives the single player, pass and play and online level selections through taps, the back key
 * and simulated time, and checks which scene is running afterwards. The fixture builds the stage,
 * a scripted sound backend and the campaign table first; enter() then makes a scene the running
 * one and waits out its entrance. Most state checked here is global: the interface block count,
 * the player profile, the popups of the notification manager and the shared menu background. A
 * block count of zero after a move shows that each block taken during it was given back. Tests
 * that loop over cases therefore reset what the previous case changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "CarouselFixture.h"
#include "LevelStage.h"
#include "ScriptedSoundBackend.h"
#include "base/Director.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileEnvironment.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectorNode.h"
#include "platforms/mobile/menulevelselection/levelselection/CampaignBox.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelButton.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelPopup.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "platforms/mobile/menulevelselection/levelselection/FactionPage.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneLocalMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneOnlineMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "gamedata/CampaignData.h"
#include "qzutil/Framework.h"
#include "qzutil/SocialGamingManager.h"
#include "ui/PauseOverlay.h"
#include "scenes/MainMenu.h"
#include "scenes/ShopScene.h"
#include "sound/SoundSystem.h"
#include "ui/MenuBackground.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/Popup.h"

namespace {

using namespace carouselfixture;
using dunefront::Utility;
using levelstage::LevelStage;

// Simulated waits that outlast the entrance of a scene and the way out to the next one. If an
// animation gets longer than these, checks that expect nodes at rest or a new running scene start
// to fail.
constexpr float kEnterSeconds = 1.5f;
constexpr float kExitSeconds = 1.0f;

class LevelSelectionSceneTest : public ::testing::TestWithParam<dftest::FrameSize> {
 protected:
  // The scripted backend goes in before the sound system loads its global sounds, so the loading
  // already runs against it. The tutorial hint is switched off because its question would
  // otherwise come between choosing a side and the carousel.
  LevelSelectionSceneTest() : stage(GetParam().width, GetParam().height) {
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    dftest::ScriptedSoundBackend::install();
    velmora::SoundSystem::sharedInstance()->allocateGlobalSounds();
    EXPECT_TRUE(loadCampaigns());
    profile().disableTutorialHint();
  }
  // Takes things down in reverse: the scene goes first, while sounds and hook still work, then the
  // sound system, and only then the backend beneath it. The block count is cleared last, since a
  // scene leaving in the middle of an animation may still hold blocks.
  ~LevelSelectionSceneTest() override {
    cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
    stage.ui().step(3);
    NotificationManager::sharedInstance()->removeAllChildren();
    velmora::SoundSystem::purgeInstance();
    dftest::ScriptedSoundBackend::uninstall();
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    Utility::resetBlockCount();
  }

  template <class S>
  S* enter(S* scene) {
    // Null is passed through, so the caller's own assertion reports a failed create instead of a
    // crash in the Director.
    if (scene == nullptr) return nullptr;
    cocos2d::Director::getInstance()->replaceScene(scene);
    stage.seconds(kEnterSeconds);
    return scene;
  }
  // Asks the Director each time because a fade puts a transition scene in between, and that is
  // neither the old scene nor the new one.
  static cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }
  static dunefront::PlayerProfile& profile() { return *dunefront::PlayerProfile::sharedInstance(); }
  // The extra frame gives the scene a chance to act on the key before the test goes on.
  void backKey() {
    stage.ui().driver().keyPress(cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE);
    stage.ui().step();
  }

  LevelStage stage;
  GameFactions factions;
};

// Follows the arrows from the first page to the last. The arrow state reads 1 while fading in, -1
// while fading out and 0 at rest; updateArrows(true) hides the arrows and updateArrows(false)
// shows those that have a page on their side.
TEST_P(LevelSelectionSceneTest, TheFrameSlidesInAndTheArrowsFollowTheCarouselsPosition) {
  auto* scene = enter(LevelSelectionSceneLocalMP::create(true));
  ASSERT_NE(scene, nullptr);
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
  // The header's position is its lower edge, so at rest it sits exactly its own height below the
  // top of the window.
  EXPECT_FLOAT_EQ(scene->getHeader()->getPositionY(), win.height - AbstractLevelSelectionScene::kHeaderHeight);
  EXPECT_FLOAT_EQ(scene->getBackButton()->getPositionX(), 0.0f);
  EXPECT_FLOAT_EQ(scene->getShopButton()->getPositionX(), win.width);
  AbstractLevelSelectorNode* carousel = scene->getLevelSelectorNode();
  ASSERT_NE(carousel, nullptr);
  EXPECT_TRUE(carousel->isTouchAllowed());
  ASSERT_NE(scene->getLeftArrow(), nullptr);
  ASSERT_NE(scene->getRightArrow(), nullptr);
  // On the first page there is nothing to the left, so that arrow exists but is fully transparent.
  EXPECT_EQ(scene->getLeftArrow()->getOpacity(), 0);
  EXPECT_EQ(scene->getRightArrow()->getOpacity(), 255);

  // A fade-in asked for again while it runs keeps its own pace.
  scene->updateArrows(true);
  stage.seconds(0.3f);
  scene->updateArrows(false);
  stage.seconds(0.1f);
  scene->updateArrows(false);
  EXPECT_EQ(scene->getRightArrowState(), 1);
  // The fade began about 0.22 seconds ago, but the second request came only 0.12 seconds ago. Full
  // opacity now proves that the second request did not start the fade afresh.
  stage.seconds(0.12f);
  EXPECT_EQ(scene->getRightArrow()->getOpacity(), 255);
  EXPECT_EQ(scene->getRightArrowState(), 0);

  // Index 2 is the last page here, so after the move the two arrows have swapped their opacities.
  carousel->moveToCampaign(2, 0.5f);
  stage.seconds(0.1f);
  EXPECT_EQ(scene->getRightArrowState(), -1) << "out while the pages move";
  stage.seconds(0.8f);
  EXPECT_EQ(scene->getLeftArrow()->getOpacity(), 255);
  EXPECT_EQ(scene->getRightArrow()->getOpacity(), 0);
}

// With a single page the arrows are never created. updateArrows must therefore cope with null
// arrows in both directions and leave no block behind.
TEST_P(LevelSelectionSceneTest, ACarouselOfOnePageHasNoArrows) {
  auto* scene = enter(LevelSelectionSceneSP::create(-1, -1, SELECTED_FACTION_SECOND, true));
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(scene->getLevelSelectorNode(), nullptr);
  EXPECT_EQ(scene->getLevelSelectorNode()->getNumberOfPages(), 1);
  EXPECT_EQ(scene->getLeftArrow(), nullptr);
  EXPECT_EQ(scene->getRightArrow(), nullptr);
  scene->updateArrows(false);
  scene->updateArrows(true);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

// ownBackground is the flag given to create, and byKey picks the back key over a tap on the
// button. Both ways out must end in the same menu.
struct LeaveCase {
  const char* what;
  bool ownBackground;
  bool onlineMode;
  bool byKey;
};

TEST_P(LevelSelectionSceneTest, BackLeavesForTheMainMenuWithTheBackgroundItHad) {
  const LeaveCase cases[] = {
      {"pass and play by the button", true, false, false},
      {"pass and play by the back key", true, false, true},
      {"no background handed over", false, false, true},
      {"online", true, true, false},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The two create calls return unrelated pointer types, so one branch is cast to the base to
    // give the conditional a common type.
    AbstractLevelSelectionScene* scene = c.onlineMode
                                             ? static_cast<AbstractLevelSelectionScene*>(
                                                   LevelSelectionSceneOnlineMP::create(c.ownBackground))
                                             : LevelSelectionSceneLocalMP::create(c.ownBackground);
    ASSERT_NE(enter(scene), nullptr);
    // Read before leaving, because the scene may be gone once the menu runs. The menu must hold
    // this very object, or null when the scene had no background.
    MenuBackground* background = scene->getSharedBackground();
    EXPECT_EQ(background != nullptr, c.ownBackground);
    if (c.byKey) {
      backKey();
    } else {
      stage.tapCentre(scene->getBackButton());
    }
    stage.seconds(kExitSeconds);
    auto* menu = dynamic_cast<MainMenu*>(running());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getBackground(), background);
  }
}

// The back key works from the inside out: the first press closes the popup and keeps the scene,
// and only the second one leaves for the menu.
TEST_P(LevelSelectionSceneTest, TheBackKeyClosesAnOpenLevelPopupFirst) {
  auto* scene = enter(LevelSelectionSceneLocalMP::create(true));
  ASSERT_NE(scene, nullptr);
  auto* page = dynamic_cast<CampaignBox*>(scene->getLevelSelectorNode()->getCurrentCampaignBox());
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(page->getLevelButtons().empty());
  stage.tapCentre(page->getLevelButtons().front());
  stage.seconds(0.8f);
  ASSERT_TRUE(page->isPopupOpen());
  backKey();
  stage.seconds(kExitSeconds);
  EXPECT_FALSE(page->isPopupOpen());
  EXPECT_EQ(running(), scene);
  backKey();
  stage.seconds(kExitSeconds);
  EXPECT_NE(dynamic_cast<MainMenu*>(running()), nullptr);
}

// The popup takes two Play taps before it tries to start. With nobody signed in, the start must
// raise the overlay's ignore flag and leave both popup and scene where they are.
TEST_P(LevelSelectionSceneTest, OnlineWithoutASignedInPlayerAPlayAsksForALoginAndStays) {
  PauseOverlay::setIgnoreFlag(false);
  auto* scene = enter(LevelSelectionSceneOnlineMP::create(true));
  ASSERT_NE(scene, nullptr);
  // The whole test rests on this: with an active player the second Play would take another path.
  ASSERT_EQ(qzutil::SocialGamingManager::sharedInstance()->getActivePlayer(""), nullptr);
  auto* page = dynamic_cast<CampaignBox*>(scene->getLevelSelectorNode()->getCurrentCampaignBox());
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(scene->continueLevel(firstLevelOf(CAMPAIGN_MP_FIRST)));
  stage.tapCentre(page->getLevelButtons().front());
  stage.seconds(0.8f);
  ASSERT_TRUE(page->isPopupOpen());
  // The side to play, then the start.
  stage.tapCentre(page->getLevelPopup()->getPlayButton());
  stage.seconds(0.8f);
  stage.tapCentre(page->getLevelPopup()->getPlayButton());
  stage.seconds(1.2f);
  EXPECT_TRUE(PauseOverlay::getIgnoreFlag());
  EXPECT_TRUE(page->isPopupOpen());
  EXPECT_EQ(running(), scene);
  PauseOverlay::setIgnoreFlag(false);
}

// Covers two separate guards: the block held during the entrance, and the disabled back button
// once everything is at rest.
TEST_P(LevelSelectionSceneTest, BackDoesNothingWhileTheBackButtonIsDisabledOrTheInterfaceIsBlocked) {
  auto* scene = LevelSelectionSceneLocalMP::create(true);
  ASSERT_NE(scene, nullptr);
  cocos2d::Director::getInstance()->replaceScene(scene);
  // Well inside the entrance, so the key arrives while the interface is still blocked. The long
  // wait that follows would reveal a press that was merely delayed.
  stage.seconds(0.2f);
  backKey();
  stage.seconds(kEnterSeconds);
  EXPECT_EQ(running(), scene) << "the enter animation blocks the back key";

  scene->setButtonsEnabled(false);
  backKey();
  stage.tapCentre(scene->getBackButton());
  stage.seconds(kExitSeconds);
  EXPECT_EQ(running(), scene);
}

// The same background travels from the selection to the shop and back, and the side chosen before
// must be open again without asking.
TEST_P(LevelSelectionSceneTest, TheShopReturnsToTheSideThatWasShown) {
  auto* scene = enter(LevelSelectionSceneSP::create(-1, -1, SELECTED_FACTION_FIRST, true));
  ASSERT_NE(scene, nullptr);
  MenuBackground* background = scene->getSharedBackground();
  // The extra reference keeps the background alive across both scene changes. Without it a freed
  // background could be replaced by a new one at the same address, and the pointer comparisons
  // would prove nothing.
  background->retain();
  stage.tapCentre(scene->getShopButton());
  stage.seconds(kExitSeconds);
  auto* shop = dynamic_cast<ShopScene*>(running());
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->getBackground(), background);
  stage.seconds(kEnterSeconds);
  stage.tapCentre(shop->getBackButton());
  stage.seconds(kExitSeconds);
  auto* back = dynamic_cast<LevelSelectionSceneSP*>(running());
  ASSERT_NE(back, nullptr);
  // A new scene (the one that left disabled its buttons), perhaps where the old one was.
  EXPECT_TRUE(back->getBackButton()->getIsEnabled());
  EXPECT_EQ(back->getSelectedFaction(), SELECTED_FACTION_FIRST);
  EXPECT_EQ(back->getSharedBackground(), background);
  // Given back only after the last comparison; from here the new scene's own reference keeps it.
  background->release();
  stage.seconds(kEnterSeconds);
  ASSERT_NE(back->getLevelSelectorNode(), nullptr);
  EXPECT_EQ(back->getLevelSelectorNode()->getNumberOfPages(), 2);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

// Both 0 and -1 as the pending campaign stay on page 0, while the second campaign of this side
// scrolls to page 1.
TEST_P(LevelSelectionSceneTest, OpenedAfterAMatchItScrollsToThePendingCampaign) {
  const std::pair<int, int> cases[] = {{0, 0}, {-1, 0}, {CAMPAIGN_L_SECOND, 1}};
  for (const auto& [pending, page] : cases) {
    SCOPED_TRACE(pending);
    // Clears the remembered campaign in each round, so that only the pending one can decide the
    // page.
    profile().setLastSingleplayerCampaignId(-1);
    auto* scene = enter(LevelSelectionSceneSP::create(pending, -1, SELECTED_FACTION_FIRST, true));
    ASSERT_NE(scene, nullptr);
    // The scroll gets time of its own on top of the entrance.
    stage.seconds(1.5f);
    EXPECT_EQ(scene->getLevelSelectorNode()->getCurrentIndex(), page);
    EXPECT_EQ(Utility::getUIBlockCount(), 0);
  }
}

// What is answered and what must follow: shown is the side selected afterwards, pages the length
// of its carousel, and popupOpen whether its first page opens a level by itself.
struct QuestionCase {
  const char* what;
  bool accept;
  bool withTutorial;
  SelectedFaction shown;
  int pages;
  bool popupOpen;
};

// Each case starts with a new profile, answers the question, returns to the choice and takes the
// other side, which must open without a question. This shows that the hint is spent by asking,
// whatever the answer was.
TEST_P(LevelSelectionSceneTest, TheFirstSideChosenAsksAboutTheTutorialOnce) {
  const QuestionCase cases[] = {
      {"ok opens the tutorial with its first level's popup", true, true, SELECTED_FACTION_TUTORIAL, 1, true},
      {"ok without a tutorial shows the empty carousel", true, false, SELECTED_FACTION_TUTORIAL, 0, false},
      {"cancel opens the side", false, true, SELECTED_FACTION_FIRST, 2, false},
  };
  for (const QuestionCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Reloaded for each case because the second one erases the tutorial campaign from the shared
    // table, and the third would otherwise run without it.
    ASSERT_TRUE(loadCampaigns());
    if (!c.withTutorial) {
      auto& table = dunefront::sCampaignData;
      table.erase(std::remove_if(table.begin(), table.end(),
                                 [](const dunefront::CampaignData& campaign) { return campaign.id == CAMPAIGN_TUTORIAL; }),
                  table.end());
    }
    *dunefront::PlayerProfile::sharedInstance() = dunefront::PlayerProfile(dunefront::ProfileEnvironment::systemDefaults());
    // The fixture switched the hint off and every earlier case used it up, so the profile has just
    // been replaced by one with defaults.
    ASSERT_TRUE(profile().showTutorialHint());
    auto* scene = enter(LevelSelectionSceneSP::create(-1, -1, SELECTED_FACTION_NONE, true));
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getFactionSelectionNode(), nullptr);
    EXPECT_EQ(Utility::getUIBlockCount(), 0);
    stage.tapCentre(factionpage::button(scene->getFactionSelectionNode(), 0));
    stage.seconds(0.6f);
    Popup* question = NotificationManager::sharedInstance()->getTopPopup();
    ASSERT_NE(question, nullptr);
    // The hint is already spent while the question is still open, before any button is pressed.
    EXPECT_FALSE(profile().showTutorialHint());
    // Accepting is the popup's left button and cancelling its right one.
    const auto& buttons = c.accept ? question->getLeftButtons() : question->getRightButtons();
    ASSERT_FALSE(buttons.empty());
    stage.tapCentre(buttons.front());
    stage.seconds(kEnterSeconds);
    EXPECT_EQ(scene->getSelectedFaction(), c.shown);
    ASSERT_NE(scene->getLevelSelectorNode(), nullptr);
    EXPECT_EQ(scene->getLevelSelectorNode()->getNumberOfPages(), c.pages);
    EXPECT_FLOAT_EQ(scene->getLevelSelectorNode()->getPositionX(), 0.0f);
    // The empty carousel has no first page, so this may be null; a cast of null stays null and
    // counts as no open popup.
    auto* first = dynamic_cast<CampaignBox*>(scene->getLevelSelectorNode()->getCampaignBoxByIndex(0));
    EXPECT_EQ(first != nullptr && first->isPopupOpen(), c.popupOpen);
    // The popup is closed so that the block count and the tap on the back button are checked on
    // the bare carousel.
    if (first != nullptr && first->isPopupOpen()) {
      first->closePopup();
      stage.seconds(0.8f);
    }
    EXPECT_EQ(Utility::getUIBlockCount(), 0);

    // Back to the choice; the next side goes straight to its carousel.
    stage.tapCentre(scene->getBackButton());
    stage.seconds(kEnterSeconds);
    ASSERT_NE(scene->getFactionSelectionNode(), nullptr);
    EXPECT_EQ(scene->getSelectedFaction(), SELECTED_FACTION_NONE);
    EXPECT_EQ(Utility::getUIBlockCount(), 0);
    stage.tapCentre(factionpage::button(scene->getFactionSelectionNode(), 1));
    stage.seconds(kEnterSeconds);
    EXPECT_EQ(NotificationManager::sharedInstance()->getTopPopup(), nullptr);
    EXPECT_EQ(scene->getSelectedFaction(), SELECTED_FACTION_SECOND);
    EXPECT_EQ(Utility::getUIBlockCount(), 0);

    // Back twice: the choice, then the main menu.
    backKey();
    stage.seconds(kEnterSeconds);
    backKey();
    stage.seconds(kExitSeconds);
    EXPECT_NE(dynamic_cast<MainMenu*>(running()), nullptr);
  }
}

// Both scenes exist at once here, and the first is torn down after the second has been built. Its
// clean-up must not drop mission frames from the shared cache that its successor still needs.
TEST_P(LevelSelectionSceneTest, LeavingForAnotherLevelSelectionKeepsTheMissionFramesThatItUses) {
  cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
  auto* first = enter(LevelSelectionSceneLocalMP::create(true));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(frames->getSpriteFrameByName("LSMissionL"), nullptr);
  auto* second = LevelSelectionSceneOnlineMP::create(false);
  ASSERT_NE(second, nullptr);
  second->addChild(cocos2d::Sprite::createWithSpriteFrameName("LSCampainL"));
  // The second scene was created without a background, so the one it has at the end can only be
  // the one handed over here.
  second->setBackground(first->getSharedBackground(), false);
  enter(second);
  EXPECT_NE(frames->getSpriteFrameByName("LSMissionL"), nullptr);
  EXPECT_NE(second->getSharedBackground(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Frames, LevelSelectionSceneTest,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
