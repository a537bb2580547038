#include "store/StorePaymentQueue.h"

#include <algorithm>
#include <cstdlib>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "store/StoreCatalogue.h"
#include "store/StorePrice.h"
#include "store/StoreQuestion.h"
#include "wrapper/FrameworkWrapper.h"
#include "wrapper/StandInSettings.h"
#include "wrapper/WrapperHooks.h"

namespace dfplatform {

namespace {

std::unique_ptr<StorePaymentQueue>& sharedSlot() {
  static std::unique_ptr<StorePaymentQueue> queue;
  return queue;
}

// The setting that makes a headless run ask as a window does.
const char* const kAskTheWindow = "ask";

// A plain pointer outlives the slot at exit, so late destructors can ask for it safely.
StorePaymentQueue* g_open = nullptr;

// "buy", "cancel", "defer" or a store code 1–5; anything else is refused as a cancel, so a
// mistyped setting never takes money.
StoreTransaction resolve(StoreTransaction transaction, const std::string& choice) {
  if (choice == "buy") {
    transaction.state = StoreTransaction::kPurchased;
    return transaction;
  }
  if (choice == "defer") {
    transaction.state = StoreTransaction::kDeferred;
    return transaction;
  }
  transaction.state = StoreTransaction::kFailed;
  transaction.errorCode = StoreTransaction::kPaymentCancelled;
  transaction.errorText = "The payment was cancelled";
  if (choice.size() == 1 && choice[0] >= '0' && choice[0] <= '9') {
    transaction.errorCode = choice[0] - '0';
    transaction.errorText = "The store refused the payment (code " + choice + ")";
  } else if (choice != "cancel") {
    cocos2d::log("Store: unknown answer \"%s\" in standin.store.answer; the payment is cancelled", choice.c_str());
  }
  return transaction;
}

}  // namespace

StorePaymentQueue& StorePaymentQueue::shared() {
  auto& slot = sharedSlot();
  if (!slot) {
    slot = std::make_unique<StorePaymentQueue>(cocos2d::FileUtils::getInstance()->getWritablePath() +
                                               "store_transactions.txt");
    g_open = slot.get();
  }
  return *slot;
}

void StorePaymentQueue::resetShared() {
  g_open = nullptr;
  sharedSlot().reset();
}

StorePaymentQueue* StorePaymentQueue::sharedIfOpen() { return g_open; }

StorePaymentQueue::StorePaymentQueue(std::string ledgerPath) : ledger_(std::move(ledgerPath)) {}

StorePaymentQueue::~StorePaymentQueue() {
  if (g_open == this) g_open = nullptr;
}

bool StorePaymentQueue::canMakePayments() { return true; }

bool StorePaymentQueue::isObserver(StoreObserver* observer) const {
  return std::find(observers_.begin(), observers_.end(), observer) != observers_.end();
}

void StorePaymentQueue::addObserver(StoreObserver* observer) {
  if (!observer || isObserver(observer)) return;
  observers_.push_back(observer);
  if (!ledger_.open().empty()) deliver(ledger_.open(), observer);
}

void StorePaymentQueue::removeObserver(StoreObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void StorePaymentQueue::deliver(std::vector<StoreTransaction> transactions, StoreObserver* only) {
  std::weak_ptr<bool> alive = alive_;
  WrapperHooks::later([this, alive, transactions, only]() {
    if (alive.expired()) return;
    // An observer that left before the frame hears nothing.
    const std::vector<StoreObserver*> listeners = only ? std::vector<StoreObserver*>{only} : observers_;
    for (StoreObserver* observer : listeners) {
      if (isObserver(observer)) observer->updatedTransactions(transactions);
    }
  });
}

void StorePaymentQueue::addPayment(const std::string& productId, int quantity) {
  StoreTransaction transaction;
  transaction.transactionId = FrameworkWrapper_getRandomUUID();
  transaction.productId = productId;
  transaction.quantity = std::max(1, quantity);
  deliver({transaction});
  const StoreCatalogue::Product* product = StoreCatalogue::find(productId);
  if (!product) {
    answer(transaction, std::to_string(StoreTransaction::kProductNotAvailable));
    return;
  }
  // Headless runs answer from the setting, unless it asks for the question itself.
  const std::string setting = StandInSettings::storeAnswer();
  if (StandInSettings::isHeadless() && setting != kAskTheWindow) {
    answer(transaction, setting);
    return;
  }
  const std::string price = formatStorePrice(product->price, FrameworkWrapper_getCurrentLocale());
  std::weak_ptr<bool> alive = alive_;
  const bool asked =
      StoreQuestion::ask("Buy " + product->title + " for " + price + "?", [this, alive, transaction](bool buy) {
        if (!alive.expired()) answer(transaction, buy ? "buy" : "cancel");
      });
  if (asked) return;
  // Nobody agreed to this payment, so nothing is taken.
  cocos2d::log("Store: no question about %s could be shown; the payment is cancelled", productId.c_str());
  answer(transaction, "cancel");
}

void StorePaymentQueue::answer(StoreTransaction transaction, const std::string& choice) {
  transaction = resolve(transaction, choice);
  if (transaction.state == StoreTransaction::kPurchased && !ledger_.addOpen(transaction)) {
    // Nothing is charged for a purchase the store could not remember.
    transaction.state = StoreTransaction::kFailed;
    transaction.errorCode = StoreTransaction::kUnknown;
    transaction.errorText = "The store could not record the payment";
  }
  deliver({transaction});
}

void StorePaymentQueue::finishTransaction(const std::string& transactionId) {
  for (const StoreTransaction& open : ledger_.open()) {
    if (open.transactionId != transactionId) continue;
    const StoreCatalogue::Product* product = StoreCatalogue::find(open.productId);
    ledger_.finish(transactionId, product && !product->consumable);
    return;
  }
}

void StorePaymentQueue::restoreCompletedTransactions() {
  std::vector<StoreTransaction> restored;
  for (const std::string& productId : ledger_.owned()) {
    StoreTransaction transaction;
    transaction.transactionId = FrameworkWrapper_getRandomUUID();
    transaction.productId = productId;
    transaction.state = StoreTransaction::kRestored;
    if (ledger_.addOpen(transaction)) restored.push_back(transaction);
  }
  if (!restored.empty()) deliver(restored);
  std::weak_ptr<bool> alive = alive_;
  WrapperHooks::later([this, alive]() {
    if (alive.expired()) return;
    const std::vector<StoreObserver*> listeners = observers_;
    for (StoreObserver* observer : listeners) {
      if (isObserver(observer)) observer->restoreFinished(true);
    }
  });
}

}  // namespace dfplatform
