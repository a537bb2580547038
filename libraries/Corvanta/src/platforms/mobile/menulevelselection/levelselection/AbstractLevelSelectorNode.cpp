/*
 * Turns a row of page nodes into a horizontally paged carousel. Touch handling feeds velocity_,
 * and update() spends it frame by frame: it shifts the content, starts a flick or a settling move
 * after release, then finds the page nearest the window's middle. currentIndex_ therefore follows
 * the content's position, and moveToCampaign() moves the content without touching it. A change of
 * index moves the focus, the neighbours' visibility and the lit dot, and the scene's arrows are
 * told when motion starts or stops. initSelector() has to succeed before the node runs.
 */
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectorNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "2d/Sprite.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "base/Touch.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectionScene.h"
#include "platforms/mobile/menulevelselection/levelselection/CarouselPage.h"
#include "sound/SoundSystem.h"
#include "ui/NotificationManager.h"

namespace {

constexpr float kDotSize = 15.0f;
constexpr float kDotGap = 8.0f;
constexpr float kRowHeight = 17.0f;
constexpr float kRowY = 21.0f;

float winWidth() { return cocos2d::Director::getInstance()->getWinSize().width; }

// The shared tag lets a new fade replace one still running on the node; otherwise both would write
// the opacity and the one ending last would win. A duration of 0 sets the value at once.
void setOpacityNow(cocos2d::Node* node, GLubyte opacity, float duration) {
  node->stopActionByTag(0x5A6E);
  if (duration > 0.0f) {
    cocos2d::Action* fade = cocos2d::FadeTo::create(duration, opacity);
    fade->setTag(0x5A6E);
    node->runAction(fade);
  } else {
    node->setOpacity(opacity);
  }
}

}  // namespace

AbstractLevelSelectorNode::~AbstractLevelSelectorNode() {
  if (activeDot_ != nullptr) activeDot_->release();
}

// Page 0 gets the focus to match the initial currentIndex_. The first page's size stands for all
// of them: in a window 480 wide, pages of 320 give a side of (480 - 320) / 2 = 80, which is both
// the inset of the first page and the width of the tap strips, 0 to 80 and 400 to 480.
bool AbstractLevelSelectorNode::initSelector(float height, AbstractLevelSelectionScene* scene,
                                             const std::vector<cocos2d::Node*>& boxes) {
  const float w = winWidth();
  scene_ = scene;
  boxes_ = boxes;
  setContentSize(cocos2d::Size(w, height));
  for (size_t i = 0; i < boxes_.size(); ++i) {
    if (i == 0) {
      carouselpage::focusGained(boxes_[i]);
    } else {
      carouselpage::focusLost(boxes_[i]);
    }
  }
  updateCampaignVisibility();

  const cocos2d::Size page = boxes_.empty() ? cocos2d::Size::ZERO : boxes_.front()->getContentSize();
  const float side = (w - page.width) / 2.0f;
  leftTapArea_ = cocos2d::Rect(0.0f, 0.0f, side, height);
  rightTapArea_ = cocos2d::Rect(w - side, 0.0f, side, height);
  std::vector<cocos2d::Node*> items = boxes_;
  if (!initWithItems(cocos2d::Size(w, height), kCCScrollDirectionHorizontal, false, static_cast<int>(kPageSpacing),
                     static_cast<int>(items.size()), items.data(),
                     cocos2d::Vec2(side, (height - page.height) / 2.0f), cocos2d::Size(side, 0.0f), false)) {
    return false;
  }
  // The paging measures pages against the window's middle from the carousel's origin, so the
  // carousel stands on its lower left corner from the start.
  setAnchorPoint(cocos2d::Vec2::ZERO);

  const int n = static_cast<int>(boxes_.size());
  // With fewer than two pages indicatorRow_ stays null, which updatePageIndicator() and fadeTo()
  // check. Three dots make a row of 15 * 3 + 8 * 2 = 61 with centres at 7.5, 30.5 and 53.5.
  if (n >= 2) {
    indicatorRow_ = cocos2d::Node::create();
    indicatorRow_->setContentSize(cocos2d::Size(kDotSize * n + kDotGap * (n - 1), kRowHeight));
    indicatorRow_->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
    indicatorRow_->setPosition(cocos2d::Vec2(w / 2.0f, kRowY));
    addChild(indicatorRow_);
    for (int i = 0; i < n; ++i) {
      cocos2d::Sprite* dot = cocos2d::Sprite::createWithSpriteFrameName("LSmenuIndicatorOff");
      if (dot == nullptr) dot = cocos2d::Sprite::create();
      dot->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
      dot->setPosition(cocos2d::Vec2(kDotSize / 2.0f + (kDotSize + kDotGap) * i, kRowHeight / 2.0f));
      indicatorRow_->addChild(dot);
      indicatorDots_.push_back(dot);
    }
    updatePageIndicator();
  }
  return true;
}

