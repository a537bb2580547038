#include "ui/buttons/interactionButtons/InteractionButton.h"

#include <utility>

#include "ui/buttons/MenuButtonToggleSprite.h"

InteractionButton::InteractionButton(MenuButtonToggleSprite* button, Callback onActivate, Callback onDeactivate)
    : button_(button), onActivate_(std::move(onActivate)), onDeactivate_(std::move(onDeactivate)) {
  if (button_ != nullptr) button_->retain();
}

InteractionButton::~InteractionButton() {
  if (button_ != nullptr) button_->release();
}

bool InteractionButton::isActive() const { return button_ != nullptr && button_->isActive(); }

void InteractionButton::activate(bool) {
  if (button_ == nullptr || button_->isActive()) return;
  button_->toggle(true);
  if (onActivate_) onActivate_();
}

void InteractionButton::reset(bool) {
  if (button_ == nullptr || !button_->isActive()) return;
  button_->toggle(false);
  if (onDeactivate_) onDeactivate_();
}
