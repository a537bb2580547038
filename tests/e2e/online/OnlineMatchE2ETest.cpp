// Two seats of this machine play an online match through the local match service: seat 1
// starts it from the online level selection and ends a turn, seat 2 resumes it from the match
// list and ends its turn, seat 1 resumes it and wins; both see the result screen and a rematch
// starts. At every hand-over the turn data the service holds are the bytes of the match file
// the next seat reads.
#include <gtest/gtest.h>

#include <string>

#include "OnlineStage.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "matches/LocalMatch.h"
#include "matches/LocalMatchService.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneOnlineMP.h"
#include "qzinternal/SocialGamingCallbacks.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/SocialGamingManager.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/MatchDataHeader.h"
#include "scenes/MultiplayerEndScene.h"
#include "ui/Subtitle.h"

namespace onlinetest {
namespace {

using State = LoadingSceneGame::State;
using dfplatform::LocalMatchService;
using dfplatform::localSeatId;

class OnlineMatchE2ETest : public ::testing::Test {
 protected:
  cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }

  // The game service signs a player in.
  static void signInGameServices(const std::string& id) {
    qzutil::SocialGamingManager* social = qzutil::SocialGamingManager::sharedInstance();
    social->onNativeCallback(qzinternal::SocialGamingCallbacks::kCreatePlayer, "", {id, "Seat", ""}, 0, nullptr);
    social->onNativeCallback(qzinternal::SocialGamingCallbacks::kLogin, "", {id}, 0, nullptr);
  }

  // The device passing to a seat: the game service signs that seat's player in.
  void signIn(int seat) {
    const std::string id = localSeatId(seat);
    signInGameServices(id);
    OnlineStage::playAs(id);
  }

  // From the loading scene to the running match; false with the scene's warning when it stops.
  ::testing::AssertionResult enterMatch(LoadingSceneGame* loading) {
    const int frames = stage_.loading().framesUntil([loading] {
      const int state = loading->getState();
      return state == State::kStateWaitForPlay || state == State::kStateWaitForBack;
    }, 400);
    if (frames < 0 || loading->getState() != State::kStateWaitForPlay) {
      return ::testing::AssertionFailure() << "the loading stopped: " << loading->getWarningSubtitle()->getString();
    }
    GameScene* match = loading->getGameScene();
    loading->clickButton();
    if (stage_.loading().framesUntil([&] { return running() == match; }, 120) < 0) {
      return ::testing::AssertionFailure() << "the match never ran";
    }
    stage_.step(60);
    stage_.letGo(loading);
    return ::testing::AssertionSuccess();
  }

  Player* activePlayer() {
    return dynamic_cast<Player*>(dunefront::Utility::getApplicationContext()->get("active.player"));
  }

  // The seat on turn ends it; answers the match's turn data as the service then holds them.
  std::string endTurn(const std::string& matchId) {
    Player* player = activePlayer();
    EXPECT_NE(player, nullptr);
    if (player == nullptr) return "";
    EXPECT_EQ(player, dunefront::Utility::getProfilePlayer()) << "this device's side is on turn";
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_END_TURN_REQUESTED, 0, 0, player));
    stage_.step(240);
    return LocalMatchService::shared().find(matchId)->data;
  }

  // The hand-over: the bytes the next seat receives are a whole match file of version 7 of the
  // level, naming both seats with their armies.
  void expectMatchFile(const std::string& bytes, const std::string& winner) {
    const std::string path = stage_.matchFile("handover");
    stage_.writeMatchFile("handover", bytes);
    MatchDataHeader header;
    std::string reason;
    ASSERT_EQ(header.read(path, reason), MatchDataHeader::Result::kRead) << reason;
    EXPECT_EQ(header.version, 7);
    EXPECT_EQ(header.levelId, kOnlineLevel);
    EXPECT_EQ(header.winnerId, winner);
    EXPECT_EQ(header.factions, (std::vector<std::pair<std::string, int>>{{localSeatId(0), kArmyL},
                                                                        {localSeatId(1), kArmyX}}));
  }

  // The next seat opens the match from its match list.
  LoadingSceneGame* resume(int seat, const std::string& matchId, const std::string& sent) {
    signIn(seat);
    LoadingSceneGame* loading = LoadingSceneGame::createWithTBMPLobby();
    stage_.run(loading);
    EXPECT_NE(loading->getMatch(), nullptr);
    EXPECT_EQ(stage_.readMatchFile(matchId), sent) << "the received turn data became the match file";
    return loading;
  }

  std::string lines() {
    std::string out;
    for (const std::string& line : stage_.loading().logs().lines()) {
      if (line.find("QZAUDIO") == std::string::npos) out += line + "\n";
    }
    return out;
  }

  OnlineStage stage_;
};

