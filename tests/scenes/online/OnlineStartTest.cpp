// A new online match and a rematch asked of the match service, the service's failures, and
// leaving while it has not answered.
#include <gtest/gtest.h>

#include <string>

#include "OnlineStage.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "matches/LocalMatch.h"
#include "matches/LocalMatchService.h"
#include "qzutil/Language.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/LoadingSceneMenu.h"
#include "ui/Subtitle.h"
#include "wrapper/StandInSettings.h"

namespace onlinetest {
namespace {

using State = LoadingSceneGame::State;
using dfplatform::LocalMatchService;

// Compares with the frame object in the cache, so the name of the frame decides and not how it
// looks. A plate that doesn't exist answers false.
bool showsFrame(const cocos2d::Sprite* sprite, const std::string& frame) {
  return sprite != nullptr &&
         sprite->getSpriteFrame() == cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
}

// Empty when there is no warning, so failure messages can use it at any time.
std::string warningOf(const LoadingSceneGame* scene) {
  return scene->getWarningSubtitle() != nullptr ? scene->getWarningSubtitle()->getString() : std::string();
}

// Unlike a resumed match, these scenes have to ask the service first, so the helpers here are
// about waiting: settle() for the service's answer, untilResting() for the end of loading.
class OnlineStartTest : public ::testing::Test {
 protected:
  // Frames until the scene rests at its play, error or back state; -1 when it never does.
  int untilResting(LoadingSceneGame* scene) {
    // The error state ends the wait as well, so a failed load shows at once instead of using up
    // the frame limit. Callers therefore still have to check which state was reached.
    return stage_.loading().framesUntil([scene] {
      const int state = scene->getState();
      return state == State::kStateWaitForPlay || state == State::kStateWaitForBack || state == State::kStateError;
    });
  }
  // Steps until the scene leaves the waiting state or the limit is reached.
  void settle(LoadingSceneGame* scene, int frames = 4) {
    // Relies on the order of the states: those up to kStatePreparing count as waiting. It gives up
    // quietly after the given number of frames, so callers check the match themselves.
    for (int i = 0; i < frames && scene->getState() <= State::kStatePreparing; ++i) stage_.step();
  }
  // A finished match of the service whose last turn data are the given bytes.
  std::string finishedMatch(const std::string& data) {
    // The match is started and finished directly at the service, without a scene, so no match file
    // is written on the way. Its id is what a rematch names.
    LocalMatchService& service = LocalMatchService::shared();
    const std::string id = service.start(kOnlineVariant)->id;
    EXPECT_TRUE(service.finish(id, data));
    return id;
  }

