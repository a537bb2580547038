/*
 * Builds the rank insignia, the status plate, the desert background and the main menu on a
 * LevelStage and compares what they show with the player profile. The profile is a shared
 * singleton, so a test writes experience, name or gold first and creates the node afterwards.
 * Animations advance through stage.seconds(), which lets the fade tests look at a chosen moment of
 * a running action.
 */
#include <gtest/gtest.h>

#include <string>

#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "LevelStage.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "scenes/MainMenu.h"
#include "ui/MenuBackground.h"
#include "ui/MenuStatusBarTop.h"
#include "ui/NumberLabel.h"
#include "ui/RankSprite.h"

namespace {

using dunefront::Utility;
using levelstage::LevelStage;

dunefront::PlayerProfile& profile() { return *dunefront::PlayerProfile::sharedInstance(); }

struct RankCase {
  const char* what;
  int xp;
  const char* frame;
  int starSprites;
  const char* starFrame;
};

// The experience thresholds come from Utility, so the cases follow the rank table instead of
// repeating its numbers. Four earned stars of rank 0 must give five star sprites, and no
// experience still gives one.
TEST(MenuNeighboursTest, TheInsigniaShowsTheRankWithOneStarMoreThanEarned) {
  LevelStage stage;
  const RankCase cases[] = {
      {"no experience", 0, "Corporal", 1, "RanksStar1"},
      {"all stars of the first rank", Utility::getXpForStars(4, 0), "Corporal", 5, "RanksStar1"},
      {"the colonel's own star", Utility::getXpForRank(5), "Colonel", 1, "RanksStar2"},
      {"the highest rank", Utility::getXpForRank(6), "General", 1, "RanksStar1"},
  };
  cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
  for (const RankCase& c : cases) {
    SCOPED_TRACE(c.what);
    profile().setXp(c.xp);
    RankSprite* rank = RankSprite::createWithProfileData();
    ASSERT_NE(rank, nullptr);
    EXPECT_TRUE(rank->isFrameDisplayed(frames->getSpriteFrameByName(c.frame)));
    // The stars are the insignia's sole children, so the child count is the star count. The
    // assertion also keeps at(0) below from reading an empty list.
    ASSERT_EQ(static_cast<int>(rank->getChildrenCount()), c.starSprites);
    const auto* star = dynamic_cast<cocos2d::Sprite*>(rank->getChildren().at(0));
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->isFrameDisplayed(frames->getSpriteFrameByName(c.starFrame)));
  }
}

TEST(MenuNeighboursTest, TheStatusPlateKeepsItsWidthAndFollowsTheProfile) {
  LevelStage stage;
  // A two-letter name and one of sixty wide letters must give the same plate width, with the label
  // still holding the full string.
  for (const std::string& name : {std::string("Al"), std::string(60, 'W')}) {
    SCOPED_TRACE(name);
    profile().setName(name);
    profile().setGold(12345);
    MenuStatusBarTop* bar = MenuStatusBarTop::create();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getContentSize().width, MenuStatusBarTop::kWidth);
    ASSERT_NE(bar->getNameLabel(), nullptr);
    EXPECT_EQ(bar->getNameLabel()->getString(), name);
    ASSERT_NE(bar->getGoldLabel(), nullptr);
    EXPECT_EQ(bar->getGoldLabel()->getCurrentValue(), 12345);

    // Going from five digits to one shows that the refresh reaches the gold label and that a
    // shorter number does not narrow the plate.
    profile().setGold(7);
    bar->updateFromProfile();
    EXPECT_EQ(bar->getGoldLabel()->getCurrentValue(), 7);
    EXPECT_FLOAT_EQ(bar->getContentSize().width, MenuStatusBarTop::kWidth);
  }
}

TEST(MenuNeighboursTest, AStillBackgroundIsCalmAtOnceAndAnAnimatedOneCalmsOverTheGivenTime) {
  LevelStage stage;
  MenuBackground* still = MenuBackground::create(false, false);
  ASSERT_NE(still, nullptr);
  EXPECT_TRUE(still->getVeil()->isVisible());
  EXPECT_EQ(still->getVeil()->getOpacity(), 127);

  MenuBackground* animated = MenuBackground::create(true, true);
  ASSERT_NE(animated, nullptr);
  stage.ui().scene()->addChild(animated);
  EXPECT_FALSE(animated->getVeil()->isVisible());
  animated->stopAnimations(1.5f);
  // Half of the 1.5 s has passed, so a veil on its way from 0 to 127 stands near 64; the wide
  // bounds leave room for frame steps. The next 0.8 s brings the total to 1.55 s, just past the
  // end.
  stage.seconds(0.75f);
  EXPECT_GT(animated->getVeil()->getOpacity(), 20);
  EXPECT_LT(animated->getVeil()->getOpacity(), 110);
  stage.seconds(0.8f);
  EXPECT_EQ(animated->getVeil()->getOpacity(), 127);
}

TEST(MenuNeighboursTest, TheMainMenuTakesOverTheBackgroundWithItsActionsStillRunning) {
  LevelStage stage;
  MenuBackground* background = MenuBackground::create(false, true);
  ASSERT_NE(background, nullptr);
  stage.ui().scene()->addChild(background);
  background->stopAnimations(1.5f);
  bool carried = false;
  background->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(1.0f),
                                                  cocos2d::CallFunc::create([&carried] { carried = true; }), nullptr));
  // The menu takes over 0.3 s into the 1.5 s fade, with 0.7 s of the delayed callback still to
  // run. Had the change of parent stopped the node's actions, carried would stay false.
  stage.seconds(0.3f);

  MainMenu* menu = MainMenu::create(false, false, false);
  ASSERT_NE(menu, nullptr);
  menu->setBackground(background);
  EXPECT_EQ(menu->getBackground(), background);
  EXPECT_EQ(background->getParent(), menu);
  cocos2d::Director::getInstance()->replaceScene(menu);
  stage.seconds(1.6f);
  // The main menu brings the desert back to life; what ran on it before goes on.
  EXPECT_TRUE(carried);
  EXPECT_EQ(background->getVeil()->getOpacity(), 0);
  EXPECT_TRUE(background->isAnimating());

  // Null is ignored: the menu keeps the background it has.
  menu->setBackground(nullptr);
  EXPECT_EQ(menu->getBackground(), background);
}

}  // namespace
