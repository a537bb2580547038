// The resident peak of a long match as a person plays it: the real start-up, the splash, "Open
// Desert"'s loading screen and its play button, then thirty of the person's turns, each ended
// with Enter and followed by the computer's, in an offscreen 480 x 320 window with the real
// renderer. The peak after the first turn against the end shows memory that grows with turns.
#include <benchmark/benchmark.h>

#include <string>

#include "LaunchedRun.h"
#include "PeakResident.h"
#include "TempDir.h"
#include "base/Director.h"
#include "gamedata/Utility.h"
#include "record/ActionRecorder.h"
#include "gameobjects/system/TurnHandler.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneGame.h"
#include "ui/GlobalHud.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/popups/Popup.h"

namespace {

constexpr int kOpenDesert = 90002;

cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }
GameScene* match() { return dynamic_cast<GameScene*>(running()); }

bool myTurn() {
  GameScene* scene = match();
  return scene != nullptr && scene->getTurnHandler() != nullptr &&
         scene->getTurnHandler()->getCurrentPlayer() == scene->getProfilePlayer();
}

bool replaying() { return ActionRecorder::sharedInstance() != nullptr && ActionRecorder::sharedInstance()->isReplaying(); }

bool shown(const cocos2d::Node* node) {
  for (const cocos2d::Node* n = node; n != nullptr; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return node != nullptr;
}

// The person's turn has begun: the computer's turn is no longer shown again, nothing blocks the
// interface and the end-turn button is there to be tapped.
bool playerMayAct() {
  GlobalHud* hud = GameScene::getGlobalHud();
  return myTurn() && !replaying() && hud != nullptr && hud->getPopupFinishedDisplaying() &&
         !dunefront::Utility::isUIBlocked() && NotificationManager::sharedInstance()->getTopPopup() == nullptr &&
         !NotificationManager::sharedInstance()->isActive() && hud->getEndTurnButtonEnabled() &&
         shown(hud->getEndTurnButton()) && hud->getEndTurnButton()->getIsEnabled();
}

// What the person taps on the way as they meet it: a message's confirmation, or the skip of the
// computer's turn shown again.
cocos2d::Node* somethingToTap() {
  Popup* popup = NotificationManager::sharedInstance()->getTopPopup();
  if (popup != nullptr && !popup->getLeftButtons().empty() && popup->getLeftButtons().front()->isVisible()) {
    return popup->getLeftButtons().front();
  }
  GlobalHud* hud = GameScene::getGlobalHud();
  if (replaying() && hud != nullptr && shown(hud->getSkipReplayButton())) return hud->getSkipReplayButton();
  return nullptr;
}

// Where the match stands, for an error message.
std::string matchState() {
  GlobalHud* hud = GameScene::getGlobalHud();
  Popup* popup = NotificationManager::sharedInstance()->getTopPopup();
  return std::string(match() == nullptr ? "no match" : myTurn() ? "the person's turn" : "the computer's turn") +
         (replaying() ? ", shown again" : "") + (dunefront::Utility::isUIBlocked() ? ", interface blocked" : "") +
         (popup != nullptr ? ", a popup" : "") +
         (NotificationManager::sharedInstance()->isActive() ? ", a notification" : "") +
         (hud != nullptr && shown(hud->getEndTurnButton()) ? ", end turn shown" : ", no end turn") +
         (match() != nullptr && match()->getTurnHandler() != nullptr
              ? ", turn count " + std::to_string(match()->getTurnHandler()->getTurnCount())
              : "");
}

// Steps until `done`, tapping what comes on the way; false after `limit` frames.
template <typename Done>
bool playUntil(e2e::LaunchedRun& run, Done done, int limit) {
  for (int frames = 0; frames < limit; frames += 30) {
    if (!run.stepUntil([&] { return done() || somethingToTap() != nullptr; }, limit - frames)) return false;
    if (done()) return true;
    run.step(20);
    run.tap(somethingToTap());
  }
  return done();
}

void BM_MatchThirtyTurnsPeakMemory(benchmark::State& state) {
  const int turns = static_cast<int>(state.range(0));
  double afterFirst = 0;
  double peak = 0;
  int played = 0;
  std::string stopped;
  for (auto _ : state) {
    dftest::TempDir dir;
    if (!benchsupport::resetPeakResident()) {
      state.SkipWithError("the peak memory cannot be reset here");
      return;
    }
    e2e::LaunchOptions options;
    options.level = kOpenDesert;
    options.dataDir = dir.file("data");
    options.gl = true;
    e2e::LaunchedRun run(options);
    if (!run.launched()) {
      state.SkipWithError("no offscreen GL for the real start-up");
      return;
    }
    auto waiting = [] {
      auto* loading = dynamic_cast<LoadingSceneGame*>(running());
      return loading != nullptr && loading->getState() == LoadingSceneGame::kStateWaitForPlay &&
             loading->isButtonActive();
    };
    if (!run.stepUntil(waiting, 1500)) {
      state.SkipWithError("the loading screen's play button never became active");
      return;
    }
    run.tap(dynamic_cast<LoadingSceneGame*>(running())->getMainButton());
    for (played = 0; played < turns; ++played) {
      stopped = "waiting for the turn";
      if (!playUntil(run, playerMayAct, 6000)) break;
      if (played == 1) afterFirst = benchsupport::peakResidentMb();
      // The button slides in as the turn begins; a person taps it once it has come to rest.
      run.seconds(1.0f);
      run.tap(GameScene::getGlobalHud()->getEndTurnButton());
      stopped = "ending the turn";
      if (!playUntil(run, [] { return !myTurn(); }, 600)) break;
    }
    stopped += ": " + matchState();
    peak = benchsupport::peakResidentMb();
    run.finish();
  }
  if (played < turns) {
    stopped = "turn " + std::to_string(played + 1) + ", " + stopped;
    state.SkipWithError(stopped.c_str());
    return;
  }
  state.counters["peakMB"] = peak;
  state.counters["afterFirstTurnPeakMB"] = afterFirst;
  state.counters["turns"] = played;
}

}  // namespace

BENCHMARK(BM_MatchThirtyTurnsPeakMemory)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
