#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qzinternal/AbstractManager.h"
#include "qzinternal/BillingCallbacks.h"
#include "qzinternal/BillingConnector.h"
#include "qzutil/BillingDelegate.h"
#include "qzutil/PurchaseItem.h"

namespace qzutil {

// In-app purchases: whether the store takes payments, the descriptions of the items it sells,
// purchases and restores. Every outcome reaches the delegates a frame later; a bought or
// restored item is consumed only after every delegate has handled it, so a transaction the
// game did not get to handle stays open in the store and is reported again.
class BillingManager
    : public qzinternal::AbstractManager<BillingManager, qzinternal::BillingConnector, BillingDelegate> {
 public:
  BillingManager();
  ~BillingManager() override;

  // Without a module (after the lookup's log line) the answer is "not available", a frame
  // later, for the id asked about.
  virtual void requestInAppPurchaseAvailable(const std::string& moduleId);
  // These three are dropped until some module has reported that purchases are available.
  void requestItemInformation(const std::string& moduleId);
  virtual void requestRestoreTransactions(const std::string& moduleId);
  // The item need not be in the module's list.
  virtual void requestPurchase(const std::string& itemId, const std::string& moduleId);

  bool isItemEnabled(const std::string& itemId, const std::string& moduleId);
  bool isItemConsumable(const std::string& itemId, const std::string& moduleId);
  std::map<std::string, PurchaseItem> getAvailableItems(const std::string& moduleId);
  // The availability the last report gave, whichever module sent it.
  bool isInAppPurchaseAvailable() const { return inAppPurchaseAvailable_; }

  qzinternal::BillingConnector* createDummyConnector(const std::string& moduleId) override;
  bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                        unsigned long dataLength, char* data) override;

  // Queues a message to this manager for the next frame, as a platform backend would; nothing
  // while the manager has no receiver.
  static void postMessage(qzinternal::BillingCallbacks messageId, const std::string& moduleId,
                          const std::vector<std::string>& arguments);

 private:
  // A bought or restored item: every delegate hears it, then the module consumes it.
  template <class Notify>
  void deliverAndConsume(qzinternal::BillingConnector* module, const std::string& moduleId,
                         const std::string& itemId, Notify notify);
  bool gatedRequestsOpen() const { return isInitialized() && inAppPurchaseAvailable_; }

  bool inAppPurchaseAvailable_ = false;
  // Expires when the manager starts to go, which a delegate may cause during a delivery.
  std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace qzutil
