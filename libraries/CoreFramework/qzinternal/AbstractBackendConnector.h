#pragma once

#include <string>

#include "qzinternal/PlatformData.h"

namespace qzinternal {

// One module's adapter to its backend. Manager is the owning manager singleton, which
// provides the receiver id and the module's settings to the bridge.
template <class Manager>
class AbstractBackendConnector {
 public:
  AbstractBackendConnector(const std::string& moduleId, const std::string& backendType,
                           const std::string& backendClassName, const PlatformData& platformData)
      : moduleId_(moduleId),
        backendType_(backendType),
        backendClassName_(backendClassName),
        platformData_(platformData) {
    if (platformData_.bridgeKind != PlatformData::kBridge) return;
    // The first live bridge connector of a manager tells the bridge where to send results.
    if (liveBridgeConnectors() == 0 && platformData_.configure) {
      platformData_.configure(Manager::sharedInstance()->getReceiverId());
    }
    ++liveBridgeConnectors();
  }

  virtual ~AbstractBackendConnector() {
    if (platformData_.bridgeKind != PlatformData::kBridge) return;
    if (platformData_.disposeModule) platformData_.disposeModule(moduleId_.c_str());
    --liveBridgeConnectors();
  }

  AbstractBackendConnector(const AbstractBackendConnector&) = delete;
  AbstractBackendConnector& operator=(const AbstractBackendConnector&) = delete;

  virtual bool create() {
    if (platformData_.bridgeKind != PlatformData::kBridge || !platformData_.createModule) return true;
    if (platformData_.initDictionary && platformData_.insertInDictionary) {
      platformData_.initDictionary();
      for (const auto& [key, value] : Manager::sharedInstance()->getBackendData(moduleId_)) {
        platformData_.insertInDictionary(key.c_str(), value.c_str());
      }
    }
    return platformData_.createModule(moduleId_.c_str(), backendClassName_.c_str());
  }

  virtual void init() {
    if (platformData_.bridgeKind == PlatformData::kBridge && platformData_.initModule) {
      platformData_.initModule(moduleId_.c_str());
    }
  }

  const std::string& getModuleIdentifier() const { return moduleId_; }
  const std::string& getBackendType() const { return backendType_; }
  const std::string& getBackendClassName() const { return backendClassName_; }
  const PlatformData& getPlatformData() const { return platformData_; }

  static int getLiveBridgeConnectorCount() { return liveBridgeConnectors(); }

 private:
  static int& liveBridgeConnectors() {
    static int count = 0;
    return count;
  }

  std::string moduleId_;
  std::string backendType_;
  std::string backendClassName_;
  PlatformData platformData_;
};

}  // namespace qzinternal
