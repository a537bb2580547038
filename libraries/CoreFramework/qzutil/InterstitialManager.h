#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qzinternal/AbstractManager.h"
#include "qzinternal/InterstitialConnector.h"
#include "qzutil/InterstitialDelegate.h"

namespace qzutil {

// Full-screen ads: plain interstitials between turns and rewarded videos that pay gold. Every
// result arrives a frame later as a native message and goes to the module's delegates.
class InterstitialManager
    : public qzinternal::AbstractManager<InterstitialManager, qzinternal::InterstitialConnector, InterstitialDelegate> {
 public:
  // Native messages, in the order of the delegate's operations.
  enum Message {
    kMessageReceived = 0,
    kMessageRewardedReceived = 1,
    kMessageRewardedFinished = 2,
    kMessageFailed = 3,
    kMessagePresent = 4,
    kMessageDismissed = 5,
    kMessageLeaveApplication = 6,
  };

  InterstitialManager();
  ~InterstitialManager() override;

  // Nothing before init or for an unknown module (with the lookup's log line).
  void requestInterstitial(const std::string& moduleId);
  bool isInterstitialReady(const std::string& moduleId);
  void showInterstitial(const std::string& moduleId);

  qzinternal::InterstitialConnector* createDummyConnector(const std::string& moduleId) override;
  bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                        unsigned long dataLength, char* data) override;

  // Queues a message to this manager's delegates for the next frame, as a platform backend
  // would; nothing while the manager has no receiver.
  static void postMessage(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments);

  // Expired from the moment this manager starts to go.
  std::weak_ptr<const void> lifetimeToken() const { return lifetime_; }

 private:
  std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace qzutil
