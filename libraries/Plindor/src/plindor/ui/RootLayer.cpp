/*
 * Connects the window and the keyboard to a widget tree. init takes the window size as content
 * size and registers two listeners: a resize updates that size and lays out again, and a key press
 * becomes a command that sendCommand offers to the content first. These steps share the content
 * size, which both the constraints and the alignment read.
 */
#include "plindor/ui/RootLayer.h"

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/EventListenerKeyboard.h"
#include "platform/GLView.h"

namespace plindor {
namespace ui {

using cocos2d::EventKeyboard;

namespace {

// Gives null for a key without a command, and onKeyPressed then ignores the key.
const Command* commandForKey(EventKeyboard::KeyCode key) {
  switch (key) {
    case EventKeyboard::KeyCode::KEY_ESCAPE:
      return &Command::CMD_BACK;
    case EventKeyboard::KeyCode::KEY_RETURN:
    case EventKeyboard::KeyCode::KEY_KP_ENTER:
    case EventKeyboard::KeyCode::KEY_ENTER:
      return &Command::CMD_ACTION;
    case EventKeyboard::KeyCode::KEY_LEFT_ARROW:
      return &Command::CMD_CURSOR_LEFT;
    case EventKeyboard::KeyCode::KEY_RIGHT_ARROW:
      return &Command::CMD_CURSOR_RIGHT;
    case EventKeyboard::KeyCode::KEY_UP_ARROW:
      return &Command::CMD_CURSOR_UP;
    case EventKeyboard::KeyCode::KEY_DOWN_ARROW:
      return &Command::CMD_CURSOR_DOWN;
    default:
      return nullptr;
  }
}

}  // namespace

RootLayer* RootLayer::create() { return createHost<RootLayer>(nullptr); }

RootLayer* RootLayer::create(const CCPtr<Widget>& content) { return createHost<RootLayer>(content); }

RootLayer::~RootLayer() {
  // The resize listener has a fixed priority, so the engine would keep it past this layer.
  cocos2d::EventDispatcher* dispatcher = getEventDispatcher();
  if (_resizeListener && dispatcher) dispatcher->removeEventListener(_resizeListener.get());
  if (_keyboardListener && dispatcher) dispatcher->removeEventListener(_keyboardListener.get());
}

bool RootLayer::init() {
  const bool ok = WidgetNode::init();
  if (!ok) return ok;
  cocos2d::Director* director = cocos2d::Director::getInstance();
  setContentSize(director->getWinSize());
  // The callback captures this without holding a reference, so the destructor has to remove the
  // listener before the layer is gone.
  _resizeListener = director->getEventDispatcher()->addCustomEventListener(
      cocos2d::GLView::EVENT_WINDOW_RESIZED, [this](cocos2d::EventCustom* event) { onWindowResized(event); });
  _keyboardListener = cocos2d::EventListenerKeyboard::create();
  _keyboardListener->onKeyPressed = [this](EventKeyboard::KeyCode key, cocos2d::Event* event) {
    onKeyPressed(key, event);
  };
  _keyboardListener->onKeyReleased = [this](EventKeyboard::KeyCode key, cocos2d::Event* event) {
    onKeyReleased(key, event);
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(_keyboardListener.get(), this);
  return ok;
}

void RootLayer::onWindowResized(cocos2d::EventCustom*) {
  // The size has to be set before updateLayout, because computeConstraints and onLayout read it.
  setContentSize(cocos2d::Director::getInstance()->getWinSize());
  updateLayout();
}

void RootLayer::onKeyPressed(EventKeyboard::KeyCode key, cocos2d::Event*) {
  // The result is dropped and the engine event is not stopped here, so other keyboard listeners
  // can still get the key.
  if (const Command* command = commandForKey(key)) sendCommand(*command);
}

void RootLayer::onKeyReleased(EventKeyboard::KeyCode, cocos2d::Event*) {}

LayoutConstraints RootLayer::computeConstraints() {
  const cocos2d::Size& own = getContentSize();
  return LayoutConstraints(own.width, own.height);
}

void RootLayer::onLayout(const cocos2d::Rect& rect) {
  Widget* content = getContent();
  if (!content) return;
  // The area starts at zero because the content is placed in this layer's own coordinates. The
  // vertical step works on the rectangle the horizontal one returned, so placed ends up with both
  // alignments.
  const cocos2d::Rect area(cocos2d::Vec2::ZERO, getContentSize());
  cocos2d::Rect placed =
      Widget::applyAlignment(rect, area, content->getHorizontalAlignment(), HorizontalAlignment::Center);
  placed = Widget::applyAlignment(placed, area, content->getVerticalAlignment(), VerticalAlignment::Center);
  content->layout(placed);
}

Command::Result RootLayer::forwardCommand(const Command& command) {
  Widget* content = getContent();
  // Without content the command stays open, and sendCommand goes on to the layer's own reactions.
  return content ? content->sendCommand(command) : Command::NotHandled;
}

}  // namespace ui
}  // namespace plindor
