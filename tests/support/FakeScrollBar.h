#pragma once

#include <vector>

#include "ScrollBar.h"
#include "base/EventMouse.h"

namespace dftest {

// A scroll bar that only records the wheel events handed to it.
class FakeScrollBar : public ScrollBar {
 public:
  static FakeScrollBar* create(const cocos2d::Size& size) {
    auto* bar = new FakeScrollBar();
    bar->init();
    bar->setContentSize(size);
    bar->autorelease();
    return bar;
  }

  cocos2d::Rect getScrollBarRect() override {
    return cocos2d::Rect(0.0f, 0.0f, getContentSize().width, getContentSize().height);
  }
  void handleMouseScroll(cocos2d::EventMouse* event) override { scrolls.push_back(event->getScrollY()); }

  std::vector<float> scrolls;
};

}  // namespace dftest