void AbstractLevelSelectorNode::onEnter() { CCScrollLayer::onEnter(); }

void AbstractLevelSelectorNode::onExit() { CCScrollLayer::onExit(); }

void AbstractLevelSelectorNode::updateTouchEvents() { CCScrollLayer::updateTouchEvents(); }

void AbstractLevelSelectorNode::updateCampaignVisibility() {
  for (size_t i = 0; i < boxes_.size(); ++i) {
    const int distance = std::abs(static_cast<int>(i) - currentIndex_);
    boxes_[i]->setVisible(distance <= 1);
  }
}

void AbstractLevelSelectorNode::updatePageIndicator() {
  if (indicatorRow_ == nullptr || !hasPage(currentIndex_)) return;
  if (activeDot_ == nullptr) {
    activeDot_ = cocos2d::Sprite::createWithSpriteFrameName("LSmenuIndicatorOn");
    if (activeDot_ == nullptr) activeDot_ = cocos2d::Sprite::create();
    activeDot_->setAnchorPoint(cocos2d::Vec2::ZERO);
    activeDot_->setPosition(cocos2d::Vec2::ZERO);
    // This reference keeps the lit dot alive between leaving one parent and joining the next, when
    // no parent holds it. The destructor gives it back.
    activeDot_->retain();
  } else {
    activeDot_->removeFromParentAndCleanup(true);
  }
  indicatorDots_[static_cast<size_t>(currentIndex_)]->addChild(activeDot_);
}

cocos2d::Vec2 AbstractLevelSelectorNode::getCampaignBoxWorldPosition(int index) const {
  if (!hasPage(index)) return cocos2d::Vec2::ZERO;
  const cocos2d::Node* box = boxes_[static_cast<size_t>(index)];
  return box->getParent()->convertToWorldSpace(box->getPosition());
}

// Adding the carousel's own x cancels its share of the world position, so the page is centred
// within the carousel even while the whole node is displaced. In a 480 wide window with the
// carousel at 0, a page at 585 gives 240 - 585 = -345, and a negative duration becomes 345 / 300 =
// 1.15 s.
void AbstractLevelSelectorNode::moveToCampaign(unsigned int index, float duration) {
  if (index >= boxes_.size()) return;
  const float delta = winWidth() / 2.0f - getCampaignBoxWorldPosition(static_cast<int>(index)).x + getPositionX();
  if (delta == 0.0f) return;
  if (duration < 0.0f) duration = std::fabs(delta) / kSettleSpeed;
  // MoveBy works in relative steps, so a move still running would add its remaining distance to
  // the new one.
  contentNode_->stopAllActions();
  if (duration > 0.0f) {
    contentNode_->runAction(cocos2d::EaseSineOut::create(cocos2d::MoveBy::create(duration, cocos2d::Vec2(delta, 0.0f))));
  } else {
    contentNode_->setPositionX(contentNode_->getPositionX() + delta);
  }
  if (static_cast<int>(index) == currentIndex_) return;
  // Exact comparison works because callers pass these very constants through. Settling on the
  // current page has already returned above and stays silent.
  if (duration == kStepSeconds) {
    velmora::SoundSystem::sharedInstance()->playSound("sfx_menu_swipe_2");
  } else if (duration == kFlickSeconds) {
    velmora::SoundSystem::sharedInstance()->playSound("sfx_menu_swipe_1");
  }
}

