/*
 * Connects the ad, dialog and purchase callbacks to the player's profile and the game's events.
 * Default interstitials run in a cycle: request, receive, show, dismiss, then request again,
 * steered by the pending, ready and showing flags. Rewarded videos pay gold into the profile and
 * report it by event. Each presented module is counted in soundPauses_, so its sound pause is
 * undone no more often than it was made.
 */
#include "util/LibraryDelegate.h"

#include <sys/time.h>

#include <algorithm>
#include <utility>

#include "gamedata/Analytics.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "core/Context.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/PlayerMessage.h"
#include "qzutil/AdManager.h"
#include "qzutil/DialogManager.h"
#include "qzutil/InterstitialManager.h"
#include "qzutil/Language.h"
#include "ui/PauseOverlay.h"

namespace {

const char* const kDefaultInterstitials = "DefaultInterstitials";
const char* const kRewardedInterstitial = "RewardedInterstitial";
const char* const kUnityAdsRewarded = "UnityAdsRewardedInterstitial";
const char* const kUnityAdsDailyReward = "UnityAdsDailyRewardInterstitial";
const char* const kKiipInterstitial = "KiipInterstitial";

// A function-local static, built on first use, so a clock can be set at any point of the program's
// start. While it is empty, now reads the system time.
LibraryDelegate::WallClock& wallClock() {
  static LibraryDelegate::WallClock clock;
  return clock;
}

qzutil::InterstitialManager* interstitials() { return qzutil::InterstitialManager::sharedInstance(); }

dunefront::PlayerProfile* profile() { return dunefront::PlayerProfile::sharedInstance(); }

void sendNow(GameEvent event, int first, int second) {
  GameEventDispatcher::sharedInstance()->sendMessage(Message(event, first, second));
}

// A missing application context counts as no tutorial.
bool inTutorial() {
  Context* context = dunefront::Utility::getApplicationContext();
  return context && context->getInt("game.tutorial") != 0;
}

}  // namespace

void LibraryDelegate::setWallClock(WallClock clock) { wallClock() = std::move(clock); }

LibraryDelegate::WallTime LibraryDelegate::now() {
  if (wallClock()) return wallClock()();
  timeval tv{};
  gettimeofday(&tv, nullptr);
  return WallTime{tv.tv_sec, tv.tv_usec};
}

void LibraryDelegate::showBanner() {
  if (profile()->hasAds()) qzutil::AdManager::sharedInstance()->setAdVisibility(true, "");
}

void LibraryDelegate::hideBanner() { qzutil::AdManager::sharedInstance()->setAdVisibility(false, ""); }

void LibraryDelegate::init() {
  qzutil::InterstitialManager* manager = interstitials();
  // std::map: ascending key order.
  for (const auto& [key, weight] : profile()->getInterstitialWeight()) {
    manager->setBackendData(key, std::to_string(weight));
  }
  // Weights and delegate are in place before the manager's init, so a callback raised during it
  // already reaches this object.
  manager->addDelegate(this, "");
  manager->init();
  updateDialogPool();
}

void LibraryDelegate::updateDialogPool() {
  // The pool is rebuilt from nothing, so this can run again after a purchase without adding the
  // module twice. Fetch the manager anew after this call; do not keep an older pointer.
  qzutil::DialogManager::purgeInstance();
  qzutil::DialogManager* dialogs = qzutil::DialogManager::sharedInstance();
  dialogs->createModule("InfoDialog", "info", qzutil::DialogManager::kEveryPlatform);
  const std::string credits = qzutil::Language::getString("T_INFO_FONT_BEBAS") + "\n\n" +
                              qzutil::Language::getString("T_INFO_FONT_MERRIWEATHER");
  dialogs->setBackendData("InfoDialog.info.custom.text", credits);
  for (const auto& [key, timeout] : profile()->getRateMeTimeout()) {
    dialogs->setBackendData(key, std::to_string(timeout));
  }
  dialogs->init();
}

