#pragma once

#include <functional>

#include "2d/LayerColor.h"

namespace cocos2d {
class EventListenerTouchOneByOne;
}

// A layer over the whole window with the menu background, shown between turns and behind menus.
// While touch is enabled it takes every touch, so nothing below it reacts, and reports a tap.
class FullscreenOverlay : public cocos2d::LayerColor {
 public:
  using Callback = std::function<void()>;

  // Autoreleased. Any callback may be empty.
  static FullscreenOverlay* overlayWithMenuBackground(Callback onTap, Callback onFocusGained, Callback onFocusLost);

  ~FullscreenOverlay() override;

  void fadeIn(float seconds);
  void fadeOut(float seconds);
  void setTouchEnabled(bool enabled);

  // What a touch ending on the overlay, or a focus change of the menu controls, reports.
  void onTap();
  void onFocusGained();
  void onFocusLost();

  void onEnter() override;
  void onExit() override;

 protected:
  FullscreenOverlay() = default;

 private:
  void addTouchListener();
  void removeTouchListener();

  Callback onTap_;
  Callback onFocusGained_;
  Callback onFocusLost_;
  cocos2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
  bool touchEnabled_ = false;
};
