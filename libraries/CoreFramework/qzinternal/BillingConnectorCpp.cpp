#include "qzinternal/BillingConnectorCpp.h"

#include "qzinternal/NativeMessageHandler.h"
#include "qzutil/BillingManager.h"

namespace qzinternal {

const char* const BillingConnectorCpp::kItemMappingKey = "billingmanager.map.items.";

BillingConnectorCpp::BillingConnectorCpp(const std::string& moduleId, const std::string& backendType,
                                         const std::string& backendClassName)
    : BillingConnector(moduleId, backendType, backendClassName, PlatformData()) {}

bool BillingConnectorCpp::create() {
  if (!BillingConnector::create()) return false;
  const std::string mappingKey = kItemMappingKey;
  // Settings come in ascending key order, so the later of two keys for one game id stays.
  for (const auto& [key, value] : qzutil::BillingManager::sharedInstance()->getBackendData(getModuleIdentifier())) {
    const size_t at = key.find(mappingKey);
    if (at == std::string::npos) continue;
    itemMappings_[key.substr(at + mappingKey.size())] = value;
  }
  return true;
}

std::string BillingConnectorCpp::getStoreItemIdentifier(const std::string& gameId) const {
  auto found = itemMappings_.find(gameId);
  return found == itemMappings_.end() ? gameId : found->second;
}

std::string BillingConnectorCpp::getGameItemIdentifier(const std::string& storeId) const {
  for (const auto& [gameId, mapped] : itemMappings_) {
    if (mapped == storeId) return gameId;
  }
  return storeId;
}

void BillingConnectorCpp::fireNativeCallback(BillingCallbacks messageId, const std::vector<std::string>& arguments,
                                             uint64_t dataLength, char* data) const {
  NativeMessageHandler::fireNativeCallback(qzutil::BillingManager::sharedInstance()->getReceiverId(), messageId,
                                           getModuleIdentifier(), arguments, dataLength, data);
}

}  // namespace qzinternal
