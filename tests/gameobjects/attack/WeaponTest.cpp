/*
 * Tests the values a weapon component reports from its combat record in the unit template. Most
 * tests load a template written as JSON, spawn a unit and query the weapon the factory gave it.
 * The answers follow the shared template data, so a change made through one unit's weapon shows in
 * another unit of the same template. Where a record, an entry or a skeleton file is missing, the
 * tests expect zero, empty or null answers.
 */
#include <gtest/gtest.h>

#include <string>

#include "AttackWorld.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/components/attack/UnitAttack.h"
#include "gameobjects/units/Unit.h"

namespace attack {
namespace {

TEST(WeaponNames, TheAnimationNameIsTheFileNameWithoutItsExtension) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {
      {"gfx/fx/Shot_1.json", "Shot_1"}, {"Shot", "Shot"}, {"a.b.json", "a.b"}, {"fx.d/Shot", "Shot"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AttackComponent::animationNameOf(c.path), c.name) << c.path;
}

class WeaponTest : public AttackWorld {};

TEST_F(WeaponTest, RecordValuesAreReadLiveFromTheSharedTemplate) {
  loadTemplates({R"({"maxHealth":10,"movement":[{}],"combat":[
      {"damage":12,"firingRange":3,"minFiringRange":1,"attackDuration":1.5,"hasAutoFire":true,
       "attackSound":"mg","attackAnimation":"gfx/Fire.json","strongAgainst":[0.5,2],
       "impactExplosionCount":2,"bunkerClearAtAttack":true,"coneDir":4}]})"});
  Unit* a = spawn(0, 0, 4, 8);
  Unit* b = spawn(0, 1, 6, 8);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  AttackComponent* weapon = weaponOf(a, 0);
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->getDamage(), 12);
  EXPECT_EQ(weapon->getFiringRange(), 3);
  EXPECT_EQ(weapon->getMinFiringRange(), 1);
  EXPECT_FLOAT_EQ(weapon->getStrongAgainst(1), 2.0f);
  // The list has two factors, so index 7 lies beyond its end and gives 0.
  EXPECT_FLOAT_EQ(weapon->getStrongAgainst(7), 0.0f);
  EXPECT_TRUE(weapon->getHasAutoFire());
  EXPECT_EQ(weapon->getAttackSound(), "mg");
  EXPECT_EQ(weapon->getAttackAnimation(), "gfx/Fire.json");
  EXPECT_EQ(weapon->getImpactExplosionCount(), 2);
  EXPECT_TRUE(weapon->getBunkerClearAtAttack());
  EXPECT_EQ(weapon->getConeDir(), 4);
  // The single attackDuration of 1.5 serves as both the maximum and the minimum.
  EXPECT_FLOAT_EQ(weapon->getAttackDurationMax(), 1.5f);
  EXPECT_FLOAT_EQ(weapon->getAttackDurationMin(), 1.5f);
  // Neither the record nor its file has these.
  EXPECT_FLOAT_EQ(weapon->getFireDelay(), 0.0f);
  EXPECT_FLOAT_EQ(weapon->getPostAnimationDelay(), 0.0f);
  EXPECT_EQ(weapon->getImpactSound("anything"), "");
  EXPECT_EQ(weapon->getDamageRandomizationMax(), 0);

  // Changes the record behind both weapons. The one of b was created before the change and still
  // has to report 30.
  dunefront::sUnitData[0].combatData[0].damage = 30;
  EXPECT_EQ(weaponOf(b, 0)->getDamage(), 30);
}

TEST_F(WeaponTest, SetFiringRangeChangesTheTemplateUnlessTheMinimumBlocksIt) {
  // The loaded range is 2. A request must lie above the minimum: 3 with minimum 3 is refused and
  // the 2 stays, while 5 with minimum 1 goes through.
  const struct { int minRange, request, expected; } cases[] = {{3, 3, 2}, {3, 2, 2}, {1, 5, 5}, {0, 1, 1}};
  for (const auto& c : cases) {
    loadTemplates({R"({"maxHealth":10,"movement":[{}],"combat":[{"damage":1,"firingRange":2,"minFiringRange":)" +
                   std::to_string(c.minRange) + "}]}"});
    Unit* first = spawn(0, 0, 4, 8);
    Unit* second = spawn(0, 1, 6, 8);
    ASSERT_NE(second, nullptr);
    weaponOf(first, 0)->setFiringRange(c.request);
    // Read through the other unit's weapon to show that the template changed and not just a value
    // in the first weapon.
    EXPECT_EQ(weaponOf(second, 0)->getFiringRange(), c.expected)
        << "minimum " << c.minRange << " request " << c.request;
    EXPECT_EQ(weaponOf(first, 0)->getFiringRange(), c.expected);
  }
}

