/*
 * Drives the rule that ends a match when one side can no longer fight, and the result sequence
 * that follows. A table sets up both sides, sends one event and compares the game-over events on
 * the bus with the expected winner. The remaining tests call triggerGameOver directly to check
 * delay, UI block, zoom, music, text and cancelling. The decision and its event are separate
 * moments, so tests step time before they read the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "BackgroundMap/HexMap.h"
#include "RuleWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/system/multiplayer/MPDestroyAllHandler.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/AudioPlayer.h"
#include "record/ActionRecorder.h"
#include "qzutil/SoundBackendRegistry.h"
#include "scenes/GameScene.h"
#include "sound/SoundSystem.h"
#include "ui/GlobalHud.h"
#include "ui/Subtitle.h"
#include "ui/SubtitleManager.h"

namespace ruletest {
namespace {

using dunefront::Utility;
using velmora::SoundSystem;

// Listens to the disable events the result sequence sends to the HUD.
class DisableLog : public IGameEventReceiver {
 public:
  void handleEvent(const Message& message) override { events.push_back(message.getEventID()); }
  std::vector<GameEvent> events;
};

class RuleHandlerTest : public RuleWorld {
 protected:
  // The rule exists only if a test asked for it. It is disabled before the release and before the
  // world it refers to is taken down.
  void TearDown() override {
    if (rule_) {
      rule_->disable();
      rule_->release();
    }
    RuleWorld::TearDown();
  }
  // Creates the rule on the first call, so a test can set the mode and hand out units beforehand,
  // and returns the same object afterwards. The reference taken here is given back in TearDown.
  MPDestroyAllHandler* rule() {
    if (!rule_) {
      rule_ = MPDestroyAllHandler::createWithPlayers(gameScene(), {player(0), player(1)});
      rule_->retain();
    }
    return rule_;
  }
  static void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }
  // Lets any running result sequence reach its game-over event.
  void settle() { stepSeconds(3.2f); }

  MPDestroyAllHandler* rule_ = nullptr;
};

enum class Side { kArmed, kNothing, kMinesOnly, kNoLeader, kSurrendered, kStuck };
enum class Heard { kUnitDestroyed, kTurnStarted, kReplayFinished, kCaptureByOther, kCaptureBySelf };
// Both values lie outside the player indexes 0 and 1, so one int can hold a winner, a draw or no
// decision.
constexpr int kNoDecision = -1;
constexpr int kDraw = 2;

struct RuleCase {
  const char* name;
  int mode;
  Side side1;  // player 1's state; player 0 is armed unless the case says it is stuck
  Heard heard;
  int expected;  // index of the winner, kDraw, or kNoDecision
  bool bothStuck = false;
};

// Several rows differ in one point only. A missing leader at turn start decides nothing in mode 3
// but gives player 0 the win in mode 2, and online the same turn start does decide once the
// opponent has surrendered. Two stuck sides are a draw in mode 2 and no decision in mode 3.
const RuleCase kRuleCases[] = {
    {"last non-mine unit gone, pass-and-play", 2, Side::kMinesOnly, Heard::kUnitDestroyed, 0},
    {"last non-mine unit gone, online", 3, Side::kMinesOnly, Heard::kUnitDestroyed, 0},
    {"last non-mine unit gone, lobby", 6, Side::kNothing, Heard::kUnitDestroyed, 0},
    {"no leader, online unit event", 3, Side::kNoLeader, Heard::kUnitDestroyed, 0},
    {"both armed", 2, Side::kArmed, Heard::kUnitDestroyed, kNoDecision},
    {"turn start online without surrender", 3, Side::kNoLeader, Heard::kTurnStarted, kNoDecision},
    {"turn start pass-and-play checks the opponent", 2, Side::kNoLeader, Heard::kTurnStarted, 0},
    {"turn start online, opponent surrendered", 3, Side::kSurrendered, Heard::kTurnStarted, 0},
    {"replay end in lobby, opponent surrendered", 6, Side::kSurrendered, Heard::kReplayFinished, 0},
    {"capture judges the captor's opponent", 3, Side::kNoLeader, Heard::kCaptureBySelf, 0},
    {"capture by the weak side judges the armed side", 2, Side::kNoLeader, Heard::kCaptureByOther, kNoDecision},
    {"pass-and-play, both sides stuck", 2, Side::kStuck, Heard::kUnitDestroyed, kDraw, true},
    {"online, both sides stuck", 3, Side::kStuck, Heard::kUnitDestroyed, kNoDecision, true},
};

class DestroyAllTable : public RuleHandlerTest, public ::testing::WithParamInterface<RuleCase> {
 protected:
  void prepareSide(int index, Side side) {
    switch (side) {
      case Side::kArmed:
        arm(index);
        break;
      case Side::kNothing:
        break;
      case Side::kMinesOnly:
        give(index, kMine);
        // The leader is added with health 0. The expected loss means that neither it nor the mine
        // counts as a unit able to carry on.
        give(index, kLeader)->setCurrentHealth(0, false);
        break;
      case Side::kNoLeader:
        give(index, kTank);
        break;
      case Side::kSurrendered:
        arm(index);
        // The side is fully armed, so the surrender flag is the only thing that can cost it the
        // match.
        player(index)->setSurrendered(true);
        break;
      case Side::kStuck:
        makeStuck(index);
        break;
    }
  }
  // A leader without ammunition and no gold: nothing to move, attack or buy.
  void makeStuck(int index) {
    Unit* leader = give(index, kLeader);
    // The component may be null, in which case there is no ammunition to take away.
    if (AttackHandlerComponent* weapons = leader->getAttackHandlerComp()) weapons->setCurrentAmmunition(0);
    player(index)->setGoldSilent(0);
  }
};

TEST_P(DestroyAllTable, DecidesAsTheRuleSays) {
  const RuleCase& c = GetParam();
  setMode(c.mode);
  if (c.bothStuck) {
    makeStuck(0);
  } else {
    arm(0);
  }
  prepareSide(1, c.side1);
  // Called for its side effect: the rule must exist before the event is sent, and is created only
  // after both sides have their units.
  rule();
  // Players act on these events before the rule (a destroyed unit leaves its list, a captured one
  // changes sides), so each event is about a tank of its own.
  switch (c.heard) {
    case Heard::kUnitDestroyed:
      send(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, give(1, kTank)));
      break;
    case Heard::kTurnStarted:
      send(PlayerMessage(EVENT_TURN_STARTED, 0, 1, player(0)));
      break;
    case Heard::kReplayFinished:
      send(PlayerMessage(EVENT_REPLAY_FINISHED, 0, 1, player(0)));
      break;
    case Heard::kCaptureBySelf:
      // The captor is player 0's first unit, from arm(0), so the side judged is player 1, which
      // has no leader: player 0 wins. In the case below the captor belongs to player 1, the side
      // judged is the armed player 0, and nothing is decided.
      send(UnitInteractionMessage(EVENT_CAPTURE_FINISHED, player(0)->getActiveUnits().front(), give(1, kTank), 1));
      break;
    case Heard::kCaptureByOther:
      send(UnitInteractionMessage(EVENT_CAPTURE_FINISHED, give(1, kTank), give(0, kTank), 1));
      break;
  }
  // The 3.2 seconds outlast the longest delay before a game over, 3 seconds, so an empty log
  // afterwards means no decision rather than a late one.
  settle();
  if (c.expected == kNoDecision) {
    EXPECT_TRUE(gameOvers().events.empty());
    return;
  }
  ASSERT_EQ(gameOvers().events.size(), 1u);
  EXPECT_EQ(gameOvers().events[0].first, 1);
  // A draw still sends its event, with a null player.
  EXPECT_EQ(gameOvers().events[0].second, c.expected == kDraw ? nullptr : player(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Rules, DestroyAllTable, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                           // Test names may hold only letters, digits and underscores, so "both
                           // armed" becomes "both_armed". Row names must stay distinct after this
                           // replacement.
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

TEST_F(RuleHandlerTest, NothingIsJudgedOutsidePlayInReplaysOrWhileTheLocalSideOnlyWatches) {
  setMode(3);
  signIn();
  arm(0);
  give(1, kTank);
  rule();
  // Each obstacle is set alone and lifted before the next: game state 2, a running replay, then
  // the device's own side (player 1) watching. Player 1 has no leader throughout, so any of these
  // events would otherwise decide the match.
  context()->setInt("game.state", 2);
  send(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, give(1, kTank)));
  context()->setInt("game.state", 1);
  ActionRecorder::sharedInstance()->setReplaying(true);
  send(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, give(1, kTank)));
  ActionRecorder::sharedInstance()->setReplaying(false);
  player(1)->setWatching(true);
  send(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, give(1, kTank)));
  settle();
  EXPECT_TRUE(gameOvers().events.empty());

  player(1)->setWatching(false);
  // The counter-check: the same event with no obstacle gives player 0 the win, so the silence
  // above came from the obstacles and not from the set-up.
  send(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, give(1, kTank)));
  settle();
  ASSERT_EQ(gameOvers().events.size(), 1u);
  EXPECT_EQ(gameOvers().events[0].second, player(0));
}

TEST_F(RuleHandlerTest, TheFirstWinnerStaysAndADrawCanBeDecidedAgain) {
  // A draw leaves no winner stored, so each of the first three calls starts a sequence of its own.
  // The third stores player 1, and the fourth is ignored. That makes three events for four calls,
  // and the two draws also report player 1 because the winner is read when a sequence ends.
  rule()->triggerGameOver(nullptr);
  rule()->triggerGameOver(nullptr);
  rule()->triggerGameOver(player(1));
  rule()->triggerGameOver(player(0));
  EXPECT_EQ(rule()->getWinner(), player(1));
  settle();
  ASSERT_EQ(gameOvers().events.size(), 3u);
  for (const auto& event : gameOvers().events) {
    EXPECT_EQ(event.second, player(1)) << "every sequence names the winner stored when it ends";
  }
}

// Each row gets a fresh handler, since one that has a winner would ignore the next trigger. The
// steps bracket the delay: for 1 second nothing has come at 0.85 and one event is there at 1.15;
// for 3 seconds the marks are 2.85 and 3.15.
TEST_F(RuleHandlerTest, DelayBlockAndZoomByMode) {
  const struct {
    int mode;
    float delay;
    bool blocks;
  } cases[] = {{2, 1.0f, false}, {3, 3.0f, true}, {6, 3.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    setMode(c.mode);
    DisableLog disables;
    for (GameEvent event : {EVENT_MENU_BUTTON_DISABLE, EVENT_END_TURN_BUTTON_DISABLE, EVENT_ZOOM_BUTTONS_DISABLE}) {
      GameEventDispatcher::sharedInstance()->registerEventReceiver(&disables, event, 0);
    }
    // The previous mode may have left the map zoomed out and an event in the log.
    map()->setScale(1.0f);
    gameOvers().events.clear();
    auto* handler = MPDestroyAllHandler::createWithPlayers(gameScene(), {player(0), player(1)});
    handler->retain();
    // The count is compared with a baseline, so the check measures only what the trigger adds.
    const int blockBefore = Utility::getUIBlockCount();

    handler->triggerGameOver(player(0));
    EXPECT_EQ(Utility::getUIBlockCount(), blockBefore + (c.blocks ? 1 : 0));
    EXPECT_EQ(disables.events.size(), c.blocks ? 3u : 0u);
    Subtitle* result = GameScene::getGlobalHud()->getSubtitleManager()->getCurrentSubtitle();
    EXPECT_EQ(result != nullptr, c.blocks);
    if (result) {
      EXPECT_EQ(result->getString(), "T_MULTIPLAYER_ENDSCREEN_LOST");
    }
    stepSeconds(c.delay - 0.15f);
    EXPECT_TRUE(gameOvers().events.empty());
    EXPECT_EQ(map()->getScale() < 0.99f, c.blocks) << "the map zooms out only with the result subtitle";
    stepSeconds(0.3f);
    EXPECT_EQ(gameOvers().events.size(), 1u);
    const float zoomedTo = map()->getScale();
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(map()->getScale(), zoomedTo) << "the zoom ends with the game over";

    // The log is local to this pass of the loop and must leave the dispatcher before it goes out
    // of scope.
    GameEventDispatcher::sharedInstance()->unregisterEventReceiver(&disables);
    handler->disable();
    handler->release();
    Utility::resetBlockCount();
  }
}

// The end music plays at once on a running scene, over the game's own sounds on the null device.
TEST_F(RuleHandlerTest, WonOrLostMusicByModeAndWinner) {
  // The default backends are put in place before the global sounds are allocated, and the cases
  // below need those sounds.
  qzutil::SoundBackendRegistry::resetToDefaults();
  SoundSystem* sound = SoundSystem::sharedInstance();
  ASSERT_TRUE(sound->allocateGlobalSounds());
  const struct {
    int mode;
    int winner;  // -1: a draw
    const char* music;
  } cases[] = {{3, 1, "music_game_won"},
               {3, 0, "music_game_lost"},
               {2, 0, "music_game_won"},
               {2, -1, "music_game_lost"},
               {6, 0, "music_game_won"}};
  // Signing in makes player 1 the device's side, which is why in mode 3 a win by index 1 plays the
  // won music and a win by index 0 the lost one. In modes 2 and 6 a win by index 0 plays the won
  // music, and a draw in mode 2 plays the lost one.
  signIn();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.winner);
    setMode(c.mode);
    auto* handler = MPDestroyAllHandler::createWithPlayers(gameScene(), {player(0), player(1)});
    handler->retain();
    handler->triggerGameOver(c.winner < 0 ? nullptr : player(c.winner));
    EXPECT_TRUE(handler->isMusicPlayed());
    ASSERT_NE(sound->getLoopPlayer(), nullptr);
    EXPECT_EQ(sound->getLoopPlayer()->getSoundFile(), c.music);
    handler->disable();
    handler->release();
    // Ends the loop, so the next case cannot pass on a player left over from this one.
    sound->stopBackgroundLoop();
    Utility::resetBlockCount();
  }
  // The sound system is shared, so it is dropped here, after the last handler has gone, and later
  // tests start without it.
  SoundSystem::purgeInstance();
}

TEST_F(RuleHandlerTest, ResultTextForTheDevicesSide) {
  setMode(3);
  signIn();
  rule();
  EXPECT_EQ(rule()->getResultText(), "T_MULTIPLAYER_ENDSCREEN_LOST") << "a draw";
  rule()->triggerGameOver(player(0));
  EXPECT_EQ(rule()->getResultText(), "T_MULTIPLAYER_ENDSCREEN_LOST");

  // A second handler is needed because the first already holds player 0 as its winner and would
  // ignore another.
  auto* won = MPDestroyAllHandler::createWithPlayers(gameScene(), {player(0), player(1)});
  won->retain();
  won->triggerGameOver(player(1));
  EXPECT_EQ(won->getResultText(), "T_MULTIPLAYER_ENDSCREEN_WON");
  // The text is worked out at each call: the same finished handler switches from the won text to
  // the forfeit text once the loser is marked as surrendered.
  player(0)->setSurrendered(true);
  EXPECT_EQ(won->getResultText(), "T_MULTIPLAYER_FORFEIT_MESSAGE");
  won->disable();
  won->release();
}

TEST_F(RuleHandlerTest, DisableStopsThePendingGameOverAndTheZoom) {
  setMode(3);
  rule()->triggerGameOver(player(0));
  // Set after the trigger and just before disable, so any zoom step that still ran would show as a
  // scale other than 1.
  map()->setScale(1.0f);
  rule()->disable();
  stepSeconds(3.5f);
  EXPECT_TRUE(gameOvers().events.empty());
  EXPECT_FLOAT_EQ(map()->getScale(), 1.0f);
}

TEST_F(RuleHandlerTest, ReleasedBeforeItsGameOverLeavesNothingBehind) {
  setMode(3);
  auto* handler = MPDestroyAllHandler::createWithPlayers(gameScene(), {player(0), player(1)});
  handler->retain();
  handler->triggerGameOver(player(0));
  handler->disable();
  handler->release();
  // Steps past the 3 second delay with the handler already released, so a callback that outlived
  // disable would show up here.
  stepSeconds(3.5f);
  EXPECT_TRUE(gameOvers().events.empty());
}

}  // namespace
}  // namespace ruletest
