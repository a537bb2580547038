// The shop scene: what comes in when, how it leaves and where to, the back key, the gold on
// its plate and the sound it leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "ShopStage.h"
#include "base/Director.h"
#include "base/EventKeyboard.h"
#include "gamedata/GameMode.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneLocalMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneOnlineMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "platforms/mobile/scenes/ShopSceneMobile.h"
#include "platforms/mobile/ui/shop/ShopItem.h"
#include "ui/MenuBackground.h"
#include "ui/MenuStatusBarTop.h"
#include "ui/NotificationManager.h"
#include "ui/NumberLabel.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "ui/popups/Popup.h"
#include "ui/shop/ShopScrollLayer.h"

namespace {

using dftest::FrameSize;
using shoptest::ShopStage;

cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }
cocos2d::Size window() { return cocos2d::Director::getInstance()->getWinSize(); }

// Runs every test once for each frame size listed at the end of the file, because the layout, and
// with it the need for arrows, depends on the size.
class ShopSceneTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  // The level data is shared by the whole process, so only the first test that finds none loads
  // it.
  ShopSceneTest() : stage(GetParam().width, GetParam().height) {
    if (dunefront::LevelData::getLevelCount() == 0) dunefront::LevelData::loadLevelData();
  }
  // The shop as the menus open it: the running scene replaced, the transition's end at once.
  ShopSceneMobile* open(int mode, bool fromMatch, MenuBackground* background = nullptr) {
    auto* shop = dynamic_cast<ShopSceneMobile*>(ShopScene::create(mode, fromMatch));
    if (shop == nullptr) return nullptr;
    // The background is handed over before the scene is entered, as the menus do it.
    if (background != nullptr) shop->setBackground(background);
    cocos2d::Director::getInstance()->replaceScene(shop);
    // The director swaps scenes at the next frame, not inside replaceScene, so without this step
    // the shop would not be running yet.
    stage.step();
    return shop;
  }
  void backKey() {
    stage.ui().driver().keyPress(cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE);
    stage.step();
  }
  // Accepts null and answers false, so callers can pass the result of a failed cast straight in.
  static bool frameIs(const cocos2d::Sprite* sprite, const char* frame) {
    return sprite != nullptr &&
           sprite->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
  }

  ShopStage stage;
};

TEST_P(ShopSceneTest, EverythingComesInOnItsCueAfterTheTransition) {
  ShopSceneMobile* shop = open(dunefront::GAME_MODE_PASS_AND_PLAY, false);
  ASSERT_NE(shop, nullptr);
  const cocos2d::Size win = window();
  struct Cue {
    float at;
    bool headerIn, barIn, backIn, pagerShown, touchable;
  };
  // Checked two frames before and after each cue, counted from the frame that entered.
  const Cue cues[] = {{0.37f, false, false, false, false, false}, {0.43f, true, false, false, false, false},
                      {0.57f, true, false, false, false, false}, {0.63f, true, true, false, false, false},
                      {0.73f, true, true, true, true, false},    {0.87f, true, true, true, true, false},
                      {0.93f, true, true, true, true, true}};
  int frames = 0;
  for (const Cue& cue : cues) {
    SCOPED_TRACE(cue.at);
    // Rounded, because a cue rarely falls on a whole frame: at sixty frames a second 0.37 s
    // becomes frame 22 and 0.43 s frame 26, two either side of the header's arrival at frame 24.
    // Truncating would turn 25.8 into 25.
    const int until = static_cast<int>(std::lround(cue.at / cocos2d::HeadlessDriver::DEFAULT_DT));
    // Steps only the difference to the last checkpoint, counted from the start, so rounding errors
    // do not add up over the cues.
    stage.step(until - frames);
    frames = until;
    // Each position is compared exactly with its resting place, so an element still sliding counts
    // as not in. The expectation works both ways: arriving too early fails just like arriving too
    // late.
    EXPECT_EQ(shop->getHeader()->getPositionY() == win.height - ShopScene::kHeaderHeight, cue.headerIn);
    EXPECT_EQ(shop->getStatusBar()->getPositionY() == 0.0f, cue.barIn);
    EXPECT_EQ(shop->getBackButton()->getPositionX() == 0.0f, cue.backIn);
    EXPECT_EQ(shop->getPager()->getContentNode()->getChildren().at(0)->getOpacity() == 255, cue.pagerShown);
    // Separate from the opacity above, since the strip is fully visible from 0.73 s but must still
    // refuse touches at 0.87 s.
    EXPECT_EQ(shop->getPager()->isTouchAllowed(), cue.touchable);
  }
}

