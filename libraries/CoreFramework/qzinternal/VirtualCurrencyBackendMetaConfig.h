#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qzinternal/VirtualCurrencyConnector.h"
#include "qzutil/VirtualCurrencyDelegate.h"

namespace qzinternal {

// One offer-wall module that rotates over other modules by weight ("backend.N" and
// "<module>.weight", as the interstitial meta backend reads them) and reports their answers
// again under its own id.
class VirtualCurrencyBackendMetaConfig : public VirtualCurrencyConnector, public qzutil::VirtualCurrencyDelegate {
 public:
  VirtualCurrencyBackendMetaConfig(const std::string& moduleId, const std::string& backendType);
  ~VirtualCurrencyBackendMetaConfig() override;

  // False with an empty pool: the manager then puts a dummy in its place.
  bool create() override;
  // The pool entry at the cursor; the next request takes the next entry.
  void requestOffers() override;
  // Every pool entry in pool order, so a module is asked once per entry it has.
  void requestCurrencyUpdate() override;
  void onCurrencyUpdate(const std::string& moduleId, int amount) override;
  void onOfferwallClosed(const std::string& moduleId) override;

  const std::vector<std::string>& getModuleList() const { return moduleList_; }
  const std::vector<std::string>& getPool() const { return pool_; }
  unsigned getCursor() const { return cursor_; }

 private:
  qzutil::VirtualCurrencyManager* liveOwner() const;
  void post(int messageId, const std::vector<std::string>& arguments) const;

  std::vector<std::string> moduleList_;
  std::vector<std::string> pool_;
  unsigned cursor_ = 0;
  qzutil::VirtualCurrencyManager* owner_ = nullptr;
  std::weak_ptr<const void> ownerLifetime_;
};

}  // namespace qzinternal