void LibraryDelegate::requestDefaultInterstitial() {
  // At most one default interstitial is in flight or waiting, so repeated calls cost nothing.
  if (pendingInterstitialRequest_ || defaultInterstitialReady_) return;
  pendingInterstitialRequest_ = true;
  interstitials()->requestInterstitial(kDefaultInterstitials);
}

bool LibraryDelegate::canShowDefaultInterstitial() {
  if (!defaultInterstitialReady_) return false;
  const WallTime current = now();
  // The first question starts the waiting time, so the player is not met by an ad straight away.
  // With a refresh time of 120 and a first call at second 1000, elapsed is 0; at 1120 the answer
  // is still no, at 1121 it is yes.
  if (lastDefaultInterstitialTime_.seconds <= 0) lastDefaultInterstitialTime_ = current;
  const double elapsed = static_cast<double>(current.seconds - lastDefaultInterstitialTime_.seconds);
  return elapsed > static_cast<double>(profile()->getInterstitialRefreshTime());
}

void LibraryDelegate::showDefaultInterstitial() {
  hideBanner();
  PauseOverlay::setIgnoreFlag(true);
  interstitials()->showInterstitial(kDefaultInterstitials);
  // Lets onInterstitialDismissed tell an ad shown from here from other dismissals of the module.
  showingDefaultInterstitial_ = true;
}

bool LibraryDelegate::isDefaultInterstitialReady() {
  return interstitials()->isInterstitialReady(kDefaultInterstitials);
}

void LibraryDelegate::requestRewardedInterstitial() { interstitials()->requestInterstitial(kRewardedInterstitial); }

void LibraryDelegate::showRewardedInterstitial() {
  PauseOverlay::setIgnoreFlag(true);
  interstitials()->showInterstitial(kRewardedInterstitial);
}

void LibraryDelegate::requestAdColonyRewardInterstitial() { interstitials()->requestInterstitial(kUnityAdsRewarded); }

void LibraryDelegate::showAdColonyRewardInterstitial() {
  PauseOverlay::setIgnoreFlag(true);
  interstitials()->showInterstitial(kUnityAdsRewarded);
}

bool LibraryDelegate::isAdColonyRewardInterstitialReady() {
  return interstitials()->isInterstitialReady(kUnityAdsRewarded);
}

void LibraryDelegate::requestAdColonyDailyRewardInterstitial() {
  interstitials()->requestInterstitial(kUnityAdsDailyReward);
}

void LibraryDelegate::showAdColonyDailyRewardInterstitial() {
  PauseOverlay::setIgnoreFlag(true);
  interstitials()->showInterstitial(kUnityAdsDailyReward);
}

bool LibraryDelegate::isAdColonyDailyRewardInterstitialReady() {
  return interstitials()->isInterstitialReady(kUnityAdsDailyReward);
}

void LibraryDelegate::onItemUpdate(const std::string&, const std::string& itemId) {
  // Once the ads are gone, a repeated notice for the same item ends here, so nothing is saved or
  // rebuilt twice.
  if (!profile()->hasAds() || itemId != "REMOVE_ADS") return;
  profile()->setHasAds(false);
  profile()->save();
  hideBanner();
  updateDialogPool();
}

void LibraryDelegate::releaseSoundPause(const std::string& moduleId) {
  auto found = soundPauses_.find(moduleId);
  // Finishing and dismissing may both report the same video. Presented once, the count is 1; the
  // first report lowers it to 0 and erases the entry, the second finds none and leaves the global
  // pause count alone.
  if (found == soundPauses_.end()) return;
  dunefront::Utility::decrementSoundPauseCount();
  if (--found->second <= 0) soundPauses_.erase(found);
}

void LibraryDelegate::onInterstitialReceived(const std::string& moduleId) {
  if (moduleId == kDefaultInterstitials) {
    pendingInterstitialRequest_ = false;
    defaultInterstitialReady_ = true;
  } else if (moduleId == kKiipInterstitial) {
    // This module is shown as soon as it arrives, without a ready flag, and only to players who
    // still have ads.
    if (profile()->hasAds()) {
      PauseOverlay::setIgnoreFlag(true);
      interstitials()->showInterstitial(kKiipInterstitial);
    }
  } else if (moduleId == kUnityAdsRewarded) {
    sendNow(EVENT_AD_RECEIVED, 0, 0);
  }
}

