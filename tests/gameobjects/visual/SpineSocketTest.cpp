// The socket skeleton over a unit's sprite: where it stands, which bones it has, what happens
// when it cannot be loaded, and its place among the unit's children.
#include <gtest/gtest.h>

#include "VisualWorld.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/visual/SingleSpriteComponent.h"
#include "gameobjects/components/visual/SpineSocketComponent.h"
#include "gameobjects/units/Unit.h"
#include "record/SerializableUnit.h"
#include "spine/CCSpineSkeletonNode.h"

namespace visualtest {
namespace {

using SpineSocketTest = VisualWorld;

// The middle in the unit's own coordinates, which is what the position of a child node is measured
// in.
cocos2d::Vec2 centreOf(Unit* unit) {
  const cocos2d::Size& size = unit->getContentSize();
  return cocos2d::Vec2(size.width / 2, size.height / 2);
}

// The placement is 15 degrees and an offset of (3, -2), counted from the unit's centre and not
// from its corner.
TEST_F(SpineSocketTest, TheSkeletonLiesOnTheSpriteWithItsPlacementAtHalfScale) {
  Unit* tank = assemble(deathTemplate(kTankCruiser, "Death.json"), 0, 3, 3, {15.0f, 3, -2});
  SpineSocketComponent* socket = tank->getSpineSocketComp();
  ASSERT_NE(socket, nullptr);
  spine::CCSpineSkeletonNode* skeleton = socket->getSkeletonNode();
  ASSERT_NE(skeleton, nullptr);
  EXPECT_EQ(skeleton->getParent(), tank);
  EXPECT_EQ(skeleton->getPosition(), centreOf(tank) + cocos2d::Vec2(3, -2));
  EXPECT_EQ(socket->getBasePosition(), skeleton->getPosition());
  EXPECT_FLOAT_EQ(skeleton->getRotation(), 15.0f);
  EXPECT_FLOAT_EQ(skeleton->getScale(), 0.5f);
  EXPECT_EQ(tank->getObjectComponent("spineSocket"), socket);

  // Moves add to the current position and leave the base alone: (3, -2) plus (1, 1) gives (4, -1),
  // and the reset returns to (3, -2).
  socket->addToPosition(1, 1);
  EXPECT_EQ(skeleton->getPosition(), centreOf(tank) + cocos2d::Vec2(4, -1));
  socket->resetToBasePosition();
  EXPECT_EQ(skeleton->getPosition(), socket->getBasePosition());

  // A loaded snapshot turns the skeleton with the sprite, and leaves where it stands alone.
  SerializableUnit record = tank->toSerializable();
  // Both values differ from the placement, so the checks can tell the rotation that is taken over
  // from the offset that is not.
  record.spriteRotation = 40.0f;
  record.spriteOffsetX = 9;
  ASSERT_TRUE(tank->fromSerializable(record));
  EXPECT_FLOAT_EQ(skeleton->getRotation(), 40.0f);
  EXPECT_EQ(skeleton->getPosition(), socket->getBasePosition());
}

TEST_F(SpineSocketTest, HasBoneIsExactAndCaseSensitive) {
  Unit* tank = assemble(deathTemplate(kTankCruiser, "Death.json"), 0, 3, 3);
  SpineSocketComponent* socket = tank->getSpineSocketComp();
  ASSERT_NE(socket, nullptr);
  struct Case {
    const char* bone;
    bool found;
  };
  // The misses sit close to real bones: "DP_" is a prefix of DP_1, "DP_10" extends it, and "dp_1"
  // and "Root" differ only in case. A prefix or case-blind comparison would find them.
  const Case cases[] = {{"root", true},  {"DP_1", true}, {"DP_3", true},   {"SP_1", true}, {"dp_1", false},
                        {"DP_2", false}, {"DP_", false}, {"DP_10", false}, {"", false},    {"Root", false}};
  for (const Case& c : cases) EXPECT_EQ(socket->hasBone(c.bone), c.found) << c.bone;
}

// create returns null for an empty name and for a null unit. assemble then skips the socket but
// still adds the other components.
TEST_F(SpineSocketTest, NoSocketNameOrAnUnloadableSkeletonGivesAWorkingUnitWithoutSocket) {
  EXPECT_EQ(SpineSocketComponent::create(makeUnit(kInfantry, 0, 1, 1), 3, "spineSocket", ""), nullptr);
  EXPECT_EQ(SpineSocketComponent::create(nullptr, 3, "spineSocket", "TestSocket.json"), nullptr);

  const int noSocket = addTemplate(kInfantry, [](dunefront::UnitData& data) { data.spineSocket.clear(); });
  Unit* infantry = assemble(noSocket, 0, 3, 3);
  EXPECT_EQ(infantry->getSpineSocketComp(), nullptr);

  // Here the name is set but no such file exists, so creation is tried and fails, unlike the
  // cleared name above.
  const int broken = deathTemplate(kTankCruiser, "Death.json", "NoSuchSocket.json");
  Unit* tank = assemble(broken, 0, 4, 4);
  EXPECT_EQ(tank->getSpineSocketComp(), nullptr);
  EXPECT_EQ(tank->getObjectComponent("spineSocket"), nullptr);
  ASSERT_NE(tank->getPrimaryDrawable(), nullptr);
  // Saving and loading must also work when there is no skeleton to turn.
  EXPECT_TRUE(tank->fromSerializable(tank->toSerializable()));
}

TEST_F(SpineSocketTest, ChangingTheZOrderAddsTheSkeletonAgainAtThatZ) {
  Unit* tank = assemble(deathTemplate(kTankCruiser, "Death.json"), 0, 3, 3);
  spine::CCSpineSkeletonNode* skeleton = tank->getSpineSocketComp()->getSkeletonNode();
  for (int z : {-1, 1}) {
    tank->getSpineSocketComp()->changeZOrder(z);
    EXPECT_EQ(skeleton->getParent(), tank);
    EXPECT_EQ(skeleton->getLocalZOrder(), z);
    // Being added again has to bring the skeleton back into the running scene, or its animations
    // would stand still.
    EXPECT_TRUE(skeleton->isRunning());
  }
}

TEST_F(SpineSocketTest, RemovingTheSocketUnlinksItFromTheUnit) {
  Unit* tank = assemble(deathTemplate(kTankCruiser, "Death.json"), 0, 3, 3);
  SpineSocketComponent* socket = tank->getSpineSocketComp();
  // The unit may hold the last reference, so the test takes its own to be able to question the
  // component after its removal.
  socket->retain();
  socket->removeThisComponent();
  EXPECT_EQ(tank->getSpineSocketComp(), nullptr);
  EXPECT_EQ(socket->getSkeletonNode(), nullptr);
  // With the skeleton gone, a bone that was there before is reported as missing instead of being
  // looked up through a null node.
  EXPECT_FALSE(socket->hasBone("root"));
  socket->release();
}

}  // namespace
}  // namespace visualtest
