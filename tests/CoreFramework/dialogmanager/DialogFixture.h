#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../managers/ManagerFixture.h"
#include "WritableDir.h"
#include "qzinternal/DialogBackendMetaConfig.h"
#include "qzinternal/DialogBridge.h"
#include "qzinternal/DialogConnectorObjC.h"
#include "qzinternal/FacebookLikeDialog.h"
#include "qzinternal/InfoDialogConnector.h"
#include "qzinternal/PluginConfiguration.h"
#include "qzinternal/PurchaseItemDialog.h"
#include "qzinternal/RateMeDialog.h"
#include "qzutil/DialogManager.h"
#include "qzutil/Language.h"

namespace dftest {

// Hears every click as "module=button".
class ClickListener : public qzutil::DialogDelegate {
 public:
  void onDialogButtonClicked(const std::string& moduleId, int32_t button) override {
    heard.push_back(moduleId + "=" + std::to_string(button));
    if (onClick) onClick();
  }
  std::vector<std::string> heard;
  std::function<void()> onClick;
};

// The dialog manager on the stepped director of the manager tests, over the recording bridge,
// with this target's backend types, a writable directory of its own and fixed localised texts.
// Besides the shipped types, "platform" is a bare platform dialog and "like" and "purchase"
// make the two wrappers no shipped type makes.
class DialogTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    bridge.install<qzinternal::DialogBridge>();
    // The first text of a key stays, so every test of the run sees the same ones.
    for (const auto& [key, text] : kTexts) qzutil::Language::sharedInstance.parserCallback(key, text);
    qzinternal::registerBackendTypes(qzinternal::backendTypeRegistrations());
    qzinternal::registerBackendTypes({
        qzinternal::bridgeBackendType<qzutil::DialogManager, qzinternal::DialogConnectorObjC>(kPlatformType,
                                                                                              "DialogBackendTest"),
        qzinternal::bridgeBackendTypeWithFactory<qzutil::DialogManager, qzinternal::DialogBridge>(
            "like",
            [](const std::string& id, const std::string& type) -> qzinternal::DialogConnector* {
              return new qzinternal::FacebookLikeDialog(
                  id, type, new qzinternal::DialogConnectorObjC(id, type, "DialogBackendFacebook"));
            }),
        qzinternal::bridgeBackendTypeWithFactory<qzutil::DialogManager, qzinternal::DialogBridge>(
            "purchase",
            [](const std::string& id, const std::string& type) -> qzinternal::DialogConnector* {
              return new qzinternal::PurchaseItemDialog(
                  id, type, new qzinternal::DialogConnectorObjC(id, type, "DialogBackendPurchase"));
            }),
    });
  }

  void TearDown() override {
    if (qzutil::DialogManager::hasInstance()) qzutil::DialogManager::purgeInstance();
    ManagerTest::TearDown();
  }

  // A fresh manager, initialised.
  static qzutil::DialogManager* startManager() {
    qzutil::DialogManager* manager = qzutil::DialogManager::sharedInstance();
    manager->init();
    return manager;
  }

  static qzinternal::DialogBackendMetaConfig* pool(const std::string& moduleId = "DialogPool") {
    return dynamic_cast<qzinternal::DialogBackendMetaConfig*>(
        qzutil::DialogManager::sharedInstance()->getModule(moduleId, false));
  }

  static bool listensTo(qzutil::DialogDelegate* delegate, const std::string& moduleId) {
    const auto list = qzutil::DialogManager::sharedInstance()->getDelegates(moduleId);
    return std::find(list.begin(), list.end(), delegate) != list.end();
  }

  // The modules a check asked, in order.
  std::vector<std::string> asked() const {
    std::vector<std::string> modules;
    for (const BridgeCall& call : bridge.calls()) {
      if (call.function == "DialogManager_checkShowDialog") modules.push_back(call.moduleId);
    }
    return modules;
  }

  static constexpr std::pair<const char*, const char*> kTexts[] = {
      {"T_INFO_HEADER", "About"},
      {"T_INFO_OK", "Close"},
      {"T_INFO_PRIVACY_POLICY", "Privacy"},
      {"T_FACEBOOK_LIKE_HEADER", "Like us"},
      {"T_FACEBOOK_LIKE_TEXT", "Do you like the game?"},
      {"T_FACEBOOK_LIKE_LATER", "Not now"},
      {"T_FACEBOOK_LIKE_YES", "Like"},
      {"T_RATING_HEADER", "Rate the game"},
      {"T_RATING_TEXT", "Would you rate it?"},
      {"T_RATING_YES", "Rate now"},
      {"T_RATING_LATER", "Later"},
      {"T_REMOVE_ADS_HEADER", "No more ads"},
      {"T_REMOVE_ADS_TEXT", "Remove the ads?"},
      {"T_REMOVE_ADS_NO", "No"},
      {"T_REMOVE_ADS_PAY", "Buy"},
  };

  WritableDir writable;
};

}  // namespace dftest
