/*
 * Checks the special branches of AttackOrder: switching form, taking off, a building that cannot
 * be captured, the move at the end of the order, members that leave, and how close an approach
 * goes. The JSON strings are unit templates, and a template's place in the list given to
 * loadTemplates is the id that member() and enemy() take. Some tests play a whole computer turn
 * and look at the outcome. Others call preOrderExecutionCalculation, which gathers the candidates,
 * and then execute for one unit, so that they can read the order's state between the steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "AttackOrderWorld.h"
#include "TaskJournal.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "TestPlayer.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/SquadData.h"
#include "gameobjects/units/Unit.h"

namespace {

// 0: a short-ranged unit that can switch into 1, which fights far better at range 3.
// 2: an infantry target. 3: a capturer that hits buildings only. 4: a capturable building
// (category 2). 5: a tank that nothing here can hurt.
const char* const kSwitcher =
    R"({"maxHealth":100,"sightRange":5,"maxActionPoints":4,"movement":[{}],"combat":[{"damage":10,"firingRange":1,
        "maxNumAttacks":1,"maxAmmunition":5,"strongAgainst":[0.5,0.5]}],"switch":[{"slaveTemplateId":1}]})";
const char* const kSwitchForm =
    R"({"category":3,"maxHealth":100,"sightRange":5,"maxActionPoints":2,"movement":[{}],"combat":[{"damage":20,
        "firingRange":3,"maxNumAttacks":1,"maxAmmunition":5,"strongAgainst":[1.5,1.5]}]})";
// Has no combat entry, so it cannot shoot back and disturb the outcome.
const char* const kTarget = R"({"maxHealth":100,"sightRange":2,"movement":[{}]})";
// The strongAgainst entries go by target category: 0 for infantry and tanks, 1 for the buildings
// of category 2.
const char* const kCapturer =
    R"({"maxHealth":100,"sightRange":4,"maxActionPoints":4,"movement":[{}],"properties":["Can Capture"],
        "combat":[{"damage":10,"firingRange":1,"maxNumAttacks":1,"maxAmmunition":5,"strongAgainst":[0,0,1]}]})";
const char* const kBuilding = R"({"category":2,"maxHealth":100,"properties":["Capturable"]})";
const char* const kTank = R"({"category":1,"maxHealth":200,"sightRange":2,"movement":[{}]})";
// 7: a fighter plane that hits ground units at range 3.
const char* const kFighter =
    R"({"category":5,"maxHealth":100,"sightRange":5,"maxActionPoints":6,"movement":[{}],"airplane":[{}],
        "combat":[{"damage":10,"firingRange":3,"maxNumAttacks":1,"maxAmmunition":5,"strongAgainst":[1,1]}]})";
// 6: an unarmed unit that switches into 1, which can fight.
const char* const kHarmlessSwitcher =
    R"({"maxHealth":100,"sightRange":5,"maxActionPoints":4,"movement":[{}],"switch":[{"slaveTemplateId":1}]})";

// 8: a suppressor whose suppression attack kills an infantry unit outright.
const char* const kGunner =
    R"({"maxHealth":100,"sightRange":5,"maxActionPoints":4,"movement":[{}],"combat":[{"damage":10,"firingRange":2,
        "maxNumAttacks":1,"maxAmmunition":5,"strongAgainst":[1,1,1,1,1,1,1,1]}],
        "suppression":[{"multipliedDmg":150,"reducedDmg":1,"ammoConsumption":1}]})";

class AttackBranchesTest : public AttackOrderWorld {
 protected:
  void SetUp() override {
    AttackOrderWorld::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // before anything is built on top of it.
    if (HasFatalFailure()) return;
    // The order of this list fixes the template ids, and the switch entries name id 1.
    // kHarmlessSwitcher comes before kFighter, which makes them 6 and 7 although they are declared
    // the other way round.
    loadTemplates({kSwitcher, kSwitchForm, kTarget, kCapturer, kBuilding, kTank, kHarmlessSwitcher, kFighter, kGunner},
                  true);
    makeComputerSide();
  }
};

TEST_F(AttackBranchesTest, TheBetterFormIsTakenBeforeTheAttackAndEndsTheUnitsStep) {
  Unit* switcher = member(0, 2, 8);
  // The id is noted because the switch puts another form in the unit's place, and the new form is
  // looked up under the same id.
  const int id = switcher->getID();
  Unit* target = enemy(2, 4, 8);
  revealBox(0, 6, 8, 9);
  ASSERT_EQ(switcher->getSwitchCompCount(), 1);
  AttackOrder* order = giveOrder(1, 4, 8, 2);
  int transformed = 0;
  EventHook onSwitch(EVENT_UNIT_TRANSFORMED, [&](const Message&) { ++transformed; });
  std::vector<int> shooters;
  EventHook onAttack(EVENT_ATTACK_STARTED, [&](const Message& m) {
    if (const auto* i = dynamic_cast<const UnitInteractionMessage*>(&m))
      shooters.push_back(i->getActiveUnit()->getTemplateID());
  });
  ASSERT_TRUE(runComputerTurn());
  EXPECT_EQ(transformed, 1);
  Unit* now = Unit::getUnitByID(id);
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->getTemplateID(), 1) << "the unit fights on in its better form";
  // The switch is the old form's action; the new form joins the squad and takes its own turn.
  EXPECT_EQ(shooters, (std::vector<int>{1}));
  EXPECT_LT(target->getCurrentHealth(), 100);
  EXPECT_FALSE(order->isWaitingForSwitch());
}

// The switch waits for an event that a dead unit cannot deliver. The order has to notice the
// death, stop waiting, report the unit once and drop the reference it took for the switch.
TEST_F(AttackBranchesTest, AUnitShotDeadAsItSwitchesLetsGoOfTheOrderItsSwitchHeld) {
  Unit* switcher = member(0, 2, 8);
  member(2, 1, 6);  // keeps the squad, and with it the order, when the switcher falls
  enemy(2, 4, 8);
  Unit* gunner = enemy(8, 3, 9);
  revealBox(0, 6, 8, 9);
  ASSERT_NE(gunner->getSuppressComp(), nullptr);
  // The pinned unit's switch is caught by the gunner's suppression attack, which kills it.
  gunner->getSuppressComp()->setSuppressed(switcher);
  // Keeps the unit readable after its death, for isDead() and for the comparison with the reported
  // pointer.
  switcher->retain();
  AttackOrder* order = giveOrder(1, 4, 8, 2);
  order->retain();
  frames(1);
  // Taken before the order runs and with the test's own reference included, so a hold left over
  // from the switch would show up as a higher count.
  const unsigned int heldBefore = order->getReferenceCount();
  std::vector<Unit*> reported;
  order->preOrderExecutionCalculation(nullptr);
  order->setCompletionCallback([&](bool, Unit* unit, Order*) { reported.push_back(unit); });
  ai()->setSkipping(true);
  order->execute(switcher);
  frames(10);
  EXPECT_TRUE(switcher->isDead());
  EXPECT_FALSE(order->isWaitingForSwitch());
  EXPECT_EQ(reported, (std::vector<Unit*>{switcher}));
  EXPECT_EQ(order->getReferenceCount(), heldBefore) << "the switch that never came holds the order no more";
  order->release();
  switcher->release();
}

TEST_F(AttackBranchesTest, ALandedPlaneTakesOffBeforeItFires) {
  Unit* plane = member(7, 2, 8);
  Unit* target = enemy(2, 4, 8);
  revealBox(0, 6, 8, 9);
  ASSERT_NE(plane->getAirplaneComp(), nullptr);
  // The plane has to start on the ground, otherwise there would be no take-off to journal.
  plane->getAirplaneComp()->land();
  battlefield::TaskJournal journal;
  journal.watch(plane, "P", {TASK_AIRPLANE_TAKE_OFF, TASK_ATTACK});
  giveOrder(1, 4, 8, 2);
  ASSERT_TRUE(runComputerTurn());
  const int takeOff = journal.indexOf("P 124 0");
  ASSERT_GE(takeOff, 0);
  // takeOff is at least 0 here, so this demands an attack that was journaled, and journaled later.
  EXPECT_GT(journal.indexOf("P 63 0"), takeOff);
  EXPECT_LT(target->getCurrentHealth(), 100);
  journal.detach();
}

TEST_F(AttackBranchesTest, ASurroundedBuildingNextToTheCapturerIsReportedAndNotCaptured) {
  Unit* capturer = member(3, 3, 8);
  Unit* building = enemy(4, 4, 8);
  enemy(5, 5, 8);  // the building's own side stands beside it
  revealBox(0, 6, 8, 9);
  ASSERT_TRUE(building->getCanBeCaptured());
  // Both conditions matter: the building could be captured in principle, and only its being
  // surrounded stands in the way.
  ASSERT_TRUE(building->getIsSurrounded(true, true, true));
  // The squad lets go of the order once it completes.
  const int orderId = giveOrder(1, 4, 8, 2, {6})->getID();
  std::vector<std::pair<int, int>> reports;
  EventHook onReport(EVENT_ORDER_CANT_CAPTURE,
                     [&](const Message& m) { reports.emplace_back(m.getArg1(), m.getArg2()); });
  ASSERT_TRUE(runComputerTurn());
  EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{capturer->getSquadId(), orderId}}));
  EXPECT_EQ(building->getPlayer(), static_cast<Player*>(player(0)));
  // The refusal lowers the building's priority to -500, far below -99, the lowest value at which a
  // target is still attacked.
  EXPECT_EQ(AttackOrder::getPriorityOrder(building->getID()), -500);
}

TEST_F(AttackBranchesTest, FlagFiveSendsTheSquadIntoTheAreaOnceInsteadOfCompleting) {
  Unit* shooter = member(3, 3, 8);
  enemy(5, 5, 8);  // a tank the squad cannot hurt keeps the candidate list from emptying
  revealBox(0, 6, 8, 9);
  AttackOrder* order = giveOrder(1, 5, 8, 2, {5});
  order->preOrderExecutionCalculation(nullptr);
  ASSERT_EQ(order->getPossibleTargets().size(), 1u);
  int completions = 0;
  order->setCompletionCallback([&](bool, Unit*, Order*) { ++completions; });
  ai()->setSkipping(true);
  order->execute(shooter);
  EXPECT_TRUE(order->getEndMoveAdded());
  EXPECT_FALSE(order->IsCompleted()) << "the end move comes first";
  SquadData* squad = ai()->getAiData()->getSquadData(1);
  ASSERT_FALSE(squad->getMainOrders().empty());
  // The end move stands at the front of the squad's main orders, ahead of the attack order that
  // added it, and so gets its turn first.
  Order* move = squad->getMainOrders().front();
  EXPECT_EQ(move->getType(), Order::ORDER_TYPE_MOVE);
  EXPECT_EQ(move->getTargetRadius(), 1);
  EXPECT_EQ(move->getPositioningType(), 4);
  EXPECT_FALSE(move->getHoldFire()) << "the end move may attack";
}

// An order completes when its finished units match the members of the squad. If a unit that has
// left stayed in the finished list, the count would be wrong, so the test covers both ways of
// leaving: being destroyed and being removed.
TEST_F(AttackBranchesTest, AFinishedMemberThatLeavesNoLongerCountsTowardsTheSquad) {
  const GameEvent leaving[] = {EVENT_UNIT_DESTROYED, EVENT_UNIT_REMOVED};
  for (GameEvent event : leaving) {
    SCOPED_TRACE(event);
    // Capturers that hit buildings only find nothing in the tank, which keeps the candidates.
    Unit* first = member(3, 3, 8);
    Unit* second = member(3, 3, 9);
    Unit* tank = enemy(5, 5, 8);
    revealBox(0, 6, 8, 9);
    AttackOrder* order = giveOrder(1, 5, 8, 2);
    order->preOrderExecutionCalculation(nullptr);
    ASSERT_EQ(order->getPossibleTargets().size(), 1u);
    ai()->setSkipping(true);
    order->execute(first);
    ASSERT_EQ(order->getFinishedUnits(), (std::vector<Unit*>{first}));
    ASSERT_FALSE(order->IsCompleted()) << "one of two members is finished";
    // The event goes out while the unit still exists, so the order can strike it from its list
    // before removeUnit takes it away.
    GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(event, 0, 0, first));
    removeUnit(first);
    EXPECT_TRUE(order->getFinishedUnits().empty());
    order->execute(second);
    EXPECT_TRUE(order->IsCompleted()) << "the only member left found nothing";
    removeUnit(second);
    removeUnit(tank);
    // The second pass needs a squad without members or orders from the first.
    dropComputerSide();
    makeComputerSide();
  }
}

// In the first case the target is four tiles away, beyond range 3, and the approach aims for a
// distance of 2, one less than the range. In the second the unit has no weapon of its own. Its
// target, two tiles away, counts as in range only through the form it could switch into, and the
// approach goes right up to it, to a distance of 1.
TEST_F(AttackBranchesTest, AnApproachKeepsToTheFiringRangeOrComesNextToATargetItHasNoWeaponFor) {
  struct Case {
    const char* what;
    int templateId;
    std::vector<int> flags;
    int radius;
  };
  // Only candidates in range count with flag 4, so the switch form's reach makes the choice.
  const Case cases[] = {
      {"a weapon of range 3 stops two tiles short", 1, {}, 2},
      {"no weapon for the target: next to it", 6, {4}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Unit* unit = member(c.templateId, 2, 8);
    Unit* target = enemy(2, c.flags.empty() ? 6 : 4, 8);
    revealBox(0, 6, 8, 9);
    // A camouflaged signal unit: chosen, though hidden, and so approached.
    target->setIsSignalUnit(true);
    target->setIsCamouflaged(true);
    // Rules out the switch for this turn, so the unit is left with the approach. Template 1 has no
    // switch, and the loop does nothing for it.
    for (int i = 0; i < unit->getSwitchCompCount(); ++i) {
      unit->getSwitchComp(i)->setAllowedState(SwitchComponent::kMovedThisTurn);
    }
    auto* order = AttackOrder::createAttackOrder(map()->getTile(6, 8), -1, 4, true);
    for (int flag : c.flags) order->enableFlag(flag);
    order->preOrderExecutionCalculation(nullptr);
    ai()->setSkipping(true);
    order->execute(unit);
    ASSERT_EQ(order->getChildOrders().size(), 1u);
    const Order* approach = order->getChildOrders().front();
    EXPECT_EQ(approach->getType(), Order::ORDER_TYPE_MOVE);
    EXPECT_EQ(approach->getTargetUnitId(), target->getID());
    EXPECT_EQ(approach->getTargetRadius(), c.radius);
    EXPECT_TRUE(approach->getHoldFire()) << "the approach itself never fires";
    // Lets the work begun by execute run on while both units still exist.
    frames(5);
    removeUnit(target);
    removeUnit(unit);
  }
}

}  // namespace
