/*
 * Follows the label and coin that GoldAnimation puts on the map when gold is won. Tests take a
 * snapshot of the map's children, start the animation and look at the nodes that were added, then
 * step time forward to check opacity, sound, movement and removal. The last test reaches the
 * animation through AbstractAttack::settleDeath and checks who gets to see it. The animation is a
 * shared instance, purged after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "2d/LabelAtlas.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "SwitchWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/attack/AbstractAttack.h"
#include "gameobjects/components/visual/GoldAnimation.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/Language.h"
#include "qzutil/SpriteSheetParser.h"
#include "ui/NumberLabel.h"

namespace switchtest {
namespace {

class GoldAnimationTest : public SwitchWorld {
 protected:
  void SetUp() override {
    SwitchWorld::SetUp();
    // Stops here if the base world could not be built, since its fatal assertion does not leave
    // this function.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet("gfx/explosions", 0));
    qzutil::Language::sharedInstance.parserCallback("T_GAME_NRSEPERATOR", ",");
  }
  void TearDown() override {
    // Purged before the base class takes down the world in which the animation placed its nodes.
    GoldAnimation::purgeInstance();
    SwitchWorld::TearDown();
  }

  // The map's children that arrived after `before`.
  std::vector<cocos2d::Node*> newOnMap(const std::vector<cocos2d::Node*>& before) const {
    // Nodes are compared by address and keep the map's child order, which is why callers can
    // expect the label at index 0 and the coin at index 1. The old pointers are not followed, so
    // nodes that have since left the map do no harm here.
    std::vector<cocos2d::Node*> added;
    for (cocos2d::Node* child : map()->getChildren()) {
      if (std::find(before.begin(), before.end(), child) == before.end()) added.push_back(child);
    }
    return added;
  }
  std::vector<cocos2d::Node*> onMap() const {
    const auto& children = map()->getChildren();
    // A copy is needed because the map's own child list changes as soon as the animation starts.
    return std::vector<cocos2d::Node*>(children.begin(), children.end());
  }
};

TEST_F(GoldAnimationTest, ALabelAndACoinRiseOverTheTileWithTheSoundAndGo) {
  const std::vector<cocos2d::Node*> before = onMap();
  GoldAnimation::sharedInstance()->showAnimation(kDesert.x, kDesert.y, 1250);
  const std::vector<cocos2d::Node*> added = newOnMap(before);
  ASSERT_EQ(added.size(), 2u);
  auto* label = dynamic_cast<NumberLabel*>(added[0]);
  auto* coin = dynamic_cast<cocos2d::Sprite*>(added[1]);
  ASSERT_NE(label, nullptr) << "the label comes first";
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(label->getCurrentValue(), 1250);
  ASSERT_NE(label->getFixedTextAtlas(), nullptr);
  EXPECT_EQ(label->getFixedTextAtlas()->getString(), ":") << "the atlas draws ':' as the plus sign";
  EXPECT_TRUE(label->getFixedTextAtlas()->isVisible());
  const cocos2d::Vec2 start = coin->getPosition();
  EXPECT_EQ(start, map()->getPixelCoordinates(kDesert.x, kDesert.y));
  EXPECT_FLOAT_EQ(coin->getRotation(), -10.0f);
  EXPECT_EQ(coin->getOpacity(), 0);

  // The steps add up: at 0.45 s both nodes are still invisible and silent, at 0.85 s they are
  // opaque and the sound has started, at 1.55 s the rise is complete and at 2.05 s both are gone.
  stepSeconds(0.45f);
  EXPECT_EQ(plays("sfx_win_gold"), 0);
  EXPECT_EQ(label->getOpacity(), 0);
  stepSeconds(0.4f);
  EXPECT_EQ(plays("sfx_win_gold"), 2) << "each of the two nodes starts the sound";
  EXPECT_EQ(coin->getOpacity(), 255);
  EXPECT_EQ(label->getOpacity(), 255);
  stepSeconds(0.7f);
  const cocos2d::Vec2 risen = coin->getPosition() - start;
  // The sideways part equals 80 times the sine of 10 degrees, the tilt checked above, while the
  // height is the full 80.
  EXPECT_NEAR(risen.x, -13.891855f, 0.01f);
  EXPECT_NEAR(risen.y, 80.0f, 0.01f);
  stepSeconds(0.5f);
  EXPECT_TRUE(newOnMap(before).empty()) << "both leave the map after 1.9 s";
}

TEST_F(GoldAnimationTest, NothingIsShownWhileATurnIsComputedWithoutAnimation) {
  // The speed has to be 0 before the call, as the check right after it expects no node at all.
  context()->setFloat("animation.speed", 0.0f);
  const std::vector<cocos2d::Node*> before = onMap();
  GoldAnimation::sharedInstance()->showAnimation(kDesert.x, kDesert.y, 40);
  EXPECT_TRUE(newOnMap(before).empty());
  // A full second passes because the sound would otherwise start between 0.45 s and 0.85 s, too
  // late for an immediate check.
  stepSeconds(1.0f);
  EXPECT_EQ(plays("sfx_win_gold"), 0);
}

TEST_F(GoldAnimationTest, TwoCallsOnOneTileShowTwoIndependentPairs) {
  const std::vector<cocos2d::Node*> before = onMap();
  GoldAnimation::sharedInstance()->showAnimation(kDesert.x, kDesert.y, 10);
  stepSeconds(1.0f);
  GoldAnimation::sharedInstance()->showAnimation(kDesert.x, kDesert.y, 20);
  EXPECT_EQ(newOnMap(before).size(), 4u);
  // The first pair is now 2.0 s old and past its 1.9 s, the second is 1.0 s old. One more second
  // brings the second pair to 2.0 s as well.
  stepSeconds(1.0f);
  const std::vector<cocos2d::Node*> left = newOnMap(before);
  ASSERT_EQ(left.size(), 2u) << "the first pair is gone, the second still rises";
  ASSERT_NE(dynamic_cast<NumberLabel*>(left[0]), nullptr);
  EXPECT_EQ(static_cast<NumberLabel*>(left[0])->getCurrentValue(), 20);
  stepSeconds(1.0f);
  EXPECT_TRUE(newOnMap(before).empty());
}

TEST_F(GoldAnimationTest, APurgeMidRiseLeavesNothingThatCallsBack) {
  GoldAnimation::sharedInstance()->showAnimation(kDesert.x, kDesert.y, 10);
  GoldAnimation::purgeInstance();
  // Longer than a whole animation, so a callback left behind by the purge would have had time to
  // play the sound.
  stepSeconds(2.5f);
  EXPECT_EQ(plays("sfx_win_gold"), 0);
}

// Gold for a kill shows over the dead unit, only for a human attacker in its own sight.
TEST_F(GoldAnimationTest, AKillShowsItsGoldOnlyForAHumanAttackerInSight) {
  struct Case {
    const char* what;
    bool computer;
    bool attackerFogged;
    bool needsSight;
    bool shown;
  };
  const Case cases[] = {
      {"human in sight", false, false, true, true},
      {"computer", true, false, true, false},
      {"human fogged, single target", false, true, true, false},
      {"human fogged, area", false, true, false, true},
  };
  Unit* attacker = spawn(kTank, 0, kDesert);
  Unit* defender = spawn(kTank, 1, Spot{kDesert.x + 1, kDesert.y});
  ASSERT_NE(attacker, nullptr);
  ASSERT_NE(defender, nullptr);
  // With no gold to drop, the cases that expect a label could not tell a wrong rule from an empty
  // reward.
  ASSERT_GT(defender->getCalculatedGoldDrop(), 0) << "the shipped tank drops gold";
  HexTile* attackerTile = attacker->getCurrentTile();
  for (const Case& c : cases) {
    player(0)->setIsAI(c.computer);
    // Sight is counted: take away every look the tile has until it is fogged.
    int looksTaken = 0;
    // The tile may be seen several times over, so one call need not fog it. The number of looks
    // taken is kept, and the loop further down gives back exactly as many: two taken, two
    // returned.
    while (c.attackerFogged && !attackerTile->getFogOfWarCounter(player(0))) {
      attackerTile->setHasFogOfWar(player(0), true, false);
      ++looksTaken;
    }
    const std::vector<cocos2d::Node*> before = onMap();
    AbstractAttack::settleDeath(attacker, defender, 0, c.needsSight);
    const std::vector<cocos2d::Node*> added = newOnMap(before);
    EXPECT_EQ(added.size(), c.shown ? 2u : 0u) << c.what;
    if (c.shown && !added.empty()) {
      // The label belongs over the defender's tile, one column away from the attacker's.
      EXPECT_EQ(added[0]->getPosition(), defender->getCurrentTile()->getPosition()) << c.what;
    }
    for (; looksTaken > 0; --looksTaken) attackerTile->setHasFogOfWar(player(0), false, false);
    player(0)->setIsAI(false);
    // The same defender dies in each case, so its health and its readiness to be attacked are
    // restored for the next one.
    defender->setCurrentHealth(defender->getMaxHealth(), false);
    defender->setIsAttackable(true);
    // Outlasts the 1.9 s of the animation, so the next snapshot does not include nodes that are
    // about to leave.
    stepSeconds(2.0f);
  }
}

}  // namespace
}  // namespace switchtest
