/*
 * Chooses the frame of a two-state sprite from its checked and highlighted flags. The button's
 * notifications change the flags, and frameFor turns them into a frame from the current set or the
 * extra one held here. Unlike in the plain component, a click schedules no reset: the flipped look
 * stays.
 */
#include "ui/buttons/components/SpriteFrameToggleComponent.h"

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"

SpriteFrameToggleComponent* SpriteFrameToggleComponent::createFromSpriteFrameName(MenuButton* button, int priority,
                                                                                  const std::string& defaultName,
                                                                                  const std::string& checkedName,
                                                                                  const std::string& selectedName) {
  auto* component = new SpriteFrameToggleComponent(button, priority);
  if (!component->initWithFrameNames(defaultName, checkedName, selectedName)) {
    // Not yet autoreleased, so the sole reference is given up directly.
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}

SpriteFrameToggleComponent* SpriteFrameToggleComponent::createFromSpriteFrameName(
    MenuButton* button, int priority, const std::string& defaultName, const std::string& checkedName,
    const std::string& checkedSelectedName, const std::string& selectedName) {
  SpriteFrameToggleComponent* component =
      createFromSpriteFrameName(button, priority, defaultName, checkedName, selectedName);
  if (component == nullptr) return nullptr;
  if (!checkedSelectedName.empty()) {
    component->checkedHighlightedFrame_ =
        cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(checkedSelectedName);
    // Looked up once and held, since the cache may drop frames it alone owns. An empty or unknown
    // name leaves null, and the hoover frame serves instead.
    if (component->checkedHighlightedFrame_ != nullptr) component->checkedHighlightedFrame_->retain();
  }
  return component;
}

SpriteFrameToggleComponent::~SpriteFrameToggleComponent() {
  if (checkedHighlightedFrame_ != nullptr) checkedHighlightedFrame_->release();
}

cocos2d::SpriteFrame* SpriteFrameToggleComponent::frameFor(bool checked, bool highlighted) const {
  if (!checked) return highlighted ? getSelectedFrame() : getDefaultFrame();
  if (highlighted && checkedHighlightedFrame_ != nullptr) return checkedHighlightedFrame_;
  return getHooverFrame();
}

void SpriteFrameToggleComponent::onFocusGained() {
  resetFrameAction();
  if (checked_) {
    showFrame(getDefaultFrame());
  } else {
    showFrame(frameFor(true, highlighted_));
  }
}

void SpriteFrameToggleComponent::onHoover() {
  resetFrameAction();
  highlighted_ = true;
  showFrame(frameFor(checked_, true));
}

void SpriteFrameToggleComponent::onFocusLost(bool clicked) {
  // On a click only this flag changes here; the frame is left to onClicked.
  highlighted_ = false;
  if (clicked) return;
  showFrame(frameFor(checked_, false));
}

void SpriteFrameToggleComponent::onClicked() {
  // Flipped before the frame is chosen: unchecked and not highlighted becomes checked and shows
  // the hoover frame.
  checked_ = !checked_;
  showFrame(frameFor(checked_, highlighted_));
}

void SpriteFrameToggleComponent::setIsChecked(bool checked) {
  checked_ = checked;
  showFrame(checked ? getHooverFrame() : getDefaultFrame());
}
