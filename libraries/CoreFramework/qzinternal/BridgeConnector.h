#pragma once

#include <string>

#include "qzinternal/PlatformData.h"
#include "wrapper/FrameworkWrapper.h"

namespace qzinternal {

// A service's bridge table lists the bridge's four lifecycle entry points first (configure,
// createModule, initModule, disposeModule), then that service's request functions. Every slot
// is null until the platform bridge binds it, and tests put a recording bridge in its place.
//
// The record a platform-bridge connector hands to its template: the table's lifecycle, with
// the wrapper's temporary dictionary that carries the module's settings to the bridge.
template <class Table>
PlatformData bridgePlatformData(const Table& table) {
  PlatformData data;
  data.bridgeKind = PlatformData::kBridge;
  data.configure = table.configure;
  data.createModule = table.createModule;
  data.initModule = table.initModule;
  data.disposeModule = table.disposeModule;
  data.initDictionary = &FrameworkWrapper_initDictionary;
  data.insertInDictionary = &FrameworkWrapper_insertInDictionary;
  return data;
}

template <class Table>
bool hasBridgeLifecycle(const Table& table) {
  return table.configure && table.createModule && table.initModule && table.disposeModule;
}

// Base of every platform-bridge connector: Base is the service's connector class, Table its
// bridge table. The connector keeps the table it was built with, so a module keeps talking to
// the bridge that created its backend even if the current table is swapped meanwhile.
template <class Base, class Table>
class BridgeConnector : public Base {
 public:
  using Bridge = Table;

  BridgeConnector(const std::string& moduleId, const std::string& backendType, const std::string& backendClassName)
      : Base(moduleId, backendType, backendClassName, bridgePlatformData(Table::current())),
        bridge_(Table::current()) {}

 protected:
  // Calls a bridge function with this module's id first; nothing when the slot is unbound.
  template <class... Parameters, class... Arguments>
  void call(void (*Table::*slot)(const char*, Parameters...), Arguments... arguments) const {
    if (auto function = bridge_.*slot) function(this->getModuleIdentifier().c_str(), arguments...);
  }

  // The bridge's answer at once; the zero value when the slot is unbound.
  template <class Result, class... Parameters, class... Arguments>
  Result ask(Result (*Table::*slot)(const char*, Parameters...), Arguments... arguments) const {
    if (auto function = bridge_.*slot) return function(this->getModuleIdentifier().c_str(), arguments...);
    return Result();
  }

 private:
  Table bridge_;
};

}  // namespace qzinternal
