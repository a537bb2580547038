#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Node.h"
#include "2d/Scene.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "platform/HeadlessGLView.h"

namespace dirtest {

// Lifecycle calls of named nodes in the order they happened, shared by a test.
using CallLog = std::vector<std::string>;

// A scene that writes "<name>.<callback>" for each lifecycle callback.
class LoggingScene : public cocos2d::Scene {
 public:
  static LoggingScene* create(const std::string& name, CallLog* log) {
    auto* scene = new LoggingScene(name, log);
    scene->init();
    scene->autorelease();
    return scene;
  }

  void onEnter() override {
    cocos2d::Scene::onEnter();
    note("onEnter");
  }
  void onEnterTransitionDidFinish() override {
    cocos2d::Scene::onEnterTransitionDidFinish();
    note("onEnterTransitionDidFinish");
  }
  void onExitTransitionDidStart() override {
    cocos2d::Scene::onExitTransitionDidStart();
    note("onExitTransitionDidStart");
  }
  void onExit() override {
    cocos2d::Scene::onExit();
    note("onExit");
  }
  void cleanup() override {
    cocos2d::Scene::cleanup();
    note("cleanup");
  }

 private:
  LoggingScene(const std::string& name, CallLog* log) : _name(name), _log(log) {}
  void note(const char* what) { _log->push_back(_name + "." + what); }

  std::string _name;
  CallLog* _log;
};

// Steps a fresh engine; every test gets its own director.
class DirectorTest : public ::testing::Test {
 public:
  cocos2d::Director* director() { return cocos2d::Director::getInstance(); }

  // Runs a plain scene and steps once so it is the running scene.
  cocos2d::Scene* runPlainScene() {
    cocos2d::Scene* scene = cocos2d::Scene::create();
    director()->runWithScene(scene);
    driver.step();
    return scene;
  }

  // Declared before the driver: scenes still write to it while the driver tears down.
  CallLog calls;
  cocos2d::HeadlessDriver driver{480.0f, 320.0f};
};

}  // namespace dirtest
