/*
 * Checks reaction fire: when the active player's unit finishes a combat, the other side's sentries
 * shoot at it one after the other. The fixture sets up a handler, one attacker, one target and two
 * sentries, and a journal turns the events into strings in the order they arrive. Tests start a
 * real attack or just announce a finished one, let time pass with stepSeconds, and compare the
 * journal, the handler's state and the UI block. A started reaction must always close with event
 * 45 and unblock the UI, even if a shot is dropped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AoeJournal.h"
#include "AttackWorld.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEvent.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/system/CounterAttackHandler.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "record/ActionRecorder.h"

namespace attack {
namespace {

using dunefront::Utility;

// 0: a raider with one attack (range 2); 1: a sentry whose gun fires on its own (range 2);
// 2: an unarmed outpost.
const char* const kRaider =
    R"({"maxHealth":100,"movement":[{}],"combat":[{"damage":20,"firingRange":2,"maxNumAttacks":1,
        "maxAmmunition":-1,"strongAgainst":[1,1,1,1,1,1,1]}]})";
// Same weapon as the raider plus hasAutoFire, the one difference that makes a sentry a member of
// the handler's registry.
const char* const kSentry =
    R"({"maxHealth":100,"movement":[{}],"combat":[{"damage":20,"firingRange":2,"maxNumAttacks":1,
        "maxAmmunition":-1,"hasAutoFire":true,"strongAgainst":[1,1,1,1,1,1,1]}]})";
const char* const kOutpost = R"({"maxHealth":100,"movement":[{}]})";

// Values are positions in the list given to loadTemplates, so both must keep the same order.
enum Template { kRaiderT = 0, kSentryT, kOutpostT };

// In the journal these read as events 40, 41, 44 and 45; the last two carry no units.
const std::vector<int> kEvents = {EVENT_ATTACK_STARTED, EVENT_COMBAT_FINISHED, EVENT_COUNTER_ATTACKS_STARTED,
                                  EVENT_COUNTER_ATTACKS_FINISHED};

// The raider X (player 1, the active player) stands on (6, 8) next to the outpost D (player 0) on
// (5, 8); the sentries S1 on (4, 8) and S2 on (7, 8) are player 0's.
class ReactionFireTest : public AttackWorld {
 protected:
  void SetUp() override {
    AttackWorld::SetUp();
    // An ASSERT that fails in the base SetUp leaves just that function, so without this check the
    // setup would go on in a half-built world.
    if (HasFatalFailure()) return;
    loadTemplates({kRaider, kSentry, kOutpost});
    Utility::getApplicationContext()->setFloat("animation.speed", 1.0f);
    for (int y = 6; y <= 10; ++y) {
      for (int x = 2; x <= 9; ++x) reveal(x, y);
    }
    // Earlier suites may leave the process-wide count raised.
    Utility::resetBlockCount();
    // The handler exists before the first unit is spawned, and the tests expect its registry to
    // list the sentries in spawn order.
    handler_ = CounterAttackHandler::create();
    ASSERT_NE(handler_, nullptr);
    handler_->retain();
    x_ = spawn(kRaiderT, 1, 6, 8);
    d_ = spawn(kOutpostT, 0, 5, 8);
    s1_ = spawn(kSentryT, 0, 4, 8);
    s2_ = spawn(kSentryT, 0, 7, 8);
    // Checked before the loop below, which calls through all four pointers.
    ASSERT_TRUE(x_ && d_ && s1_ && s2_);
    // Kept past their destruction, so the checks and the journal may still name them.
    for (Unit* unit : {x_, d_, s1_, s2_}) unit->retain();
    // With player 1 active, the sentries belong to the waiting side, which is the side that may
    // react.
    setActivePlayer(player(1));
    journal_ = std::make_unique<AoeJournal>(kEvents);
    journal_->watch(x_, "X", {});
    journal_->watch(d_, "D", {});
    journal_->watch(s1_, "S1", {});
    journal_->watch(s2_, "S2", {});
  }
  void TearDown() override {
    // The journal goes first, while the units it watches are still held.
    journal_.reset();
    for (Unit* unit : {x_, d_, s1_, s2_}) {
      // A pointer is still null when SetUp returned before spawning.
      if (unit) unit->release();
    }
    if (handler_) handler_->release();
    // The recorder is shared by the whole process, so a test that switched replaying on would
    // otherwise affect later ones.
    ActionRecorder::sharedInstance()->setReplaying(false);
    AttackWorld::TearDown();
  }

  // The outpost has no weapon, so X loses health to the sentries alone.
  void raid() { x_->scheduleTask(CombatTaskData(TASK_ATTACK, x_, d_, false)); }
  // What a finished combat of the two would announce, without fighting it.
  static void announceCombat(Unit* attacker, Unit* defender) {
    // The value 1 is what a real combat reports, so the entry reads "event 41 X D 1" in both
    // cases.
    GameEventDispatcher::sharedInstance()->sendMessage(
        UnitInteractionMessage(EVENT_COMBAT_FINISHED, attacker, defender, 1));
  }

  CounterAttackHandler* handler_ = nullptr;
  std::unique_ptr<AoeJournal> journal_;
  Unit* x_ = nullptr;
  Unit* d_ = nullptr;
  Unit* s1_ = nullptr;
  Unit* s2_ = nullptr;
};

TEST_F(ReactionFireTest, TwoSentriesFireInRegistryOrderEachAfterItsOwnDelay) {
  EXPECT_EQ(handler_->getRegistry(), (std::vector<Unit*>{s1_, s2_}));
  raid();
  EXPECT_EQ(journal_->entries, (std::vector<std::string>{"event 40 X D 1", "event 41 X D 1", "event 44"}));
  EXPECT_TRUE(handler_->isCounterRunning());
  EXPECT_TRUE(Utility::isUIBlocked()) << "taps wait for the shot";
  // Time runs 0.6 s, 0.9 s, 1.8 s over the three steps: before the first shot, after it, and after
  // the second, whose 0.75 s starts once the first is done.
  stepSeconds(0.6f);
  EXPECT_EQ(journal_->entries.size(), 3u) << "the shot waits 0.75 s";
  stepSeconds(0.3f);
  // Skips the three entries that were checked above.
  EXPECT_EQ(std::vector<std::string>(journal_->entries.begin() + 3, journal_->entries.end()),
            (std::vector<std::string>{"event 40 S1 X 0", "event 41 S1 X 1"}));
  stepSeconds(0.9f);
  EXPECT_EQ(std::vector<std::string>(journal_->entries.begin() + 5, journal_->entries.end()),
            (std::vector<std::string>{"event 40 S2 X 0", "event 41 S2 X 1", "event 45"}));
  EXPECT_FALSE(handler_->isCounterRunning());
  EXPECT_FALSE(Utility::isUIBlocked());
  // Two shots of 20 take X from 100 to 60.
  EXPECT_EQ(x_->getCurrentHealth(), 60);
  EXPECT_EQ(handlerOf(s1_)->getCurrentNumAttacks(), 0) << "a reaction shot spends an attack";
}

// Each case breaks one condition for a reaction and expects nothing after the combat event, not
// even event 44.
TEST_F(ReactionFireTest, NoReactionComesForTheseCombats) {
  struct Case {
    const char* why;
    std::function<void()> arrange;
  };
  const std::vector<Case> cases = {
      {"the attacker died", [this] { x_->setCurrentHealth(0, false); }},
      {"the sentries are the active player's", [this] { setActivePlayer(player(0)); }},
      {"the sentries are suppressed",
       [this] {
         s1_->setSuppressed(true);
         s2_->setSuppressed(true);
       }},
      {"the sentries have no attack left",
       [this] {
         handlerOf(s1_)->setCurrentNumAttacks(0);
         handlerOf(s2_)->setCurrentNumAttacks(0);
       }},
      {"a replay is running", [] { ActionRecorder::sharedInstance()->setReplaying(true); }},
  };
  // Every condition is put back first, so a case does not inherit what the one before it changed,
  // such as the dead attacker.
  for (const Case& c : cases) {
    x_->setCurrentHealth(100, false);
    setActivePlayer(player(1));
    ActionRecorder::sharedInstance()->setReplaying(false);
    for (Unit* s : {s1_, s2_}) {
      s->setSuppressed(false);
      handlerOf(s)->setCurrentNumAttacks(1);
    }
    journal_->entries.clear();
    c.arrange();
    // Announcing spends nothing, whereas X has a single attack and could not raid once per case.
    announceCombat(x_, d_);
    // Longer than the 0.75 s delay, so a late shot would show up.
    stepSeconds(1.0f);
    EXPECT_EQ(journal_->entries, std::vector<std::string>{"event 41 X D 1"}) << c.why;
    EXPECT_FALSE(handler_->isCounterRunning()) << c.why;
  }
}

TEST_F(ReactionFireTest, InASandstormOnlyTheSentryNextToTheAttackerFires) {
  // The storm lies on X's own tile. S1 on (4, 8) has the range of 2 to reach it but is not
  // adjacent; S2 on (7, 8) is.
  map()->getTile(6, 8)->setHasSandstorm(true);
  raid();
  stepSeconds(2.0f);
  EXPECT_TRUE(journal_->with("S1").empty()) << "two tiles away";
  EXPECT_EQ(journal_->with("S2"), (std::vector<std::string>{"event 40 S2 X 0", "event 41 S2 X 1"}));
  EXPECT_EQ(journal_->with("event 45").size(), 1u);
}

TEST_F(ReactionFireTest, ATargetKilledByAShotEndsTheReaction) {
  // Below the 20 damage of one shot, so S1 kills X and nothing is left for S2 to shoot at.
  x_->setCurrentHealth(15, false);
  raid();
  stepSeconds(2.0f);
  EXPECT_EQ(x_->getCurrentHealth(), 0);
  EXPECT_TRUE(journal_->with("S2").empty());
  EXPECT_EQ(journal_->entries.back(), "event 45");
  EXPECT_FALSE(Utility::isUIBlocked());
}

TEST_F(ReactionFireTest, AShooterThatCanNoLongerFireIsPassedOverAndTheReactionStillEnds) {
  raid();
  ASSERT_TRUE(handler_->isWaiting());
  // S1 was already chosen and its delay is running, so the handler has to check again when the
  // shot is due.
  handlerOf(s1_)->setCurrentNumAttacks(0);
  stepSeconds(2.0f);
  EXPECT_TRUE(journal_->with("S1").empty());
  // The raid alone leaves three entries, so end() - 3 stays inside the vector.
  EXPECT_EQ(std::vector<std::string>(journal_->entries.end() - 3, journal_->entries.end()),
            (std::vector<std::string>{"event 40 S2 X 0", "event 41 S2 X 1", "event 45"}));
  EXPECT_FALSE(handler_->isCounterRunning());
  EXPECT_FALSE(Utility::isUIBlocked());
}

TEST_F(ReactionFireTest, ASkippingComputerTurnFiresEveryShotAtOnce) {
  AiPlayer* ai = Player::createWithFraction<AiPlayer>(0, 1, 0, 0, 0, true);
  ASSERT_NE(ai, nullptr);
  ai->retain();
  ai->setSkipping(true);
  // reveal() covers player(0) and player(1) only, so the row of the four units is opened for this
  // extra player by hand.
  for (int x = 4; x <= 7; ++x) map()->getTile(x, 8)->setHasFogOfWar(ai, false, false);
  setActivePlayer(ai);
  raid();
  // No time is stepped here: both shots must have happened before raid() returns.
  EXPECT_EQ(journal_->entries,
            (std::vector<std::string>{"event 40 X D 1", "event 41 X D 1", "event 44", "event 40 S1 X 0",
                                      "event 41 S1 X 1", "event 40 S2 X 0", "event 41 S2 X 1", "event 45"}));
  EXPECT_FALSE(Utility::isUIBlocked());
  // The turn goes back before the reference is dropped, so the active player is no longer the one
  // being released.
  setActivePlayer(player(1));
  ai->release();
}

TEST_F(ReactionFireTest, AUnitAnnouncedTwiceLeavesTheRegistryWhenItIsDestroyed) {
  // The journal must not reach the unit once it is gone.
  journal_ = std::make_unique<AoeJournal>(kEvents);
  journal_->watch(x_, "X", {});
  journal_->watch(s2_, "S2", {});
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  dispatcher->sendMessage(UnitMessage(EVENT_UNIT_CREATED, 4, 8, s1_));
  dispatcher->sendMessage(UnitMessage(EVENT_UNIT_CREATED, 4, 8, s1_));
  // Repeated announcements must neither add a second entry nor change the order.
  EXPECT_EQ(handler_->getRegistry(), (std::vector<Unit*>{s1_, s2_}));
  // The fixture's own reference keeps s1_ usable for TearDown.
  UnitFactory::sharedInstance()->destroyUnit(s1_);
  // Pending events are delivered before the registry is read.
  drainEvents();
  EXPECT_EQ(handler_->getRegistry(), std::vector<Unit*>{s2_});
  raid();
  stepSeconds(2.0f);
  EXPECT_EQ(journal_->with("event 41 S2 X 1").size(), 1u);
  EXPECT_EQ(journal_->entries.back(), "event 45");
}

}  // namespace
}  // namespace attack
