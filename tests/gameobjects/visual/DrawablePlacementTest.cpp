// The placement rotation and offsets of a drawable: applied when the unit takes its drawable,
// kept in the unit snapshot, re-applied on every load; and the template flag that hides it.
#include <gtest/gtest.h>

#include "2d/Sprite.h"
#include "VisualWorld.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitSorageTaskData.h"
#include "gameobjects/components/visual/SingleSpriteComponent.h"
#include "gameobjects/units/Unit.h"
#include "record/SerializableUnit.h"
#include "sprite/HighlightShaderSprite.h"

namespace visualtest {
namespace {

using DrawablePlacementTest = VisualWorld;

// Null if the primary drawable is of another kind. The tests use the result unchecked, as their
// templates give a single-sprite drawable.
SingleSpriteComponent* spriteComponentOf(Unit* unit) {
  return dynamic_cast<SingleSpriteComponent*>(unit->getPrimaryDrawable());
}

// The position of a drawable with zero offsets; the placement offsets are added to it.
cocos2d::Vec2 centreOf(Unit* unit) {
  const cocos2d::Size& size = unit->getContentSize();
  return cocos2d::Vec2(size.width / 2, size.height / 2);
}

TEST_F(DrawablePlacementTest, PlacementStandsFromTheStartAndSurvivesASnapshot) {
  // The placement reads rotation 15, offset x 3, offset y -2.
  Unit* tank = assemble(kTankCruiser, 0, 3, 3, {15.0f, 3, -2});
  SingleSpriteComponent* drawable = spriteComponentOf(tank);
  EXPECT_FLOAT_EQ(drawable->getDrawableRotation(), 15.0f);
  EXPECT_EQ(drawable->getDrawableOffsetX(), 3);
  EXPECT_EQ(drawable->getDrawableOffsetY(), -2);
  EXPECT_FLOAT_EQ(drawable->getSprite()->getRotation(), 15.0f);
  EXPECT_EQ(drawable->getSprite()->getPosition(), centreOf(tank) + cocos2d::Vec2(3, -2));
  // The highlight stands 10 degrees less than the sprite, 15 - 10 = 5, and the decoy below does
  // the same. A load has to keep that difference and not copy the rotation.
  EXPECT_FLOAT_EQ(drawable->getHighlightSprite()->getRotation(), 5.0f);

  // Taken before the sprites are disturbed, so it holds the placement that the load must bring
  // back.
  const SerializableUnit saved = tank->toSerializable();
  EXPECT_FLOAT_EQ(saved.spriteRotation, 15.0f);
  EXPECT_EQ(saved.spriteOffsetX, 3);
  EXPECT_EQ(saved.spriteOffsetY, -2);

  // Something moved the sprites in between; loading puts the stored placement back on all three.
  drawable->getSprite()->setRotation(40.0f);
  drawable->getSprite()->setPosition(0, 0);
  drawable->getHighlightSprite()->setRotation(0.0f);
  drawable->getDecoySprite()->setRotation(0.0f);
  ASSERT_TRUE(tank->fromSerializable(saved));
  EXPECT_FLOAT_EQ(drawable->getSprite()->getRotation(), 15.0f);
  EXPECT_EQ(drawable->getSprite()->getPosition(), centreOf(tank) + cocos2d::Vec2(3, -2));
  EXPECT_FLOAT_EQ(drawable->getHighlightSprite()->getRotation(), 5.0f);
  EXPECT_FLOAT_EQ(drawable->getDecoySprite()->getRotation(), 5.0f);
}

TEST_F(DrawablePlacementTest, ALoadedSnapshotBringsItsOwnPlacement) {
  Unit* tank = assemble(kTankCruiser, 0, 3, 3);
  // Starting from the tank's own snapshot keeps the rest of the record valid, so the three changed
  // values are the only difference.
  SerializableUnit record = tank->toSerializable();
  record.spriteRotation = -30.0f;
  record.spriteOffsetX = -4;
  record.spriteOffsetY = 6;
  ASSERT_TRUE(tank->fromSerializable(record));
  SingleSpriteComponent* drawable = spriteComponentOf(tank);
  EXPECT_FLOAT_EQ(drawable->getDrawableRotation(), -30.0f);
  EXPECT_FLOAT_EQ(drawable->getSprite()->getRotation(), -30.0f);
  EXPECT_EQ(drawable->getSprite()->getPosition(), centreOf(tank) + cocos2d::Vec2(-4, 6));
  // The same 10 degrees again, now from a negative rotation: -30 - 10 = -40.
  EXPECT_FLOAT_EQ(drawable->getDecoySprite()->getRotation(), -40.0f);
  // The loaded offset is now the unit's own state and goes into its next snapshot.
  EXPECT_EQ(tank->toSerializable().spriteOffsetY, 6);
}

TEST_F(DrawablePlacementTest, AHiddenSpriteTemplateStaysInvisibleAfterAssemblyAndEveryLoad) {
  // In this code the noFade flag makes the main sprite invisible. The unchanged infantry beside it
  // shows that the flag is the cause.
  const int hidden = addTemplate(kInfantry, [](dunefront::UnitData& data) { data.noFade = true; });
  Unit* marker = assemble(hidden, 0, 3, 3);
  Unit* infantry = assemble(kInfantry, 0, 4, 4);
  EXPECT_FALSE(spriteComponentOf(marker)->getSprite()->isVisible());
  EXPECT_TRUE(spriteComponentOf(infantry)->getSprite()->isVisible());
  for (int load = 0; load < 2; ++load) {
    // The sprite is made visible by hand before each load, so the check passes only if the load
    // itself hides it again. The second round shows that this does not work just once.
    spriteComponentOf(marker)->getSprite()->setVisible(true);
    ASSERT_TRUE(marker->fromSerializable(marker->toSerializable()));
    EXPECT_FALSE(spriteComponentOf(marker)->getSprite()->isVisible()) << "load " << load;
  }
}

TEST_F(DrawablePlacementTest, ALoadWithoutASnapshotKeepsThePlacement) {
  Unit* tank = assemble(kTankCruiser, 0, 3, 3, {15.0f, 3, -2});
  // A load task can arrive with a null snapshot. The drawable then keeps the placement it was
  // given at assembly.
  tank->scheduleTask(UnitSorageTaskData(TASK_LOAD_UNIT_STATE, nullptr));
  EXPECT_FLOAT_EQ(spriteComponentOf(tank)->getSprite()->getRotation(), 15.0f);
  EXPECT_EQ(spriteComponentOf(tank)->getSprite()->getPosition(), centreOf(tank) + cocos2d::Vec2(3, -2));
}

}  // namespace
}  // namespace visualtest
