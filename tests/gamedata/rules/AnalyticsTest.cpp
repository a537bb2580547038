/*
 * Checks what Analytics sends and when it stays silent. The tests call its static functions, which
 * pass view names and events to a recording sink, and then compare what arrived with the expected
 * event name, parameter and value. Two inputs from outside the call steer the gameplay loggers: a
 * replay query answered by the fixture, and integers in the application context. Sink, query and
 * context are process-wide state, so the fixture installs them before a test and takes them back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "GameTablesFixture.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/AnalyticsSink.h"
#include "gamedata/Utility.h"

using dunefront::Analytics;
using dunefront::Utility;
using Event = std::tuple<std::string, std::string, int>;

namespace {

// Keeps calls in arrival order instead of sending them on, so a test can also prove that nothing
// was sent.
class RecordingSink : public dunefront::AnalyticsSink {
 public:
  void enterView(const std::string& view) override { views.push_back(view); }
  void logEvent(const std::string& event, const std::string& parameter, int value) override {
    events.emplace_back(event, parameter, value);
  }
  std::vector<std::string> views;
  std::vector<Event> events;
};

class AnalyticsTest : public GameTablesFixture {
 protected:
  void SetUp() override {
    GameTablesFixture::SetUp();
    Analytics::setSink(&sink);
    // The closure reads the member when it is asked, so a test can change replaying halfway
    // through without registering the query again.
    Analytics::setReplayQuery([this] { return replaying; });
  }
  // Analytics is left with a pointer to sink and a closure over this fixture, so both must be
  // cleared before the fixture is destroyed. Purging the context drops cutscene.mode and
  // game.tutorial, which would otherwise carry over into the next test and hold back its events.
  void TearDown() override {
    Analytics::setSink(nullptr);
    Analytics::setReplayQuery(nullptr);
    Utility::purgeApplicationContext();
    GameTablesFixture::TearDown();
  }
  // Returns an empty event when nothing has arrived, so a comparison fails cleanly instead of
  // calling back() on an empty vector.
  Event last() const { return sink.events.empty() ? Event() : sink.events.back(); }

  RecordingSink sink;
  bool replaying = false;
};

TEST_F(AnalyticsTest, MapNamesUseTheTextBeforeTheFirstDash) {
  EXPECT_EQ(Analytics::getMapName(10), "desert");
  // A name without a dash splits into no piece at all, so it reports like a missing level.
  EXPECT_EQ(Analytics::getMapName(11), "MAP_11");
  // A leading dash does not give an empty name: the empty piece before it is skipped and "-dash
  // first" reports as "dash first".
  EXPECT_EQ(Analytics::getMapName(20), "dash first");
  // Level 77 is not in the table, so the name is built from the id.
  EXPECT_EQ(Analytics::getMapName(77), "MAP_77");
  // The same level gets a different view name by game mode: online turn-based play adds the
  // "TBMP_" prefix, pass-and-play does not.
  Analytics::enterGameView(10, dunefront::GAME_MODE_ONLINE_TURN_BASED);
  Analytics::enterGameView(10, dunefront::GAME_MODE_PASS_AND_PLAY);
  EXPECT_EQ(sink.views, (std::vector<std::string>{"TBMP_desert", "desert"}));
}

// For onMapFinished the second flag turns a finished map into "Surrendered" when the first is
// true; with it false, the first flag chooses between "Completed" and "Lost".
TEST_F(AnalyticsTest, MapAndPurchaseEvents) {
  const struct {
    std::function<void()> send;
    Event expected;
  } cases[] = {
      {[] { Analytics::onMapStarted(10, dunefront::GAME_MODE_SINGLE_PLAYER); }, {"Started", "desert", 1}},
      {[] { Analytics::onMapFinished(true, true, 11, dunefront::GAME_MODE_SINGLE_PLAYER); },
       {"Surrendered", "MAP_11", 1}},
      {[] { Analytics::onMapFinished(true, false, 11, dunefront::GAME_MODE_SINGLE_PLAYER); },
       {"Completed", "MAP_11", 1}},
      {[] { Analytics::onMapFinished(false, false, 11, dunefront::GAME_MODE_SINGLE_PLAYER); }, {"Lost", "MAP_11", 1}},
      {[] { Analytics::onSelectedTBMPOpponent(10, true); }, {"AutoMatch", "desert", 1}},
      {[] { Analytics::onSelectedTBMPOpponent(10, false); }, {"FriendMatch", "desert", 1}},
      {[] { Analytics::onShareMPVictory(true, 99); }, {"ShareVictory", "MAP_99", 1}},
      {[] { Analytics::logInappPurchase(true, "gold1"); }, {"Ingame", "gold1", 1}},
      {[] { Analytics::logInappPurchase(false, "gold2"); }, {"LevelSelection", "gold2", 1}},
  };
  // Map and purchase events are sent even in a cut scene.
  Utility::getApplicationContext()->setInt("cutscene.mode", 1);
  // Only the newest event is compared and the sink is not emptied between cases. Neighbouring
  // cases expect different events, so a call that sends nothing still fails, because last() then
  // returns the event of the case before.
  for (const auto& c : cases) {
    c.send();
    EXPECT_EQ(last(), c.expected) << std::get<0>(c.expected);
  }
}

TEST_F(AnalyticsTest, GameplayEventNames) {
  // The unit table starts empty, so this id is 0. The closure that uses it copies it, and the
  // logger is expected to turn it back into the identifier "L_TRUCK".
  const int truck = addUnit(1, true, false, "L_TRUCK");
  const struct {
    std::function<void()> send;
    Event expected;
  } cases[] = {
      {[] {
         Analytics::logMoveEvent(dunefront::GAME_MODE_PASS_AND_PLAY, dunefront::UNIT_EVENT_MOVE,
                                 dunefront::MOVE_TYPE_SWITCHED, 3, false);
       },
       {"Move", "switched", 3}},
      {[] {
         // 9 matches no move type. The event is still sent, with "wrongType" as its parameter, and
         // the true flag at the end adds "Ai" to the event name.
         Analytics::logMoveEvent(dunefront::GAME_MODE_PASS_AND_PLAY, dunefront::UNIT_EVENT_MOVE,
                                 static_cast<dunefront::MoveType>(9), 1, true);
       },
       {"MoveAi", "wrongType", 1}},
      {[] {
         // The event name depends on the logger as well as the event kind: UNIT_EVENT_KILL gives
         // "NONE" here but "KilledBy" in logKillEvent.
         Analytics::logMoveEvent(dunefront::GAME_MODE_PASS_AND_PLAY, dunefront::UNIT_EVENT_KILL,
                                 dunefront::MOVE_TYPE_CHARGE_ONLY, 1, false);
       },
       {"NONE", "chargeOnly", 1}},
      {[] {
         Analytics::logKillEvent(dunefront::GAME_MODE_PASS_AND_PLAY, dunefront::UNIT_EVENT_KILL,
                                 dunefront::KILL_TYPE_AOE, 2, false);
       },
       {"KilledBy", "aoeAttack", 2}},
      {[] {
         Analytics::logKillEvent(dunefront::GAME_MODE_PASS_AND_PLAY, dunefront::UNIT_EVENT_KILL,
                                 dunefront::KILL_TYPE_LEADER, 1, true);
       },
       {"KilledByAi", "leaderAttack", 1}},
      {[=] {
         Analytics::logUnitEvent(dunefront::GAME_MODE_PASS_AND_PLAY, dunefront::UNIT_EVENT_DESTROYED, truck, 1, true);
       },
       {"DestroyedAi", "L_TRUCK", 1}},
      {[] {
         // An id outside the unit table, below it like -1 or above it like 500, is reported as
         // "wrongID" rather than dropped.
         Analytics::logUnitEvent(dunefront::GAME_MODE_PASS_AND_PLAY, dunefront::UNIT_EVENT_PURCHASED, -1, 1, false);
       },
       {"Purchased", "wrongID", 1}},
      {[] { Analytics::logUnitEvent(dunefront::GAME_MODE_PASS_AND_PLAY, dunefront::UNIT_EVENT_MOVE, 500, 1, false); },
       {"NONE", "wrongID", 1}},
      {[] { Analytics::logAbilityUse(dunefront::GAME_MODE_SINGLE_PLAYER, true, "airstrike", 4); },
       {"GlobalAbilities", "airstrike", 4}},
      {[] { Analytics::logAbilityUse(dunefront::GAME_MODE_SINGLE_PLAYER, false, "fortify", 1); },
       {"UnitAbilities", "fortify", 1}},
  };
  for (const auto& c : cases) {
    c.send();
    EXPECT_EQ(last(), c.expected) << std::get<0>(c.expected) << " " << std::get<1>(c.expected);
  }
}

TEST_F(AnalyticsTest, GameplayEventsAreHeldBackInReplaysCutScenesAndTheTutorial) {
  // Calls the four gameplay loggers once each, so a case expects 4 events when they are let
  // through and 0 when they are held back. A count in between would mean that one logger applies a
  // different rule from the others.
  auto kill = [](dunefront::GameMode mode) {
    Analytics::logKillEvent(mode, dunefront::UNIT_EVENT_KILL, dunefront::KILL_TYPE_NORMAL, 1, false);
    Analytics::logMoveEvent(mode, dunefront::UNIT_EVENT_MOVE, dunefront::MOVE_TYPE_CHARGE_ONLY, 1, false);
    Analytics::logUnitEvent(mode, dunefront::UNIT_EVENT_BUILD, 0, 1, false);
    Analytics::logAbilityUse(mode, true, "radar", 1);
  };
  // The pointer stays good for the whole loop because the context is purged in TearDown, not
  // between cases.
  Context* context = Utility::getApplicationContext();
  const struct {
    const char* what;
    bool replay;
    int cutscene;
    int tutorial;
    dunefront::GameMode mode;
    size_t sent;
  } cases[] = {
      {"live pass-and-play", false, 0, 0, dunefront::GAME_MODE_PASS_AND_PLAY, 4},
      {"replayed turn", true, 0, 0, dunefront::GAME_MODE_PASS_AND_PLAY, 0},
      {"cut scene", false, 1, 0, dunefront::GAME_MODE_PASS_AND_PLAY, 0},
      {"tutorial", false, 0, 1, dunefront::GAME_MODE_SINGLE_PLAYER, 0},
      {"tutorial flag outside single player", false, 0, 1, dunefront::GAME_MODE_PASS_AND_PLAY, 4},
      {"cut-scene mode other than 1", false, 2, 0, dunefront::GAME_MODE_SINGLE_PLAYER, 4},
  };
  // Gives unit id 0 an entry for the logUnitEvent call.
  addUnit(0, true, false, "INF");
  for (const auto& c : cases) {
    // All three conditions and the sink are set afresh for each case, so no case depends on the
    // one before it. The last two rows mark the limits of the rule: the tutorial flag counts in
    // single player only, and cutscene.mode must be exactly 1, so 2 lets all 4 events through.
    sink.events.clear();
    replaying = c.replay;
    context->setInt("cutscene.mode", c.cutscene);
    context->setInt("game.tutorial", c.tutorial);
    kill(c.mode);
    EXPECT_EQ(sink.events.size(), c.sent) << c.what;
  }
}

// The unit table is empty here, so the choice rests on the id alone. Ids 17, 20 and 50 lie right
// beside the accepted ones and catch a range check that is one too wide. The event carries the
// move type as its parameter, not the unit.
TEST_F(AnalyticsTest, SwitchMovesOnlyForTheTransportTrucks) {
  for (int id : {18, 19, 48, 49, 20, 17, 50}) {
    sink.events.clear();
    Analytics::logSwitchMove(dunefront::GAME_MODE_PASS_AND_PLAY, dunefront::UNIT_EVENT_MOVE,
                             dunefront::MOVE_TYPE_SWITCHED, id, 1, false);
    const bool transport = id == 18 || id == 19 || id == 48 || id == 49;
    ASSERT_EQ(sink.events.size(), transport ? 1u : 0u) << id;
    if (transport) {
      EXPECT_EQ(last(), Event("Move", "switched", 1));
    }
  }
}

}  // namespace
