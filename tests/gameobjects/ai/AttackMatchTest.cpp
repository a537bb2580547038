/*
 * Plays one short match twice from the same seeds and expects both records to be equal, so a
 * choice that does not follow the seeds can show up as a difference. The fixture sets up a squad
 * with an attack order against two enemy units, and a journal gathers tasks, events and unit
 * states while two computer turns run. Both runs share one fixture, so each takes its units and
 * its computer player away before it returns its record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AttackOrderWorld.h"
#include "TaskJournal.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/Rand.h"

namespace {

// 0: a shooter of range 3. 1: an armed, stationary defender of range 1. 2: a suppressor of
// range 2.
const char* const kShooter =
    R"({"maxHealth":100,"sightRange":5,"maxActionPoints":6,"movement":[{}],"combat":[{"damage":12,"firingRange":3,
        "maxNumAttacks":1,"maxAmmunition":9,"damageRandomizationMin":-4,"damageRandomizationMax":4,
        "strongAgainst":[1,1,1,1,1,1,1,1]}]})";
const char* const kDefender =
    R"({"maxHealth":100,"sightRange":3,"maxActionPoints":4,"movement":[{}],"combat":[{"damage":15,"firingRange":1,
        "maxNumAttacks":1,"maxAmmunition":9,"damageRandomizationMin":-3,"damageRandomizationMax":3,
        "strongAgainst":[1,1,1,1,1,1,1,1]}]})";
const char* const kSuppressor =
    R"({"maxHealth":100,"sightRange":5,"maxActionPoints":4,"movement":[{}],"combat":[{"damage":20,"firingRange":2,
        "maxNumAttacks":1,"maxAmmunition":9,"strongAgainst":[1,1,1,1,1,1,1,1]}],
        "suppression":[{"multipliedDmg":2,"reducedDmg":1,"ammoConsumption":1}]})";

// Seeds the game's own generator before each run. The computer player has a separate source, which
// counts up from the argument of playTwoTurns.
constexpr unsigned long kGameSeed = 48001;

const std::vector<int> kRecordedTasks = {TASK_ATTACK, TASK_MARK_SUPPRESS_TARGET, TASK_FORTIFY, TASK_START_MOVEMENT,
                                         OBJECT_TASK_SKIP};
const std::vector<int> kRecordedEvents = {
    EVENT_ATTACK_STARTED,         EVENT_COMBAT_FINISHED,           EVENT_MOVEMENT_STARTED,
    EVENT_MOVEMENT_FINISHED,      EVENT_SUPPRESSION_MARK_FINISHED, EVENT_UNIT_DESTROYED,
    EVENT_AI_CALCULATION_FINISHED};

class AttackMatchTest : public AttackOrderWorld {
 protected:
  // Two computer turns of a squad with an attack order against a side that never moves; the
  // record of every task and event, with each unit's state after each turn.
  std::vector<std::string> playTwoTurns(unsigned long aiSeed) {
    loadTemplates({kShooter, kDefender, kSuppressor}, true);
    makeComputerSide();
    unsigned long nextSeed = aiSeed;
    // With the argument 7 the first draw yields 7 and the next 8, so both runs hand out the same
    // numbers in the same order.
    AiPlayer::setSeedSource([&nextSeed] { return nextSeed++; });
    dunefront::Utility::getRandom()->seed(kGameSeed);
    struct Named {
      Unit* unit;
      const char* name;
    };
    const std::vector<Named> units = {
        {member(0, 1, 8), "shooter"}, {member(2, 2, 7), "suppressor"}, {member(0, 1, 7), "second"},
        {enemy(1, 6, 8), "defender"}, {enemy(1, 5, 7), "guard"},
    };
    revealBox(0, 5, 9, 10);
    battlefield::TaskJournal journal;
    for (const Named& n : units) journal.watch(n.unit, n.name, kRecordedTasks);
    journal.listen(kRecordedEvents);
    // The order covers the tiles within 2 of the defender on (6, 8), which takes in the guard on
    // (5, 7) as well.
    AttackOrder* order = giveOrder(1, 6, 8, 2, {14});
    order->setUseSuppressionPerc(0.5f);

    for (int turn = 0; turn < 2; ++turn) {
      // What the turn cycle does for a computer player's turn start.
      for (const Named& n : units) n.unit->scheduleTask(TaskData(TASK_NEW_TURN));
      GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_TURN_STARTED, 0, 0, ai()));
      EXPECT_TRUE(runComputerTurn()) << "turn " << turn;
      // runComputerTurn stops stepping once the calculation reports its end. These 30 frames, half
      // a second of game time, still pass before the states are written down.
      frames(30);  // the end-of-turn request
      for (const Named& n : units) {
        journal.entries.push_back(std::string(n.name) + " at " + std::to_string(n.unit->getMapPositionX()) + "," +
                                  std::to_string(n.unit->getMapPositionY()) + " health " +
                                  std::to_string(n.unit->getCurrentHealth()));
      }
    }
    // Read after the last turn, so the comparison covers the generator's seed as well as the
    // visible results.
    journal.entries.push_back("game seed " + std::to_string(dunefront::Utility::getRandomSeed()));
    journal.detach();
    // This runs while the computer player still exists, because removeUnit goes through it to take
    // a member out of its squad.
    for (const Named& n : units) removeUnit(n.unit);
    dropComputerSide();
    return journal.entries;
  }
};

TEST_F(AttackMatchTest, TwoComputerTurnsWithTheSameSeedsRecordTheSame) {
  const std::vector<std::string> first = playTwoTurns(7);
  const std::vector<std::string> second = playTwoTurns(7);
  EXPECT_EQ(first, second);
  // The squad fought: someone fired in each of the two turns.
  int attacks = 0;
  int turnsEnded = 0;
  for (const std::string& entry : first) {
    // The space after the number ends the match, so the prefix for event 8 does not also count an
    // event 80.
    if (entry.rfind("event 40 ", 0) == 0) ++attacks;
    if (entry.rfind("event 8 ", 0) == 0) ++turnsEnded;
  }
  EXPECT_GE(attacks, 2);
  EXPECT_EQ(turnsEnded, 2);
}

}  // namespace
