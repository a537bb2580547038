#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qzinternal/AbstractManager.h"
#include "qzinternal/VirtualCurrencyConnector.h"
#include "qzutil/VirtualCurrencyDelegate.h"

namespace qzutil {

// Offer walls: a module opens an advertiser's wall where the player earns currency, and later
// reports what was earned.
class VirtualCurrencyManager
    : public qzinternal::AbstractManager<VirtualCurrencyManager, qzinternal::VirtualCurrencyConnector,
                                         VirtualCurrencyDelegate> {
 public:
  enum Message {
    kMessageOfferwallClosed = 0,
    kMessageCurrencyUpdate = 1,
  };

  VirtualCurrencyManager();
  ~VirtualCurrencyManager() override;

  // Nothing before init or for an unknown module (with the lookup's log line).
  void requestOffers(const std::string& moduleId);
  void requestCurrencyUpdate(const std::string& moduleId);

  qzinternal::VirtualCurrencyConnector* createDummyConnector(const std::string& moduleId) override;
  bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                        unsigned long dataLength, char* data) override;

  // Queues a message to this manager's delegates for the next frame; nothing without a receiver.
  static void postMessage(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments);

  // Expired from the moment this manager starts to go.
  std::weak_ptr<const void> lifetimeToken() const { return lifetime_; }

 private:
  std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace qzutil
