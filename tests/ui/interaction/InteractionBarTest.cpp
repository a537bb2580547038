// The interaction bar's layout, its choice of buttons for a unit, and the scroll rows.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "InteractionWorld.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameobjects/units/Unit.h"
#include "ui/IconScrollLayer.h"
#include "ui/IconSelectionBar.h"
#include "ui/InteractionBar.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"

namespace {

using Buttons = std::vector<std::shared_ptr<InteractionButton>>;

class InteractionBarTest : public InteractionWorld {
 protected:
  std::shared_ptr<InteractionButton> fixed(int tag) {
    std::shared_ptr<InteractionButton> button = toggle(tag);
    button->setIsStaticButton(true);
    return button;
  }
  static float layerWidth(const IconSelectionBar* row) {
    return row->getLayer() != nullptr ? row->getLayer()->getContentSize().width : 0.0f;
  }
  float contentX() const { return bar->getScrollingRow()->getLayer()->getContentNode()->getPositionX(); }
};

TEST_F(InteractionBarTest, OneStaticAndFourScrollingButtonsOfWidth40) {
  giveBar({toggle(1), toggle(2), fixed(3), toggle(4), toggle(5)});
  bar->showForUnit(nullptr);
  EXPECT_EQ(bar->getButtonWidth(), 40);
  EXPECT_EQ(bar->getButtonSpacing(), 8);
  EXPECT_FLOAT_EQ(bar->getMiddleWidth(), 212.0f);
  EXPECT_FLOAT_EQ(layerWidth(bar->getScrollingRow()), 186.0f) << "236 less the static offset of 50";
  EXPECT_FLOAT_EQ(layerWidth(bar->getStaticRow()), 52.0f);
  EXPECT_FLOAT_EQ(bar->getStaticRow()->getPositionX(), -50.0f);
  EXPECT_FLOAT_EQ(bar->getRowContainer()->getPositionX(), -73.0f) << "(52 - 186) / 2 - 6";
  EXPECT_EQ(rowTags(bar->getScrollingRow()), (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(rowTags(bar->getStaticRow()), (std::vector<int>{3}));
  EXPECT_EQ(barShownCount(), 1);
}

TEST_F(InteractionBarTest, OnlyStaticButtonsBuildNoScrollingLayer) {
  giveBar({fixed(3), fixed(4)});
  bar->showForUnit(nullptr);
  EXPECT_EQ(bar->getScrollingRow()->getLayer(), nullptr);
  EXPECT_FLOAT_EQ(layerWidth(bar->getStaticRow()), 98.0f);
  EXPECT_FLOAT_EQ(bar->getStaticRow()->getPositionX(), -96.0f) << "(40 + 8) x 2";
  EXPECT_FLOAT_EQ(bar->getRowContainer()->getPositionX(), 98.0f / 2 + 3) << "e = -3";
}

TEST_F(InteractionBarTest, ABarWithoutButtonsStaysHidden) {
  giveBar({});
  bar->showForUnit(nullptr);
  EXPECT_EQ(bar->getButtonWidth(), 0);
  EXPECT_EQ(bar->getButtonSpacing(), 0);
  EXPECT_FALSE(bar->getScrollingRow()->isVisible());
  EXPECT_EQ(barShownCount(), 0);
}

TEST_F(InteractionBarTest, HiddenTagsPerUnitAndForEveryone) {
  Unit* seven = ownUnit(10, 3, 3);
  Unit* eight = ownUnit(10, 5, 3);
  giveBar({toggle(11), toggle(12), toggle(13)});
  bar->setButtonHiddenByTag(12, true, seven->getID());
  bar->setButtonHiddenByTag(12, true, seven->getID());
  bar->setButtonHiddenByTag(13, true, -1);
  const struct {
    Unit* unit;
    std::vector<int> shown;
  } cases[] = {{seven, {11}}, {eight, {11, 12}}, {nullptr, {11, 12}}};
  for (const auto& c : cases) {
    bar->showForUnit(c.unit);
    EXPECT_EQ(rowTags(bar->getScrollingRow()), c.shown) << (c.unit ? c.unit->getID() : -1);
  }
  bar->setButtonHiddenByTag(12, false, seven->getID());
  EXPECT_TRUE(bar->getHiddenInteractionButtons(seven->getID()).empty()) << "added once, so removed at once";
  EXPECT_TRUE(bar->getHiddenInteractionButtons(4242).empty());
}

TEST_F(InteractionBarTest, RowsKeepTheFirstButtonOfATagInAscendingOrder) {
  std::shared_ptr<InteractionButton> first = toggle(20);
  std::shared_ptr<InteractionButton> twin = toggle(20);
  giveBar({toggle(30), first, toggle(10), twin});
  bar->showForUnit(nullptr);
  EXPECT_EQ(rowTags(bar->getScrollingRow()), (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(bar->getScrollingRow()->getNode(20), first->getButton());
}

TEST_F(InteractionBarTest, ShowRulesAndDressRulesDecideForTheUnit) {
  Unit* unit = ownUnit(10, 3, 3);
  std::shared_ptr<InteractionButton> never = toggle(11);
  never->setShowForUnitCallback([](InteractionButton*, Unit*) { return false; });
  std::shared_ptr<InteractionButton> dressed = toggle(12);
  Unit* dressedFor = nullptr;
  dressed->setAdjustForUnitCallback([&](InteractionButton* b, Unit* u) {
    dressedFor = u;
    b->setInteractionArg2(7);
  });
  giveBar({never, dressed});
  bar->showForUnit(unit);
  EXPECT_EQ(rowTags(bar->getScrollingRow()), (std::vector<int>{12}));
  EXPECT_EQ(dressedFor, unit);
  EXPECT_EQ(dressed->getInteractionArg2(), 7);
}

TEST_F(InteractionBarTest, CutSceneOrAForeignUnitHidesTheBarWithoutEvent) {
  Unit* foreign = ownUnit(10, 5, 3, 1);
  Unit* own = ownUnit(10, 3, 3);
  giveBar({toggle(11)});
  Context* root = dunefront::Utility::getApplicationContext();
  const struct {
    const char* name;
    Unit* unit;
    int cutscene;
  } cases[] = {{"cut scene", own, 1}, {"another player's unit", foreign, 0}};
  for (const auto& c : cases) {
    bar->showForUnit(own);
    root->setInt("cutscene.mode", c.cutscene);
    journal.entries.clear();
    bar->showForUnit(c.unit);
    EXPECT_EQ(barShownCount(), 0) << c.name;
    EXPECT_FALSE(bar->getScrollingRow()->isVisible()) << c.name;
    EXPECT_EQ(bar->getScrollingRow()->getLayer(), nullptr) << c.name;
    root->setInt("cutscene.mode", 0);
  }
}

TEST_F(InteractionBarTest, ADestroyedCurrentUnitHidesTheBar) {
  Unit* unit = ownUnit(10, 3, 3);
  Unit* other = ownUnit(10, 5, 3);
  giveBar({toggle(11)});
  bar->showForUnit(unit);
  bar->checkCurrentUnitForDestroyedUnit(other);
  EXPECT_TRUE(bar->getScrollingRow()->isVisible());
  bar->checkCurrentUnitForDestroyedUnit(unit);
  EXPECT_FALSE(bar->getScrollingRow()->isVisible());
  EXPECT_EQ(bar->getCurrentUnit(), nullptr);
}

TEST_F(InteractionBarTest, AFlingSnapsOneIconOnlyAboveSpeedFour) {
  Buttons eight;
  for (int tag = 1; tag <= 8; ++tag) eight.push_back(toggle(tag));
  giveBar(eight);
  const struct {
    float velocity;
    bool snaps;
  } cases[] = {{-4.0f, false}, {4.0f, false}, {-5.0f, true}};
  for (const auto& c : cases) {
    bar->showForUnit(nullptr);
    IconScrollLayer* layer = bar->getScrollingRow()->getLayer();
    ASSERT_NE(layer, nullptr);
    // Eight icons of 46 are wider than the bar may grow (296): the row clips and scrolls.
    ASSERT_FLOAT_EQ(layer->getContentWidth(), 8 * 46 + 6);
    ASSERT_FLOAT_EQ(layer->getContentSize().width, 296.0f);
    const float step = layer->getContentWidth() / 8;
    layer->setVelocity(cocos2d::Vec2(c.velocity, 0));
    stepSeconds(kFrameSeconds);
    const float glided = std::min(0.0f, 0.5f * c.velocity);
    EXPECT_EQ(layer->getVelocity().x, 0.0f) << c.velocity;
    stepSeconds(0.15f);
    if (c.snaps) {
      EXPECT_GT(contentX(), glided - step) << "still on its way";
    }
    stepSeconds(0.2f);
    EXPECT_NEAR(contentX(), c.snaps ? glided - step : glided, 0.01f) << c.velocity;
  }
}

TEST_F(InteractionBarTest, ScrollStepsStayWithinTheRowAndNeedItems) {
  Buttons eight;
  for (int tag = 1; tag <= 8; ++tag) eight.push_back(toggle(tag));
  giveBar(eight);
  bar->showForUnit(nullptr);
  IconScrollLayer* layer = bar->getScrollingRow()->getLayer();
  layer->moveLeft(0.3f);
  stepSeconds(0.4f);
  EXPECT_FLOAT_EQ(contentX(), 0.0f) << "already at the start";
  for (int i = 0; i < 3; ++i) {
    layer->moveRight(0.0f);
    stepSeconds(kFrameSeconds);
  }
  EXPECT_FLOAT_EQ(contentX(), 296.0f - 374.0f) << "held at the end";

  cocos2d::Node* none = nullptr;
  IconScrollLayer* empty = IconScrollLayer::createWithItems(cocos2d::Size(100, 40), kCCScrollDirectionHorizontal, false,
                                                            6, 0, &none, cocos2d::Vec2(6, -5), cocos2d::Size::ZERO);
  scene()->addChild(empty);
  empty->moveLeft(0.3f);
  empty->moveRight(-1.0f);
  stepSeconds(0.4f);
  EXPECT_EQ(empty->getContentNode()->getPositionX(), 0.0f);
  empty->removeFromParent();
}

// A row wider than the bar clips, shows the arrow towards its hidden icons on a wing (clear of every
// icon) and an arrow tap turns a page of what the view shows whole; a row that fits shows none.
TEST_F(InteractionBarTest, AnOverfullRowShowsItsArrowsOnTheWingsAndTurnsAPage) {
  const struct {
    int count;
    bool arrows;
  } cases[] = {{3, false}, {8, true}};
  for (const auto& c : cases) {
    Buttons buttons;
    for (int tag = 1; tag <= c.count; ++tag) buttons.push_back(toggle(tag));
    giveBar(buttons);
    bar->showForUnit(nullptr);
    stepSeconds(0.3f);
    IconSelectionBar* row = bar->getScrollingRow();
    ASSERT_NE(row->getLayer(), nullptr);
    EXPECT_EQ(row->getLayer()->isClipping(), c.arrows) << c.count;
    EXPECT_EQ(row->getRightArrow()->isVisible(), c.arrows) << c.count;
    EXPECT_FALSE(row->getLeftArrow()->isVisible()) << c.count << ": at the start";
    if (!c.arrows) continue;

    const float centre = bar->convertToWorldSpace({bar->getMiddlePiece()->getPositionX(), 0.0f}).x;
    const auto span = [](const cocos2d::Node* node) {
      const cocos2d::Rect box = node->getBoundingBox();
      return std::make_pair(node->getParent()->convertToWorldSpace({box.getMinX(), 0.0f}).x,
                            node->getParent()->convertToWorldSpace({box.getMaxX(), 0.0f}).x);
    };
    EXPECT_GE(span(row->getRightArrow()).first, centre + 0.5f * bar->getMiddleWidth() - 0.5f) << "on the right wing";
    EXPECT_LE(span(row->getLeftArrow()).second, centre - 0.5f * bar->getMiddleWidth() + 0.5f) << "on the left wing";

    // 296 points show six icons of 46.75 whole: one page reaches the last two.
    row->moveRight();
    stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(contentX(), 296.0f - 374.0f);
    EXPECT_FALSE(row->getRightArrow()->isVisible());
    EXPECT_TRUE(row->getLeftArrow()->isVisible());
    row->moveLeft();
    stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(contentX(), 0.0f);
    EXPECT_TRUE(row->getRightArrow()->isVisible());
  }
}

}  // namespace
