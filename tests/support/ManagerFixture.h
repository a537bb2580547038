#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "RecordingBridge.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/PluginConfiguration.h"
#include "qzutil/Framework.h"

namespace dftest {

// A service manager on a stepped director over the recording bridge of its service, with a
// recording delegate added to every module when the manager is first asked for.
template <typename Manager, typename Delegate, typename Bridge>
class ManagerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_ = std::make_unique<cocos2d::HeadlessDriver>(480.0f, 320.0f, cocos2d::HeadlessDriver::DEFAULT_DT, false);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    qzinternal::NativeMessageHandler::startup();
    bridge.template install<Bridge>();
    qzinternal::installConfigurationReaders();
    qzinternal::registerBackendTypes(qzinternal::backendTypeRegistrations());
  }

  void TearDown() override {
    Manager::purgeInstance();
    step();
    if (delegate) delegate->release();
    delegate = nullptr;
    qzinternal::installConfigurationReaders();
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    driver_.reset();
  }

  static void declare(const qzinternal::ManagerDeclarations& modules) {
    Manager::setConfigurationReader([modules](Manager* m) { qzinternal::applyDeclarations(m, modules); });
  }

  // The manager, initialised on first use, with the recording delegate for every module.
  Manager* manager() {
    const bool fresh = !Manager::hasInstance();
    Manager* m = Manager::sharedInstance();
    if (fresh) {
      if (!delegate) delegate = new Delegate();
      m->addDelegate(delegate, "");
      m->init();
    }
    return m;
  }

  void step(int frames = 1) { driver_->step(frames); }

  RecordingBridge bridge;
  Delegate* delegate = nullptr;

 private:
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
};

}  // namespace dftest
