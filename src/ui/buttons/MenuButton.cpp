/*
 * Turns touches and mouse moves into presses, clicks and highlights, and reports them to
 * components and callbacks. A touch that passes isTouchForMe gains focus, and clicks if it ends
 * inside; sliding out ends the press for good, since coming back does not restore hasFocus_. Hover
 * is tracked apart in mouseInside_ and highlighted_, but its end also runs through onFocusLost.
 * The listeners are made once, registered in onEnter and taken out in onExit. Touch and mouse
 * handlers hold a reference to the button while they report, because a callback may drop the last
 * other one.
 */
#include "ui/buttons/MenuButton.h"

#include <algorithm>
#include <utility>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerMouse.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/EventMouse.h"
#include "base/Touch.h"
#include "gamedata/Utility.h"
#include "ui/buttons/components/BlockGameButtonComponent.h"
#include "ui/buttons/components/ButtonComponent.h"
#include "ui/buttons/components/SoundComponent.h"
#include "util/ButtonLayerHandler.h"

namespace {

// Keeps a node alive until the end of the scope: a callback may drop the last other reference.
class HeldNode {
 public:
  explicit HeldNode(cocos2d::Ref* node) : node_(node) { node_->retain(); }
  ~HeldNode() { node_->release(); }
  // A copy would release the node a second time without having retained it.
  HeldNode(const HeldNode&) = delete;
  HeldNode& operator=(const HeldNode&) = delete;

 private:
  cocos2d::Ref* node_;
};

}  // namespace

MenuButton::MenuButton() {
  touchListener_ = cocos2d::EventListenerTouchOneByOne::create();
  // create() returns an autoreleased listener; this reference keeps it through any number of exits
  // and re-entries.
  touchListener_->retain();
  // A touch claimed by onTouchBegan goes no further, so nothing served after this button reacts to
  // it as well.
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](cocos2d::Touch* t, cocos2d::Event* e) { return onTouchBegan(t, e); };
  touchListener_->onTouchMoved = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchMoved(t, e); };
  touchListener_->onTouchEnded = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchEnded(t, e); };
  touchListener_->onTouchCancelled = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchCancelled(t, e); };

  mouseListener_ = cocos2d::EventListenerMouse::create();
  mouseListener_->retain();
  mouseListener_->onMouseMove = [this](cocos2d::EventMouse* e) { onMouseMove(e); };
  // Scrolling can move the button under a resting pointer, so it is checked like a move.
  mouseListener_->onMouseScroll = [this](cocos2d::EventMouse* e) { onMouseMove(e); };

  addButtonComponent(new SoundComponent(0));
}

MenuButton::~MenuButton() {
  // Done first, while the button's members still exist for the components' onRemovedFromButton.
  removeAllButtonComponents();
  // The listeners' lambdas capture this, so none may stay registered once the button is gone.
  if (cocos2d::EventDispatcher* dispatcher = getEventDispatcher()) {
    dispatcher->removeEventListener(touchListener_);
    dispatcher->removeEventListener(mouseListener_);
  }
  touchListener_->release();
  mouseListener_->release();
}

void MenuButton::onEnter() {
  cocos2d::Node::onEnter();
  cocos2d::EventDispatcher* dispatcher = getEventDispatcher();
  dispatcher->addEventListenerWithFixedPriority(touchListener_, touchPriority_);
  // Serves both as the mouse listener's priority and as the value hover compares with the top
  // layer; a later change of top layer does not update it.
  layer_ = ButtonLayerHandler::sharedInstance()->getTopLayer();
  dispatcher->addEventListenerWithFixedPriority(mouseListener_, layer_);
}

void MenuButton::onExit() {
  cocos2d::Node::onExit();
  // Once the listeners are out no mouse move can end the highlight, so it ends here.
  if (mouseInside_) {
    highlightEnd();
    if (onMouseOverEnd_) onMouseOverEnd_();
  }
  cocos2d::EventDispatcher* dispatcher = getEventDispatcher();
  dispatcher->removeEventListener(touchListener_);
  dispatcher->removeEventListener(mouseListener_);
}

void MenuButton::forEachComponent(const std::function<void(ButtonComponent*)>& tell) {
  HeldNode self(this);
  // If A of A, B, C removes B, then B is skipped and C is still told. One added meanwhile waits
  // for the next report.
  std::vector<ButtonComponent*> snapshot = components_;
  for (ButtonComponent* component : snapshot) component->retain();
  for (ButtonComponent* component : snapshot) {
    // One removed by an earlier component is no longer the button's to tell.
    if (std::find(components_.begin(), components_.end(), component) != components_.end()) tell(component);
  }
  for (ButtonComponent* component : snapshot) component->release();
}

bool MenuButton::isBlockedByComponent() const { return blockComponent_ != nullptr && blockComponent_->isBlocked(); }

