#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qzinternal/InterstitialConnector.h"
#include "qzutil/InterstitialDelegate.h"

namespace qzinternal {

// One interstitial module that spreads its requests over other modules of the manager
// ("backend.0", "backend.1", … up to the first gap), each as often as its "<module>.weight"
// says, in a shuffled order. One request at a time, one retry with another module at most, and
// every answer is posted again under its own id, so the game sees a single module.
class InterstitialBackendMetaConfig : public InterstitialConnector, public qzutil::InterstitialDelegate {
 public:
  static constexpr unsigned kMaxAttempts = 2;

  InterstitialBackendMetaConfig(const std::string& moduleId, const std::string& backendType);
  ~InterstitialBackendMetaConfig() override;

  // False with an empty pool: the manager then puts a dummy in its place.
  bool create() override;
  void requestInterstitial() override;
  bool isInterstitialReady() override;
  void showInterstitial() override;

  void onInterstitialReceived(const std::string& moduleId) override;
  void onRewardedInterstitialReceived(const std::string& moduleId, int amount) override;
  void onRewardedInterstitialFinished(const std::string& moduleId, int amount) override;
  void onFailedToReceiveInterstitial(const std::string& moduleId, qzutil::InterstitialError error) override;
  void onPresentInterstitial(const std::string& moduleId) override;
  void onInterstitialDismissed(const std::string& moduleId) override;
  void onLeaveApplication(const std::string& moduleId) override;

  // Moves the cursor on (back to 0 after the last entry) and picks the first untried entry from
  // there to the end of the pool; the scan does not wrap round.
  bool selectNextPlatform();

  const std::vector<std::string>& getModuleList() const { return moduleList_; }
  const std::vector<std::string>& getPool() const { return pool_; }
  const std::string& getCurrentModule() const { return currentModule_; }
  unsigned getCursor() const { return cursor_; }
  unsigned getAttemptLimit() const { return attemptLimit_; }
  bool isRequestPending() const { return requestPending_; }
  // Tests put the pool in a known order; the cursor and the current module start again.
  void setPoolForTesting(std::vector<std::string> pool);

 private:
  qzutil::InterstitialManager* liveOwner() const;
  void post(int messageId, const std::vector<std::string>& arguments) const;

  std::vector<std::string> moduleList_;
  std::vector<std::string> pool_;
  std::vector<std::string> tried_;
  std::string currentModule_;
  unsigned cursor_ = 0;
  unsigned attemptLimit_ = 0;
  unsigned attemptCount_ = 0;
  bool requestPending_ = false;
  qzutil::InterstitialManager* owner_ = nullptr;
  std::weak_ptr<const void> ownerLifetime_;
};

}  // namespace qzinternal
