/*
 * Holds a row of buttons by tag and turns the visible ones into an IconScrollLayer, with an arrow
 * at each end for paging. Adding or taking out a button leaves the current layer as it is until
 * the next updateScrollLayer, which drops that layer and builds a new one. A button is retained
 * while it is in the map, and the layer while it is current. The arrows belong to the row and
 * outlive its layers: a tap goes down to the layer's page calls, and the scroll position comes
 * back through updateArrows and the visibility setters.
 */
#include "ui/IconSelectionBar.h"

#include <vector>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "qzutil/FrameworkConstants.h"
#include "ui/IconScrollLayer.h"
#include "ui/buttons/MenuButtonSprite.h"

namespace {

constexpr int kArrowTouchPriority = -10;
constexpr float kArrowSpacing = 0.6f;
constexpr float kArrowHeight = 0.4f;

float windowWidth() { return cocos2d::Director::getInstance()->getWinSize().width; }

MenuButton* makeArrow(MenuButton::Callback onClick) {
  MenuButton* arrow =
      MenuButtonSprite::createWithFrame<MenuButtonSprite>("WingArrow", "WingArrow", "WingArrow", std::move(onClick));
  arrow->setTouchPriority(kArrowTouchPriority);
  // A wider target than the arrow shows: it sits at the very edge of the bar.
  const cocos2d::Size size = arrow->getContentSize();
  // updateArrows measures its distance on this doubled width too.
  arrow->setContentSize(cocos2d::Size(size.width * 2.0f, size.height));
  arrow->setVisible(false);
  return arrow;
}

}  // namespace

IconSelectionBar* IconSelectionBar::create(cocos2d::Size viewSize, CCScrollDirection direction, bool clip, int spacing,
                                           cocos2d::Vec2 offset, cocos2d::Size extraSize) {
  auto* bar = new IconSelectionBar(viewSize, direction, clip, spacing, offset, extraSize);
  if (!bar->init()) {
    delete bar;
    return nullptr;
  }
  bar->autorelease();
  return bar;
}

IconSelectionBar::~IconSelectionBar() {
  // The listener's callback captures this, so it has to be gone before the row is. The reference
  // taken in init keeps the pointer valid until here.
  if (resizeListener_ != nullptr) {
    _eventDispatcher->removeEventListener(resizeListener_);
    resizeListener_->release();
  }
  dropLayer();
  for (auto& entry : nodes_) entry.second->release();
  nodes_.clear();
}

bool IconSelectionBar::init() {
  if (!Node::init()) return false;
  leftArrow_ = makeArrow([this](MenuButton*) { moveLeft(); });
  // Both arrows use the same frame; the negative scale mirrors the left one.
  leftArrow_->setScaleX(-1.0f);
  addChild(leftArrow_);
  rightArrow_ = makeArrow([this](MenuButton*) { moveRight(); });
  addChild(rightArrow_);
  // No buttons exist yet, so this builds no layer and just leaves both arrows hidden.
  updateScrollLayer(0.0f, false);
  resizeListener_ = _eventDispatcher->addCustomEventListener(qzutil::FrameworkConstants::WINDOW_RESIZE_EVENT,
                                                             [this](cocos2d::EventCustom*) { resizeScreen(); });
  if (resizeListener_ != nullptr) resizeListener_->retain();
  return true;
}

bool IconSelectionBar::addNode(int tag, MenuButton* button) {
  // A refused button is not retained, so the row's references match its map entries one to one.
  if (button == nullptr || nodes_.count(tag) != 0) return false;
  button->retain();
  nodes_[tag] = button;
  return true;
}

bool IconSelectionBar::removeNode(int tag) {
  auto found = nodes_.find(tag);
  if (found == nodes_.end()) return false;
  found->second->release();
  nodes_.erase(found);
  return true;
}

MenuButton* IconSelectionBar::getNode(int tag) const {
  auto found = nodes_.find(tag);
  return found != nodes_.end() ? found->second : nullptr;
}