// UNIT_CAT_INFANTRY appears twice, and its later entry replaces sound, delays and animation
// together, so the missing file named by the earlier entry doesn't matter.
TEST_F(WeaponTest, ImpactTablesComeFromTheRecordWithTheLaterDuplicateWinning) {
  loadTemplates({R"({"maxHealth":10,"movement":[{}],"combat":[{"damage":1,"firingRange":1,
      "postDefaultImpactSoundDelay":0.25,"delayDefaultCounterAttack":0.75,
      "impacts":[{"key":"UNIT_CAT_INFANTRY","skeletonFile":"gfx/none/Missing.json","sound":"old",
                  "postImpactSoundDelay":1,"counterAttackDelay":2},
                 {"key":"UNIT_CAT_AIR","skeletonFile":"DustAnimation.json","sound":"flak",
                  "postImpactSoundDelay":0.5,"counterAttackDelay":0.1},
                 {"key":"UNIT_CAT_INFANTRY","skeletonFile":"SmokeScreen.json","sound":"new",
                  "postImpactSoundDelay":3,"counterAttackDelay":4}]}]})"});
  Unit* unit = spawn(0, 0, 4, 8);
  ASSERT_NE(unit, nullptr);
  AttackComponent* weapon = weaponOf(unit, 0);
  // This record names no default skeleton, so both the pointer and the name are empty.
  EXPECT_EQ(weapon->getDefaultImpactAnimationSpine(), nullptr);
  EXPECT_EQ(weapon->getDefaultImpactAnimationNameSpine(), "");
  EXPECT_EQ(weapon->getImpactSound("UNIT_CAT_INFANTRY"), "new");
  EXPECT_EQ(weapon->getImpactSound("UNIT_CAT_AIR"), "flak");
  EXPECT_FLOAT_EQ(weapon->getPostImpactSoundDelay().at("UNIT_CAT_INFANTRY"), 3.0f);
  EXPECT_FLOAT_EQ(weapon->getDelayCounterAttack().at("UNIT_CAT_AIR"), 0.1f);
  // The defaults are kept apart from the per-category values, which leave the 0.25 and 0.75
  // untouched.
  EXPECT_FLOAT_EQ(weapon->getPostDefaultImpactSoundDelay(), 0.25f);
  EXPECT_FLOAT_EQ(weapon->getDelayDefaultCounterAttack(), 0.75f);
  const auto names = weapon->getImpactAnimationsNameSpine();
  EXPECT_EQ(names.at("UNIT_CAT_INFANTRY"), "SmokeScreen");
  EXPECT_EQ(names.at("UNIT_CAT_AIR"), "DustAnimation");
  const auto skeletons = weapon->getImpactAnimationsSpine();
  EXPECT_NE(skeletons.at("UNIT_CAT_AIR"), nullptr);
}

TEST_F(WeaponTest, AMissingSkeletonFileLeavesItsCategoryOut) {
  loadTemplates({R"({"maxHealth":10,"movement":[{}],"combat":[{"damage":1,"firingRange":1,
      "defaultImpactSkeleton":"gfx/none/Missing.json",
      "impacts":[{"key":"UNIT_CAT_AIR","skeletonFile":"gfx/none/Gone.json","sound":"s"}]}]})"});
  Unit* unit = spawn(0, 0, 4, 8);
  ASSERT_NE(unit, nullptr);
  AttackComponent* weapon = weaponOf(unit, 0);
  EXPECT_EQ(weapon->getDefaultImpactAnimationSpine(), nullptr);
  // The default keeps its name although its file can't be loaded, while a category with a missing
  // file gets no entry in either map. A name alone is thus no proof of a skeleton.
  EXPECT_EQ(weapon->getDefaultImpactAnimationNameSpine(), "Missing");
  EXPECT_TRUE(weapon->getImpactAnimationsSpine().empty());
  EXPECT_TRUE(weapon->getImpactAnimationsNameSpine().empty());
}

TEST_F(WeaponTest, AnIndexOutsideTheWeaponListAnswersNothing) {
  loadTemplates({R"({"maxHealth":10,"movement":[{}],"combat":[{"damage":9,"firingRange":4,"attackSound":"s"}]})"});
  Unit* unit = spawn(0, 0, 4, 8);
  ASSERT_NE(unit, nullptr);
  // The template has one weapon, so index 3 has no record. The component is still created and
  // attached; it just finds no data.
  auto* stray = ObjectComponent::createComponentForObject<UnitAttack>(unit, 0, nullptr, 3);
  ASSERT_NE(stray, nullptr);
  unit->addObjectComponent(stray);
  EXPECT_EQ(stray->getCombatData(), nullptr);
  EXPECT_EQ(stray->getDamage(), 0);
  EXPECT_EQ(stray->getFiringRange(), 0);
  EXPECT_FALSE(stray->IsAoeAttack());
  EXPECT_EQ(stray->getAttackSound(), "");
  // There is no record to write to, and the real weapon's range of 4 must not be hit instead.
  stray->setFiringRange(6);
  EXPECT_EQ(weaponOf(unit, 0)->getFiringRange(), 4);
}

TEST_F(WeaponTest, AWeaponNeedsAUnitOwner) {
  loadTemplates({R"({"maxHealth":10,"movement":[{}]})"});
  Unit* unit = spawn(0, 0, 4, 8);
  ASSERT_NE(unit, nullptr);
  // Without an owner the creation itself fails and returns null.
  EXPECT_EQ(ObjectComponent::createComponentForObject<UnitAttack>(nullptr, 0, nullptr, 0), nullptr);
  // The template has no combat list, so the unit has no attack handler either.
  EXPECT_EQ(handlerOf(unit), nullptr);
}

}  // namespace
}  // namespace attack
