#pragma once

#include <memory>
#include <string>

namespace cocos2d {
class Node;
}

namespace dfplatform {

// The ad network as the game's backends see it on this desktop: initialise, load a placement,
// show it, and the callbacks of each, always delivered later by the engine's scheduler (so a
// stepped clock drives them), never inside the call that asked.
//
// Outcomes are user defaults, so a tester scripts them in the data directory or a test in code:
//   "standin.ads.fail"     true: initialisation fails
//   "standin.ads.load"     "fill" (default), "nofill" (error 3), "silent" (no answer) or an error
//                          code 0 to 4
//   "standin.ads.latency"  seconds before each answer (default 0: a frame or two later)
//   "standin.ads.show"     headless outcome: "complete" (default), "skip", "fail" or "silent"
//                          (the show starts and never ends, as a hung player)
// With a window a show is a full-screen placeholder that counts down and can be skipped.
// Main thread only.
class AdsStandIn {
 public:
  // The network's load errors.
  enum LoadError {
    kLoadInitializeFailed = 0,
    kLoadInternal = 1,
    kLoadInvalidArgument = 2,
    kLoadNoFill = 3,
    kLoadTimeout = 4
  };
  // The network's show errors.
  enum ShowError { kShowNotInitialized = 0, kShowNotReady = 1, kShowVideoPlayer = 2, kShowInternal = 5 };
  enum class FinishState { Completed, Skipped };

  class InitializationListener {
   public:
    virtual ~InitializationListener() = default;
    virtual void onInitializationComplete() = 0;
    virtual void onInitializationFailed(int error, const std::string& message) = 0;
  };
  class LoadListener {
   public:
    virtual ~LoadListener() = default;
    virtual void onAdLoaded(const std::string& placement) = 0;
    virtual void onAdFailedToLoad(const std::string& placement, int error, const std::string& message) = 0;
  };
  class ShowListener {
   public:
    virtual ~ShowListener() = default;
    virtual void onShowStart(const std::string& placement) = 0;
    virtual void onShowComplete(const std::string& placement, FinishState state) = 0;
    virtual void onShowFailed(const std::string& placement, int error, const std::string& message) = 0;
  };

  // Listeners are held weakly: one that is gone when the answer is due hears nothing.
  static void initialize(const std::string& gameId, bool testMode, std::weak_ptr<InitializationListener> listener);
  static bool isInitialized();
  static void load(const std::string& placement, std::weak_ptr<LoadListener> listener);
  // Shows over presenter's screen; a placement that has not loaded since its last show fails
  // with kShowNotReady.
  static void show(cocos2d::Node* presenter, const std::string& placement, std::weak_ptr<ShowListener> listener);
  static std::string version();

  // Back to a network never initialised, with no placement loaded and no answer pending.
  static void reset();

  // How long a windowed show counts down before it completes, in seconds.
  static constexpr float kPlaceholderSeconds = 5.0f;
};

}  // namespace dfplatform