// The flags act on the buttons before their references are given up. The layer still shows its old
// icons until updateScrollLayer is called, as InteractionBar::emptyRows does right after.
void IconSelectionBar::removeAllNodes(bool hide, bool disable) {
  for (auto& entry : nodes_) {
    if (hide) entry.second->setVisible(false);
    if (disable) entry.second->setIsEnabled(false);
    entry.second->release();
  }
  nodes_.clear();
}

void IconSelectionBar::dropLayer() {
  if (layer_ == nullptr) return;
  // Detached without clean-up: a highlighted icon keeps its pulse into the next layout.
  for (cocos2d::Node* item : layer_->getItems()) item->removeFromParentAndCleanup(false);
  layer_->removeAllItems();
  // Clean-up reaches down to the children, which is why the icons have to leave the layer first.
  layer_->removeFromParentAndCleanup(true);
  layer_->release();
  layer_ = nullptr;
}

bool IconSelectionBar::updateScrollLayer(float width, bool clip, int) {
  clip_ = clip;
  dropLayer();
  setArrowLeftIsVisible(false);
  setArrowRightIsVisible(false);

  std::vector<cocos2d::Node*> icons;
  for (auto& entry : nodes_) {
    if (entry.second->isVisible()) icons.push_back(entry.second);
  }
  if (icons.empty()) return false;
  // The width is kept for later calls: passing 0 builds the next layer with the last width given.
  if (width != 0.0f) viewSize_.width = width;
  // An icon may still hang in a layer of another row.
  for (cocos2d::Node* icon : icons) {
    if (icon->getParent() != nullptr) icon->removeFromParentAndCleanup(false);
  }
  layer_ = IconScrollLayer::createWithItems(viewSize_, direction_, clip_, spacing_, static_cast<int>(icons.size()),
                                            icons.data(), offset_, extraSize_);
  if (layer_ == nullptr) return false;
  // The row's own reference, besides the one addChild takes; dropLayer gives it back.
  layer_->retain();
  layer_->setAnchorPoint(cocos2d::Vec2::ZERO);
  // The layer's left edge lies at half the window width in the row's space. InteractionBar brings
  // the icons to the middle by shifting the rows and their container.
  layer_->setPosition(0.5f * windowWidth(), layer_->getPositionY());
  layer_->setOwner(this);
  addChild(layer_);
  return true;
}

void IconSelectionBar::moveLeft() {
  if (layer_ != nullptr) layer_->pageLeft();
}

void IconSelectionBar::moveRight() {
  if (layer_ != nullptr) layer_->pageRight();
}

void IconSelectionBar::setArrowLeftIsVisible(bool visible) {
  if (leftArrow_ != nullptr) leftArrow_->setVisible(visible);
}

void IconSelectionBar::setArrowRightIsVisible(bool visible) {
  if (rightArrow_ != nullptr) rightArrow_->setVisible(visible);
}

void IconSelectionBar::updateArrows(bool show) {
  if (!show || layer_ == nullptr) return;
  const float window = windowWidth();
  const float y = kArrowHeight * layer_->getContentSize().height;
  // In a window of 1000 a view of 300 spans 350 to 650. An arrow with a content width of 40 then
  // stands 24 outside each end, at 326 and 674.
  float left = 0.5f * (window - viewSize_.width);
  float right = 0.5f * (window + viewSize_.width);
  if (hasArrowSpan_) {
    // The span is stored in world space and converted on each call, so the arrows stay on it after
    // the row has been shifted.
    left = convertToNodeSpace(cocos2d::Vec2(arrowSpanLeft_, 0.0f)).x;
    right = convertToNodeSpace(cocos2d::Vec2(arrowSpanRight_, 0.0f)).x;
  }
  leftArrow_->setPosition(left - kArrowSpacing * leftArrow_->getContentSize().width, y);
  rightArrow_->setPosition(right + kArrowSpacing * rightArrow_->getContentSize().width, y);
}

void IconSelectionBar::setArrowSpan(float left, float right) {
  hasArrowSpan_ = true;
  arrowSpanLeft_ = left;
  arrowSpanRight_ = right;
}

void IconSelectionBar::resizeScreen() {
  if (layer_ != nullptr) layer_->setPositionX(0.5f * windowWidth());
}
