/*
 * Runs a stack of views as child widgets. Pushing and removing change _states, switch the affected
 * views between open, hidden and closed, and then go through fireUiStackChanged, which tells the
 * views and has updateFocus and updateLayers derive focus, z-order, touch block and separation
 * layer from the list again. doRemoveUiState does not notify, so its callers do that after a whole
 * batch. removeUiState also advances the queue; the clear methods leave it alone. onInitialize has
 * to run first, as it creates the two layer nodes that layout and layer updates rely on.
 */
#include "plindor/ui/UiStack.h"

#include <algorithm>

#include "actions/ActionManager.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/EventTouch.h"
#include "plindor/ui/WidgetProperties.h"
#include "plindor/ui/declarative/WidgetBuilder.h"
#include "plindor/ui/widgets/ColorAreaWidget.h"
#include "renderer/Renderer.h"

namespace plindor {
namespace ui {

namespace {

// Each position owns ten z values and its state takes the last: position 1 sits at 19, which
// leaves 10 to 18 free for layers just beneath it.
int stateZ(size_t position) { return static_cast<int>(10 * position + 9); }

}  // namespace

UiStack* UiStack::create() {
  WidgetFactory<UiStack> factory;
  UiStack* stack = factory.get();
  factory.finish();
  return stack;
}

UiStack* UiStack::findFrom(Widget* widget) {
  for (Widget* w = widget; w; w = w->getParentWidget()) {
    if (auto* stack = dynamic_cast<UiStack*>(w)) return stack;
  }
  return nullptr;
}

UiStack::~UiStack() {
  // The closing fade ends in a callback that captures this, so it must not outlive the stack.
  stopSeparationFade();
  if (_touchBlock) {
    cocos2d::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(_touchBlock.get());
  }
}

void UiStack::onInitialize() {
  Widget::onInitialize();
  setHorizontalAlignment(HorizontalAlignment::Fill);
  setVerticalAlignment(VerticalAlignment::Fill);

  _touchBlock = cocos2d::Node::create();
  _touchBlock->setAnchorPoint(cocos2d::Vec2::ZERO);
  _touchBlock->setPosition(cocos2d::Vec2::ZERO);
  auto* listener = cocos2d::EventListenerTouchOneByOne::create();
  // Every touch that reaches the layer is swallowed, wherever it is.
  listener->onTouchBegan = [](cocos2d::Touch*, cocos2d::Event* event) {
    event->stopPropagation();
    return true;
  };
  // The listener is tied to the node, so it takes touches only while the node is in the running
  // scene. Adding and removing the node therefore switches the blocking on and off.
  cocos2d::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                 _touchBlock.get());

