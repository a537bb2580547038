#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingBridge.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "platform/GLView.h"
#include "qzinternal/AdBridge.h"
#include "qzinternal/AdConnectorObjC.h"
#include "qzinternal/AnalyticsBridge.h"
#include "qzinternal/AnalyticsConnectorObjC.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/ExpansionFileBridge.h"
#include "qzinternal/ExpansionFileConnectorObjC.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/MoreGamesBridge.h"
#include "qzinternal/MoreGamesConnectorObjC.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzutil/AdManager.h"
#include "qzutil/AnalyticsManager.h"
#include "qzutil/ExpansionFileManager.h"
#include "qzutil/Framework.h"
#include "qzutil/MoreGamesManager.h"

namespace dftest {

// The four managers on a stepped director whose view has a scale of 2 (960 x 640 pixels for
// 480 x 320 points), their bridges replaced by the recording bridge, each manager reading the
// shipped configuration unless a test declares its own modules. Every manager has a backend
// type "platform" whose modules are its platform-bridge connector.
class ManagerTest : public ::testing::Test {
 protected:
  static constexpr const char* kPlatformType = "platform";

  void SetUp() override {
    driver_ = std::make_unique<cocos2d::HeadlessDriver>(960.0f, 640.0f, cocos2d::HeadlessDriver::DEFAULT_DT, false);
    driver_->view()->setDesignResolutionSize(480.0f, 320.0f, cocos2d::ResolutionPolicy::FIXED_HEIGHT);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    qzinternal::NativeMessageHandler::startup();
    bridge.install<qzinternal::AdBridge>();
    bridge.install<qzinternal::AnalyticsBridge>();
    bridge.install<qzinternal::ExpansionFileBridge>();
    bridge.install<qzinternal::MoreGamesBridge>();
    qzinternal::installConfigurationReaders();
    qzinternal::registerBackendTypes({
        qzinternal::bridgeBackendType<qzutil::AdManager, qzinternal::AdConnectorObjC>(kPlatformType, "AdBackendTest"),
        qzinternal::bridgeBackendType<qzutil::AdManager, qzinternal::AdConnectorObjC>("metaconfig", "AdBackendMeta"),
        qzinternal::bridgeBackendType<qzutil::AnalyticsManager, qzinternal::AnalyticsConnectorObjC>(
            kPlatformType, "AnalyticsBackendTest"),
        qzinternal::bridgeBackendType<qzutil::ExpansionFileManager, qzinternal::ExpansionFileConnectorObjC>(
            kPlatformType, "ExpansionFileBackendTest"),
        qzinternal::bridgeBackendType<qzutil::MoreGamesManager, qzinternal::MoreGamesConnectorObjC>(
            kPlatformType, "MoreGamesBackendTest"),
    });
  }

  void TearDown() override {
    qzutil::AdManager::purgeInstance();
    qzutil::AnalyticsManager::purgeInstance();
    qzutil::ExpansionFileManager::purgeInstance();
    qzutil::MoreGamesManager::purgeInstance();
    step();
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    driver_.reset();
  }

  // The next manager of this class declares exactly these modules.
  template <class Manager>
  static void declare(const qzinternal::ManagerDeclarations& modules) {
    Manager::setConfigurationReader([modules](Manager* m) { qzinternal::applyDeclarations(m, modules); });
  }

  void step(int frames = 1) { driver_->step(frames); }
  cocos2d::HeadlessDriver& driver() { return *driver_; }

  RecordingBridge bridge;

 private:
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
};

}  // namespace dftest
