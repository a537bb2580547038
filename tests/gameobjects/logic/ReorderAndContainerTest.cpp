/*
 * Checks three helpers around the map's units: the component that sets a unit's z-order, the
 * container that draws a unit from its own place among the map's children, and the component that
 * works out the movement range on selection. The reorder and movement tests send tasks and read
 * the unit's z-order or context. The container tests call visit() directly, so no frame has to
 * run.
 */
#include <gtest/gtest.h>

#include "Attach.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LinesWorld.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/NodeContainer.h"
#include "gameobjects/components/logic/CalculateMovementPlus.h"
#include "gameobjects/components/logic/ReorderComponent.h"
#include "gameobjects/units/Unit.h"
#include "util/CCVectorHexContainer.h"

namespace {

class Reorder : public lines::LinesWorld {
 protected:
  Unit* unitWithReorder(int x, int y) {
    Unit* unit = makeUnit(lines::kTank, 0, x, y);
    ReorderComponent* reorder = ReorderComponent::createComponentForUnit(unit, 0, nullptr);
    // Unlike attach(), this does not call enableComponent(), and the tests still expect the
    // component to answer tasks.
    unit->addObjectComponent(reorder);
    return unit;
  }
};

TEST_F(Reorder, ParamOneSetsTheGivenZOrder) {
  Unit* unit = unitWithReorder(5, 5);
  unit->scheduleTask(TaskData(TASK_REORDER, 1, 250));
  EXPECT_EQ(unit->getLocalZOrder(), 250);
}

TEST_F(Reorder, OtherwiseTheUnitTakesTheZOrderOfItsTileAndLayer) {
  Unit* unit = unitWithReorder(5, 5);
  unit->setLayer(HexMap::LAYER_GROUND_UNITS);
  // The z-order is first forced to 250, so the next task has to replace it. Otherwise a unit that
  // already had its tile's z-order would pass without any reordering.
  unit->scheduleTask(TaskData(TASK_REORDER, 1, 250));
  unit->scheduleTask(TaskData(TASK_REORDER, 0, 0));
  EXPECT_EQ(unit->getLocalZOrder(), map()->calculateZOrderForTile(5, 5, HexMap::LAYER_GROUND_UNITS));
  EXPECT_NE(unit->getLocalZOrder(), 250);
}

TEST_F(Reorder, AUnitNotOnTheMapIgnoresIt) {
  Unit* unit = unitWithReorder(-1, -1);
  ASSERT_EQ(unit->getParent(), nullptr);
  unit->scheduleTask(TaskData(TASK_REORDER, 1, 250));
  EXPECT_EQ(unit->getLocalZOrder(), 0);
  EXPECT_EQ(ReorderComponent::createComponentForUnit(nullptr, 0, nullptr), nullptr);
}

class Container : public lines::LinesWorld {};

TEST_F(Container, NeedsAnObjectAndKeepsItAlive) {
  EXPECT_EQ(NodeContainer::createWithParentObject(nullptr, 3), nullptr);
  Unit* unit = makeUnit(lines::kTank, 0, 5, 5);
  const unsigned before = unit->getReferenceCount();
  NodeContainer* container = NodeContainer::createWithParentObject(unit, 21);
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->getLayer(), 21);
  // The container holds a reference of its own, which is what keeps the unit alive once the map
  // has let go of it.
  EXPECT_EQ(unit->getReferenceCount(), before + 1);
  container->retain();
  // The unit leaves the map; the container, still held, draws with a live object.
  unit->removeFromParent();
  container->visit(cocos2d::Director::getInstance()->getRenderer(), cocos2d::Mat4::IDENTITY, 0);
  container->release();
}

TEST_F(Container, FollowsItsObjectInTheSameFrameWithoutMovingItself) {
  Unit* unit = makeUnit(lines::kTank, 0, 5, 5);
  NodeContainer* container = NodeContainer::createWithParentObject(unit, 21);
  map()->addChild(container, 1000);
  cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
  container->visit(renderer, cocos2d::Mat4::IDENTITY, 0);
  // The parent transform passed in is the identity, so the container has to take over the unit's
  // world transform to match.
  EXPECT_EQ(container->getModelViewTransform(), unit->getNodeToWorldTransform());

  // Nothing runs between this move and the next visit, so a transform remembered from the first
  // visit would fail the comparison.
  unit->setPosition(tile(9, 7)->getPosition());
  container->visit(renderer, cocos2d::Mat4::IDENTITY, 0);
  EXPECT_EQ(container->getModelViewTransform(), unit->getNodeToWorldTransform());
  // The container follows through its transform alone; its own position stays at zero.
  EXPECT_EQ(container->getPosition(), cocos2d::Vec2::ZERO);
}

class MovementPlus : public lines::LinesWorld {};

TEST_F(MovementPlus, AUnitOnNoTileGetsAnEmptyContainer) {
  Unit* unit = makeUnit(lines::kTank, 0, -1, -1);
  logic::attach<CalculateMovementPlus>(unit, -1, "movePlus");
  unit->scheduleTask(TaskData(OBJECT_TASK_OBJECT_SELECTED));
  auto* range = dynamic_cast<CCVectorHexContainer*>(unit->getContext()->get(CalculateMovementPlus::kMovementPlusKey));
  // A unit without a tile gets a container with nothing in it, not a null entry. Null is what the
  // start of a movement leaves, as the next test shows.
  ASSERT_NE(range, nullptr);
  EXPECT_TRUE(range->getVector().empty());
}

TEST_F(MovementPlus, SelectionComputesTheRangeAndMovingClearsIt) {
  Unit* unit = makeUnit(lines::kTank, 0, 5, 5);
  logic::attach<CalculateMovementPlus>(unit, -1, "movePlus");
  unit->scheduleTask(TaskData(OBJECT_TASK_OBJECT_SELECTED));
  auto* range = dynamic_cast<CCVectorHexContainer*>(unit->getContext()->get(CalculateMovementPlus::kMovementPlusKey));
  ASSERT_NE(range, nullptr);
  // The range includes the tile the unit stands on, besides those it can move to.
  EXPECT_TRUE(range->getVector().count(tile(5, 5)));
  EXPECT_TRUE(range->getVector().count(tile(6, 5)));
  unit->scheduleTask(TaskData(OBJECT_TASK_MOVEMENT_STARTED));
  // The entry is read again instead of using range, since the container may be gone once the
  // context has dropped it.
  EXPECT_EQ(unit->getContext()->get(CalculateMovementPlus::kMovementPlusKey), nullptr);
}

}  // namespace
