/*
 * Spreads offer-wall requests over a shuffled pool of other modules and passes their answers on
 * through the manager's native callback. create() fills the pool and remembers the manager with
 * its lifetime token; every later step goes through liveOwner() and does nothing once that token
 * has expired.
 */
#include "qzinternal/VirtualCurrencyBackendMetaConfig.h"

#include "qzinternal/MetaPool.h"
#include "qzutil/VirtualCurrencyManager.h"

namespace qzinternal {

VirtualCurrencyBackendMetaConfig::VirtualCurrencyBackendMetaConfig(const std::string& moduleId,
                                                                   const std::string& backendType)
    : VirtualCurrencyConnector(moduleId, backendType, "", PlatformData()) {}

VirtualCurrencyBackendMetaConfig::~VirtualCurrencyBackendMetaConfig() {
  qzutil::VirtualCurrencyManager* owner = liveOwner();
  if (!owner) return;
  // Withdraws this object from each member module, so the manager keeps no delegate pointer to it
  // under those ids.
  for (const std::string& member : moduleList_) owner->removeDelegate(this, member);
}

qzutil::VirtualCurrencyManager* VirtualCurrencyBackendMetaConfig::liveOwner() const {
  return ownerLifetime_.expired() ? nullptr : owner_;
}

bool VirtualCurrencyBackendMetaConfig::create() {
  qzutil::VirtualCurrencyManager* manager = qzutil::VirtualCurrencyManager::sharedInstance();
  owner_ = manager;
  ownerLifetime_ = manager->lifetimeToken();

  pool_ = metapool::gatherMembers(*manager, this, getModuleIdentifier(), "Offer-wall", moduleList_);
  cursor_ = 0;
  // An empty pool leaves before the shuffle, and requestOffers() tests for it again because it
  // indexes the pool.
  if (pool_.empty()) return false;
  metapool::shuffle(pool_);
  return true;
}

void VirtualCurrencyBackendMetaConfig::requestOffers() {
  qzutil::VirtualCurrencyManager* owner = liveOwner();
  if (!owner || pool_.empty()) return;
  const std::string module = pool_[cursor_];
  // The cursor moves before the request goes out, so a nested request would already take the next
  // entry. With three entries the order is 0, 1, 2, 0.
  if (++cursor_ >= pool_.size()) cursor_ = 0;
  owner->requestOffers(module);
}

void VirtualCurrencyBackendMetaConfig::requestCurrencyUpdate() {
  qzutil::VirtualCurrencyManager* owner = liveOwner();
  if (!owner) return;
  // Loops over a copy, so a change to pool_ during a request cannot invalidate the iteration.
  const std::vector<std::string> pool = pool_;
  for (const std::string& module : pool) owner->requestCurrencyUpdate(module);
}

void VirtualCurrencyBackendMetaConfig::post(int messageId, const std::vector<std::string>& arguments) const {
  qzutil::VirtualCurrencyManager* owner = liveOwner();
  // A receiver id of 0 or below means nobody is registered to hear the message, so it is dropped.
  if (!owner || owner->getReceiverId() <= 0) return;
  NativeMessageHandler::fireNativeCallback(owner->getReceiverId(), messageId, getModuleIdentifier(), arguments, 0,
                                           nullptr);
}

void VirtualCurrencyBackendMetaConfig::onCurrencyUpdate(const std::string&, int amount) {
  post(qzutil::VirtualCurrencyManager::kMessageCurrencyUpdate, {std::to_string(amount)});
}

void VirtualCurrencyBackendMetaConfig::onOfferwallClosed(const std::string&) {
  post(qzutil::VirtualCurrencyManager::kMessageOfferwallClosed, {});
}

}  // namespace qzinternal
