#pragma once

#include <functional>
#include <vector>

#include "2d/Node.h"
#include "math/Rect.h"

namespace cocos2d {
class EventListenerMouse;
class EventListenerTouchOneByOne;
class EventMouse;
class Touch;
class Event;
}  // namespace cocos2d

class ButtonComponent;
class BlockGameButtonComponent;

// The base of every button. It draws nothing: its look comes from its components and from the
// variants built on it. It decides whether a touch is its own, tracks a press ("focus") and a
// highlight (hover or selection), and reports both through callbacks and to its components.
//
//   auto* button = MenuButtonSprite::createWithFrame<MenuButtonSprite>("ButtonGreen",
//       "ButtonGreenPressed", "ButtonGreenSelect", [](MenuButton*) { startMatch(); });
//   button->setAdditionalClickArea(10);
//   layer->addChild(button);
//
// Touches are served at the touch priority (1; -2 inside popups), hover at the input layer of
// ButtonLayerHandler the button entered under. Every button plays the default click sound until
// its creator calls removeSoundButtonComponents.
class MenuButton : public cocos2d::Node {
 public:
  using Callback = std::function<void(MenuButton*)>;
  using MouseOverCallback = std::function<void()>;

  MenuButton();
  ~MenuButton() override;

  void onEnter() override;
  void onExit() override;

  // Components of priority 0 or less, the click callback, then components of priority 1 or more.
  virtual void onClicked();
  virtual void onFocusGained();
  virtual void onFocusLost(bool clicked);
  virtual bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event);
  virtual void onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event);
  virtual void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event);
  virtual void onTouchCancelled(cocos2d::Touch* touch, cocos2d::Event* event);
  virtual void highlightStart();
  virtual void highlightEnd();
  virtual void touchDelegateRetain() {}
  virtual void touchDelegateRelease() {}
  // Deaf while the UI is blocked (unless told to ignore it) or while the button itself is
  // hidden; then the extra margins or the custom area.
  virtual bool isTouchForMe(cocos2d::Touch* touch);
  // Mouse moves and scrolls: the highlight follows the pointer over the content rectangle.
  void onMouseMove(cocos2d::EventMouse* event);

  void setOnClickedCallback(Callback onClick) { onClicked_ = std::move(onClick); }
  void registerOnFocusCallbacks(Callback gained, Callback lost);
  void registerOnPressReleasCallbacks(Callback press, Callback release);
  void registerOnMouseOverCallbacks(MouseOverCallback start, MouseOverCallback end);
  void onPressCall();
  void onReleaseCall();

  // Takes effect at the next onEnter.
  void setTouchPriority(int priority) { touchPriority_ = priority; }
  int getTouchPriority() const { return touchPriority_; }
  // Disabling while the mouse rests on the button ends its highlight.
  void setIsEnabled(bool enabled);
  bool getIsEnabled() const { return isEnabled_; }
  bool getHasFocus() const { return hasFocus_; }
  // Keyboard or controller selection: highlights or ends the highlight.
  void setHasFocus(bool selected);
  void setIgnoresBlockedUI(bool ignores) { ignoresBlockedUI_ = ignores; }
  bool getIgnoresBlockedUI() const { return ignoresBlockedUI_; }
  void setIsWoobbling(bool woobbling) { isWoobbling_ = woobbling; }
  bool getIsWoobbling() const { return isWoobbling_; }
  bool isHighlighted() const { return highlighted_; }
  // The input layer recorded at the last onEnter.
  int getLayer() const { return layer_; }

  // Both extra margins, in points around the content rectangle.
  void setAdditionalClickArea(int margin);
  void setClickArea(int horizontal, int vertical);
  // In the button's own coordinates; replaces the content rectangle and the margins.
  void setCustomArea(float x, float y, float width, float height);
  void removeCustomArea() { hasCustomArea_ = false; }

  // The button keeps one reference to each component, in ascending priority.
  void addButtonComponent(ButtonComponent* component);
  void addButtonComponent(ButtonComponent* component, int tag);
  void addBlockComponent(BlockGameButtonComponent* component);
  // Removing the block component this way also forgets it as the block component.
  void removeButtonComponent(ButtonComponent* component);
  void removeButtonComponentByTag(int tag);
  void removeAllButtonComponents();
  void removeSoundButtonComponents();
  ButtonComponent* getButtonComponentAt(int index) const;
  ButtonComponent* getButtonComponentByTag(int tag) const;
  ButtonComponent* getComponentByTag(int tag) const { return getButtonComponentByTag(tag); }
  BlockGameButtonComponent* getBlockButtonComponent() const { return blockComponent_; }
  int getButtonComponentCount() const { return static_cast<int>(components_.size()); }

 protected:
  // Each component in list order, with the list copied and held so a component may remove
  // components, or the button may lose its owner, while they are told.
  void forEachComponent(const std::function<void(ButtonComponent*)>& tell);
  bool isBlockedByComponent() const;

 private:
  void forgetComponentAt(size_t index);
  bool contentContains(const cocos2d::Vec2& pointInNode) const;

  Callback onClicked_;
  Callback onFocusGainedCallback_;
  Callback onFocusLostCallback_;
  Callback onPressCallback_;
  Callback onReleaseCallback_;
  MouseOverCallback onMouseOverStart_;
  MouseOverCallback onMouseOverEnd_;
  int touchPriority_ = 1;
  int verticalMargin_ = 0;
  int horizontalMargin_ = 0;
  int layer_ = 0;
  bool hasFocus_ = false;
  bool isEnabled_ = true;
  bool ignoresBlockedUI_ = false;
  bool highlighted_ = false;
  bool isWoobbling_ = false;
  bool mouseInside_ = false;
  bool hasCustomArea_ = false;
  cocos2d::Rect customArea_;
  std::vector<ButtonComponent*> components_;
  BlockGameButtonComponent* blockComponent_ = nullptr;
  cocos2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
  cocos2d::EventListenerMouse* mouseListener_ = nullptr;
};
