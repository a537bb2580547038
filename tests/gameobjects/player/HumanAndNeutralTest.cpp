// The human player's turn speed and squad registry, the neutral handler, and the lookups of the
// local player.
#include <gtest/gtest.h>

#include "BackgroundMap/HexMap.h"
#include "PlayerWorld.h"
#include "ShippedTemplates.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameevents/UnitsMessage.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/HumanPlayer.h"
#include "gameobjects/player/NeutralHandler.h"
#include "gameobjects/units/Unit.h"

namespace {

using dunefront::Utility;
using namespace shipped;

// Adds human players, squad units and a short way to send messages to the player world. Most tests
// here speak to their subjects only through the shared dispatcher and then look at contexts,
// registries or recorded events.
class HumanAndNeutralTest : public playertest::PlayerWorld {
 protected:
  void TearDown() override {
    // The profile is a shared instance, so the setting and the sign-in of one test would otherwise
    // carry over into the next.
    dunefront::PlayerProfile::sharedInstance()->setAnimationSpeed(0.0f);
    dunefront::PlayerProfile::sharedInstance()->onLogout();
    PlayerWorld::TearDown();
  }
  static void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }
  // Index -1 gives the unit no player, as with the neutral units further down. The squad id is set
  // by hand, and nothing is registered until a test sends a creation message.
  Unit* squadUnit(int squad, int x) {
    Unit* unit = makeUnit(kTank, -1, x, 1);
    unit->setSquadId(squad);
    return unit;
  }
  HumanPlayer* human(int index) {
    HumanPlayer* p = Player::createWithFraction<HumanPlayer>(index, index, 0, 0, 0, true);
    // The speed test reads its result from context(), which this line makes the parent of the new
    // player's context.
    p->getContext()->setParentContext(context());
    return p;
  }
};

TEST_F(HumanAndNeutralTest, OwnTurnStartSetsTheAnimationSpeed) {
  HumanPlayer* p = human(0);
  const struct {
    int mode;
    float setting;
    // The first two rows fit 1 minus the setting: 0.25 gives 0.75 and 0 gives 1. Both rows of mode
    // 6 expect 0.75, whatever the setting is.
    float speed;
  } cases[] = {{0, 0.25f, 0.75f}, {2, 0.0f, 1.0f}, {6, 0.5f, 0.75f}, {6, 0.0f, 0.75f}};
  for (const auto& c : cases) {
    setMode(c.mode);
    dunefront::PlayerProfile::sharedInstance()->setAnimationSpeed(c.setting);
    // Cleared for each row, since the speed left by the row before would make the check after the
    // other player's turn fail.
    context()->set("animation.speed", nullptr);
    send(PlayerMessage(EVENT_TURN_STARTED, 0, 0, player(1)));
    EXPECT_EQ(context()->get("animation.speed"), nullptr) << "another player's turn";
    send(PlayerMessage(EVENT_TURN_STARTED, 0, 0, p));
    EXPECT_FLOAT_EQ(context()->getFloat("animation.speed"), c.speed) << c.mode << " " << c.setting;
  }
}

TEST_F(HumanAndNeutralTest, EmptiedSquadIsAnnouncedOnce) {
  HumanPlayer* p = human(0);
  listen({EVENT_PLAYER_SQUAD_DESTROYED});
  Unit* a = squadUnit(4, 1);
  Unit* b = squadUnit(4, 2);
  Unit* carrier = squadUnit(7, 3);
  Unit* cargo = squadUnit(7, 4);
  // Shares squad 4 with a and b, but no creation message is sent for it, so it never enters the
  // registry.
  Unit* stranger = squadUnit(4, 5);
  send(UnitMessage(EVENT_UNIT_CREATED, 0, 0, a));
  // The repeated message must not list the unit twice: the registry is expected to hold a and b
  // once each, in the order they were reported.
  send(UnitMessage(EVENT_UNIT_CREATED, 0, 0, a));
  send(UnitInteractionMessage(EVENT_UNIT_CREATED_BY_UNIT, b, nullptr, 0));
  // One message registers the carrier together with its cargo, so both ids stand under squad 7.
  send(UnitsMessage(EVENT_UNITS_CREATED_IN_TRANSPORTER, carrier, {cargo}));
  EXPECT_EQ(p->getSquadRegistry().at(4), (std::vector<int>{a->getID(), b->getID()}));
  EXPECT_EQ(p->getSquadRegistry().at(7), (std::vector<int>{carrier->getID(), cargo->getID()}));

  // Unit b is still listed under squad 4, so the squad is not empty and no event may come yet.
  send(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, a));
  EXPECT_TRUE(events_.empty());
  // The first argument 1 marks the destruction as suppressed, so b has to stay in the list.
  send(UnitMessage(EVENT_UNIT_DESTROYED, 1, 0, b));
  EXPECT_TRUE(events_.empty()) << "a suppressed destruction changes nothing";
  EXPECT_EQ(p->getSquadRegistry().at(4).size(), 1u);
  // A removal counts like a destruction. It takes the last id out of squad 4, which raises the one
  // event with the squad id as its first argument.
  send(UnitMessage(EVENT_UNIT_REMOVED, 0, 0, b));
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0].arg1, 4);
  EXPECT_EQ(events_[0].arg2, 0);
  send(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, stranger));
  send(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, b));
  EXPECT_EQ(events_.size(), 1u) << "announced once; a never registered unit changes nothing";
  EXPECT_TRUE(p->getSquadRegistry().at(4).empty()) << "the empty list stays";
  Unit* loaded = squadUnit(9, 6);
  send(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, loaded));
  // Asked with count, because at would throw for a squad that has no list.
  EXPECT_EQ(p->getSquadRegistry().count(9), 0u) << "a squad without a list raises nothing";
}