bool AbstractLevelSelectorNode::moveRight() {
  if (!hasPage(currentIndex_ + 1)) return false;
  moveToCampaign(static_cast<unsigned int>(currentIndex_ + 1), kStepSeconds);
  return true;
}

bool AbstractLevelSelectorNode::moveLeft() {
  if (currentIndex_ == 0 || !hasPage(currentIndex_ - 1)) return false;
  moveToCampaign(static_cast<unsigned int>(currentIndex_ - 1), kStepSeconds);
  return true;
}

void AbstractLevelSelectorNode::forwardKey(qzutil::InputTypes::KeyCodes key) {
  if (key == qzutil::InputTypes::BUTTON_R1) {
    moveRight();
  } else if (key == qzutil::InputTypes::BUTTON_L1) {
    moveLeft();
  }
}

// The strict comparison lets the lower index win when two pages are equally far from the middle.
// Focus is not moved here; update() does that by comparing the index before and after the call.
void AbstractLevelSelectorNode::updateCampaignIndex() {
  const float centre = winWidth() / 2.0f;
  int nearest = -1;
  float best = std::numeric_limits<float>::max();
  for (size_t i = 0; i < boxes_.size(); ++i) {
    const float distance = std::fabs(getCampaignBoxWorldPosition(static_cast<int>(i)).x - centre);
    if (distance < best) {
      best = distance;
      nearest = static_cast<int>(i);
    }
  }
  if (nearest < 0 || nearest == currentIndex_) return;
  const int old = currentIndex_;
  currentIndex_ = nearest;
  updateCampaignVisibility();
  updatePageIndicator();
  onCampaignIndexChanged(old, nearest);
}

void AbstractLevelSelectorNode::update(float /*dt*/) {
  float v = velocity_.x;
  if (v != 0.0f) {
    // With 480 visible and 1170 of content the x may run from -690 to 0; content narrower than the
    // view is pinned at 0.
    const float low = std::min(0.0f, visibleSize_.width - contentWidth_);
    contentNode_->setPositionX(std::clamp(contentNode_->getPositionX() + v / 2.0f, low, 0.0f));
  }
  if (touched_) {
    // Under a resting finger the speed halves each frame, 8 to 4 to 2, so a pause before lifting
    // no longer counts as a flick.
    velocity_.x = v / 2.0f;
  } else if (v != 0.0f || settlePending_) {
    settlePending_ = false;
    // Content moving right (v > 0) uncovers the previous page, so a flick at 10 from page 2 goes
    // to page 1. snapped_ is also set once the page has changed during this touch, so a long drag
    // that already crossed to a neighbour settles there instead of skipping one more.
    if (std::fabs(v) > kDragSpeed && !snapped_) {
      const int last = std::max(0, static_cast<int>(boxes_.size()) - 1);
      const int target = std::clamp(currentIndex_ + (v > 0.0f ? -1 : 1), 0, last);
      moveToCampaign(static_cast<unsigned int>(target), kFlickSeconds);
      snapped_ = true;
    } else {
      moveToCampaign(static_cast<unsigned int>(currentIndex_), -1.0f);
    }
    velocity_.x = 0.0f;
  }
  const int before = currentIndex_;
  updateCampaignIndex();
  if (currentIndex_ != before) {
    carouselpage::focusLost(boxes_[static_cast<size_t>(before)]);
    carouselpage::focusGained(boxes_[static_cast<size_t>(currentIndex_)]);
    snapped_ = true;
  }
  updateSceneArrows();
}