  _separationNode = cocos2d::Node::create();
  // The fade changes this node's opacity, and cascading carries it on to the separation widget
  // inside. Starting at 0 lets the first fade-in begin invisible.
  _separationNode->setCascadeOpacityEnabled(true);
  _separationNode->setCascadeColorEnabled(true);
  _separationNode->setOpacity(0);
}

// Replaces the view in a slot: the old one plays its close transition while the new one is
// attached and opened. Setting the same view again does nothing, and null just empties the slot.
void UiStack::setView(CCPtr<UiView>& slot, UiView* view) {
  if (view == slot.get()) return;
  if (slot) {
    doCloseView(slot.get());
    invalidateLayout();
  }
  slot = view;
  if (view) {
    view->assignToUiStack(this);
    attachChildWidget(view);
    view->switchState(UiView::STATE_OPEN, nullptr);
    invalidateLayout();
    updateLayers();
  }
}

void UiStack::setContentWidget(UiView* view) {
  if (view == _contentView.get()) return;
  setView(_contentView, view);
  if (_states.empty()) updateFocus();
}

void UiStack::setOverlayWidget(UiView* view) { setView(_overlayView, view); }

void UiStack::setSeparationLayerWidget(Widget* widget) {
  _separationWidget = widget;
  if (widget) attachChildWidgetOn(widget, _separationNode.get());
}

void UiStack::doCloseView(UiView* view) {
  if (!view) return;
  // Detaching may drop the last other reference. The z-order is read before it too, so the closing
  // view can go back in at the same height.
  const CCPtr<UiView> keep(view);
  const int z = view->getLocalZOrder();
  detachChildWidget(view);
  // Still drawn until its close transition has finished.
  if (!view->getParent()) addChild(view, z);
  view->switchState(UiView::STATE_CLOSED, [view] { view->removeFromParent(); });
}

void UiStack::pushUiStateOver(UiState* state) {
  if (!state) return;
  const CCPtr<UiState> keep(state);
  // Removing a volatile state reopens the one below it, so this has to come before the hiding.
  // Pushing a separated, non-volatile S over A and a volatile V closes V, reopens A, then hides A
  // and leaves A, S.
  if (!state->isVolatile()) clearVolatileStates();
  state->assignToUiStack(this);
  if (state->isSeparated()) {
    if (_contentView) _contentView->switchState(UiView::STATE_HIDDEN, nullptr);
    for (const CCPtr<UiState>& below : _states) below->switchState(UiView::STATE_HIDDEN, nullptr);
  }
  _states.push_back(keep);
  attachChildWidget(state);
  state->requestFocus();
  state->switchState(UiView::STATE_OPEN, nullptr);
  fireUiStackChanged();
}

// Sticky states survive unless a state beneath them that is neither sticky nor volatile takes them
// along. canPushUiStateExclusive is not asked here; that is up to the caller.
void UiStack::pushUiStateExclusive(UiState* state) {
  clearNonStickyStates();
  pushUiStateOver(state);
}

bool UiStack::canPushUiStateExclusive() {
  for (const CCPtr<UiState>& state : _states) {
    if (!state->isSticky() && !state->canBeClosedNow()) return false;
  }
  return true;
}

void UiStack::pushUiStateQueued(UiState* state, Index index) {
  if (!state) return;
  // A stack of only sticky and volatile states gives way, which leaves sticky ones or nothing.
  // all_of is true for an empty list too, so in both cases the new state is pushed at once;
  // otherwise it waits.
  if (!_states.empty() && isStackVolatile()) clearNonStickyStates();
  const bool allSticky =
      std::all_of(_states.begin(), _states.end(), [](const CCPtr<UiState>& s) { return s->isSticky(); });
  if (allSticky) {
    pushUiStateOver(state);
    return;
  }
  if (index == INDEX_FRONT) {
    _queue.insert(_queue.begin(), CCPtr<UiState>(state));
  } else {
    _queue.emplace_back(state);
  }
  state->assignToUiStack(this);
}

void UiStack::removeUiState(UiState* state) {
  const CCPtr<UiState> keep(state);
  doRemoveUiState(state);
  checkUiStackQueue();
  fireUiStackChanged();
}

// A volatile state leaves alone, any other takes everything above it along: removing B from A, B,
// C leaves A. The state is also dropped from the queue if it waits there. Whatever is on top
// afterwards is reopened, the content view if no state is left.
void UiStack::doRemoveUiState(UiState* state) {
  if (!state) return;
  const CCPtr<UiState> keep(state);
  const auto it = std::find_if(_states.begin(), _states.end(), [&](const CCPtr<UiState>& s) { return s == state; });
  if (it != _states.end()) {
    if (state->isVolatile()) {
      doCloseView(state);
      _states.erase(std::find_if(_states.begin(), _states.end(), [&](const CCPtr<UiState>& s) { return s == state; }));
    } else {
      const size_t from = static_cast<size_t>(it - _states.begin());
      // Closed from it upward; the list is cut afterwards so closing sees a whole stack.
      std::vector<CCPtr<UiState>> gone(_states.begin() + static_cast<std::ptrdiff_t>(from), _states.end());
      // The list is already short when the views are closed, so code run by the closing sees just
      // the remaining states; gone keeps the others alive meanwhile.
      _states.resize(from);
      for (const CCPtr<UiState>& s : gone) doCloseView(s.get());
    }
  }
  const auto queued = std::find_if(_queue.begin(), _queue.end(), [&](const CCPtr<UiState>& s) { return s == state; });
  if (queued != _queue.end()) _queue.erase(queued);
  if (!_states.empty()) {
    _states.back()->switchState(UiView::STATE_OPEN, nullptr);
  } else if (_contentView) {
    _contentView->switchState(UiView::STATE_OPEN, nullptr);
  }
}

void UiStack::checkUiStackQueue() {
  if (!_states.empty() || _queue.empty()) return;
  // This reference keeps the state alive once the queue has let go of it.
  const CCPtr<UiState> next = _queue.front();
  _queue.erase(_queue.begin());
  pushUiStateOver(next.get());
}

void UiStack::clearUiStack() {
  bool removed = false;
  while (!_states.empty()) {
    doRemoveUiState(_states.back().get());
    removed = true;
  }
  if (removed) fireUiStackChanged();
}

void UiStack::clearVolatileStates() {
  bool removed = false;
  for (size_t i = _states.size(); i-- > 0;) {
    if (i >= _states.size()) continue;
    if (_states[i]->isVolatile()) {
      doRemoveUiState(_states[i].get());
      removed = true;
    }
  }
  if (removed) fireUiStackChanged();
}

void UiStack::clearNonStickyStates() {
  bool removed = false;
  for (size_t i = _states.size(); i-- > 0;) {
    // A non-volatile state takes the ones above it along, so the list may have shrunk.
    if (i >= _states.size()) continue;
    if (!_states[i]->isSticky()) {
      doRemoveUiState(_states[i].get());
      removed = true;
    }
  }
  if (removed) fireUiStackChanged();
}

bool UiStack::isStackVolatile() const {
  return std::all_of(_states.begin(), _states.end(),
                     [](const CCPtr<UiState>& s) { return s->isSticky() || s->isVolatile(); });
}

void UiStack::fireUiStackChanged() {
  if (_contentView) _contentView->onUiStackChanged();
  // A copy: a hook may change the stack.
  const std::vector<CCPtr<UiState>> states = _states;
  for (const CCPtr<UiState>& state : states) state->onUiStackChanged();
  // Focus and layers come last, so they follow the stack as the hooks left it.
  updateFocus();
  updateLayers();
}

void UiStack::updateFocus() {
  Widget* next = findNextFocus(nullptr, FocusDirection::None);
  // Null, for instance when a modal state on top cannot take the focus, leaves the focus where it
  // is.
  if (next && next != getFocusChild()) next->requestFocus();
}

Widget* UiStack::findNextFocus(Widget*, FocusDirection direction) {
  for (auto it = _states.rbegin(); it != _states.rend(); ++it) {
    if ((*it)->canCatchFocus(direction)) return it->get();
    if ((*it)->isModal()) return nullptr;
  }
  if (_contentView && _contentView->canCatchFocus(direction)) return _contentView.get();
  return nullptr;
}

// Example with two states, the upper one modal and separated: the states sit at 9 and 19, the
// touch block at 11, the separation layer at 12 and the overlay at 29. The lower state is thus
// under both layers, while the upper state and the overlay are above them.
void UiStack::updateLayers() {
  const size_t n = _states.size();
  if (_overlayView) reorderChildWidget(_overlayView.get(), stateZ(n));
  int modal = -1;
  int separated = -1;
  for (size_t i = n; i-- > 0;) {
    reorderChildWidget(_states[i].get(), stateZ(i));
    if (modal < 0 && _states[i]->isModal()) modal = static_cast<int>(i);
    if (separated < 0 && _states[i]->isSeparated()) separated = static_cast<int>(i);
  }
  if (modal >= 0) {
    openTouchBlockLayer(10 * modal + 1);
  } else {
    closeTouchBlockLayer();
  }
  if (separated >= 0) {
    openSeparationLayer(10 * separated + 2);
  } else {
    closeSeparationLayer();
  }
}

void UiStack::openTouchBlockLayer(int z) {
  if (_touchBlock->getParent()) {
    _touchBlock->setLocalZOrder(z);
  } else {
    addChild(_touchBlock.get(), z);
  }
}

void UiStack::closeTouchBlockLayer() {
  // No cleanup, as the same node is added again for the next modal state.
  if (_touchBlock->getParent()) _touchBlock->removeFromParentAndCleanup(false);
}

void UiStack::stopSeparationFade() {
  if (!_separationFade) return;
  const CCPtr<cocos2d::Action> fade = _separationFade;
  _separationFade = nullptr;
  cocos2d::Director::getInstance()->getActionManager()->removeAction(fade.get());
}

void UiStack::openSeparationLayer(int z) {
  if (!_separationWidget) {
    const CCPtr<ColorAreaWidget> layer =
        declarative::WidgetBuilder<ColorAreaWidget>(background_color(cocos2d::Color4B(0, 0, 0, 100))).get();
    setSeparationLayerWidget(layer.get());
  }
  if (_separationNode->getParent()) {
    _separationNode->setLocalZOrder(z);
  } else {
    addChild(_separationNode.get(), z);
  }
  stopSeparationFade();
  // The fade starts from the node's current opacity, so reopening during a fade-out turns round
  // without a jump.
  _separationFade = cocos2d::FadeIn::create(kSeparationFade);
  _separationNode->runAction(_separationFade.get());
  _separationActive = true;
}

void UiStack::closeSeparationLayer() {
  if (!_separationNode->getParent()) return;
  stopSeparationFade();
  cocos2d::Node* node = _separationNode.get();
  _separationFade = cocos2d::Sequence::createWithTwoActions(cocos2d::FadeOut::create(kSeparationFade),
                                                            cocos2d::CallFunc::create([this, node] {
                                                              _separationFade = nullptr;
                                                              node->removeFromParentAndCleanup(false);
                                                              // Stays true until the fade-out has finished, so
                                                              // visit goes on capturing the background while the
                                                              // layer can still be seen.
                                                              _separationActive = false;
                                                            }));
  node->runAction(_separationFade.get());
}

cocos2d::Size UiStack::onMeasureChildren(const LayoutConstraints& constraints) {
  cocos2d::Size size;
  auto grow = [&](Widget* w) {
    if (!w) return;
    const cocos2d::Size s = w->measure(constraints);
    // The views lie over each other, so the size is the maximum per axis: 300 by 100 and 200 by
    // 400 give 300 by 400.
    size.width = std::max(size.width, s.width);
    size.height = std::max(size.height, s.height);
  };
  grow(_contentView.get());
  grow(_overlayView.get());
  for (const CCPtr<UiState>& state : _states) grow(state.get());
  return size;
}

void UiStack::onLayoutChildren(const cocos2d::Rect& rect) {
  _touchBlock->setPosition(rect.origin);
  _touchBlock->setContentSize(rect.size);
  auto place = [&](Widget* w, HorizontalAlignment h, VerticalAlignment v) {
    if (!w) return;
    cocos2d::Rect area(rect.origin, w->getMeasuredOuterSize());
    area = applyAlignment(area, rect, w->getHorizontalAlignment(), h);
    area = applyAlignment(area, rect, w->getVerticalAlignment(), v);
    w->layout(area);
  };
  place(_contentView.get(), HorizontalAlignment::Fill, VerticalAlignment::Fill);
  place(_overlayView.get(), HorizontalAlignment::Fill, VerticalAlignment::Fill);
  place(_separationWidget.get(), HorizontalAlignment::Fill, VerticalAlignment::Fill);
  for (const CCPtr<UiState>& state : _states)
    place(state.get(), HorizontalAlignment::Center, VerticalAlignment::Center);
}

void UiStack::visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) {
  if (!_separationActive || !_backgroundTarget || !isVisible()) {
    Widget::visit(renderer, parentTransform, parentFlags);
    return;
  }
  // The capture ends at the separation node, so the children have to be in z-order before the
  // loop.
  sortAllChildren();
  const uint32_t flags = processParentFlags(parentTransform, parentFlags);
  cocos2d::Director* director = cocos2d::Director::getInstance();
  director->pushModelView(_modelViewTransform);
  const CCPtr<UiStack> keep(this);
  _backgroundTarget->onBeginRendering();
  bool capturing = true;
  for (cocos2d::Node* child : getChildren()) {
    if (capturing && child == _separationNode.get()) {
      _backgroundTarget->onEndRendering();
      // Draw commands are only queued up to here. Rendering now fills the target before the
      // separation node and the children above it are drawn outside the capture.
      renderer->render();
      capturing = false;
    }
    child->visit(renderer, _modelViewTransform, flags);
  }
  // Reached when the separation node was not among the children; the begin call still needs its
  // end.
  if (capturing) {
    _backgroundTarget->onEndRendering();
    renderer->render();
  }
  director->popModelView();
}

}  // namespace ui
}  // namespace plindor
