#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "2d/Scene.h"
#include "base/Director.h"
#include "base/EventKeyboard.h"
#include "headless/HeadlessDriver.h"
#include "plindor/ui/CCPtr.h"
#include "plindor/ui/RootLayer.h"
#include "plindor/ui/Widget.h"
#include "plindor/ui/WidgetFactory.h"

namespace plindortest {

using plindor::ui::CCPtr;
using plindor::ui::Create;

// A widget that remembers its focus notifications, with the state it still had during each.
class ProbeWidget : public plindor::ui::Widget {
 public:
  struct Change {
    plindor::ui::FocusState to;
    plindor::ui::FocusState during;
  };
  std::vector<Change> changes;

 protected:
  void onFocusStateChanged(plindor::ui::FocusState state) override { changes.push_back({state, getFocusState()}); }
};

inline CCPtr<ProbeWidget> focusableProbe() {
  CCPtr<ProbeWidget> w = Create<ProbeWidget>();
  w->setFocusable(true);
  return w;
}

// A running scene on a headless driver at 480 x 320, with keys pressed the way a player would.
class UiTest : public ::testing::Test {
 protected:
  UiTest() : driver(480, 320) {
    scene = cocos2d::Scene::create();
    cocos2d::Director::getInstance()->runWithScene(scene);
    driver.step(1);
  }

  // Hosts the tree in a root layer on the running scene and lets one frame lay it out.
  plindor::ui::RootLayer* host(plindor::ui::Widget* content) {
    plindor::ui::RootLayer* layer = plindor::ui::RootLayer::create(CCPtr<plindor::ui::Widget>(content));
    scene->addChild(layer);
    driver.step(1);
    return layer;
  }

  void press(cocos2d::EventKeyboard::KeyCode key) {
    driver.keyPress(key);
    driver.step(1);
  }

  cocos2d::HeadlessDriver driver;
  cocos2d::Scene* scene = nullptr;
};

}  // namespace plindortest
