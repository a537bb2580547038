#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "base/Ref.h"
#include "qzutil/CCSingleton.h"
#include "qzutil/InterstitialDelegate.h"
#include "qzutil/VirtualCurrencyDelegate.h"

// The game's glue to the interstitial and dialog managers: configures the interstitial manager
// from the profile, builds the dialog pool, runs the interstitial between turns and the
// rewarded videos, turns their results into game events and pays the gold of a finished video.
class LibraryDelegate : public qzutil::VirtualCurrencyDelegate,
                        public qzutil::InterstitialDelegate,
                        public qzutil::CCSingleton<LibraryDelegate, true>,
                        public cocos2d::Ref {
 public:
  // A reading of the wall clock.
  struct WallTime {
    int64_t seconds = 0;
    int64_t microseconds = 0;
  };
  using WallClock = std::function<WallTime()>;

  // Gold a finished rewarded video pays at least.
  static constexpr int kMinimumRewardedGold = 150;

  // Copies the profile's interstitial weights into the interstitial manager, listens to every
  // module, starts the manager and builds the dialog pool. sharedInstance runs it once.
  void init();
  // Replaces the dialog manager by a fresh one with this run's info text and rate-me timeouts.
  void updateDialogPool();

  void requestDefaultInterstitial();
  bool isPendingInterstitialRequest() const { return pendingInterstitialRequest_; }
  // False until one is ready and the profile's refresh time has passed since the last one; the
  // first check starts that time.
  bool canShowDefaultInterstitial();
  void showDefaultInterstitial();
  bool isDefaultInterstitialReady();

  void requestRewardedInterstitial();
  void showRewardedInterstitial();
  void requestAdColonyRewardInterstitial();
  void showAdColonyRewardInterstitial();
  bool isAdColonyRewardInterstitialReady();
  void requestAdColonyDailyRewardInterstitial();
  void showAdColonyDailyRewardInterstitial();
  bool isAdColonyDailyRewardInterstitialReady();

  // A purchase of "REMOVE_ADS" switches the ads off for good.
  void onItemUpdate(const std::string& moduleId, const std::string& itemId);

  void onInterstitialReceived(const std::string& moduleId) override;
  void onRewardedInterstitialReceived(const std::string& moduleId, int amount) override;
  void onRewardedInterstitialFinished(const std::string& moduleId, int amount) override;
  void onFailedToReceiveInterstitial(const std::string& moduleId, qzutil::InterstitialError error) override;
  void onPresentInterstitial(const std::string& moduleId) override;
  void onInterstitialDismissed(const std::string& moduleId) override;
  void onLeaveApplication(const std::string& moduleId) override;

  void onCurrencyUpdate(const std::string& moduleId, int amount) override;
  void onOfferwallClosed(const std::string& moduleId) override;

  // The clock of the default-interstitial cycle; null restores the system's.
  static void setWallClock(WallClock clock);

 private:
  friend class qzutil::CCSingleton<LibraryDelegate, true>;
  LibraryDelegate() = default;

  static WallTime now();
  static void showBanner();
  static void hideBanner();
  // Lowers the sound pause count for a raise this delegate made for the module, once per raise:
  // a failure with nothing shown, or the second of finish and dismissal, lowers nothing.
  void releaseSoundPause(const std::string& moduleId);

  WallTime lastDefaultInterstitialTime_;
  bool showingDefaultInterstitial_ = false;
  bool pendingInterstitialRequest_ = false;
  bool defaultInterstitialReady_ = false;
  // Raises of the sound pause count made at each module's presentation and not yet lowered.
  std::map<std::string, int> soundPauses_;
};
