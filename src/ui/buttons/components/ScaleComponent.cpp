/*
 * Moves the button between its resting scale and an enlarged one with a single tagged action.
 */
#include "ui/buttons/components/ScaleComponent.h"

#include "actions/TransformActions.h"
#include "ui/buttons/MenuButton.h"

ScaleComponent::ScaleComponent(MenuButton* button, int priority) : ButtonComponent(priority), button_(button) {
  autorelease();
}

void ScaleComponent::onFocusGained() {
  if (button_ == nullptr) return;
  if (button_->getActionByTag(ACTION_TAG) != nullptr) {
    // Interrupted on its way back: the resting scale saved before still holds.
    button_->stopActionByTag(ACTION_TAG);
  } else {
    savedScaleX_ = button_->getScaleX();
    savedScaleY_ = button_->getScaleY();
  }
  // Computed from the saved scale, not the current one: a press midway through the shrink from 0.6
  // to 0.5 still aims for 0.6.
  scaleTo(savedScaleX_ * FACTOR, savedScaleY_ * FACTOR);
}

void ScaleComponent::onFocusLost(bool) {
  if (button_ == nullptr) return;
  // Otherwise both scales would run at once and fight over the button.
  button_->stopActionByTag(ACTION_TAG);
  scaleTo(savedScaleX_, savedScaleY_);
}

void ScaleComponent::scaleTo(float x, float y) {
  cocos2d::Action* action = cocos2d::ScaleTo::create(DURATION, x, y);
  action->setTag(ACTION_TAG);
  button_->runAction(action);
}
