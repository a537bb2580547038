/*
 * Gives the interstitial and virtual currency tests a common ground: listeners that turn delegate
 * calls into short text lines, and a fixture that sets up both managers over a recording bridge. A
 * test declares modules, obtains a manager and calls init(), then steps frames and compares the
 * heard lines and the recorded bridge calls with what it expects. The fixture makes no manager
 * itself but purges any that a test made.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../managers/ManagerFixture.h"
#include "qzinternal/InterstitialBackendMetaConfig.h"
#include "qzinternal/InterstitialBridge.h"
#include "qzinternal/InterstitialConnectorObjC.h"
#include "qzinternal/VirtualCurrencyBackendMetaConfig.h"
#include "qzinternal/VirtualCurrencyBridge.h"
#include "qzinternal/VirtualCurrencyConnectorObjC.h"
#include "qzutil/InterstitialManager.h"
#include "qzutil/VirtualCurrencyManager.h"

namespace dftest {

// Hears every interstitial answer as "operation module [value]".
class InterstitialListener : public qzutil::InterstitialDelegate {
 public:
  void onInterstitialReceived(const std::string& m) override { heard.push_back("received " + m); }
  void onRewardedInterstitialReceived(const std::string& m, int amount) override {
    heard.push_back("rewarded " + m + " " + std::to_string(amount));
  }
  void onRewardedInterstitialFinished(const std::string& m, int amount) override {
    heard.push_back("finished " + m + " " + std::to_string(amount));
  }
  // The error goes in as its number, so a test expects for instance "failed Meta 3".
  void onFailedToReceiveInterstitial(const std::string& m, qzutil::InterstitialError error) override {
    heard.push_back("failed " + m + " " + std::to_string(error));
  }
  void onPresentInterstitial(const std::string& m) override { heard.push_back("present " + m); }
  void onInterstitialDismissed(const std::string& m) override { heard.push_back("dismissed " + m); }
  void onLeaveApplication(const std::string& m) override { heard.push_back("leave " + m); }
  std::vector<std::string> heard;
};

// Writes the virtual currency answers in the same form, "currency module amount" and "closed
// module".
class CurrencyListener : public qzutil::VirtualCurrencyDelegate {
 public:
  void onCurrencyUpdate(const std::string& m, int amount) override {
    heard.push_back("currency " + m + " " + std::to_string(amount));
  }
  void onOfferwallClosed(const std::string& m) override { heard.push_back("closed " + m); }
  std::vector<std::string> heard;
};

// Both managers on the managers' stepped director over the recording bridge. Besides the
// shipped types, "platform" makes a bare platform connector and "metaconfig" the weighted meta
// backend, which no shipped type makes.
class InterstitialTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    // The bridges go in before the types below are registered, because a type that rests on a
    // bridge registers only while that bridge is bound.
    bridge.install<qzinternal::InterstitialBridge>();
    bridge.install<qzinternal::VirtualCurrencyBridge>();
    using IM = qzutil::InterstitialManager;
    using VM = qzutil::VirtualCurrencyManager;
    // Both managers get the same two type names; the template argument tells which manager a row
    // belongs to. The last string of a bridge row is the native class name, which comes back in
    // the recorded createModule call.
    qzinternal::registerBackendTypes({
        qzinternal::bridgeBackendType<IM, qzinternal::InterstitialConnectorObjC>(kPlatformType,
                                                                                 "InterstitialBackendTest"),
        qzinternal::ownBackendType<IM>(
            "metaconfig",
            [](const std::string& id, const std::string& type) -> qzinternal::InterstitialConnector* {
              return new qzinternal::InterstitialBackendMetaConfig(id, type);
            }),
        qzinternal::bridgeBackendType<VM, qzinternal::VirtualCurrencyConnectorObjC>(kPlatformType,
                                                                                    "VirtualCurrencyBackendTest"),
        qzinternal::ownBackendType<VM>(
            "metaconfig",
            [](const std::string& id, const std::string& type) -> qzinternal::VirtualCurrencyConnector* {
              return new qzinternal::VirtualCurrencyBackendMetaConfig(id, type);
            }),
    });
  }

  void TearDown() override {
    // The managers are singletons and would carry their modules and delegates into the next test.
    // They are purged here, ahead of the base fixture's own teardown and while listeners that are
    // members of a derived fixture still exist.
    if (qzutil::InterstitialManager::hasInstance()) qzutil::InterstitialManager::purgeInstance();
    if (qzutil::VirtualCurrencyManager::hasInstance()) qzutil::VirtualCurrencyManager::purgeInstance();
    ManagerTest::TearDown();
  }

  // The modules a bridge function was called for, in order.
  std::vector<std::string> modulesCalled(const std::string& function) const {
    std::vector<std::string> modules;
    for (const BridgeCall& call : bridge.calls()) {
      // Repeated calls are kept, so the size of the result is also the number of calls to that
      // function.
      if (call.function == function) modules.push_back(call.moduleId);
    }
    return modules;
  }

  // Compares whole strings: "failed Meta 1" does not count "failed Meta 10". The cast to size_t
  // lets the result be compared with unsigned literals.
  static size_t count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<size_t>(std::count(list.begin(), list.end(), item));
  }
};

}  // namespace dftest
