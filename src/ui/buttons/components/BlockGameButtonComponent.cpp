/*
 * Builds an autoreleased component and answers whether its button is blocked right now.
 */
#include "ui/buttons/components/BlockGameButtonComponent.h"

#include <utility>

#include "ui/buttons/MenuButton.h"
#include "util/BlockButtonManager.h"

BlockGameButtonComponent* BlockGameButtonComponent::create(MenuButton* button, bool consultList,
                                                           BlockedCallback onBlockedClick) {
  auto* component = new BlockGameButtonComponent();
  component->initBlock(button, consultList, std::move(onBlockedClick));
  component->autorelease();
  return component;
}

bool BlockGameButtonComponent::initBlock(MenuButton* button, bool consultList, BlockedCallback onBlockedClick) {
  button_ = button;
  consultBlockedList_ = consultList;
  onBlockedClick_ = std::move(onBlockedClick);
  return true;
}

bool BlockGameButtonComponent::isBlocked() const {
  // The flag decides first, without asking the manager. The tag is read at each call, so a
  // retagged button is judged by its current tag; once removed from its button, the component can
  // be blocked only by the flag.
  if (blocked_) return true;
  return consultBlockedList_ && button_ != nullptr &&
         BlockButtonManager::sharedInstance()->isInBlockedList(button_->getTag());
}

void BlockGameButtonComponent::onBlockedClick(MenuButton* button) const {
  if (onBlockedClick_) onBlockedClick_(button);
}
