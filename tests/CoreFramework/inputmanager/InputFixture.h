#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "RecordingBridge.h"
#include "WritableDir.h"
#include "base/Director.h"
#include "base/Ref.h"
#include "headless/HeadlessDriver.h"
#include "platform/FileUtils.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/InputBackendDummy.h"
#include "qzinternal/InputBridge.h"
#include "qzinternal/InputConnectorObjC.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzutil/Framework.h"
#include "qzutil/InputManager.h"

namespace inputtest {

using qzutil::InputDevice;
using qzutil::InputManager;
using qzutil::InputTypes;

// An input module of this code base whose update a test scripts, and which writes down the
// devices a downloaded key map took off the generic map.
class ScriptedPadConnector : public qzinternal::InputBackendDummy {
 public:
  using InputBackendDummy::InputBackendDummy;
  ~ScriptedPadConnector() override { ++destroyed(); }
  void update() override {
    if (onUpdate) onUpdate(*this);
  }
  std::function<void(ScriptedPadConnector&)> onUpdate;
  std::vector<std::vector<std::string>> replaced;
  static int& destroyed() {
    static int count = 0;
    return count;
  }

 protected:
  void notifyKeyMapsReplaced(const std::vector<std::string>& deviceIds) override {
    replaced.push_back(deviceIds);
    InputBackendDummy::notifyKeyMapsReplaced(deviceIds);
  }
};

// Writes down every event as a line: "connected pad", "pressed pad 6", "axis pad 1 0.5 0", …
// Lines are kept under a lock, as the thread tests read them from the main thread only but
// the class is shared.
class RecordingDelegate : public qzutil::InputDelegate, public cocos2d::Ref {
 public:
  void onDeviceConnected(const std::string&, InputDevice* d) override { add("connected " + d->getIdentifier()); }
  void onDeviceDisconnected(const std::string&, InputDevice* d) override {
    add("disconnected " + d->getIdentifier());
    if (onDisconnect) onDisconnect(d);
  }
  void onPausePressed(const std::string&, InputDevice* d) override { add("pause " + d->getIdentifier()); }
  void onGamepadButtonPressed(const std::string&, InputDevice* d, InputTypes::KeyCodes key) override {
    add("pressed " + d->getIdentifier() + " " + std::to_string(key));
  }
  void onGamepadButtonReleased(const std::string&, InputDevice* d, InputTypes::KeyCodes key) override {
    add("released " + d->getIdentifier() + " " + std::to_string(key));
  }
  void onGamepadAxisChanged(const std::string&, InputDevice* d, InputTypes::Axes axis, float value,
                            float previous) override {
    if (onAxis) onAxis(axis, value, previous);
    if (!recordAxes) return;
    std::ostringstream line;
    line << "axis " << d->getIdentifier() << " " << axis << " " << value << " " << previous;
    add(line.str());
  }
  void add(const std::string& line) {
    lines.push_back(line);
    if (onEvent) onEvent(line);
  }

  std::vector<std::string> lines;
  bool recordAxes = true;
  std::function<void(const std::string&)> onEvent;
  std::function<void(InputDevice*)> onDisconnect;
  std::function<void(InputTypes::Axes, float, float)> onAxis;
};

// The input manager on a stepped director, its key-map files in a private directory (the
// directory is the writable path and the first search path), its platform bridge replaced by
// the recording bridge. Modules of type "pads" are ScriptedPadConnectors; type "system" is the
// platform connector.
class InputTest : public ::testing::Test {
 protected:
  static constexpr const char* kModule = "Pads";

  void SetUp() override {
    driver_ = std::make_unique<cocos2d::HeadlessDriver>(480.0f, 320.0f, cocos2d::HeadlessDriver::DEFAULT_DT, false);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    qzinternal::NativeMessageHandler::startup();
    bridge.install<qzinternal::InputBridge>();
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    savedSearchPaths_ = files->getSearchPaths();
    files->addSearchPath(dir.path(), true);
    qzinternal::registerBackendTypes({
        qzinternal::bridgeBackendType<InputManager, qzinternal::InputConnectorObjC>("system", "InputBackendSystem"),
        qzinternal::ownBackendType<InputManager>(
            "pads", [](const std::string& id, const std::string&) { return new ScriptedPadConnector(id); }),
    });
    declare({{kModule, "pads", {}}});
  }

  void TearDown() override {
    InputManager::purgeInstance();
    step();
    InputManager::setConfigurationReader(nullptr);
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    files->setSearchPaths(savedSearchPaths_);
    files->purgeCachedEntries();
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    driver_.reset();
    delegate->release();
  }

  static void declare(const qzinternal::ManagerDeclarations& modules) {
    InputManager::setConfigurationReader([modules](InputManager* m) { qzinternal::applyDeclarations(m, modules); });
  }

  // The manager, initialised, with the recording delegate for every module.
  InputManager* started() {
    InputManager* manager = InputManager::sharedInstance();
    manager->init();
    manager->addDelegate(delegate, "");
    return manager;
  }

  ScriptedPadConnector* pads() {
    return static_cast<ScriptedPadConnector*>(InputManager::sharedInstance()->getModule(kModule, false));
  }

  // Takes the delegate's lines so far.
  std::vector<std::string> heard() {
    std::vector<std::string> lines;
    lines.swap(delegate->lines);
    return lines;
  }

  void step(int frames = 1) { driver_->step(frames); }

  // Steps frames until the predicate holds, waiting for other threads in between; false after
  // five seconds.
  bool stepUntil(const std::function<bool()>& predicate) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!predicate()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      step();
    }
    return true;
  }

  dftest::WritableDir dir;
  dftest::RecordingBridge bridge;
  RecordingDelegate* delegate = new RecordingDelegate();

 private:
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
  std::vector<std::string> savedSearchPaths_;
};

// A key-map file with one map per entry of ids ("vendor:product"), each mapping native
// button 1 to BUTTON_A.
inline std::string keyMapFile(const std::vector<std::string>& ids) {
  std::string xml = "<keyMaps>";
  for (const std::string& id : ids) {
    const size_t colon = id.find(':');
    xml += "<keyMap vendorId=\"" + id.substr(0, colon) + "\" productId=\"" + id.substr(colon + 1) + "\" name=\"" + id +
           "\"><button scanCode=\"1\" keyCode=\"6\"/></keyMap>";
  }
  return xml + "</keyMaps>";
}

}  // namespace inputtest