void MenuButton::onClicked() {
  HeldNode self(this);
  forEachComponent([](ButtonComponent* c) {
    if (c->getPriority() <= 0) c->onClicked();
  });
  if (onClicked_) {
    // The callback may replace itself; the running copy must outlive that.
    Callback running = onClicked_;
    running(this);
  }
  // This pass takes a new snapshot, so a component of priority 1 added by the click callback hears
  // of this same click.
  forEachComponent([](ButtonComponent* c) {
    if (c->getPriority() >= 1) c->onClicked();
  });
}

void MenuButton::onFocusGained() {
  forEachComponent([](ButtonComponent* c) { c->onFocusGained(); });
  if (onFocusGainedCallback_) onFocusGainedCallback_(this);
  // Set last: components and the callback still read the old focus state, and the same holds in
  // onFocusLost.
  hasFocus_ = true;
}

void MenuButton::onFocusLost(bool clicked) {
  forEachComponent([clicked](ButtonComponent* c) { c->onFocusLost(clicked); });
  if (onFocusLostCallback_) onFocusLostCallback_(this);
  hasFocus_ = false;
}

bool MenuButton::isTouchForMe(cocos2d::Touch* touch) {
  if (dunefront::Utility::isUIBlocked() && !ignoresBlockedUI_) return false;
  if (!isVisible()) return false;
  // View coordinates count y from the top, GL from the bottom. The node space conversion then
  // undoes position, scale and rotation, so the areas below are in the button's own points.
  const cocos2d::Vec2 inGL = cocos2d::Director::getInstance()->convertToGL(touch->getLocationInView());
  const cocos2d::Vec2 point = convertToNodeSpace(inGL);
  if (hasCustomArea_) return customArea_.containsPoint(point);
  const cocos2d::Size& size = getContentSize();
  // Content of 100 by 40 with margins of 10 gives a rectangle from (-10, -10), 120 by 60. Negative
  // margins shrink it.
  const cocos2d::Rect area(static_cast<float>(-horizontalMargin_), static_cast<float>(-verticalMargin_),
                           size.width + 2.0f * static_cast<float>(horizontalMargin_),
                           size.height + 2.0f * static_cast<float>(verticalMargin_));
  return area.containsPoint(point);
}

bool MenuButton::onTouchBegan(cocos2d::Touch* touch, cocos2d::Event*) {
  // Returning false leaves the touch to other listeners, and the dispatcher then sends this button
  // none of its later events.
  if (!isTouchForMe(touch) || !isEnabled_ || isBlockedByComponent()) return false;
  HeldNode self(this);
  onFocusGained();
  onPressCall();
  return true;
}

void MenuButton::onTouchMoved(cocos2d::Touch* touch, cocos2d::Event*) {
  if (!hasFocus_) return;
  if (isTouchForMe(touch)) return;
  HeldNode self(this);
  onFocusLost(false);
  onReleaseCall();
}

void MenuButton::onTouchEnded(cocos2d::Touch* touch, cocos2d::Event*) {
  HeldNode self(this);
  // The block may have begun after the touch was accepted.
  if (isBlockedByComponent()) {
    // The press ends although it clicks nothing: one kept open leaves the button grown, and the
    // next press would take that as its resting look.
    if (hasFocus_) {
      onFocusLost(false);
      onReleaseCall();
    }
    blockComponent_->onBlockedClick(this);
    return;
  }
  if (hasFocus_) {
    // Tested before the click, whose callback may move or hide the button; the same answer then
    // tells onFocusLost whether it clicked.
    const bool inside = isTouchForMe(touch);
    if (inside) onClicked();
    onFocusLost(inside);
    onReleaseCall();
  }
  // Losing focus also ended the hover look, so it is put back if the pointer is still on the
  // button.
  if (mouseInside_ && layer_ <= ButtonLayerHandler::sharedInstance()->getTopLayer() && isEnabled_) highlightStart();
}

void MenuButton::onTouchCancelled(cocos2d::Touch*, cocos2d::Event*) {
  if (!hasFocus_) return;
  HeldNode self(this);
  onFocusLost(false);
}

// Leaves hasFocus_ alone, so hovering by itself cannot lead to a click. The focus callback is
// shared, and can run once for the hover and again for the press.
void MenuButton::highlightStart() {
  forEachComponent([](ButtonComponent* c) { c->onHoover(); });
  if (onFocusGainedCallback_) onFocusGainedCallback_(this);
  highlighted_ = true;
}

// Goes through onFocusLost and so clears hasFocus_ too: a press under way ends without a click.
void MenuButton::highlightEnd() {
  onFocusLost(false);
  highlighted_ = false;
}

// Margins and custom area do not count here: with a margin of 10, a point at x = -5 can be pressed
// but not hovered.
bool MenuButton::contentContains(const cocos2d::Vec2& pointInNode) const {
  const cocos2d::Size& size = getContentSize();
  return cocos2d::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(pointInNode);
}

