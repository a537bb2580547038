/*
 * Pins down how an attack order lists, scores and sorts its targets, with exact numbers for each
 * term. The usual path is build, spawn units, lift the fog, then rank, which gives the squad an
 * order, lets it list the area and has one executor score the list. Scores add up from health,
 * visibility, weapon damage, a range bonus and priorities. The tests that loop over cases drop the
 * computer side and remove the target after each case, since the next build sets up a new player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AttackOrderWorld.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/units/Unit.h"

namespace {

// 0: the shooter, factor 1.25 against infantry at range 3. 1: an unarmed infantry target.
// 2: a short-ranged fighter that can switch into 3 (range 3, factor given per test) or 4
// (factor 0.5, the same as its own). 5: a capturable building. 6: a barrier.
const char* const kShooter =
    R"({"maxHealth":100,"sightRange":4,"maxActionPoints":4,"movement":[{}],"combat":[{"damage":10,"firingRange":3,
        "maxNumAttacks":1,"maxAmmunition":5,"strongAgainst":[1.25,1.25,1.25,1.25,1.25,1.25,1.25,1.25]}]})";
const char* const kTarget = R"({"maxHealth":100,"sightRange":2,"movement":[{}]})";
const char* const kSwitcher =
    R"({"maxHealth":100,"sightRange":4,"maxActionPoints":4,"movement":[{}],"combat":[{"damage":10,"firingRange":1,
        "maxNumAttacks":1,"maxAmmunition":5,"strongAgainst":[0.5,0.5]}],
        "switch":[{"slaveTemplateId":4},{"slaveTemplateId":3}]})";
const char* const kBuilding = R"({"maxHealth":100,"properties":["Capturable"]})";
const char* const kBarrier = R"({"category":7,"maxHealth":50})";

// The number is written by std::to_string, so 0.8 arrives in the text as 0.800000. Both entries of
// the list get the same factor.
std::string switchForm(float factor) {
  return R"({"category":3,"maxHealth":100,"movement":[{}],"combat":[{"damage":10,"firingRange":3,"maxNumAttacks":1,
        "maxAmmunition":5,"strongAgainst":[)" +
         std::to_string(factor) + "," + std::to_string(factor) + "]}]}";
}

class AttackScoringTest : public AttackOrderWorld {
 protected:
  // A template's id is its position in this list, so the order must match the ids in the switch
  // entries: 3 carries the factor under test, 4 stays at 0.5.
  void build(float switchFactor = 0.5f) {
    loadTemplates({kShooter, kTarget, kSwitcher, switchForm(switchFactor), switchForm(0.5f), kBuilding, kBarrier},
                  true);
    makeComputerSide();
  }
  // The order's candidates as the executor ranks them.
  std::vector<AttackTarget> rank(Unit* executor, int x, int y, int radius, const std::vector<int>& flags = {}) {
    AttackOrder* order = giveOrder(executor->getSquadId(), x, y, radius, flags);
    order->preOrderExecutionCalculation(nullptr);
    order->sortPossbileTargetsForExecutor(executor);
    return order->getPossibleTargets();
  }
};

TEST_F(AttackScoringTest, HealthVisibilityAndWeaponTermsAddUp) {
  struct Case {
    const char* what;
    int x;
    int health;
    bool visible;
    int score;
  };
  // The weapon term is 10 damage times 1.25, cut from 12.5 to 12. Health gives 100 times the whole
  // quotient of full by current health: 40 of 100 gives 2 and so 200, which makes 200 + 200 + 12 +
  // 120 = 532. The 120 is paid at distance 2 with range 3 but not at distance 3, leaving 100 + 200
  // + 12 = 312.
  const Case cases[] = {
      {"a fogged target keeps its place without the visibility bonus", 4, 100, false, 232},
      {"full health at distance 2: 100 + 200 + 12 + 120", 4, 100, true, 432},
      {"40 of 100 health counts 100 / 40 = 2", 4, 40, true, 532},
      {"distance equal to the range gets no range bonus", 5, 100, true, 312},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    build();
    Unit* shooter = member(0, 2, 8);
    Unit* target = enemy(1, c.x, 8);
    // The last argument lays fog instead of lifting it, so the invisible case loses just the 200
    // for visibility: 432 becomes 232.
    revealBox(0, 6, 8, 9, !c.visible);
    target->setCurrentHealth(c.health, false);
    const std::vector<AttackTarget> ranked = rank(shooter, 4, 8, 2);
    ASSERT_EQ(ranked.size(), 1u);
    EXPECT_EQ(ranked[0].target, target);
    EXPECT_EQ(ranked[0].score, c.score);
    EXPECT_EQ(ranked[0].weaponIndex, 0);
    EXPECT_EQ(ranked[0].switchIndex, -1);
    // Must come before the next build, which overwrites the player pointer without releasing the
    // old one. The target belongs to the human side and has to be removed on its own.
    dropComputerSide();
    removeUnit(target);
  }
}

TEST_F(AttackScoringTest, ADeadCandidateScoresNothingForHealth) {
  build();
  Unit* shooter = member(0, 2, 8);
  Unit* target = enemy(1, 4, 8);
  revealBox(0, 6, 8, 9);
  AttackOrder* order = giveOrder(1, 4, 8, 2);
  order->preOrderExecutionCalculation(nullptr);
  // The unit dies after it was listed, so it is still a candidate when the scores are worked out.
  // With health 0 there is no quotient to form and the term counts 0; the 132 is the weapon's 12
  // plus the range bonus of 120.
  target->setCurrentHealth(0, false);
  order->sortPossbileTargetsForExecutor(shooter);
  ASSERT_EQ(order->getPossibleTargets().size(), 1u);
  EXPECT_EQ(order->getPossibleTargets()[0].score, 0 + 200 + 132);
}

TEST_F(AttackScoringTest, ASwitchFormWinsOnlyWhenStrictlyBetter) {
  struct Case {
    float factor;
    int switchIndex;
    int score;
  };
  // Form 0 (template 4) equals the current weapon and never wins; form 1 (template 3) at range 3
  // and distance 2 adds its in-range bonus when it wins.
  const Case cases[] = {{0.5f, -1, 100 + 200 + 5}, {0.8f, 1, 100 + 200 + 8 + 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    build(c.factor);
    Unit* switcher = member(2, 2, 8);
    Unit* target = enemy(1, 4, 8);
    revealBox(0, 6, 8, 9);
    const std::vector<AttackTarget> ranked = rank(switcher, 4, 8, 2);
    ASSERT_EQ(ranked.size(), 1u);
    EXPECT_EQ(ranked[0].switchIndex, c.switchIndex);
    EXPECT_EQ(ranked[0].score, c.score);
    EXPECT_EQ(ranked[0].weaponIndex, 0);
    dropComputerSide();
    removeUnit(target);
  }
}

TEST_F(AttackScoringTest, CandidatesSortBestFirstAndEqualScoresKeepTheirTileOrder) {
  build();
  Unit* shooter = member(0, 2, 8);
  Unit* far = enemy(1, 5, 8);
  Unit* nearA = enemy(1, 4, 8);
  Unit* nearB = enemy(1, 3, 7);
  revealBox(0, 6, 8, 9);
  AttackOrder* order = giveOrder(1, 4, 8, 2);
  order->preOrderExecutionCalculation(nullptr);
  std::vector<Unit*> listed;
  // Copied before sorting, because the sort rearranges this same list and the order of the tiles
  // would be lost.
  for (const AttackTarget& t : order->getPossibleTargets()) listed.push_back(t.target);
  order->sortPossbileTargetsForExecutor(shooter);
  const std::vector<AttackTarget>& ranked = order->getPossibleTargets();
  ASSERT_EQ(ranked.size(), 3u);
  // At distance 3 the far target misses the range bonus and scores 312, so it comes last.
  EXPECT_EQ(ranked[2].target, far);
  // The two near ones score alike; they keep the order in which the area listed them.
  const auto firstNear =
      std::find(listed.begin(), listed.end(), nearA) < std::find(listed.begin(), listed.end(), nearB) ? nearA : nearB;
  EXPECT_EQ(ranked[0].target, firstNear);
  EXPECT_EQ(ranked[0].score, ranked[1].score);
}

TEST_F(AttackScoringTest, PrioritiesAddToTheScoreAndTheOrdersOwnMarksPersist) {
  build();
  Unit* shooter = member(0, 2, 8);
  Unit* target = enemy(1, 4, 8);
  Unit* building = enemy(5, 3, 8);
  Unit* barrier = enemy(6, 4, 7);
  revealBox(0, 6, 8, 9);
  // With true the number names a template, with false a single unit. The target is of template 1
  // and so collects both: 432 + 30 + 7 = 469.
  AttackOrder::setPriority(1, 30, true);
  AttackOrder::setPriority(target->getID(), 7, false);
  const std::vector<AttackTarget> ranked = rank(shooter, 4, 8, 2, {6});
  ASSERT_EQ(ranked.size(), 3u);
  EXPECT_EQ(ranked[0].target, target);
  EXPECT_EQ(ranked[0].score, 432 + 30 + 7);
  // These marks sit in a table apart from the priorities set above, which is why the target reads
  // 0 here although its score was raised.
  EXPECT_EQ(AttackOrder::getPriorityOrder(building->getID()), -500);
  EXPECT_EQ(AttackOrder::getPriorityOrder(barrier->getID()), -50);
  EXPECT_EQ(AttackOrder::getPriorityOrder(target->getID()), 0);

  // The marks outlive the order that wrote them.
  dropComputerSide();
  EXPECT_EQ(AttackOrder::getPriorityOrder(building->getID()), -500);
  EXPECT_EQ(AttackOrder::getPriorityOrder(barrier->getID()), -50);
}

TEST_F(AttackScoringTest, TheListTakesEnemiesInTheAreaOnlyOnce) {
  build();
  member(0, 2, 8);
  Unit* inside = enemy(1, 4, 8);
  enemy(1, 7, 8);      // outside the radius
  member(1, 4, 7, 2);  // the computer's own
  revealBox(0, 6, 8, 9);
  AttackOrder* order = giveOrder(1, 4, 8, 1);
  order->preOrderExecutionCalculation(nullptr);
  // The repeated call must not list the target a second time.
  order->preOrderExecutionCalculation(nullptr);
  ASSERT_EQ(order->getPossibleTargets().size(), 1u);
  EXPECT_EQ(order->getPossibleTargets()[0].target, inside);

  AttackOrder* none = giveOrder(1, 4, 8, 0);
  none->preOrderExecutionCalculation(nullptr);
  EXPECT_TRUE(none->getPossibleTargets().empty()) << "a radius below 1 lists nothing";
}

TEST_F(AttackScoringTest, FlagSixteenRecentresTheAreaOnTheSquad) {
  build();
  member(0, 2, 8);  // sight 4, range 3: reach 4
  member(0, 6, 8);
  AttackOrder* order = giveOrder(1, 12, 3, 2, {16});
  // The given tile (12, 3) and radius 2 are replaced by this call, even though it returns false.
  // Members on columns 2 and 6 with reach 4 span -2 to 10, so the middle is 4 and half the width
  // 6; the rows span 4 to 12 and half of that is only 4, so the radius follows the wider side.
  EXPECT_FALSE(order->postOrderExecutionCalculation());
  // Columns -2 .. 10 and rows 4 .. 12: centre (4, 8), radius 6.
  ASSERT_NE(order->getTargetTile(), nullptr);
  EXPECT_EQ(order->getTargetTile()->getMapPositionX(), 4);
  EXPECT_EQ(order->getTargetTile()->getMapPositionY(), 8);
  EXPECT_EQ(order->getTargetRadius(), 6);
}

TEST_F(AttackScoringTest, VisibleTargetInAreaNeedsANonNegativeRadiusAndACapableShooter) {
  build();
  Unit* shooter = member(0, 2, 8);
  enemy(1, 4, 8);
  revealBox(0, 6, 8, 9);
  HexTile* centre = map()->getTile(4, 8);
  EXPECT_TRUE(AttackOrder::isVisibleTargetToAttackInArea(shooter, centre, 1, true, true));
  EXPECT_FALSE(AttackOrder::isVisibleTargetToAttackInArea(shooter, centre, -1, true, true));
  // The enemy on (4, 8) is three tiles from this centre and so outside radius 1.
  EXPECT_FALSE(AttackOrder::isVisibleTargetToAttackInArea(shooter, map()->getTile(7, 8), 1, true, true));
  Unit* unarmed = member(1, 1, 8, 3);
  EXPECT_FALSE(AttackOrder::isVisibleTargetToAttackInArea(unarmed, centre, 1, true, false));
}

}  // namespace
