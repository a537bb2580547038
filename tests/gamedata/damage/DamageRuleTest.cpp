// The damage rule on compiled tables: the documented cases bit for bit, the generator's use, and
// the leader, airplane, area, suppression and bad-input paths.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "DamageWorld.h"
#include "LogCapture.h"
#include "TestPlayer.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/components/attack/UnitAttackAoe.h"
#include "gameobjects/units/Unit.h"
#include "scenes/GameScene.h"

using dunefront::CalcDmgData;
using dunefront::Utility;

namespace {

// The third flag asks for a random spread, the fourth value is damage to count as already taken,
// and the fifth flag asks for the average spread, which draws nothing.
const CalcDmgData kPlain(false, false, false);
const CalcDmgData kPreview(false, false, false, 0, true);
const CalcDmgData kImpact(false, false, true);

class DamageRuleTest : public DamageWorld {
 protected:
  int damage(Unit* attacker, Unit* defender, const CalcDmgData& data = kPlain) {
    return Utility::calculateDamage(attacker, defender, data);
  }
};

// The plain 37 is 50 x 0.75 = 37.5 truncated, and later factors work on that whole number. At half
// health the factor is 1 - 0.5 + 0.5 x 0.5 = 0.75, and 0.75 x 37 = 27.75 gives 27. A pre-damage of
// 5 on 10 health reaches the same 27. With a leader the fortified 29 becomes 1.5 x 29 = 43.5, so
// 43.
TEST_F(DamageRuleTest, DocumentedCasesAreExact) {
  const struct {
    const char* name;
    int attackerTemplate;
    int attackerHealth;
    bool fortified;
    bool leader;  // a leader of 1.5, radius 2, at distance 1 from the attacker
    int defenderX;
    CalcDmgData data;
    int expected;
  } cases[] = {
      {"full health", kGunner, 10, false, false, 2, kPlain, 37},
      {"half health", kGunner, 5, false, false, 2, kPlain, 27},
      {"fortified", kGunner, 10, true, false, 2, kPlain, 29},
      {"fortified with a leader", kGunner, 10, true, true, 2, kPlain, 43},
      {"rising with distance", kRisingGunner, 10, false, false, 4, kPlain, 41},
      {"falling with distance", kFallingGunner, 10, false, false, 4, kPlain, 39},
      {"average spread", kGunner, 10, false, false, 2, kPreview, 37},
      {"pre-damage as health", kGunner, 10, false, false, 2, CalcDmgData(false, false, false, 5, false), 27},
  };
  for (const auto& c : cases) {
    Unit* attacker = makeUnit(c.attackerTemplate, 0, 1, 1);
    Unit* defender = makeUnit(kTarget, 1, c.defenderX, 1);
    Unit* leader = c.leader ? makeUnit(kLeader, 0, 0, 1) : nullptr;
    attacker->setCurrentHealth(c.attackerHealth, false);
    defender->setIsFortified(c.fortified);
    EXPECT_EQ(damage(attacker, defender, c.data), c.expected) << c.name;
    // The cases share tiles, so each one clears its units from map and player; a leader left
    // behind would boost the following cases. The fixture still holds a reference, so the units
    // live on until TearDown.
    for (Unit* u : {attacker, defender, leader}) {
      if (!u) continue;
      map()->getTile(u->getMapPositionX(), u->getMapPositionY())->removeUnit(u);
      u->getPlayer()->removeUnit(u, false);
    }
  }
}

// A second generator with the same seed serves as the yardstick: equal seeds after a call prove
// that the rule drew exactly as often as the reference did.
TEST_F(DamageRuleTest, PreviewsNeverDrawAndAnImpactDrawsOnce) {
  Unit* attacker = makeUnit(kGunner, 0, 1, 1);
  Unit* defender = makeUnit(kTarget, 1, 2, 1);
  dunefront::random.seed(424242);
  qzutil::Rand reference(424242);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(damage(attacker, defender, kPreview), 37);
  // With both flags set the average is used and the generator stays untouched, which the seed
  // comparison below covers too.
  EXPECT_EQ(damage(attacker, defender, CalcDmgData(false, false, true, 0, true)), 37) << "average wins";
  EXPECT_EQ(dunefront::random.getCurrentSeed(), reference.getCurrentSeed());

  for (int i = 0; i < 5; ++i) {
    const float r = static_cast<float>(reference.inRange(dunefront::sUnitMinRandomDmg, dunefront::sUnitMaxRandomDmg));
    // The draw is a percentage of the damage: -10 gives 33.3, so 33, and 10 gives 40.7, so 40. The
    // expression is kept in float and in this order so that rounding matches the rule.
    const int expected = static_cast<int>((37.0f / 100.0f) * r + 37.0f);
    EXPECT_EQ(damage(attacker, defender, kImpact), expected) << "draw " << i;
    EXPECT_EQ(dunefront::random.getCurrentSeed(), reference.getCurrentSeed()) << "draw " << i;
  }
}

TEST_F(DamageRuleTest, ATutorialIgnoresBothRandomFlags) {
  Unit* attacker = makeUnit(kGunner, 0, 1, 1);
  Unit* defender = makeUnit(kTarget, 1, 2, 1);
  setTutorial(true);
  dunefront::random.seed(7);
  const uint64_t before = dunefront::random.getCurrentSeed();
  // A spread of -10..10 around 37 would move an impact off 37 on most draws; none may happen.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(damage(attacker, defender, kImpact), 37);
  EXPECT_EQ(damage(attacker, defender, kPreview), 37);
  // The damage alone would not prove it, since a draw of 0, 1 or 2 also truncates to 37. The
  // unchanged seed does.
  EXPECT_EQ(dunefront::random.getCurrentSeed(), before);
}

TEST_F(DamageRuleTest, AirplanesAreRatedByTheirStateAndIgnoreTerrain) {
  Unit* attacker = makeUnit(kGunner, 0, 1, 1);
  Unit* plane = makeUnit(kPlane, 1, 2, 1);
  plane->getAirplaneComp()->takeOff();
  EXPECT_EQ(damage(attacker, plane), 25) << "airborne: factor 0.5 of its own category, no defence modifier";
  plane->getAirplaneComp()->land();
  EXPECT_EQ(damage(attacker, plane), 12) << "landed: factor 0.25 of its landed category, no defence modifier";
  // An attacking airplane takes no attack modifier either; the defence modifier still applies.
  Unit* target = makeUnit(kTarget, 1, 1, 2);
  EXPECT_EQ(damage(plane, target), 37);
}

TEST_F(DamageRuleTest, AreaWeaponsHitTheirTargetTileInFull) {
  Unit* attacker = makeUnit(kAreaGunner, 0, 1, 1);
  Unit* onTarget = makeUnit(kTarget, 1, 3, 1);
  Unit* beside = makeUnit(kTarget, 1, 4, 1);
  // The target tile belongs to the weapon and not to the damage call, so the test fetches the
  // weapon that would be used and sets the tile on it before asking for damage.
  auto* weapon = dynamic_cast<UnitAttackAoe*>(attacker->getCombatComp(onTarget));
  ASSERT_NE(weapon, nullptr);
  weapon->setAoeTargetTile(map()->getTile(3, 1));
  EXPECT_EQ(damage(attacker, onTarget), 37);
  EXPECT_EQ(damage(attacker, beside), 18) << "trunc(37 x 0.5)";
}

// A boost gives 1.5 x 37 = 55.5, so 55. Two stacked leaders would give 83, and the weak leader's
// 0.9 would lower the damage to 33 if it were applied.
TEST_F(DamageRuleTest, LeadersBoostTheStrongestInReachWithoutStacking) {
  // The attacker stands at (3, 1); leaders of its side on row 1 at the listed columns.
  const struct {
    const char* name;
    std::vector<std::pair<int, int>> leaders;  // template, column
    bool attackerIsLeader;
    int expected;
  } cases[] = {
      {"one in reach", {{kLeader, 4}}, false, 55},  // trunc(1.5 x 37)
      {"out of reach", {{kLeader, 6}}, false, 37},  // distance 3 > radius 2
      {"two do not stack", {{kLeader, 2}, {kLeader, 4}}, false, 55},
      {"a multiplier below 1 never applies", {{kWeakLeader, 4}}, false, 37},
      {"the leader attacking boosts itself", {}, true, 55},
  };
  for (const auto& c : cases) {
    // In the last case the attacker is itself the leader and no other leader is placed, so the
    // boost can come from nowhere else.
    Unit* attacker = makeUnit(c.attackerIsLeader ? kLeader : kGunner, 0, 3, 1);
    Unit* defender = makeUnit(kTarget, 1, 3, 2);
    std::vector<Unit*> placed = {attacker, defender};
    for (const auto& [templateId, x] : c.leaders) placed.push_back(makeUnit(templateId, 0, x, 1));
    EXPECT_EQ(damage(attacker, defender), c.expected) << c.name;
    // Units are taken off again after each case, otherwise a leader from one row would still be in
    // reach in the next.
    for (Unit* u : placed) {
      map()->getTile(u->getMapPositionX(), u->getMapPositionY())->removeUnit(u);
      u->getPlayer()->removeUnit(u, false);
    }
  }
}

TEST_F(DamageRuleTest, AnEnemyLeaderOrOneOffTheMapDoesNotCount) {
  Unit* attacker = makeUnit(kGunner, 0, 1, 1);
  Unit* defender = makeUnit(kTarget, 1, 2, 1);
  makeUnit(kLeader, 1, 0, 1);
  // There is no tile at (-1, -1), so this friendly leader belongs to the player but stands
  // nowhere, like a unit being transported.
  Unit* carried = makeUnit(kLeader, 0, -1, -1);
  ASSERT_EQ(carried->getCurrentTile(), nullptr);
  EXPECT_EQ(damage(attacker, defender), 37);
}

// The replaced base still goes through the terrain: 20 x 0.75 = 15 and 80 x 0.75 = 60, where the
// weapon's own 50 gives 37. Marking stays switched on to the end, so the second target falls back
// to the reduced value once the suppression attack does not apply to it.
TEST_F(DamageRuleTest, SuppressionReplacesTheBaseDamage) {
  Unit* attacker = makeUnit(kSuppressor, 0, 1, 1);
  Unit* target = makeUnit(kTarget, 1, 2, 1);
  Unit* other = makeUnit(kTarget, 1, 1, 2);
  SuppressionComponent* suppression = attacker->getSuppressComp();
  ASSERT_NE(suppression, nullptr);
  EXPECT_EQ(damage(attacker, target), 37);
  suppression->setMarkingAsSuppressed(true);
  EXPECT_EQ(damage(attacker, target), 15) << "reduced 20 x 0.75";
  suppression->setSuppressed(target);
  suppression->setSuppressAttack(true);
  EXPECT_EQ(damage(attacker, target), 60) << "multiplied 80 x 0.75 wins over marking";
  EXPECT_EQ(damage(attacker, other), 15) << "the suppression attack counts only against its target";
}

// This weapon reaches one tile, so there is no span over which the range term could grow. Next to
// the attacker the ratio would be 0 / 0, and four tiles away a positive number over zero. Both
// must leave the plain 37.
TEST_F(DamageRuleTest, AZeroRangeSpanAddsNoRangeTerm) {
  Unit* attacker = makeUnit(kShortGunner, 0, 1, 1);
  Unit* adjacent = makeUnit(kTarget, 1, 2, 1);
  Unit* far = makeUnit(kTarget, 1, 5, 1);
  EXPECT_EQ(damage(attacker, adjacent), 37) << "0 / 0 would give no damage at all";
  EXPECT_EQ(damage(attacker, far), 37) << "an infinite term would saturate";
}

TEST_F(DamageRuleTest, APreDamageBeyondHealthCountsAsNoHealth) {
  Unit* attacker = makeUnit(kGunner, 0, 1, 1);
  Unit* defender = makeUnit(kTarget, 1, 2, 1);
  // h = 0: A = 1 - ratio = 0.5, trunc(0.5 x 37) = 18.
  EXPECT_EQ(damage(attacker, defender, CalcDmgData(false, false, false, 10, true)), 18);
  // Without the floor at zero, health would count as (10 - 25) / 10 = -1.5, the factor as 0.5 -
  // 0.75 = -0.25, and the damage would turn negative.
  EXPECT_EQ(damage(attacker, defender, CalcDmgData(false, false, false, 25, true)), 18);
}

TEST_F(DamageRuleTest, MissingPreconditionsGiveNoDamageAndALogLine) {
  Unit* attacker = makeUnit(kGunner, 0, 1, 1);
  Unit* defender = makeUnit(kTarget, 1, 2, 1);
  Unit* offMap = makeUnit(kGunner, 1, -1, -1);
  // Without a tile makeUnit leaves the pixel position alone, so it is moved well outside the map
  // here; a lookup by position then finds no tile either. The unit serves as defender in one case
  // and attacker in another.
  offMap->setPosition(-500.0f, -500.0f);
  Unit* unarmed = makeUnit(kGunner, 0, 1, 2);
  unarmed->getAttackHandlerComp()->disableComponent();
  const struct {
    const char* name;
    Unit* attacker;
    Unit* defender;
    const char* logged;
  } cases[] = {
      {"no attacker", nullptr, defender, "no attacker"},
      {"defender off the map", attacker, offMap, "off the map"},
      {"attacker off the map", offMap, defender, "off the map"},
      {"no active weapon", unarmed, defender, "no weapon"},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case keeps one case's message from satisfying the next.
    dftest::LogCapture log;
    EXPECT_EQ(damage(c.attacker, c.defender), 0) << c.name;
    EXPECT_TRUE(log.contains(c.logged)) << c.name;
  }
}

TEST_F(DamageRuleTest, WithoutAGameSceneTheMatchIsNoTutorial) {
  Unit* attacker = makeUnit(kGunner, 0, 1, 1);
  Unit* defender = makeUnit(kTarget, 1, 2, 1);
  setTutorial(true);
  // The scene is still marked as a tutorial but can no longer be reached through the hud, so the
  // rule has to treat the match as a normal one and draw. The fixture keeps its own hud pointer
  // and releases it as usual.
  GameScene::globalHud_ = nullptr;
  dunefront::random.seed(99);
  qzutil::Rand reference(99);
  const float r = static_cast<float>(reference.inRange(-10, 10));
  EXPECT_EQ(damage(attacker, defender, kImpact), static_cast<int>((37.0f / 100.0f) * r + 37.0f));
}

}  // namespace