TEST_P(ShopSceneTest, FromAMatchTheLoadingPictureStandsBehindAndTheBackIconShows) {
  for (bool fromMatch : {true, false}) {
    SCOPED_TRACE(fromMatch);
    // The mode stays single player in both rounds, so any difference comes from fromMatch alone.
    ShopSceneMobile* shop = open(dunefront::GAME_MODE_SINGLE_PLAYER, fromMatch);
    ASSERT_NE(shop, nullptr);
    int pictures = 0;
    for (cocos2d::Node* child : shop->getChildren()) {
      // The picture is recognised by its depth of -100 together with its frame; other children may
      // share one of the two.
      if (child->getLocalZOrder() == -100 && frameIs(dynamic_cast<cocos2d::Sprite*>(child), "LoadingScreen")) {
        ++pictures;
        // The scaled width has to cover the window, or a strip at the side would stay bare.
        EXPECT_GE(child->getContentSize().width * child->getScaleX(), window().width);
      }
    }
    EXPECT_EQ(pictures, fromMatch ? 1 : 0);
    bool backIcon = false;
    bool menuIcon = false;
    for (int i = 0; i < shop->getBackButton()->getButtonComponentCount(); ++i) {
      auto* component = dynamic_cast<SpriteFrameComponent*>(shop->getBackButton()->getButtonComponentAt(i));
      // Skips the button's own frame and components that draw no sprite frame, which leaves the
      // icons.
      if (component == nullptr || component == shop->getBackButton()->getMainFrameComponent()) continue;
      backIcon = backIcon || frameIs(component->getSprite(), "IconBack");
      menuIcon = menuIcon || frameIs(component->getSprite(), "IconMenu");
    }
    EXPECT_EQ(backIcon, fromMatch);
    EXPECT_EQ(menuIcon, !fromMatch);
  }
}

TEST_P(ShopSceneTest, TheArrowsShowOnlyWhenThereIsMoreToSeeAndHideWhileTheStripMoves) {
  ShopSceneMobile* shop = open(dunefront::GAME_MODE_PASS_AND_PLAY, false);
  ASSERT_NE(shop, nullptr);
  stage.seconds(1.2f);
  // The arrows are created only when the pager asks for them, so a null pointer stands for a strip
  // that fits the window.
  ASSERT_EQ(shop->getPager()->getShowArrows(), shop->getRightArrow() != nullptr);
  if (shop->getRightArrow() == nullptr) {
    EXPECT_EQ(shop->getLeftArrow(), nullptr);
    // Everything fits at this frame size, so there is nothing to scroll and the rest does not
    // apply.
    return;
  }
  // An arrow with nothing on its side still exists and is only faded out, which is why opacity is
  // checked and not the pointer.
  EXPECT_EQ(shop->getLeftArrow()->getOpacity(), 0) << "nothing to the left at the start";
  EXPECT_EQ(shop->getRightArrow()->getOpacity(), 255);
  ShopScrollLayer* pager = shop->getPager();
  const float y = 0.5f * pager->getContentSize().height;
  // The finger goes 60 points to the left, from 400 to 340, in two moves and stays down. This
  // pulls the strip left, so that afterwards there is something to see on the left side.
  stage.ui().touchBegan(pager, {400.0f, y});
  stage.ui().touchMoved(pager, {370.0f, y});
  stage.ui().touchMoved(pager, {340.0f, y});
  stage.seconds(0.35f);
  EXPECT_EQ(shop->getRightArrow()->getOpacity(), 0) << "hidden while the finger holds the strip";
  stage.ui().touchEnded(pager, {340.0f, y});
  // Lets the strip come to rest and the arrows fade back in after the release.
  stage.seconds(1.0f);
  EXPECT_EQ(shop->getLeftArrow()->getOpacity(), 255);
}

