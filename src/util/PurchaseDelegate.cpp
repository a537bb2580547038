#include "util/PurchaseDelegate.h"

#include <algorithm>
#include <utility>

#include "AdBannerManager.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/PlayerMessage.h"
#include "qzutil/AdManager.h"
#include "qzutil/BillingManager.h"
#include "qzutil/Framework.h"
#include "qzutil/FrameworkConstants.h"
#include "ui/PauseOverlay.h"
#include "util/LibraryDelegate.h"

namespace {

namespace constants = qzutil::FrameworkConstants;

dunefront::PlayerProfile* profile() { return dunefront::PlayerProfile::sharedInstance(); }

bool inTutorial() {
  Context* context = dunefront::Utility::getApplicationContext();
  return context && context->getInt("game.tutorial") != 0;
}

// A grant is consumed in the store right after this returns, so a profile that cannot be
// written would lose what was paid for. Each failure is logged and tried again a frame later;
// the retry works on the profile alone, so it outlives the delegate.
void saveProfile(int retriesLeft) {
  if (profile()->save()) return;
  if (retriesLeft <= 0) {
    cocos2d::log("Error: %s", "The profile could not be saved after a purchase; the grant is kept in memory only");
    return;
  }
  cocos2d::log("Error: %s", "The profile could not be saved after a purchase; trying again");
  qzutil::Framework::runOnGLThread([retriesLeft] { saveProfile(retriesLeft - 1); });
}

// The gold an item grants; 0 for every item that is not a gold pack.
int goldFor(const std::string& itemId) {
  const std::pair<const std::string&, int> packs[] = {
      {constants::PURCHASE_ID_GOLD_PACK_01, constants::PURCHASE_GOLD_PACK_01_VALUE},
      {constants::PURCHASE_ID_GOLD_PACK_02, constants::PURCHASE_GOLD_PACK_02_VALUE},
      {constants::PURCHASE_ID_GOLD_PACK_03, constants::PURCHASE_GOLD_PACK_03_VALUE},
      {constants::PURCHASE_ID_GOLD_PACK_04, constants::PURCHASE_GOLD_PACK_04_VALUE},
      {constants::PURCHASE_ID_GOLD_PACK_05, constants::PURCHASE_GOLD_PACK_05_VALUE},
      {constants::PURCHASE_ID_GOLD_PACK_06, constants::PURCHASE_GOLD_PACK_06_VALUE},
  };
  for (const auto& [id, gold] : packs) {
    if (id == itemId) return gold;
  }
  return 0;
}

}  // namespace

void PurchaseDelegate::requestPurchase(const std::string& itemId) {
  pendingPurchases_.push_back(itemId);
  PauseOverlay::setIgnoreFlag(true);
  qzutil::BillingManager::sharedInstance()->requestPurchase(itemId, "");
}

bool PurchaseDelegate::isPurchasePending(const std::string& itemId) const {
  return std::find(pendingPurchases_.begin(), pendingPurchases_.end(), itemId) != pendingPurchases_.end();
}

void PurchaseDelegate::onInAppPurchaseAvailable(const std::string&, bool) {
  // The manager drops it while purchases are unavailable.
  qzutil::BillingManager::sharedInstance()->requestItemInformation("");
}

void PurchaseDelegate::onPurchaseSuccess(const std::string&, const std::string& itemId) { grant(itemId); }

void PurchaseDelegate::onPurchaseRestored(const std::string&, const std::string& itemId) { grant(itemId); }

void PurchaseDelegate::onRestoreTransactionsFinished(const std::string&) {}

void PurchaseDelegate::onPurchaseFailure(const std::string&, const std::string& itemId, qzutil::BillingError) {
  forgetFirst(itemId);
  qzutil::AdManager::sharedInstance()->stopRemoveAdButtonAnimation(true, "");
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_PURCHASE_FINISHED, 0, 0));
}

void PurchaseDelegate::onReceivedProductInformation(const std::string&) {
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_PRODUCT_INFO_RECEIVED, 0, 0));
}

void PurchaseDelegate::grant(const std::string& itemId) {
  // Whether or not the purchase was asked for here: a transaction left open by an earlier run
  // is reported again and must still be granted.
  const int gold = goldFor(itemId);
  if (gold > 0) {
    dunefront::PlayerProfile* player = profile();
    player->addGold(gold);
    const int total = player->getGold();
    saveProfile(kSaveRetries);
    if (!inTutorial()) {
      GameEventDispatcher::sharedInstance()->sendMessage(
          PlayerMessage(EVENT_GOLD_CHANGED, total, total, dunefront::Utility::getProfilePlayer()));
    }
  } else if (itemId == constants::PURCHASE_ID_REMOVE_ADS) {
    switchAdsOff();
  } else {
    // Paid for and consumed, yet worth nothing here: worth a line for whoever reconciles sales.
    const std::string text = "Purchase of " + itemId + " grants nothing";
    cocos2d::log("Warning: %s", text.c_str());
  }
  forgetFirst(itemId);
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_PURCHASE_FINISHED, 0, 0));
}

void PurchaseDelegate::switchAdsOff() {
  profile()->setHasAds(false);
  saveProfile(kSaveRetries);
  qzutil::AdManager::sharedInstance()->stopRemoveAdButtonAnimation(false, "");
  AdBannerManager::hideBanner();
  LibraryDelegate::sharedInstance()->updateDialogPool();
}

void PurchaseDelegate::forgetFirst(const std::string& itemId) {
  auto found = std::find(pendingPurchases_.begin(), pendingPurchases_.end(), itemId);
  if (found != pendingPurchases_.end()) pendingPurchases_.erase(found);
}