  OnlineStage stage_;
};

TEST_F(OnlineStartTest, ANewMatchAsksForItsVariantAndShowsTheSettingsFactionOnTheLeftBeforeAnyData) {
  // Both factions are tried because the chosen one must appear on the left each time: for X the
  // plates are NameLeftX and NameRightL.
  for (const int faction : {kArmyL, kArmyX}) {
    SCOPED_TRACE(faction);
    LoadingSceneGame* scene = LoadingSceneGame::create(kOnlineLevel, OnlineStage::online(faction), false);
    ASSERT_NE(scene, nullptr);
    stage_.run(scene);
    settle(scene);
    const std::string id = LocalMatchService::shared().pending();
    ASSERT_FALSE(id.empty()) << "the start reached the service";
    // For variant 5 this is 7 + 16 * 5 = 87, the number the service has to receive.
    EXPECT_EQ(LocalMatchService::shared().find(id)->variant, 7 + 16 * kOnlineVariant);
    ASSERT_NE(scene->getMatch(), nullptr);
    EXPECT_EQ(scene->getMatch()->getMatchIdentifier(), id);
    // No data have arrived yet, so the plates below can take the factions only from the start
    // settings.
    EXPECT_EQ(scene->getMatch()->getDataSize(), 0u);
    EXPECT_FALSE(scene->isFromSavegame());
    const int opponent = faction == kArmyL ? kArmyX : kArmyL;
    EXPECT_TRUE(showsFrame(scene->getNamePlate(0), faction == kArmyL ? "NameLeftL" : "NameLeftX"));
    EXPECT_TRUE(showsFrame(scene->getNamePlate(1), opponent == kArmyL ? "NameRightL" : "NameRightX"))
        << "the neutral side is nobody's opponent";
    ASSERT_NE(scene->getNameLabel(0), nullptr);
    EXPECT_EQ(scene->getNameLabel(0)->getString(), "Seat 1") << "this device's seat is on the left";
    EXPECT_EQ(scene->getNameLabel(1)->getString(), "Seat 2");
    ASSERT_NE(scene->getVersusNode(), nullptr);

    // The match is then built from the level: this device's seat plays the chosen faction.
    ASSERT_GE(untilResting(scene), 0);
    ASSERT_EQ(scene->getState(), State::kStateWaitForPlay) << warningOf(scene);
    ASSERT_NE(scene->getGameScene(), nullptr);
    // The game scene must hold the very record the service delivered, not another with the same
    // id.
    EXPECT_EQ(scene->getGameScene()->getTBMPMatchData(), scene->getMatch());
    // Ends the match before the next pass, so that pending() there answers the new match and not
    // this one.
    LocalMatchService::shared().finish(id, "");
  }
}

TEST_F(OnlineStartTest, AStartWithoutFactionOrOnlineMapSendsNothingAndShowsTheStartError) {
  struct Case {
    const char* name;
    int levelId;
    int faction;
  };
  // The first case has a known level but faction -1, the second a valid faction but a level the
  // service has no map for. Each fails for one reason alone.
  const Case cases[] = {{"no faction", kOnlineLevel, -1}, {"no online map", kOfflineLevel, kArmyL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadingSceneGame* scene = LoadingSceneGame::create(c.levelId, OnlineStage::online(c.faction), false);
    stage_.run(scene);
    stage_.step(3);
    EXPECT_EQ(scene->getState(), State::kStateWaitForBack);
    EXPECT_EQ(warningOf(scene), qzutil::Language::getString("T_MULTIPLAYER_ERROR_STARTING"));
    EXPECT_TRUE(scene->isButtonActive()) << "the back button is shown";
    // Shows that the scene stopped before asking: a request that was sent would have left a
    // running match.
    EXPECT_TRUE(LocalMatchService::shared().running().empty());
    EXPECT_EQ(scene->getMatch(), nullptr);
  }
}

TEST_F(OnlineStartTest, ARematchTakesLevelAndFactionsFromTheFinishedMatchAndRemovesTheFile) {
  // Seat 1 is on turn in the new match, so its faction (X) is this device's.
  OnlineStage::playAs(dfplatform::localSeatId(0));
  // The old match has the sides turned round: seat-0 played X. The new scene asks for L, and the
  // settings inside the header say L as well, so the X expected below can come only from the
  // participant pairs.
  const std::string old =
      finishedMatch(OnlineStage::header(7, kOnlineLevel, "seat-1", {{"seat-1", kArmyL}, {"seat-0", kArmyX}}, 1));
  // The text of the start settings carries the old match's id, which is what makes this start a
  // rematch.
  LoadingSceneGame* scene = LoadingSceneGame::create(kOnlineLevel, OnlineStage::online(kArmyL, old), false);
  stage_.run(scene);
  settle(scene);
  ASSERT_NE(scene->getMatch(), nullptr) << warningOf(scene);
  const std::string id = scene->getMatch()->getMatchIdentifier();
  EXPECT_NE(id, old);
  // The new match arrives with the old one's data, marked as such. That is why it isn't treated as
  // a savegame and its file must not remain.
  EXPECT_TRUE(scene->getMatch()->isPreviousMatchData());
  EXPECT_EQ(scene->getMatch()->getActiveParticipantID(), "seat-0");
  EXPECT_FALSE(stage_.hasMatchFile(id)) << "the file was read and removed";
  EXPECT_FALSE(scene->isFromSavegame());
  EXPECT_EQ(scene->getLevelId(), kOnlineLevel);
  EXPECT_EQ(scene->getStartSettings().faction, kArmyX);
  EXPECT_EQ(scene->getStartSettings().startGold, 0);
  // The flag comes from the old header, where it was set to 1; the settings passed to create()
  // leave it at its default.
  EXPECT_EQ(scene->getStartSettings().settingsFlag, 1);
  EXPECT_TRUE(showsFrame(scene->getNamePlate(0), "NameLeftX"));
  EXPECT_TRUE(showsFrame(scene->getNamePlate(1), "NameRightL"));
  EXPECT_EQ(scene->getHintSubtitle()->getString(), qzutil::Language::getString("T_LOADING_HINT_MP_MODE_DM"));
  ASSERT_GE(untilResting(scene), 0);
  EXPECT_EQ(scene->getState(), State::kStateWaitForPlay) << warningOf(scene);
}

TEST_F(OnlineStartTest, ARematchWithoutReadableDataRemovesTheFileAndShowsTheStartError) {
  struct Case {
    const char* name;
    std::string data;
  };
  // The last 10 bytes are 4 of filler, 4 of the last faction and 2 of the id before it, so
  // "seat-1" keeps only "seat" while its length still says 6.
  const std::string whole = OnlineStage::header(7, kOnlineLevel, "", {{"seat-0", kArmyL}, {"seat-1", kArmyX}});
  const Case cases[] = {
      {"no data", ""},
      {"cut inside the pairs", whole.substr(0, whole.size() - 10)},
      {"not a match file", "just some bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string old = finishedMatch(c.data);
    LoadingSceneGame* scene = LoadingSceneGame::create(kOnlineLevel, OnlineStage::online(kArmyL, old), false);
    stage_.run(scene);
    stage_.step(3);
    EXPECT_EQ(scene->getState(), State::kStateWaitForBack);
    EXPECT_EQ(warningOf(scene), qzutil::Language::getString("T_MULTIPLAYER_ERROR_STARTING"));
    EXPECT_EQ(scene->getMatch(), nullptr);
    // The service has already made the new match when the scene refuses its data. It is still
    // pending, so its id is asked for here and the match ended before the next case.
    const std::string id = LocalMatchService::shared().pending();
    EXPECT_FALSE(stage_.hasMatchFile(id));
    LocalMatchService::shared().finish(id, "");
  }
}

// The service answers each failure without its flag; with the flag set the scene leaves for the
// menus without a word, which only a service's answer can ask for.
TEST_F(OnlineStartTest, EachFailureLogsItsLineAndShowsItsErrorOrLeavesQuietly) {
  // The scenes are made through function pointers, so each is created only when its turn comes,
  // with the service already set to fail.
  struct Case {
    const char* name;
    LoadingSceneGame* (*make)();
    const char* line;  // null: nothing logged
    const char* error;
  };
  const Case cases[] = {
      {"start", [] { return LoadingSceneGame::create(kOnlineLevel, OnlineStage::online(kArmyL), false); },
       "MPError failedToInitialize Match", "T_MULTIPLAYER_ERROR_STARTING"},
      {"resume", [] { return LoadingSceneGame::createWithTBMPLobby(); }, "MPError onFailedToResumeTurnBasedGame",
       "T_MULTIPLAYER_ERROR_LOADING"},
      {"rematch", [] { return LoadingSceneGame::create(kOnlineLevel, OnlineStage::online(kArmyL, "gone"), false); },
       nullptr, "T_MULTIPLAYER_ERROR_STARTING"},
  };
  dfplatform::StandInSettings::setFails(dfplatform::StandInSettings::Service::Multiplayer, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case without a line is left out, since a std::string can't be built from a null pointer.
    const int before = c.line ? stage_.countLines(c.line) : 0;
    LoadingSceneGame* scene = c.make();
    stage_.run(scene);
    stage_.step(3);
    EXPECT_EQ(scene->getState(), State::kStateWaitForBack);
    EXPECT_EQ(warningOf(scene), qzutil::Language::getString(c.error));
    if (c.line) {
      // The log runs on through all cases, so the line must have come exactly once since the count
      // above.
      EXPECT_EQ(stage_.countLines(c.line), before + 1);
    }
  }
  // Switched off before the second half, where the handlers are called directly and a failing
  // service would add lines of its own.
  dfplatform::StandInSettings::setFails(dfplatform::StandInSettings::Service::Multiplayer, false);

  // The handlers are called with true, the flag that the service's own failures above don't set.
  struct Quiet {
    const char* name;
    void (*answer)(LoadingSceneGame*);
    const char* line;
  };
  const Quiet quiet[] = {
      {"start", [](LoadingSceneGame* s) { s->onFailedToInitializeTurnBasedMatch("", true); },
       "MPError failedToInitialize Match"},
      {"resume", [](LoadingSceneGame* s) { s->onFailedToResumeTurnBasedGame("", true); },
       "MPError onFailedToResumeTurnBasedGame"},
  };
  for (const Quiet& q : quiet) {
    SCOPED_TRACE(q.name);
    LoadingSceneGame* scene = LoadingSceneGame::createWithTBMPLobby();
    stage_.run(scene);
    // The service has no match to resume here; its own answer is the loud one.
    scene->setState(State::kStatePreparing);
    const int before = stage_.countLines(q.line);
    // Taken after the service's own answer, so it may already point to a warning. The comparison
    // at the end then shows that the quiet answer put no new one in its place.
    Subtitle* shown = scene->getWarningSubtitle();
    q.answer(scene);
    EXPECT_EQ(scene->getState(), State::kStateLeaving);
    EXPECT_EQ(stage_.countLines(q.line), before + 1);
    stage_.step(2);
    EXPECT_NE(dynamic_cast<LoadingSceneMenu*>(stage_.loading().running()), nullptr);
    // The scene has been replaced by now; it can still be asked because run() keeps it.
    EXPECT_EQ(scene->getWarningSubtitle(), shown) << "no error is shown";
  }
}

TEST_F(OnlineStartTest, BackWhileTheServiceHasNotAnsweredLeavesForTheMenusAndItsAnswerIsNotHeard) {
  LoadingSceneGame* scene = LoadingSceneGame::create(kOnlineLevel, OnlineStage::online(kArmyL), false);
  // Kept and run separately, because the stage's own run() also steps two frames, in which the
  // service would answer.
  stage_.keep(scene);
  stage_.loading().run(scene);
  // The service answers at the head of the next frame; until then the scene waits for it.
  scene->setState(State::kStatePreparing);
  ASSERT_EQ(scene->getMatch(), nullptr);
  scene->keyBackClicked();
  EXPECT_EQ(scene->getState(), State::kStateLeaving);
  // Long enough for the change to the menus and for the service's answer, which would have set a
  // match had the scene still listened.
  stage_.step(3);
  EXPECT_NE(dynamic_cast<LoadingSceneMenu*>(stage_.loading().running()), nullptr);
  EXPECT_EQ(scene->getMatch(), nullptr) << "the answer reached no scene that has left";
}

}  // namespace
}  // namespace onlinetest