TEST_F(HumanAndNeutralTest, EveryHumanPlayerKeepsItsOwnRegistry) {
  human(0);
  human(1);
  listen({EVENT_PLAYER_SQUAD_DESTROYED});
  Unit* unit = squadUnit(3, 1);
  send(UnitMessage(EVENT_UNIT_CREATED, 0, 0, unit));
  send(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, unit));
  // Both players hear the same two messages and each empties its own list, so one lost unit gives
  // two events.
  EXPECT_EQ(events_.size(), 2u);
}

TEST_F(HumanAndNeutralTest, NeutralUnitsHangBelowTheMapAndLeaveTheSceneWhenDestroyed) {
  NeutralHandler* handler = NeutralHandler::create();
  Unit* building = makeUnit(kCapturable, -1, 9, 5);
  Unit* bunker = makeUnit(kMgNest, -1, 9, 4);
  // Made at -1, -1 because it rides in the bunker and stands on no tile of its own.
  Unit* carried = makeUnit(kInfantry, -1, -1, -1);
  Unit* owned = makeUnit(kTank, 1, 12, 5);
  send(UnitMessage(EVENT_UNIT_CREATED, 9, 5, building));
  send(UnitMessage(EVENT_UNIT_CREATED, 12, 5, owned));
  // The bunker gets no creation message of its own, so this one has to attach both the carrier and
  // its cargo to the map's context.
  send(UnitsMessage(EVENT_UNITS_CREATED_IN_TRANSPORTER, bunker, {carried}, 9, 4));
  EXPECT_EQ(building->getContext()->getParentContext(), map()->getContext());
  EXPECT_EQ(bunker->getContext()->getParentContext(), map()->getContext());
  EXPECT_EQ(carried->getContext()->getParentContext(), map()->getContext());
  EXPECT_EQ(owned->getContext()->getParentContext(), player(1)->getContext());

  // Only the handler listens now: a unit of a player is left to its player.
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(player(1));
  send(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, owned));
  // Still a child of the map: the neutral handler leaves a unit with a player alone even when it
  // is the only one listening.
  EXPECT_EQ(owned->getParent(), map());
  send(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, building));
  EXPECT_EQ(building->getParent(), nullptr);
  send(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, building));
  EXPECT_EQ(building->getParent(), nullptr) << "a second report finds nothing to remove";
  (void)handler;
}

TEST_F(HumanAndNeutralTest, TheLocalPlayerDependsOnTheMode) {
  player(1)->setTBMPParticipantId("P-2");
  const struct {
    int mode;
    std::string signedInAs;
    // Mode 0 gives player 0 without a sign-in. Mode 3 looks for the player whose participant id
    // equals the signed-in id, so "P-2" finds player 1 and "P-9" finds nobody. Modes 2 and 6 give
    // nobody, even for a matching id.
    Player* expected;
  } cases[] = {
      {0, "", player(0)}, {3, "P-2", player(1)}, {3, "P-9", nullptr},
      {3, "", nullptr},   {2, "P-2", nullptr},   {6, "P-2", nullptr},
  };
  for (const auto& c : cases) {
    setMode(c.mode);
    // Signing out first keeps the id of the row before from deciding this one.
    dunefront::PlayerProfile::sharedInstance()->onLogout();
    if (!c.signedInAs.empty()) dunefront::PlayerProfile::sharedInstance()->onLoginSuccess(c.signedInAs);
    EXPECT_EQ(Utility::getProfilePlayer(), c.expected) << c.mode << " " << c.signedInAs;
  }
  setMode(0);
  EXPECT_FALSE(Utility::profilePlayerWatching());
  player(0)->setWatching(true);
  EXPECT_TRUE(Utility::profilePlayerWatching());
  // Without players there is no local player, and the watching query has to answer false instead
  // of reading through a null pointer.
  setPlayers(nullptr, nullptr, nullptr);
  EXPECT_EQ(Utility::getProfilePlayer(), nullptr);
  EXPECT_FALSE(Utility::profilePlayerWatching());
}

TEST_F(HumanAndNeutralTest, FactionNamesOfAPlayer) {
  EXPECT_EQ(Utility::getFactionName(player(1)), Utility::getFactionName(1));
  EXPECT_EQ(Utility::getMultiplayerArmyName(player(0)), Utility::getMultiplayerArmyName(0));
  // A null player is looked up like index -1. The cast names the overload that takes a player.
  EXPECT_EQ(Utility::getFactionName(static_cast<Player*>(nullptr)), Utility::getFactionName(-1));
  EXPECT_EQ(Utility::getMultiplayerArmyName(static_cast<Player*>(nullptr)), "");
}

}  // namespace