// Where the shop returns to depends on fromMatch first and on the mode only when it is false: the
// match and the campaign share the same mode and still end in different scenes.
struct ReturnCase {
  const char* what;
  int mode;
  bool fromMatch;
};

TEST_P(ShopSceneTest, BackLeavesOnceAfterTheExitAndReturnsWhereItCameFrom) {
  const ReturnCase cases[] = {{"a match", dunefront::GAME_MODE_SINGLE_PLAYER, true},
                              {"the campaign", dunefront::GAME_MODE_SINGLE_PLAYER, false},
                              {"pass and play", dunefront::GAME_MODE_PASS_AND_PLAY, false},
                              {"online", dunefront::GAME_MODE_ONLINE_TURN_BASED, false}};
  for (const ReturnCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Stands for the match below the shop, which leaving must uncover again. In the other cases it
    // is merely replaced.
    cocos2d::Scene* under = cocos2d::Scene::create();
    cocos2d::Director::getInstance()->replaceScene(under);
    stage.step();
    MenuBackground* background = c.fromMatch ? nullptr : MenuBackground::create(false, false);
    auto* shop = dynamic_cast<ShopSceneMobile*>(ShopScene::create(c.mode, c.fromMatch));
    ASSERT_NE(shop, nullptr);
    if (background != nullptr) shop->setBackground(background);
    // A faction set by hand, so that the check on the campaign scene proves the choice was carried
    // over.
    shop->setSelectedFaction(SELECTED_FACTION_SECOND);
    if (c.fromMatch) {
      // From a match the shop is pushed, so the scene below survives and can be returned to; from
      // the menus it replaces the running scene.
      cocos2d::Director::getInstance()->pushScene(shop);
    } else {
      cocos2d::Director::getInstance()->replaceScene(shop);
    }
    stage.seconds(1.0f);
    // Keeps the shop alive after it has left the director. The later comparisons use its address,
    // which a freed scene could pass on to the next one.
    shop->retain();
    // Two taps and the back key ask for the exit three times, but only one exit may follow.
    stage.tapCentre(shop->getBackButton());
    stage.tapCentre(shop->getBackButton());
    backKey();
    // Checked at about 0.65 s and again 0.1 s later, on either side of the 0.7 s the exit takes.
    stage.seconds(0.65f);
    EXPECT_EQ(running(), shop) << "the exit takes 0.7 s";
    stage.seconds(0.1f);
    EXPECT_NE(running(), shop);
    if (c.fromMatch) {
      EXPECT_EQ(running(), under);
    } else if (c.mode == dunefront::GAME_MODE_SINGLE_PLAYER) {
      auto* campaign = dynamic_cast<LevelSelectionSceneSP*>(running());
      ASSERT_NE(campaign, nullptr);
      EXPECT_EQ(campaign->getSelectedFaction(), SELECTED_FACTION_SECOND);
      // The very same background object moves on to the next scene; an equal but new one would
      // fail here.
      EXPECT_EQ(campaign->getSharedBackground(), background);
    } else if (c.mode == dunefront::GAME_MODE_PASS_AND_PLAY) {
      auto* local = dynamic_cast<LevelSelectionSceneLocalMP*>(running());
      ASSERT_NE(local, nullptr);
      EXPECT_EQ(local->getSharedBackground(), background);
    } else {
      EXPECT_NE(dynamic_cast<LevelSelectionSceneOnlineMP*>(running()), nullptr);
    }
    // Once only: a second exit would change the scene again.
    cocos2d::Scene* after = running();
    stage.seconds(1.0f);
    EXPECT_EQ(running(), after);
    shop->release();
    stage.seconds(1.0f);
  }
}

