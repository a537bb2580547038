#include "qzinternal/manager/BackendRegistry.h"

#include <map>
#include <utility>

#include "qzinternal/Billing/BillingBackendAppStore.h"

namespace qzbridge {
namespace {

std::map<std::string, BackendRegistry::Factory>& factories() {
  static std::map<std::string, BackendRegistry::Factory> table;
  return table;
}

}  // namespace

void BackendRegistry::registerClass(const std::string& className, Factory factory) {
  if (factory) factories()[className] = std::move(factory);
}

void BackendRegistry::unregisterClass(const std::string& className) { factories().erase(className); }

bool BackendRegistry::isRegistered(const std::string& className) { return factories().count(className) > 0; }

std::shared_ptr<Backend> BackendRegistry::create(const std::string& className, const std::string& moduleId,
                                                 const BackendData& data) {
  auto found = factories().find(className);
  if (found == factories().end()) return nullptr;
  return found->second(moduleId, data);
}

// One line per backend class this build ships; a configured module whose class is missing is
// refused by its bridge and runs as its manager's dummy.
void registerBackendClasses() {
  // The store.
  BackendRegistry::registerClass<BillingBackendAppStore>("BillingBackendAppStore");
}

}  // namespace qzbridge