// Called each frame, but the scene hears about it only when the state changes. Falling back to -1
// while touches are refused forces a fresh report once they are allowed again.
void AbstractLevelSelectorNode::updateSceneArrows() {
  // A hidden carousel refuses touches; its arrows are the scene's to fade then.
  if (scene_ == nullptr || !isTouchAllowed()) {
    arrowsMoving_ = -1;
    return;
  }
  const int moving = touched_ || velocity_.x != 0.0f || contentNode_->getNumberOfRunningActions() > 0 ? 1 : 0;
  if (moving == arrowsMoving_) return;
  arrowsMoving_ = moving;
  scene_->updateArrows(moving == 1);
}

bool AbstractLevelSelectorNode::onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) {
  snapped_ = false;
  dragged_ = false;
  if (NotificationManager::sharedInstance()->isActive()) return false;
  return CCScrollLayer::onTouchBegan(touch, event);
}

void AbstractLevelSelectorNode::onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event) {
  CCScrollLayer::onTouchMoved(touch, event);
  // Stays set until the next touch begins, so a drag that slows down before release is not taken
  // for a tap on a side strip.
  if (std::fabs(velocity_.x) > kDragSpeed) dragged_ = true;
}

void AbstractLevelSelectorNode::onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event) {
  const bool dragging = isDragging();
  CCScrollLayer::onTouchEnded(touch, event);
  if (dragging) settlePending_ = true;
  if (dragged_) return;
  const cocos2d::Vec2 tap = convertToNodeSpace(lastTouchPosition_);
  if (leftTapArea_.containsPoint(tap)) {
    if (currentIndex_ != 0) moveToCampaign(static_cast<unsigned int>(currentIndex_ - 1), kStepSeconds);
  } else if (rightTapArea_.containsPoint(tap)) {
    moveRight();
  }
}

void AbstractLevelSelectorNode::fadeTo(GLubyte opacity, float duration) {
  for (cocos2d::Node* box : boxes_) setOpacityNow(box, opacity, duration);
  if (indicatorRow_ == nullptr) return;
  for (cocos2d::Sprite* dot : indicatorDots_) setOpacityNow(dot, opacity, duration);
  if (activeDot_ != nullptr) setOpacityNow(activeDot_, opacity, duration);
}

void AbstractLevelSelectorNode::show(float duration) { fadeTo(255, duration); }

void AbstractLevelSelectorNode::hide(float duration) { fadeTo(0, duration); }

// The current page and the dots keep their opacity. fadeInAll() reverses this for the same pages
// as long as the index has not changed in between.
void AbstractLevelSelectorNode::fadeOutAllNonActive(float duration) {
  for (size_t i = 0; i < boxes_.size(); ++i) {
    if (static_cast<int>(i) != currentIndex_) setOpacityNow(boxes_[i], 0, duration);
  }
}

void AbstractLevelSelectorNode::fadeInAll(float duration) {
  for (size_t i = 0; i < boxes_.size(); ++i) {
    if (static_cast<int>(i) != currentIndex_) setOpacityNow(boxes_[i], 255, duration);
  }
}

cocos2d::Node* AbstractLevelSelectorNode::getCurrentCampaignBox() const { return getCampaignBoxByIndex(currentIndex_); }

cocos2d::Node* AbstractLevelSelectorNode::getCampaignBoxByIndex(int index) const {
  return hasPage(index) ? boxes_[static_cast<size_t>(index)] : nullptr;
}

cocos2d::Node* AbstractLevelSelectorNode::getCampaignBoxByID(int campaignId) const {
  for (cocos2d::Node* box : boxes_) {
    if (carouselpage::campaignId(box) == campaignId) return box;
  }
  return nullptr;
}

int AbstractLevelSelectorNode::getIndexByID(int campaignId) const {
  for (size_t i = 0; i < boxes_.size(); ++i) {
    if (carouselpage::campaignId(boxes_[i]) == campaignId) return static_cast<int>(i);
  }
  return 0;
}

void AbstractLevelSelectorNode::stopAllButtonsActions() {
  for (cocos2d::Node* box : boxes_) carouselpage::stopButtonActions(box);
}

void AbstractLevelSelectorNode::startAllButtonsActions() {
  for (cocos2d::Node* box : boxes_) carouselpage::startButtonActions(box);
}