TEST_P(ShopSceneTest, TheBackKeyClosesAPopupFirstAndStays) {
  ShopSceneMobile* shop = open(dunefront::GAME_MODE_PASS_AND_PLAY, false);
  ASSERT_NE(shop, nullptr);
  stage.seconds(1.0f);
  Popup* popup = Popup::createWithNode(cocos2d::Node::create());
  ASSERT_NE(popup, nullptr);
  popup->addCancelButton(nullptr, nullptr);
  // Makes the back key act as the popup's cancel button, which is given no callback here.
  popup->setHandleBackKeyLikeCancel(true);
  popup->show(false);
  stage.seconds(0.5f);
  ASSERT_TRUE(NotificationManager::sharedInstance()->isActive());
  backKey();
  stage.seconds(1.0f);
  EXPECT_FALSE(NotificationManager::sharedInstance()->isActive());
  EXPECT_EQ(running(), shop);
  // The button is still enabled, so the first key press did not begin an exit that merely had not
  // finished.
  EXPECT_TRUE(shop->getBackButton()->getIsEnabled());
  backKey();
  stage.seconds(1.0f);
  EXPECT_NE(running(), shop);
}

TEST_P(ShopSceneTest, AGoldChangeShowsOnThePlateAtOnce) {
  ShopSceneMobile* shop = open(dunefront::GAME_MODE_PASS_AND_PLAY, false);
  ASSERT_NE(shop, nullptr);
  stage.seconds(1.0f);
  // The event is sent by hand, and no frame runs before the check, so the plate has to take the
  // new value while the message is being handled.
  stage.profile().setGold(4321);
  GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_GOLD_CHANGED, 4321, 4321, nullptr));
  EXPECT_EQ(shop->getStatusBar()->getGoldLabel()->getCurrentValue(), 4321);
}

// Leaving the shop ends the pauses its own offer wall raised, never one a popup or an
// interstitial still holds.
TEST_P(ShopSceneTest, LeavingTheShopLowersOnlyTheSoundPausesItRaised) {
  struct Case {
    const char* what;
    int othersPauses;
    bool offerWall;
    bool pausedAfter;
  };
  // The sound stays paused exactly when someone else holds a pause. In the third case the count
  // goes from 1 to 2 with the offer wall, and leaving the shop brings it back to 1.
  const Case cases[] = {{"the shop's offer wall", 0, true, false},
                        {"a popup's pause", 1, false, true},
                        {"a popup's pause and the offer wall", 1, true, true},
                        {"none", 0, false, false}};
  const ShopItemData freeGold{ShopData::kFreeGoldItem, "T_SHOP_SMALL_PACKAGE", "IconBuyGoldSmall", true};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The count is shared and outlives the scenes, so each case has to start from zero.
    dunefront::Utility::resetSoundPauseCount();
    ShopSceneMobile* shop = open(dunefront::GAME_MODE_PASS_AND_PLAY, false);
    ASSERT_NE(shop, nullptr);
    for (int i = 0; i < c.othersPauses; ++i) dunefront::Utility::incrementSoundPauseCount();
    if (c.offerWall) {
      ShopItem* offer = ShopItem::create(freeGold, shop);
      ASSERT_NE(offer, nullptr);
      // Centred on its anchor in the middle of the window and placed above everything at depth
      // 100, so that the tap lands on this offer and on no other.
      offer->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
      offer->setPosition(window().width / 2, window().height / 2);
      shop->addChild(offer, 100);
      stage.step();
      stage.tapCentre(offer);
      EXPECT_TRUE(dunefront::Utility::isSoundPaused()) << "the offer wall is over the shop";
    }
    // Replaced directly, without the back button, so the pauses must be lowered by the scene going
    // away and not by its exit animation.
    cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
    stage.step(2);
    EXPECT_EQ(dunefront::Utility::isSoundPaused(), c.pausedAfter);
    if (c.othersPauses > 0) {
      // Exactly one pause is left in both of these cases. If the shop had left its own behind, the
      // sound would still be paused after this call.
      dunefront::Utility::decrementSoundPauseCount();
      EXPECT_FALSE(dunefront::Utility::isSoundPaused()) << "the popup's own end resumes the sound";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, ShopSceneTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
