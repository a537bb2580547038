#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "qzinternal/BillingCallbacks.h"
#include "qzinternal/BillingConnector.h"

namespace qzinternal {

// Base of the store backends that run inside the program. Such a store may sell an item under
// another id than the game's; the mappings come from the module's settings.
class BillingConnectorCpp : public BillingConnector {
 public:
  static const char* const kItemMappingKey;

  BillingConnectorCpp(const std::string& moduleId, const std::string& backendType,
                      const std::string& backendClassName);

  // After the item lists: every setting whose key contains the mapping key maps the game id
  // after it to the setting's value; of two keys naming the same game id the later one wins.
  bool create() override;

  const std::map<std::string, std::string>& getItemMappings() const { return itemMappings_; }
  // The store's id for a game item; the game id itself when it is not mapped.
  std::string getStoreItemIdentifier(const std::string& gameId) const;
  // The lowest game id mapped to a store id; the store id itself when none is.
  std::string getGameItemIdentifier(const std::string& storeId) const;

  // Reports to the manager as a platform backend would: the message arrives at the next frame.
  // data (new[]) passes to the native-message handler.
  void fireNativeCallback(BillingCallbacks messageId, const std::vector<std::string>& arguments,
                          uint64_t dataLength = 0, char* data = nullptr) const;

 private:
  std::map<std::string, std::string> itemMappings_;
};

}  // namespace qzinternal
