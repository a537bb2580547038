/*
 * Carries store requests out to a billing module and brings the store's answers back as messages.
 * Requests go straight to the module, while results enter through onNativeCallback, which picks
 * the delegate call by message id. Purchases, restores and item queries stay blocked until an
 * availability message has set the stored flag. For a bought or restored item, delegates are told
 * before the module consumes it, and a lifetime token detects whether the manager was destroyed in
 * between.
 */
#include "qzutil/BillingManager.h"

#include "qzinternal/BillingBackendDummy.h"
#include "qzutil/Convert.h"

namespace qzutil {

namespace {

using qzinternal::BillingConnector;

// A missing or malformed number reads as 0.
int numberAt(const std::vector<std::string>& arguments, size_t index) {
  // The index is checked first, so a message with too few arguments reads like one carrying 0.
  return index < arguments.size() ? convertOrZero<int>(arguments[index]) : 0;
}

std::string textAt(const std::vector<std::string>& arguments, size_t index) {
  return index < arguments.size() ? arguments[index] : std::string();
}

}  // namespace

BillingManager::BillingManager() : AbstractManager("BillingManager") { readConfiguration(); }

// Dropping the token first makes every weak copy expire before the other members and the base
// class are torn down.
BillingManager::~BillingManager() { lifetime_.reset(); }

// Not gated on availability, since this request is what leads to the flag being set.
void BillingManager::requestInAppPurchaseAvailable(const std::string& moduleId) {
  if (!isInitialized()) return;
  if (BillingConnector* module = getModule(moduleId, true)) {
    module->requestInAppPurchaseAvailable();
    return;
  }
  // The answer takes the same message path as a store's own, so handling it also clears the
  // availability flag. The text 0 is parsed back to the number 0, which reads as not available.
  postMessage(qzinternal::kBillingInAppPurchaseAvailable, moduleId, {"0"});
}

void BillingManager::requestItemInformation(const std::string& moduleId) {
  if (!gatedRequestsOpen()) return;
  if (BillingConnector* module = moduleForRequest(moduleId)) module->requestItemInformation();
}

void BillingManager::requestRestoreTransactions(const std::string& moduleId) {
  if (!gatedRequestsOpen()) return;
  if (BillingConnector* module = moduleForRequest(moduleId)) module->requestRestoreTransactions();
}

void BillingManager::requestPurchase(const std::string& itemId, const std::string& moduleId) {
  if (!gatedRequestsOpen()) return;
  if (BillingConnector* module = moduleForRequest(moduleId)) module->requestPurchase(itemId);
}

// Queries are not gated on availability. Without a module the answer is false, the same as for an
// item that is not enabled.
bool BillingManager::isItemEnabled(const std::string& itemId, const std::string& moduleId) {
  BillingConnector* module = moduleForRequest(moduleId);
  return module && module->isItemEnabled(itemId);
}

bool BillingManager::isItemConsumable(const std::string& itemId, const std::string& moduleId) {
  BillingConnector* module = moduleForRequest(moduleId);
  return module && module->isItemConsumable(itemId);
}

std::map<std::string, PurchaseItem> BillingManager::getAvailableItems(const std::string& moduleId) {
  BillingConnector* module = moduleForRequest(moduleId);
  return module ? module->getAvailableItems() : std::map<std::string, PurchaseItem>();
}

BillingConnector* BillingManager::createDummyConnector(const std::string& moduleId) {
  return new qzinternal::BillingBackendDummy(moduleId);
}

void BillingManager::postMessage(qzinternal::BillingCallbacks messageId, const std::string& moduleId,
                                 const std::vector<std::string>& arguments) {
  // Tested before sharedInstance is asked for, so posting does nothing when no manager exists.
  if (!hasInstance()) return;
  const int receiver = sharedInstance()->getReceiverId();
  if (receiver <= 0) return;
  qzinternal::NativeMessageHandler::fireNativeCallback(receiver, messageId, moduleId, arguments, 0, nullptr);
}

template <class Notify>
void BillingManager::deliverAndConsume(BillingConnector* module, const std::string& moduleId,
                                       const std::string& itemId, Notify notify) {
  // A weak reference on the stack: it does not keep the token alive, and it can still be read
  // after the manager and its members are gone.
  const std::weak_ptr<char> alive = lifetime_;
  deliverToDelegates(getDelegates(moduleId), notify);
  // A delegate that purged the manager took the module with it; the store keeps the
  // transaction open and reports it again.
  if (alive.expired()) return;
  module->consumePurchase(itemId);
}

bool BillingManager::onNativeCallback(int messageId, const std::string& moduleIdentifier,
                                      const std::vector<std::string>& arguments, unsigned long, char*) {
  // A delegate may purge the manager, so the delivery works on copies only.
  const std::string moduleId = moduleIdentifier;
  // Empty when the message has no arguments; only some of the cases below use it.
  const std::string itemId = textAt(arguments, 0);
  using D = BillingDelegate;
  switch (messageId) {
    case qzinternal::kBillingPurchaseSuccess: {
      BillingConnector* module = getModule(moduleId, true);
      if (!module) {
        // With no module nobody could consume the item, so delegates hear a failure with code 4
        // instead of a success.
        deliverToDelegates(getDelegates(moduleId),
                           [&](D* d) { d->onPurchaseFailure(moduleId, itemId, kBillingErrorNoModule); });
        break;
      }
      deliverAndConsume(module, moduleId, itemId, [&](D* d) { d->onPurchaseSuccess(moduleId, itemId); });
      break;
    }
    case qzinternal::kBillingPurchaseFailure: {
      const BillingError error = numberAt(arguments, 1);
      deliverToDelegates(getDelegates(moduleId), [&](D* d) { d->onPurchaseFailure(moduleId, itemId, error); });
      break;
    }
    case qzinternal::kBillingPurchaseRestored: {
      BillingConnector* module = getModule(moduleId, true);
      // Unlike a purchase, a restored item without a module is dropped silently; nothing is
      // consumed.
      if (!module) break;
      deliverAndConsume(module, moduleId, itemId, [&](D* d) { d->onPurchaseRestored(moduleId, itemId); });
      break;
    }
    case qzinternal::kBillingRestoreFinished:
      if (!getModule(moduleId, true)) break;
      deliverToDelegates(getDelegates(moduleId), [&](D* d) { d->onRestoreTransactionsFinished(moduleId); });
      break;
    case qzinternal::kBillingInAppPurchaseAvailable: {
      const bool available = numberAt(arguments, 0) != 0;
      // Stored before delivery, so a delegate that requests items from inside its callback already
      // passes the gate.
      inAppPurchaseAvailable_ = available;
      deliverToDelegates(getDelegates(moduleId), [&](D* d) { d->onInAppPurchaseAvailable(moduleId, available); });
      break;
    }
    case qzinternal::kBillingItemInformationComplete:
      deliverToDelegates(getDelegates(moduleId), [&](D* d) { d->onReceivedProductInformation(moduleId); });
      break;
    // Records only fill the module's item list; delegates hear nothing until the separate
    // completion message.
    case qzinternal::kBillingItemInformationRecord:
      if (BillingConnector* module = getModule(moduleId, true)) {
        module->onAddItemInformation(itemId, textAt(arguments, 1), textAt(arguments, 2));
      }
      break;
    default:
      break;
  }
  // No case here uses the data block, so the answer is the same for every message.
  return false;
}

}  // namespace qzutil
