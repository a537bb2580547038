#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qzinternal {

// One backend type a target registers with a manager at start-up. A type served through a
// platform bridge is available only once that bridge's table is bound: registered over an
// unbound table, its modules would report success without any backend behind them, where
// unregistered they stay the manager's dummy.
struct BackendTypeRegistration {
  std::string backendType;
  std::function<bool()> available;
  std::function<void()> registerType;
};

template <class Manager>
BackendTypeRegistration backendTypeRegistration(const std::string& backendType, std::function<bool()> available,
                                                typename Manager::Descriptor::Factory factory) {
  return {backendType, std::move(available), [backendType, factory] {
            Manager::registerModuleType(std::make_shared<typename Manager::Descriptor>(backendType, factory));
          }};
}

// A type whose factory builds a connector over the bridge table Table, such as a connector
// wrapped around a platform-bridge connector.
template <class Manager, class Table>
BackendTypeRegistration bridgeBackendTypeWithFactory(const std::string& backendType,
                                                     typename Manager::Descriptor::Factory factory) {
  return backendTypeRegistration<Manager>(
      backendType, [] { return Table::current().isBound(); }, std::move(factory));
}

// The common bridge type: a ConnectorObjC (a BridgeConnector) for one platform backend class.
template <class Manager, class ConnectorObjC>
BackendTypeRegistration bridgeBackendType(const std::string& backendType, const std::string& backendClassName) {
  return bridgeBackendTypeWithFactory<Manager, typename ConnectorObjC::Bridge>(
      backendType, [backendClassName](const std::string& moduleId, const std::string& type) {
        return new ConnectorObjC(moduleId, type, backendClassName);
      });
}

// A type written in this code base, which needs no bridge.
template <class Manager>
BackendTypeRegistration ownBackendType(const std::string& backendType, typename Manager::Descriptor::Factory factory) {
  return backendTypeRegistration<Manager>(
      backendType, [] { return true; }, std::move(factory));
}

// Registers the available rows in order and answers their types; the first registration of a
// type stays, so running it twice changes nothing.
inline std::vector<std::string> registerBackendTypes(const std::vector<BackendTypeRegistration>& rows) {
  std::vector<std::string> registered;
  for (const BackendTypeRegistration& row : rows) {
    if (!row.available()) continue;
    row.registerType();
    registered.push_back(row.backendType);
  }
  return registered;
}

}  // namespace qzinternal
