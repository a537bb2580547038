/*
 * Checks what the message classes own and what they carry. Messages that name single units or
 * players retain them until destroyed, which the tests read from reference counts. Messages that
 * carry lists copy the list but do not retain its elements. The remaining tests check that each
 * getter returns the matching constructor argument, and that receivers can tell message forms
 * apart by their dynamic type.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestUnits.h"
#include "gameevents/AiCallbackMessage.h"
#include "gameevents/AoeCombatMessage.h"
#include "gameevents/BuildMessage.h"
#include "gameevents/ButtonMessage.h"
#include "gameevents/GlobalAbilityMessage.h"
#include "gameevents/MissionMessage.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/SandstormMessage.h"
#include "gameevents/SuppressMessage.h"
#include "gameevents/TargetedUnitInteractionMessage.h"
#include "gameevents/TransformMessage.h"
#include "gameevents/TwoPlayerMessage.h"
#include "gameevents/UnitsMessage.h"

using eventtest::TestPlayer;
using eventtest::TestUnit;

namespace {

// Two units and two players, each with the one reference that make() returns and the destructor
// gives back. The members are public because the row lambdas below reach them through a
// MessageTest reference, which protected access from a test's derived class would not allow.
class MessageTest : public testing::Test {
 public:
  MessageTest() : a(TestUnit::make()), b(TestUnit::make()), p(TestPlayer::make()), q(TestPlayer::make()) {}
  ~MessageTest() override {
    a->release();
    b->release();
    p->release();
    q->release();
  }

  TestUnit* a;
  TestUnit* b;
  TestPlayer* p;
  TestPlayer* q;
};

// A queued message keeps what it names alive until the dispatcher deletes it; list-carrying
// messages go out synchronously and hold plain pointers.
TEST_F(MessageTest, RetainsWhatItNamesUntilDestroyed) {
  struct Case {
    const char* kind;
    std::function<Message*(MessageTest&)> make;
    // How many references the message adds to each object while it lives.
    unsigned extraOnA, extraOnB, extraOnP, extraOnQ;
  };
  // References are counted per role, not per object: the same player in both roles adds 2, and so
  // does a unit that suppresses itself. Null adds nothing. The last two rows stay at 0 although
  // they name units, since they hold plain pointers.
  const Case cases[] = {
      {"unit", [](MessageTest& t) { return new UnitMessage(EVENT_UNIT_SELECTED, 1, 2, t.a); }, 1, 0, 0, 0},
      {"unit null", [](MessageTest&) { return new UnitMessage(EVENT_UNIT_SELECTED, 1, 2, nullptr); }, 0, 0, 0, 0},
      {"transform", [](MessageTest& t) { return new TransformMessage(EVENT_SWITCH_STARTED, 0, 0, 0, 1, 1, 9, t.b); }, 0,
       1, 0, 0},
      {"global ability",
       [](MessageTest& t) { return new GlobalAbilityMessage(EVENT_GLOBAL_ABILITY_TARGETED, 3, 0, 0, 0, 0, 0, 0, t.a); },
       1, 0, 0, 0},
      {"button", [](MessageTest& t) { return new ButtonMessage(EVENT_INTERACTION_BAR_SHOWN, {}, {}, t.a); }, 1, 0, 0,
       0},
      {"player", [](MessageTest& t) { return new PlayerMessage(EVENT_TURN_STARTED, 0, 0, t.p); }, 0, 0, 1, 0},
      {"two players", [](MessageTest& t) { return new TwoPlayerMessage(EVENT_REPLAY_START, 0, 0, t.p, t.q); }, 0, 0, 1,
       1},
      {"two players same", [](MessageTest& t) { return new TwoPlayerMessage(EVENT_REPLAY_START, 0, 0, t.p, t.p); }, 0,
       0, 2, 0},
      {"interaction", [](MessageTest& t) { return new UnitInteractionMessage(EVENT_ATTACK_STARTED, t.a, t.b, 0); }, 1,
       1, 0, 0},
      {"interaction one side",
       [](MessageTest& t) { return new UnitInteractionMessage(EVENT_ATTACK_STARTED, nullptr, t.b, 0); }, 0, 1, 0, 0},
      {"suppress",
       [](MessageTest& t) { return new SuppressMessage(EVENT_SUPPRESSION_ATTACK, t.a, t.a, TASK_ATTACK, 0, 0, 0); }, 2,
       0, 0, 0},
      {"targeted",
       [](MessageTest& t) { return new TargetedUnitInteractionMessage(EVENT_UNLOADING_STARTED, t.a, t.b, 1, 2, 0); }, 1,
       1, 0, 0},
      {"build", [](MessageTest& t) { return new BuildMessage(EVENT_BUILD_STARTED, t.a, t.b, true, 50); }, 1, 1, 0, 0},
      {"aoe", [](MessageTest& t) { return new AoeCombatMessage(EVENT_AOE_ATTACK_STARTED, t.a, {t.b}, t.b); }, 0, 0, 0,
       0},
      {"units", [](MessageTest& t) { return new UnitsMessage(EVENT_UNITS_CREATED_IN_TRANSPORTER, t.a, {t.b}); }, 0, 0,
       0, 0},
  };
  for (const Case& c : cases) {
    // Only differences from these counts are compared, so a row does not depend on the starting
    // value.
    const unsigned baseA = a->getReferenceCount(), baseB = b->getReferenceCount();
    const unsigned baseP = p->getReferenceCount(), baseQ = q->getReferenceCount();
    std::unique_ptr<Message> message(c.make(*this));
    EXPECT_EQ(a->getReferenceCount(), baseA + c.extraOnA) << c.kind;
    EXPECT_EQ(b->getReferenceCount(), baseB + c.extraOnB) << c.kind;
    EXPECT_EQ(p->getReferenceCount(), baseP + c.extraOnP) << c.kind;
    EXPECT_EQ(q->getReferenceCount(), baseQ + c.extraOnQ) << c.kind;
    // Deletes through the base class. Each count must return exactly to its start, so both a
    // missing and a doubled release show up.
    message.reset();
    EXPECT_EQ(a->getReferenceCount(), baseA) << c.kind;
    EXPECT_EQ(b->getReferenceCount(), baseB) << c.kind;
    EXPECT_EQ(p->getReferenceCount(), baseP) << c.kind;
    EXPECT_EQ(q->getReferenceCount(), baseQ) << c.kind;
  }
}

TEST_F(MessageTest, QueuedUnitMessageOutlivesTheCallersReference) {
  // The count goes from 1 to 2 when the message is built and back to 1 when the caller releases.
  // That last reference is the message's, so the unit is freed along with it.
  TestUnit* unit = TestUnit::make();
  auto message = std::make_unique<UnitMessage>(EVENT_UNIT_DESTROYED, 0, 0, unit);
  unit->release();
  EXPECT_EQ(message->getUnit()->getReferenceCount(), 1u);
}

TEST_F(MessageTest, FieldsComeFromTheRightArguments) {
  // The numbers all differ, so two swapped arguments cannot go unnoticed.
  const GlobalAbilityMessage ability(EVENT_GLOBAL_ABILITY_FINISHED, 7, 11, 12, 13, 14, 5, 6, a);
  EXPECT_EQ(ability.getAbilityID(), 7);
  EXPECT_EQ(ability.getArg1(), 11);
  EXPECT_EQ(ability.getArg2(), 12);
  EXPECT_EQ(ability.getArg3(), 13);
  EXPECT_EQ(ability.getArg4(), 14);
  EXPECT_EQ(ability.getTileX(), 5);
  EXPECT_EQ(ability.getTileY(), 6);
  // This constructor takes no new id, and -1 stands for none given.
  EXPECT_EQ(ability.getNewId(), -1);
  EXPECT_EQ(ability.getUnit(), a);

  // Here the fifth number is the tile's y and the sixth the new id.
  const TransformMessage transform(EVENT_SWITCH_STARTED, 1, 2, 3, 4, 5, 6, b);
  EXPECT_EQ(transform.getNewId(), 6);
  EXPECT_EQ(transform.getTileY(), 5);

  const SandstormMessage storm(EVENT_SANDSTORM_STARTED, 7, 3, 4);
  EXPECT_EQ(storm.getSandstormId(), 7);
  EXPECT_EQ(storm.getPosX(), 3);
  EXPECT_EQ(storm.getPosY(), 4);
  // The storm's id and position do not pass through the two general arguments, which stay 0.
  EXPECT_EQ(storm.getArg1(), 0);
  EXPECT_EQ(storm.getArg2(), 0);

  const SuppressMessage suppress(EVENT_SUPPRESSION_ATTACK, a, b, TASK_MARK_SUPPRESS_TARGET, 8, 9, 42);
  EXPECT_EQ(suppress.getMeta(), 42);
  EXPECT_EQ(suppress.getTaskIdentifier(), TASK_MARK_SUPPRESS_TARGET);
  EXPECT_EQ(suppress.getTileX(), 8);
  EXPECT_EQ(suppress.getTileY(), 9);
  EXPECT_EQ(suppress.getArg1(), 0);

  const TargetedUnitInteractionMessage targeted(EVENT_UNLOADING_FINISHED, a, b, 3, 4, 5);
  EXPECT_EQ(targeted.getTargetTileX(), 3);
  EXPECT_EQ(targeted.getTargetTileY(), 4);
  EXPECT_EQ(targeted.getMeta(), 5);

  // A build message may lack the created unit; the null comes back unchanged.
  const BuildMessage build(EVENT_MINE_LAID, a, nullptr, true, 120);
  EXPECT_EQ(build.getCreater(), a);
  EXPECT_EQ(build.getCreated(), nullptr);
  EXPECT_TRUE(build.getUseAmmo());
  EXPECT_EQ(build.getPrice(), 120);

  const TwoPlayerMessage players(EVENT_REPLAY_START, 1, 2, p, q);
  EXPECT_EQ(players.getPlayer1(), p);
  EXPECT_EQ(players.getPlayer2(), q);
}

TEST_F(MessageTest, ListCarryingMessagesKeepTheirOwnCopy) {
  std::vector<Unit*> hit{a, b};
  const AoeCombatMessage aoe(EVENT_AOE_COMBAT_FINISHED, a, hit, b, 3, 4);
  const UnitsMessage cargo(EVENT_UNITS_CREATED_IN_TRANSPORTER, b, hit);
  const AoeCombatMessage plain(EVENT_AOE_COMBAT_FINISHED, a, hit, nullptr);
  // Emptied after the messages are built: one that only referred to the caller's vector would now
  // report no units.
  hit.clear();

  EXPECT_EQ(aoe.getPassiveUnits(), (std::vector<Unit*>{a, b}));
  EXPECT_EQ(aoe.getCounterUnit(), b);
  EXPECT_EQ(aoe.getArg1(), 3);
  EXPECT_EQ(aoe.getArg2(), 4);
  // The two arguments may be left out and are then 0.
  EXPECT_EQ(plain.getArg1(), 0);
  EXPECT_EQ(cargo.getPassiveUnits(), (std::vector<Unit*>{a, b}));

  // Null entries are enough, because only the length of the copied list is checked: it stays 2
  // after the caller's vector shrinks to 1.
  std::vector<OrderMessageData*> orders{nullptr, nullptr};
  const AiCallbackMessage ai(EVENT_AI_ORDERS_START, 4, nullptr, orders);
  orders.pop_back();
  EXPECT_EQ(ai.getSquadId(), 4);
  EXPECT_EQ(ai.getMainOrdersData().size(), 2u);

  const MissionMessage mission(EVENT_MISSION_STATUS_CHANGED, nullptr);
  EXPECT_EQ(mission.getMission(), nullptr);
  EXPECT_EQ(mission.getArg1(), 0);
}

TEST_F(MessageTest, ButtonListsAreTheMessagesOwn) {
  // Different lengths, so that a mix-up of the fixed and the scrolling list is noticed.
  ButtonMessage::ButtonList fixed(1), scrolling(3);
  const ButtonMessage message(EVENT_INTERACTION_BAR_SHOWN, fixed, scrolling, nullptr);
  scrolling.clear();

  EXPECT_EQ(message.getCurrentStaticButtons().size(), 1u);
  EXPECT_EQ(message.getCurrentButtons().size(), 3u);
  // The getter must return the stored list itself. Callers may then take begin() and end() from
  // two separate calls and still have iterators of one container.
  EXPECT_EQ(&message.getCurrentButtons(), &message.getCurrentButtons());
  EXPECT_EQ(message.getArg1(), 0);
}

// How a receiver of the game-over event reads it: the player form names the winner, the plain
// form names nobody.
const Player* gameOverPlayer(const Message& message) {
  // The cast gives null for a plain Message, so the event id alone does not tell a receiver which
  // form it has.
  const auto* withPlayer = dynamic_cast<const PlayerMessage*>(&message);
  return withPlayer ? withPlayer->getPlayer() : nullptr;
}

TEST_F(MessageTest, GameOverReceiversTellBothFormsApart) {
  EXPECT_EQ(gameOverPlayer(Message(EVENT_GAME_OVER, 0, 0)), nullptr);
  EXPECT_EQ(gameOverPlayer(PlayerMessage(EVENT_GAME_OVER, 0, 0, p)), p);
  // A player message without a player reads the same as the plain form: nobody won.
  EXPECT_EQ(gameOverPlayer(PlayerMessage(EVENT_GAME_OVER, 0, 0, nullptr)), nullptr);
}

}  // namespace