void LibraryDelegate::onRewardedInterstitialReceived(const std::string&, int amount) {
  // Argument 1 carries the amount here, while the plain received event above sends 0.
  sendNow(EVENT_AD_RECEIVED, amount, 0);
}

void LibraryDelegate::onRewardedInterstitialFinished(const std::string& moduleId, int amount) {
  releaseSoundPause(moduleId);
  // The daily-reward popup listens to its own video and pays for it.
  if (moduleId == kUnityAdsDailyReward) return;
  dunefront::PlayerProfile* player = profile();
  // A positive reward is raised to the minimum, but zero or less pays nothing. The total is read
  // afterwards, so the event carries the new balance.
  if (amount > 0) player->addGold(std::max(amount, kMinimumRewardedGold));
  const int total = player->getGold();
  player->save();
  // In the tutorial the gold is still paid and saved; only the events are held back.
  if (inTutorial()) return;
  GameEventDispatcher::sharedInstance()->sendMessage(
      PlayerMessage(EVENT_GOLD_CHANGED, total, total, dunefront::Utility::getProfilePlayer()));
  GameEventDispatcher::sharedInstance()->sendAsyncMessage(new Message(EVENT_REWARDED_AD_FINISHED, 0, 0));
}

void LibraryDelegate::onFailedToReceiveInterstitial(const std::string& moduleId, qzutil::InterstitialError) {
  if (moduleId == kDefaultInterstitials) {
    // The pending flag stays: no further default interstitial is asked for in this run.
    showBanner();
    // Has an effect only if the module was presented before it failed; otherwise no pause is
    // counted for it.
    releaseSoundPause(moduleId);
  } else if (moduleId == kKiipInterstitial) {
    qzutil::DialogManager::sharedInstance()->requestDialog(qzutil::DIALOG_REQUEST_DUE, "DialogPool");
  } else if (moduleId == kUnityAdsRewarded) {
    sendNow(EVENT_AD_FAILED, 0, 0);
  }
}

void LibraryDelegate::onPresentInterstitial(const std::string& moduleId) {
  dunefront::Utility::incrementSoundPauseCount();
  // Kept in step with the global count raised above; releaseSoundPause lowers both together.
  ++soundPauses_[moduleId];
  dunefront::Analytics::enterView(moduleId);
}

void LibraryDelegate::onInterstitialDismissed(const std::string& moduleId) {
  releaseSoundPause(moduleId);
  if (showingDefaultInterstitial_ && moduleId == kDefaultInterstitials) {
    showBanner();
    sendNow(EVENT_INTERSTITIAL_DONE, 1, 0);
    showingDefaultInterstitial_ = false;
    // Must be cleared before the request below, which returns at once while an ad counts as ready.
    // The time is reset too, so the wait runs from the dismissal and not from the showing.
    defaultInterstitialReady_ = false;
    lastDefaultInterstitialTime_ = now();
    LibraryDelegate::sharedInstance()->requestDefaultInterstitial();
  } else if (moduleId == kUnityAdsRewarded) {
    sendNow(EVENT_AD_DISMISSED, 0, 0);
  }
}

void LibraryDelegate::onLeaveApplication(const std::string&) {}

void LibraryDelegate::onCurrencyUpdate(const std::string&, int amount) {
  // Only gains are booked, and at their exact amount, without the minimum used for rewarded
  // videos.
  if (amount <= 0) return;
  dunefront::PlayerProfile* player = profile();
  player->addGold(amount);
  const int total = player->getGold();
  player->save();
  if (inTutorial()) return;
  GameEventDispatcher::sharedInstance()->sendMessage(
      PlayerMessage(EVENT_GOLD_CHANGED, total, total, dunefront::Utility::getProfilePlayer()));
}

// Does nothing for a module that never went through onPresentInterstitial.
void LibraryDelegate::onOfferwallClosed(const std::string& moduleId) { releaseSoundPause(moduleId); }
