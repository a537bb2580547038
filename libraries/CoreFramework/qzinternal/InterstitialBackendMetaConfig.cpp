#include "qzinternal/InterstitialBackendMetaConfig.h"

#include <algorithm>
#include <utility>

#include "qzinternal/MetaPool.h"
#include "qzutil/InterstitialManager.h"

namespace qzinternal {

InterstitialBackendMetaConfig::InterstitialBackendMetaConfig(const std::string& moduleId,
                                                             const std::string& backendType)
    : InterstitialConnector(moduleId, backendType, "", PlatformData()) {}

InterstitialBackendMetaConfig::~InterstitialBackendMetaConfig() {
  // Only through the manager that made it and while that lives: asking the singleton during
  // its destruction could make a new one.
  qzutil::InterstitialManager* owner = liveOwner();
  if (!owner) return;
  for (const std::string& member : moduleList_) owner->removeDelegate(this, member);
}

qzutil::InterstitialManager* InterstitialBackendMetaConfig::liveOwner() const {
  return ownerLifetime_.expired() ? nullptr : owner_;
}

bool InterstitialBackendMetaConfig::create() {
  qzutil::InterstitialManager* manager = qzutil::InterstitialManager::sharedInstance();
  owner_ = manager;
  ownerLifetime_ = manager->lifetimeToken();

  pool_ = metapool::gatherMembers(*manager, this, getModuleIdentifier(), "Interstitial", moduleList_);
  cursor_ = 0;
  if (pool_.empty()) return false;
  metapool::shuffle(pool_);
  currentModule_ = pool_.front();
  requestPending_ = false;
  attemptLimit_ = static_cast<unsigned>(std::min<size_t>(moduleList_.size(), kMaxAttempts));
  attemptCount_ = 0;
  return true;
}

void InterstitialBackendMetaConfig::setPoolForTesting(std::vector<std::string> pool) {
  pool_ = std::move(pool);
  cursor_ = 0;
  currentModule_ = pool_.empty() ? std::string() : pool_.front();
}

bool InterstitialBackendMetaConfig::selectNextPlatform() {
  if (pool_.empty()) {
    currentModule_.clear();
    return false;
  }
  if (++cursor_ >= pool_.size()) cursor_ = 0;
  for (size_t i = cursor_; i < pool_.size(); ++i) {
    if (std::find(tried_.begin(), tried_.end(), pool_[i]) == tried_.end()) {
      currentModule_ = pool_[i];
      return true;
    }
  }
  currentModule_.clear();
  return false;
}

void InterstitialBackendMetaConfig::requestInterstitial() {
  if (requestPending_) return;
  tried_.clear();
  attemptCount_ = 0;
  requestPending_ = false;
  qzutil::InterstitialManager* owner = liveOwner();
  if (owner && selectNextPlatform()) {
    requestPending_ = true;
    owner->requestInterstitial(currentModule_);
    return;
  }
  post(qzutil::InterstitialManager::kMessageFailed, {"1"});
}

bool InterstitialBackendMetaConfig::isInterstitialReady() {
  qzutil::InterstitialManager* owner = liveOwner();
  return owner && !currentModule_.empty() && owner->isInterstitialReady(currentModule_);
}

void InterstitialBackendMetaConfig::showInterstitial() {
  qzutil::InterstitialManager* owner = liveOwner();
  if (owner && !currentModule_.empty()) {
    owner->showInterstitial(currentModule_);
    return;
  }
  post(qzutil::InterstitialManager::kMessageDismissed, {});
}

void InterstitialBackendMetaConfig::post(int messageId, const std::vector<std::string>& arguments) const {
  qzutil::InterstitialManager* owner = liveOwner();
  if (!owner || owner->getReceiverId() <= 0) return;
  NativeMessageHandler::fireNativeCallback(owner->getReceiverId(), messageId, getModuleIdentifier(), arguments, 0,
                                           nullptr);
}

void InterstitialBackendMetaConfig::onInterstitialReceived(const std::string&) {
  requestPending_ = false;
  post(qzutil::InterstitialManager::kMessageReceived, {});
}

void InterstitialBackendMetaConfig::onRewardedInterstitialReceived(const std::string&, int amount) {
  requestPending_ = false;
  post(qzutil::InterstitialManager::kMessageRewardedReceived, {std::to_string(amount)});
}

void InterstitialBackendMetaConfig::onRewardedInterstitialFinished(const std::string&, int amount) {
  post(qzutil::InterstitialManager::kMessageRewardedFinished, {std::to_string(amount)});
}

void InterstitialBackendMetaConfig::onFailedToReceiveInterstitial(const std::string&, qzutil::InterstitialError error) {
  ++attemptCount_;
  qzutil::InterstitialManager* owner = liveOwner();
  if (attemptCount_ < attemptLimit_) {
    tried_.push_back(currentModule_);
    if (owner && selectNextPlatform()) {
      owner->requestInterstitial(currentModule_);
      return;
    }
  }
  requestPending_ = false;
  post(qzutil::InterstitialManager::kMessageFailed, {std::to_string(error)});
}

void InterstitialBackendMetaConfig::onPresentInterstitial(const std::string&) {
  post(qzutil::InterstitialManager::kMessagePresent, {});
}

void InterstitialBackendMetaConfig::onInterstitialDismissed(const std::string&) {
  post(qzutil::InterstitialManager::kMessageDismissed, {});
}

void InterstitialBackendMetaConfig::onLeaveApplication(const std::string&) {
  post(qzutil::InterstitialManager::kMessageLeaveApplication, {});
}

}  // namespace qzinternal
