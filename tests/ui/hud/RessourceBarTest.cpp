#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "HudStage.h"
#include "ui/NumberLabel.h"
#include "ui/RessourceBar.h"
#include "ui/TouchNode.h"

using hudtest::HudStage;

namespace {

RessourceBar* makeBar(bool freeGold, bool prizePool) {
  return RessourceBar::create(freeGold, prizePool, nullptr, nullptr, nullptr);
}

}  // namespace

TEST_F(HudStage, GoldCountsOneStepPerFrame) {
  struct Case {
    int from;
    int to;
    std::vector<int> steps;
  };
  const Case cases[] = {{100, 110, {103, 106, 109, 110}}, {100, 40, {85, 70, 55, 40}}, {7, 7, {7}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    RessourceBar* bar = makeBar(false, false);
    stage_->scene()->addChild(bar);
    bar->setGold(c.from, false);
    bar->setGold(c.to, true);
    std::vector<int> seen = {bar->getShownGold()};
    for (size_t frame = 1; frame < c.steps.size() + 2; ++frame) {
      stage_->step();
      if (seen.back() != bar->getShownGold()) seen.push_back(bar->getShownGold());
    }
    EXPECT_EQ(seen, c.steps);
    EXPECT_EQ(bar->getGoldLabel()->getCurrentValue(), c.to);
    bar->removeFromParent();
  }
}

TEST_F(HudStage, LocalGoldLabelShowsOnlyEarnedGold) {
  RessourceBar* bar = makeBar(false, false);
  stage_->scene()->addChild(bar);
  bar->setLocalGold(0, false);
  EXPECT_FALSE(bar->getLocalGoldLabel()->isVisible());
  bar->setLocalGold(30, true);
  EXPECT_EQ(bar->getShownLocalGold(), 3);
  EXPECT_TRUE(bar->getLocalGoldLabel()->isVisible());
  stage_->step(12);
  EXPECT_EQ(bar->getShownLocalGold(), 30);
  bar->setLocalGold(0, true);
  stage_->step(5);
  EXPECT_EQ(bar->getShownLocalGold(), 0);
  EXPECT_FALSE(bar->getLocalGoldLabel()->isVisible());
}

TEST_F(HudStage, PanelsAreWideEnoughAndEqualWithTheFreeGoldItem) {
  for (bool freeGold : {false, true}) {
    SCOPED_TRACE(freeGold ? "with free gold" : "gold only");
    RessourceBar* bar = makeBar(freeGold, false);
    for (int gold : {0, 1234567}) {
      bar->setGold(gold, false);
      bar->updateRessourceBar();
      const float gold_width = bar->getGoldPanel()->getContentSize().width;
      EXPECT_GE(gold_width, RessourceBar::kMinPanelWidth);
      if (!freeGold) {
        // Centred on the bar's own position.
        EXPECT_FLOAT_EQ(bar->getGoldPanel()->getAnchorPoint().x, 0.5f);
        EXPECT_FLOAT_EQ(bar->getGoldPanel()->getPositionX(), 0.0f);
        continue;
      }
      EXPECT_FLOAT_EQ(bar->getFreeGoldPanel()->getContentSize().width, gold_width);
      // The two panels stand 14 points apart, one either side of the bar's position.
      const float goldRight = bar->getGoldPanel()->getPositionX();
      const float freeLeft = bar->getFreeGoldPanel()->getPositionX();
      EXPECT_FLOAT_EQ(freeLeft - goldRight, 2 * RessourceBar::kPanelGap);
      EXPECT_FLOAT_EQ(freeLeft + goldRight, 0.0f);
    }
  }
}

TEST_F(HudStage, NumbersSetAtOnceNeverRunIntoEachOther) {
  RessourceBar* bar = makeBar(false, false);
  stage_->scene()->addChild(bar);
  // Each row grows both numbers by digits, as a count that shows every step at once does.
  const std::pair<int, int> rows[] = {{5, 0}, {500, 9}, {5000, 90}, {1234567, 12345}};
  for (const auto& [gold, local] : rows) {
    SCOPED_TRACE(std::to_string(gold) + " and " + std::to_string(local));
    bar->setGold(gold, false);
    bar->setLocalGold(local, false);
    const NumberLabel* goldLabel = bar->getGoldLabel();
    const NumberLabel* localLabel = bar->getLocalGoldLabel();
    // Both are anchored at their right edges.
    const float goldLeft = goldLabel->getPositionX() - goldLabel->getContentSize().width * goldLabel->getScaleX();
    const float localLeft = localLabel->getPositionX() - localLabel->getContentSize().width * localLabel->getScaleX();
    EXPECT_LE(goldLabel->getPositionX(), localLeft + 0.01f);
    EXPECT_GE(goldLeft, 0.0f) << "the gold stays inside its panel";
  }
}

TEST_F(HudStage, PrizePotPulsesOnlyOnAChange) {
  RessourceBar* bar = makeBar(false, true);
  stage_->scene()->addChild(bar);
  ASSERT_TRUE(bar->getPrizePoolIncluded());
  NumberLabel* prize = bar->getPrizeLabel();
  bar->setPrizePool(40, true);
  EXPECT_EQ(prize->getCurrentValue(), 40);
  stage_->step(2);
  EXPECT_GT(prize->getScale(), 1.0f);
  stage_->step(5);
  EXPECT_FLOAT_EQ(prize->getScale(), 1.0f);
  bar->setPrizePool(40, true);
  stage_->step(2);
  EXPECT_FLOAT_EQ(prize->getScale(), 1.0f);
  // Without the pot, the pool is ignored.
  RessourceBar* plain = makeBar(false, false);
  plain->setPrizePool(40, true);
  EXPECT_EQ(plain->getPrizeLabel(), nullptr);
  bar->removeFromParent();
}

TEST(FreeGoldItem, OnlyForTheRewardedVideoModuleOutsidePassAndPlayAndTutorials) {
  struct Case {
    const char* moduleType;
    int mode;
    bool tutorial;
    bool included;
  };
  const Case cases[] = {
      {"unityads", 0, false, true},  {"unityads", 3, false, true}, {"unityads", 2, false, false},
      {"unityads", 0, true, false},  {"null", 0, false, false},    {"adcolony", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moduleType) + " mode " + std::to_string(c.mode) + (c.tutorial ? " tutorial" : ""));
    EXPECT_EQ(GlobalHud::includesFreeGold(c.moduleType, c.mode, c.tutorial), c.included);
  }
}
