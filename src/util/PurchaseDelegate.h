#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "qzutil/BillingDelegate.h"
#include "qzutil/CCSingleton.h"

// The game's one billing delegate: starts the shop's purchases, remembers which are still open
// and grants what a bought or restored item is worth (gold packs, the removal of ads).
class PurchaseDelegate : public qzutil::BillingDelegate,
                         public qzutil::CCSingleton<PurchaseDelegate, true>,
                         public cocos2d::Ref {
 public:
  // Saves of the profile after a grant that fail are tried again on this many later frames.
  static constexpr int kSaveRetries = 3;

  void init() {}

  // Remembers the purchase as open, keeps the pause overlay away while the store's sheet is
  // up, then asks the store.
  void requestPurchase(const std::string& itemId);
  bool isPurchasePending(const std::string& itemId) const;
  const std::vector<std::string>& getPendingPurchases() const { return pendingPurchases_; }

  void onInAppPurchaseAvailable(const std::string& moduleId, bool available) override;
  void onPurchaseSuccess(const std::string& moduleId, const std::string& itemId) override;
  void onPurchaseRestored(const std::string& moduleId, const std::string& itemId) override;
  void onRestoreTransactionsFinished(const std::string& moduleId) override;
  void onPurchaseFailure(const std::string& moduleId, const std::string& itemId, qzutil::BillingError error) override;
  void onReceivedProductInformation(const std::string& moduleId) override;

 private:
  friend class qzutil::CCSingleton<PurchaseDelegate, true>;
  PurchaseDelegate() = default;

  void grant(const std::string& itemId);
  static void switchAdsOff();
  void forgetFirst(const std::string& itemId);

  // In the order requested; an id may be open more than once.
  std::vector<std::string> pendingPurchases_;
};
