/*
 * Simulates the ad network with a small shared state: whether it is initialised and which
 * placements are loaded. Requests read their scripted outcome at once and report through answers
 * queued with AdsAnswers, while show takes its placement off the loaded set right away. The answer
 * to initialize has to arrive before the answer to a load, or that load fails. A loaded placement
 * then serves one show.
 */
#include "ads/AdsStandIn.h"

#include <set>

#include "ads/AdsAnswers.h"
#include "ads/AdsPlaceholder.h"
#include "2d/Node.h"
#include "base/Log.h"
#include "wrapper/StandInSettings.h"
#include "wrapper/UserDefaults.h"

namespace dfplatform {

namespace {

struct NetworkState {
  bool initialized = false;
  std::set<std::string> loaded;
};

NetworkState& state() {
  static NetworkState network;
  return network;
}

// -1: fill; -2: no answer; else the error code.
int scriptedLoad() {
  const std::string choice = UserDefaults::standard().getString("standin.ads.load", "fill");
  if (choice == "fill") return -1;
  if (choice == "silent") return -2;
  if (choice == "nofill") return AdsStandIn::kLoadNoFill;
  // Only a single digit from 0 to 4 is a code; "7" and "10" are logged and fill.
  if (choice.size() == 1 && choice[0] >= '0' && choice[0] <= '4') return choice[0] - '0';
  cocos2d::log("Ads stand-in: unknown load outcome \"%s\", filling", choice.c_str());
  return -1;
}

}  // namespace

void AdsStandIn::initialize(const std::string& gameId, bool testMode, std::weak_ptr<InitializationListener> listener) {
  const bool fails = UserDefaults::standard().getBool("standin.ads.fail", false);
  cocos2d::log("Ads stand-in: initialising game %s%s", gameId.c_str(), testMode ? " in test mode" : "");
  AdsAnswers::after(AdsAnswers::latency(), [gameId, fails, listener] {
    const bool ok = !fails && !gameId.empty();
    // Recorded before the listener is looked up, so the state changes even when nobody is left to
    // hear of it.
    state().initialized = ok;
    auto receiver = listener.lock();
    if (!receiver) return;
    if (ok) {
      receiver->onInitializationComplete();
    } else {
      receiver->onInitializationFailed(kLoadInitializeFailed,
                                       gameId.empty() ? "no game identifier" : "initialisation set to fail");
    }
  });
}

bool AdsStandIn::isInitialized() { return state().initialized; }

void AdsStandIn::load(const std::string& placement, std::weak_ptr<LoadListener> listener) {
  const int outcome = scriptedLoad();
  if (outcome == -2) return;
  AdsAnswers::after(AdsAnswers::latency(), [placement, outcome, listener] {
    int error = outcome;
    // Later checks win: with "nofill" scripted, a network not initialised turns 3 into 0, and an
    // empty placement turns that into 2.
    if (!state().initialized) error = kLoadInitializeFailed;
    if (placement.empty()) error = kLoadInvalidArgument;
    // Stored before the report, so a listener may call show from inside onAdLoaded. Loading twice
    // still allows one show.
    if (error < 0) state().loaded.insert(placement);
    auto receiver = listener.lock();
    if (!receiver) return;
    if (error < 0) {
      receiver->onAdLoaded(placement);
    } else {
      receiver->onAdFailedToLoad(placement, error, "placement " + placement + " not loaded");
    }
  });
}

void AdsStandIn::show(cocos2d::Node* presenter, const std::string& placement, std::weak_ptr<ShowListener> listener) {
  // Used up at the call, not at the answer, and not given back if the show fails.
  const bool ready = state().loaded.erase(placement) > 0;
  const std::string outcome = UserDefaults::standard().getString("standin.ads.show", "complete");
  const bool windowed = !StandInSettings::isHeadless();
  // Held until the answer, so a presenter that leaves the screen meanwhile stays valid.
  if (presenter) presenter->retain();
  // A shared pointer made from null with a deleter still runs it, hence the check inside.
  std::shared_ptr<cocos2d::Node> held(presenter, [](cocos2d::Node* node) {
    if (node) node->release();
  });
  AdsAnswers::after(AdsAnswers::latency(), [held, placement, ready, outcome, windowed, listener] {
    auto receiver = listener.lock();
    if (!receiver) return;
    if (!ready) {
      receiver->onShowFailed(placement, kShowNotReady, "placement " + placement + " is not ready");
      return;
    }
    if (windowed) {
      // present reports the start itself and the panel reports the end; the scripted outcome plays
      // no part with a window.
      if (AdsPlaceholder::present(held.get(), placement, listener)) return;
      receiver->onShowFailed(placement, kShowVideoPlayer, "nowhere to show placement " + placement);
      return;
    }
    if (outcome == "fail") {
      receiver->onShowFailed(placement, kShowInternal, "show set to fail");
      return;
    }
    receiver->onShowStart(placement);
    if (outcome == "silent") return;
    const FinishState finish = outcome == "skip" ? FinishState::Skipped : FinishState::Completed;
    // A second answer delivers the completion outside the start report, and looks the listener up
    // again as it may be gone by then.
    AdsAnswers::after(0.0f, [placement, finish, listener] {
      if (auto later = listener.lock()) later->onShowComplete(placement, finish);
    });
  });
}

std::string AdsStandIn::version() { return "4.9.2-standin"; }

void AdsStandIn::reset() {
  // A load answer left pending would mark its placement as loaded again after the reset.
  AdsAnswers::cancelAll();
  AdsPlaceholder::dismissAll();
  state() = NetworkState();
}

}  // namespace dfplatform
