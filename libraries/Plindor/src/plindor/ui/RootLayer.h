#pragma once

#include "base/EventKeyboard.h"
#include "base/EventListenerCustom.h"
#include "base/EventListenerKeyboard.h"
#include "plindor/ui/CommandHandler.h"
#include "plindor/ui/WidgetNode.h"

namespace cocos2d {
class Event;
class EventCustom;
}  // namespace cocos2d

namespace plindor {
namespace ui {

// The host of a whole screen: fills the window, aligns its content in it, turns keys into
// commands for the tree and lays the tree out again when the window is resized.
class RootLayer : public WidgetNode, public CommandHandler {
 public:
  static RootLayer* create();
  static RootLayer* create(const CCPtr<Widget>& content);

  bool init() override;

  void onWindowResized(cocos2d::EventCustom* event);
  void onKeyPressed(cocos2d::EventKeyboard::KeyCode key, cocos2d::Event* event);
  void onKeyReleased(cocos2d::EventKeyboard::KeyCode key, cocos2d::Event* event);

  LayoutConstraints computeConstraints() override;
  void onLayout(const cocos2d::Rect& rect) override;
  Command::Result forwardCommand(const Command& command) override;

 protected:
  friend class WidgetNode;
  RootLayer() = default;
  ~RootLayer() override;

 private:
  CCPtr<cocos2d::EventListenerKeyboard> _keyboardListener;
  CCPtr<cocos2d::EventListenerCustom> _resizeListener;
};

}  // namespace ui
}  // namespace plindor