TEST_F(OnlineMatchE2ETest, TwoSeatsPlayAMatchToItsResultScreensAndARematch) {
  // Seat 1 starts from the online level selection.
  signIn(0);
  LevelSelectionSceneOnlineMP* selection = LevelSelectionSceneOnlineMP::create(true);
  ASSERT_NE(selection, nullptr);
  stage_.loading().run(selection);
  selection->startLevel(kOnlineLevel, OnlineStage::online(kArmyL));
  stage_.step(3);
  auto* loading = dynamic_cast<LoadingSceneGame*>(running());
  ASSERT_NE(loading, nullptr);
  stage_.keep(loading);
  ASSERT_NE(loading->getMatch(), nullptr);
  const std::string id = loading->getMatch()->getMatchIdentifier();
  ASSERT_TRUE(enterMatch(loading));

  const std::string first = endTurn(id);
  ASSERT_FALSE(first.empty()) << "seat 1's turn reached the service";
  expectMatchFile(first, "");
  EXPECT_EQ(LocalMatchService::shared().find(id)->activeSeat, 1);

  // Seat 2 resumes it from the match list and ends its turn.
  LoadingSceneGame* second = resume(1, id, first);
  ASSERT_TRUE(enterMatch(second));
  EXPECT_EQ(activePlayer()->getFractionId(), kArmyX);
  const std::string back = endTurn(id);
  ASSERT_NE(back, first);
  expectMatchFile(back, "");

  // Seat 1 resumes and wins: the other army's last unit is gone.
  LoadingSceneGame* third = resume(0, id, back);
  ASSERT_TRUE(enterMatch(third));
  EXPECT_EQ(activePlayer()->getFractionId(), kArmyL);
  Unit* enemy = Unit::getUnitByID(2);
  ASSERT_NE(enemy, nullptr);
  UnitFactory::sharedInstance()->destroyUnit(enemy);
  ASSERT_GE(stage_.loading().framesUntil([&] { return dynamic_cast<MultiplayerEndScene*>(running()) != nullptr; }, 900),
            0)
      << "seat 1 sees its result screen";
  auto* firstEnd = dynamic_cast<MultiplayerEndScene*>(running());
  EXPECT_TRUE(firstEnd->isWon());
  const dfplatform::LocalMatch finished = *LocalMatchService::shared().find(id);
  EXPECT_EQ(finished.state, dfplatform::LocalMatch::kFinished);
  expectMatchFile(finished.data, localSeatId(0));

  // Seat 2 opens the finished match and sees that it has lost.
  signIn(1);
  LoadingSceneGame* last = stage_.keep(
      LoadingSceneGame::createWithTBMPMatch(qzutil::MultiplayerManager::sharedInstance()->getMatch(id)));
  ASSERT_NE(last, nullptr);
  stage_.run(last);
  EXPECT_TRUE(last->getShowEndScene());
  EXPECT_FALSE(last->getLocalPlayerWon());
  ASSERT_GE(stage_.loading().framesUntil([&] { return last->getState() == State::kStateWaitForPlay; }, 400), 0);
  last->clickButton();
  stage_.step(2);
  auto* secondEnd = dynamic_cast<MultiplayerEndScene*>(running());
  ASSERT_NE(secondEnd, nullptr);
  stage_.letGo(last);
  EXPECT_FALSE(secondEnd->isWon());

  // Seat 1 asks for the rematch from its result screen; the service of this machine gives the
  // new match's first turn to the first seat.
  StartSettings again = secondEnd->getStartSettings();
  again.text = id;
  signIn(0);
  LoadingSceneGame* rematch = LoadingSceneGame::create(secondEnd->getLevelId(), again, false);
  stage_.run(rematch);
  ASSERT_NE(rematch->getMatch(), nullptr) << rematch->getWarningSubtitle()->getString();
  EXPECT_NE(rematch->getMatch()->getMatchIdentifier(), id);
  EXPECT_EQ(rematch->getLevelId(), kOnlineLevel);
  EXPECT_EQ(rematch->getStartSettings().faction, kArmyL) << "the first seat keeps its army";
  ASSERT_GE(stage_.loading().framesUntil([&] { return rematch->getState() == State::kStateWaitForPlay; }, 400), 0)
      << rematch->getWarningSubtitle()->getString() << lines();
}

// The online entry's start leads to the online level selection. Whoever held the device before,
// a game-services name or the other seat after a hand-over, the match service signs in the seat
// that opens the new match, and the shared profile follows it, so the match starts on this device.
TEST_F(OnlineMatchE2ETest, ANewMatchStartsForTheSeatTheServiceSignsIn) {
  struct Case {
    const char* who;
    std::string handedOverTo;
  };
  const Case cases[] = {{"a game-services name", ""}, {"the other seat", localSeatId(1)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    // A fresh shared profile, as at launch, hears the services the stage set up.
    dunefront::PlayerProfile::purgeInstance();
    signInGameServices("G:5381");
    if (!c.handedOverTo.empty()) OnlineStage::playAs(c.handedOverTo);
    LevelSelectionSceneOnlineMP* selection = LevelSelectionSceneOnlineMP::create(true);
    ASSERT_NE(selection, nullptr);
    stage_.loading().run(selection);
    selection->startLevel(kOnlineLevel, OnlineStage::online(kArmyL));
    stage_.step(3);
    auto* loading = dynamic_cast<LoadingSceneGame*>(running());
    ASSERT_NE(loading, nullptr);
    stage_.keep(loading);
    ASSERT_TRUE(enterMatch(loading));
    EXPECT_EQ(dunefront::PlayerProfile::sharedInstance()->getOnlineParticipantId(), localSeatId(0));
    EXPECT_EQ(activePlayer(), dunefront::Utility::getProfilePlayer()) << "this device's side is on turn";
  }
}

}  // namespace
}  // namespace onlinetest
