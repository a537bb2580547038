// The menus' status plates and the rank insignia, built from the profile.
#include <gtest/gtest.h>

#include <string>

#include "2d/Label.h"
#include "2d/LabelAtlas.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "ShopStage.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "ui/MenuStatusBar.h"
#include "ui/MenuStatusBarTop.h"
#include "ui/NumberLabel.h"
#include "ui/RankSprite.h"

namespace {

using dunefront::Utility;
using shoptest::ShopStage;

// Each test gets its own fixture object and so its own stage, which keeps the names, gold and XP
// set on the profile in one test out of the next.
class StatusBarTest : public ::testing::Test {
 protected:
  ShopStage stage;
};

using RankSpriteTest = StatusBarTest;

TEST_F(StatusBarTest, TheTopPlateIsAsWideWhateverTheNameAndKeepsTheGoldInPlace) {
  // The negative value means that no bar has been measured yet: the first name only records the
  // position, and the second is compared with it.
  float goldX = -1.0f;
  for (const std::string& name : {std::string("A"), std::string(40, 'M')}) {
    SCOPED_TRACE(name.size());
    stage.profile().setName(name);
    stage.profile().setGold(987654);
    MenuStatusBarTop* bar = MenuStatusBarTop::create();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getContentSize().width, 380.0f);
    EXPECT_EQ(bar->getNameLabel()->getString(), name);
    EXPECT_EQ(bar->getGoldLabel()->getCurrentValue(), 987654);
    if (goldX >= 0.0f) {
      EXPECT_FLOAT_EQ(bar->getGoldLabel()->getPositionX(), goldX);
    }
    goldX = bar->getGoldLabel()->getPositionX();
  }
}

TEST_F(StatusBarTest, TheWidePlateGrowsWithNameAndGold) {
  struct Case {
    const char* name;
    int gold;
  };
  const Case cases[] = {{"Al", 0}, {"Commander of the Southern Dunes", 1234567}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stage.profile().setName(c.name);
    stage.profile().setGold(c.gold);
    MenuStatusBar* bar = MenuStatusBar::create();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getGoldLabel()->getString(), std::to_string(c.gold));
    // The plate's width is the sum of its contents, both edges and 150 points of spacing. With
    // edges 20 wide and a total of 400, the middle spans 360, the gold icon sits at 392 and the
    // insignia at 200.
    const float left = bar->getLeftEdge()->getContentSize().width;
    const float right = bar->getRightEdge()->getContentSize().width;
    const float icon = bar->getGoldIcon()->getContentSize().width * MenuStatusBar::kGoldIconScale;
    const float total = icon + bar->getGoldLabel()->getContentSize().width +
                        bar->getNameLabel()->getContentSize().width + left + right + 150.0f;
    EXPECT_FLOAT_EQ(bar->getContentSize().width, total);
    EXPECT_FLOAT_EQ(bar->getRightEdge()->getPositionX(), total);
    EXPECT_FLOAT_EQ(bar->getMiddle()->getContentSize().width * bar->getMiddle()->getScaleX(), total - left - right);
    EXPECT_FLOAT_EQ(bar->getGoldIcon()->getPositionX(), total - 0.4f * left);
    ASSERT_NE(bar->getRankSprite(), nullptr);
    EXPECT_FLOAT_EQ(bar->getRankSprite()->getPositionX(), 0.5f * total);
  }
}

TEST_F(StatusBarTest, EveryUpdateOfTheWidePlateShowsOneFreshInsignia) {
  MenuStatusBar* bar = MenuStatusBar::create();
  ASSERT_NE(bar, nullptr);
  // The bar is not added to a parent, so this reference keeps it alive until the matching release
  // below.
  bar->retain();
  RankSprite* before = bar->getRankSprite();
  stage.profile().setXp(Utility::getXpForRank(3));
  bar->updateFromProfile();
  int insignia = 0;
  // Counting children finds an old insignia left on the bar, which getRankSprite() alone would not
  // reveal.
  for (cocos2d::Node* child : bar->getChildren()) insignia += dynamic_cast<RankSprite*>(child) != nullptr ? 1 : 0;
  EXPECT_EQ(insignia, 1);
  EXPECT_NE(bar->getRankSprite(), before);
  EXPECT_TRUE(bar->getRankSprite()->isFrameDisplayed(
      cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("Captain")));
  bar->release();
}

TEST_F(RankSpriteTest, StarsStandInTheSlotsOfTheArtwork) {
  struct Case {
    const char* what;
    int xp;
    const char* frame;
    int stars;
    const char* starFrame;
  };
  // The insignia shows one star more than the count passed to getXpForStars: 4 gives five and 2
  // gives three. One point short of the first star's threshold still gives one.
  const Case cases[] = {
      {"below the first star", Utility::getXpForStars(1, 0) - 1, "Corporal", 1, "RanksStar1"},
      {"the top of a rank", Utility::getXpForStars(4, 2), "Leutenant", 5, "RanksStar1"},
      {"the colonel", Utility::getXpForStars(2, 5), "Colonel", 3, "RanksStar2"},
  };
  cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stage.profile().setXp(c.xp);
    RankSprite* rank = RankSprite::createWithProfileData();
    ASSERT_NE(rank, nullptr);
    EXPECT_TRUE(rank->isFrameDisplayed(frames->getSpriteFrameByName(c.frame)));
    // The stars must be the insignia's only children, added from left to right, because the loop
    // takes child i for slot i.
    ASSERT_EQ(static_cast<int>(rank->getChildrenCount()), c.stars);
    // Slot positions are given for artwork 628 units wide and scaled to the sprite's real width.
    // At a width of 314, s is 0.5, so the third star stands at x = (216 + 99) * 0.5 = 157.5 and y
    // = 50.5.
    const float s = rank->getContentSize().width / 628.0f;
    for (int i = 0; i < c.stars; ++i) {
      const auto* star = dynamic_cast<cocos2d::Sprite*>(rank->getChildren().at(i));
      ASSERT_NE(star, nullptr);
      EXPECT_TRUE(star->isFrameDisplayed(frames->getSpriteFrameByName(c.starFrame)));
      EXPECT_FLOAT_EQ(star->getPositionX(), (216.0f + 49.5f * static_cast<float>(i)) * s);
      EXPECT_FLOAT_EQ(star->getPositionY(), 101.0f * s);
    }
  }
}

}  // namespace
