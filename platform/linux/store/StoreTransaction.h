#pragma once

#include <string>
#include <vector>

namespace dfplatform {

// One payment as the store reports it to its observers.
struct StoreTransaction {
  enum State { kPurchasing = 0, kPurchased = 1, kFailed = 2, kRestored = 3, kDeferred = 4 };
  // Store error codes of a failed payment.
  enum Error {
    kUnknown = 0,
    kClientInvalid = 1,
    kPaymentCancelled = 2,
    kPaymentInvalid = 3,
    kPaymentNotAllowed = 4,
    kProductNotAvailable = 5,
  };

  std::string transactionId;
  std::string productId;
  int quantity = 1;
  int state = kPurchasing;
  int errorCode = 0;
  std::string errorText;
};

// Hears the payment queue. Updates arrive on the main thread, a frame after what caused them.
class StoreObserver {
 public:
  virtual ~StoreObserver() = default;
  virtual void updatedTransactions(const std::vector<StoreTransaction>& transactions) = 0;
  virtual void restoreFinished(bool /*succeeded*/) {}
};

}  // namespace dfplatform
