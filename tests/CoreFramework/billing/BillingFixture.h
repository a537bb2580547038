#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../managers/ManagerFixture.h"
#include "qzinternal/BillingBridge.h"
#include "qzinternal/BillingConnectorCpp.h"
#include "qzinternal/BillingConnectorObjC.h"
#include "qzinternal/PluginConfiguration.h"
#include "qzutil/BillingManager.h"

namespace dftest {

// Writes every billing callback into a log it may share, as "operation module [item] [value]".
class BillingListener : public qzutil::BillingDelegate {
 public:
  explicit BillingListener(std::string name = "", std::shared_ptr<std::vector<std::string>> log = nullptr)
      : name_(std::move(name)), log_(log ? log : std::make_shared<std::vector<std::string>>()) {}

  void onInAppPurchaseAvailable(const std::string& m, bool available) override {
    note("available " + m + " " + (available ? "1" : "0"));
  }
  void onPurchaseSuccess(const std::string& m, const std::string& item) override { note("success " + m + " " + item); }
  void onPurchaseRestored(const std::string& m, const std::string& item) override {
    note("restored " + m + " " + item);
  }
  void onRestoreTransactionsFinished(const std::string& m) override { note("restoreFinished " + m); }
  void onPurchaseFailure(const std::string& m, const std::string& item, qzutil::BillingError error) override {
    note("failure " + m + " " + item + " " + std::to_string(error));
  }
  void onReceivedProductInformation(const std::string& m) override { note("information " + m); }

  const std::vector<std::string>& heard() const { return *log_; }
  void clear() { log_->clear(); }

 private:
  void note(const std::string& line) { log_->push_back(name_.empty() ? line : name_ + ": " + line); }

  std::string name_;
  std::shared_ptr<std::vector<std::string>> log_;
};

// A store written in the program, as the base for such stores serves it: it answers nothing
// by itself; tests make it report through the base.
class ProgramStore : public qzinternal::BillingConnectorCpp {
 public:
  using BillingConnectorCpp::BillingConnectorCpp;
  void requestInAppPurchaseAvailable() override {}
  void requestItemInformation() override {}
  void requestRestoreTransactions() override {}
  void requestPurchase(const std::string&) override {}
  void consumePurchase(const std::string&) override {}
};

// The billing manager on the managers' stepped director over the recording bridge. Its types:
// the shipped "appstore" row of the target's table, "platform" (a bare platform connector) and
// "program" (a ProgramStore).
class BillingTest : public ManagerTest {
 protected:
  static constexpr const char* kProgramType = "program";

  void SetUp() override {
    ManagerTest::SetUp();
    bridge.install<qzinternal::BillingBridge>();
    using BM = qzutil::BillingManager;
    std::vector<qzinternal::BackendTypeRegistration> rows;
    for (const auto& row : qzinternal::backendTypeRegistrations()) {
      if (row.backendType == "appstore") rows.push_back(row);
    }
    rows.push_back(qzinternal::bridgeBackendType<BM, qzinternal::BillingConnectorObjC>(kPlatformType,
                                                                                         "BillingBackendTest"));
    rows.push_back(qzinternal::ownBackendType<BM>(
        kProgramType, [](const std::string& id, const std::string& type) -> qzinternal::BillingConnector* {
          return new ProgramStore(id, type, "");
        }));
    qzinternal::registerBackendTypes(rows);
  }

  void TearDown() override {
    if (qzutil::BillingManager::hasInstance()) qzutil::BillingManager::purgeInstance();
    ManagerTest::TearDown();
  }

  // A started manager over the given modules, listened to by `listener` for every module.
  qzutil::BillingManager* start(const qzinternal::ManagerDeclarations& modules) {
    declare<qzutil::BillingManager>(modules);
    qzutil::BillingManager* manager = qzutil::BillingManager::sharedInstance();
    manager->init();
    manager->addDelegate(&listener, "");
    bridge.clearCalls();
    return manager;
  }

  // One platform module "Store"; purchases are available when `available` says so.
  qzutil::BillingManager* startStore(bool available = true) {
    qzutil::BillingManager* manager = start({{"Store", kPlatformType, {}}});
    if (available) {
      report(qzinternal::kBillingInAppPurchaseAvailable, "Store", {"1"});
      listener.clear();
    }
    return manager;
  }

  // A report from the store, delivered: through the bridge once a platform module has
  // configured it, otherwise straight to the manager's receiver.
  void report(int messageId, const std::string& module, const std::vector<std::string>& arguments = {}) {
    if (bridge.receiverId("BillingManager") > 0) {
      bridge.fire("BillingManager", messageId, module, arguments);
    } else {
      qzutil::BillingManager::postMessage(static_cast<qzinternal::BillingCallbacks>(messageId), module, arguments);
    }
    step();
  }

  BillingListener listener;
};

}  // namespace dftest