void MenuButton::onMouseMove(cocos2d::EventMouse* event) {
  if (!isEnabled_) return;
  // The mouse location is already in GL orientation.
  const bool inside = contentContains(convertToNodeSpace(event->getLocationInView()));
  HeldNode self(this);
  if (inside && !mouseInside_) {
    if (layer_ <= ButtonLayerHandler::sharedInstance()->getTopLayer()) {
      highlightStart();
      if (onMouseOverStart_) onMouseOverStart_();
    }
  } else if (!inside && mouseInside_) {
    highlightEnd();
    if (onMouseOverEnd_) onMouseOverEnd_();
  }
  // Stored even when the layer test refused the highlight, so the pointer must leave and return
  // before hover is tried again.
  mouseInside_ = inside;
}

// Replaces both callbacks at once; an empty one switches that report off.
void MenuButton::registerOnFocusCallbacks(Callback gained, Callback lost) {
  onFocusGainedCallback_ = std::move(gained);
  onFocusLostCallback_ = std::move(lost);
}

void MenuButton::registerOnPressReleasCallbacks(Callback press, Callback release) {
  onPressCallback_ = std::move(press);
  onReleaseCallback_ = std::move(release);
}

void MenuButton::registerOnMouseOverCallbacks(MouseOverCallback start, MouseOverCallback end) {
  onMouseOverStart_ = std::move(start);
  onMouseOverEnd_ = std::move(end);
}

void MenuButton::onPressCall() {
  if (onPressCallback_) onPressCallback_(this);
}

void MenuButton::onReleaseCall() {
  if (onReleaseCallback_) onReleaseCallback_(this);
}

void MenuButton::setIsEnabled(bool enabled) {
  // Set before the highlight ends, so callbacks run from there already see the new state.
  isEnabled_ = enabled;
  if (!enabled && mouseInside_) highlightEnd();
}

void MenuButton::setHasFocus(bool selected) {
  if (selected != hasFocus_) {
    if (selected) {
      // A button already lit by the mouse is not highlighted twice.
      if (!highlighted_) highlightStart();
    } else {
      highlightEnd();
    }
  }
  // Needed for selecting, as highlightStart does not set it.
  hasFocus_ = selected;
}

void MenuButton::setAdditionalClickArea(int margin) {
  horizontalMargin_ = margin;
  verticalMargin_ = margin;
}

void MenuButton::setClickArea(int horizontal, int vertical) {
  horizontalMargin_ = horizontal;
  verticalMargin_ = vertical;
}

// The margins keep their values and count again after removeCustomArea.
void MenuButton::setCustomArea(float x, float y, float width, float height) {
  customArea_ = cocos2d::Rect(x, y, width, height);
  hasCustomArea_ = true;
}

void MenuButton::addButtonComponent(ButtonComponent* component) {
  if (component == nullptr) return;
  component->retain();
  components_.push_back(component);
  // Stable, so components of equal priority are told in the order they were added.
  std::stable_sort(components_.begin(), components_.end(),
                   [](const ButtonComponent* a, const ButtonComponent* b) { return *a < *b; });
}

void MenuButton::addButtonComponent(ButtonComponent* component, int tag) {
  if (component == nullptr) return;
  component->setTag(tag);
  addButtonComponent(component);
}

void MenuButton::addBlockComponent(BlockGameButtonComponent* component) {
  if (component == nullptr) return;
  // A plain pointer: the list holds the reference. A second block component takes over this role,
  // while the first stays in the list.
  blockComponent_ = component;
  addButtonComponent(component);
}

// The index must be valid. The release comes last because it may destroy the component, which is
// still needed for onRemovedFromButton.
void MenuButton::forgetComponentAt(size_t index) {
  ButtonComponent* component = components_[index];
  components_.erase(components_.begin() + static_cast<std::ptrdiff_t>(index));
  if (component == blockComponent_) blockComponent_ = nullptr;
  component->onRemovedFromButton();
  component->release();
}

void MenuButton::removeButtonComponent(ButtonComponent* component) {
  auto found = std::find(components_.begin(), components_.end(), component);
  if (found != components_.end()) forgetComponentAt(static_cast<size_t>(found - components_.begin()));
}

// An unknown tag yields null, which is not in the list, so nothing happens.
void MenuButton::removeButtonComponentByTag(int tag) { removeButtonComponent(getButtonComponentByTag(tag)); }

void MenuButton::removeAllButtonComponents() {
  while (!components_.empty()) forgetComponentAt(components_.size() - 1);
}

void MenuButton::removeSoundButtonComponents() {
  // Runs backwards, so an erase shifts only entries already visited; an empty list ends at once.
  for (size_t i = components_.size(); i-- > 0;) {
    if (dynamic_cast<SoundComponent*>(components_[i]) != nullptr) forgetComponentAt(i);
  }
}

ButtonComponent* MenuButton::getButtonComponentAt(int index) const {
  if (index < 0 || index >= static_cast<int>(components_.size())) return nullptr;
  return components_[static_cast<size_t>(index)];
}

// Tags may repeat; the first match in priority order wins.
ButtonComponent* MenuButton::getButtonComponentByTag(int tag) const {
  for (ButtonComponent* component : components_) {
    if (component->getTag() == tag) return component;
  }
  return nullptr;
}
