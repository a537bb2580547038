#pragma once

#include <memory>
#include <string>
#include <vector>

#include "store/StoreLedger.h"
#include "store/StoreTransaction.h"

namespace dfplatform {

// The store stand-in's payment queue. A payment is reported purchasing, then asked about (a
// "Buy … for …?" question in the game's own popup, StoreQuestion; headless,
// StandInSettings::storeAnswer, where "ask" asks as a window does), then purchased, failed or
// deferred; a question that cannot be shown cancels the payment. Purchased and restored
// transactions stay open, on disk, until finished, and every observer that joins hears the open
// ones again, so a restart redelivers them. Updates reach the observers a frame later. Main
// thread only.
class StorePaymentQueue {
 public:
  // The queue over "store_transactions.txt" in the data directory, opened on first use.
  static StorePaymentQueue& shared();
  // Tests: the next shared() reads the data directory afresh.
  static void resetShared();
  // The shared queue, or null when none is open (before the first use, at exit); for leaving it
  // from a destructor without opening one.
  static StorePaymentQueue* sharedIfOpen();

  explicit StorePaymentQueue(std::string ledgerPath);
  ~StorePaymentQueue();
  StorePaymentQueue(const StorePaymentQueue&) = delete;
  StorePaymentQueue& operator=(const StorePaymentQueue&) = delete;

  static bool canMakePayments();

  void addObserver(StoreObserver* observer);
  void removeObserver(StoreObserver* observer);

  void addPayment(const std::string& productId, int quantity);
  void finishTransaction(const std::string& transactionId);
  void restoreCompletedTransactions();

  const std::vector<StoreTransaction>& openTransactions() const { return ledger_.open(); }

 private:
  void answer(StoreTransaction transaction, const std::string& choice);
  void deliver(std::vector<StoreTransaction> transactions, StoreObserver* only = nullptr);
  bool isObserver(StoreObserver* observer) const;

  StoreLedger ledger_;
  std::vector<StoreObserver*> observers_;
  // Lets deferred work see that the queue it was queued on is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dfplatform
