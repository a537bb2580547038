#include "ui/buttons/MenuButtonToggleSprite.h"

#include <utility>

#include "ui/buttons/components/BlockGameButtonComponent.h"

MenuButtonToggleSprite* MenuButtonToggleSprite::create(const std::string&, const std::string&, const std::string&,
                                                       const std::string&, ClickHandler onClick) {
  auto* button = new MenuButtonToggleSprite();
  if (!button->init()) {
    delete button;
    return nullptr;
  }
  button->onClick_ = std::move(onClick);
  button->autorelease();
  return button;
}

MenuButtonToggleSprite::~MenuButtonToggleSprite() { delete block_; }

void MenuButtonToggleSprite::setBlockComponent(BlockGameButtonComponent* block) {
  if (block == block_) return;
  delete block_;
  block_ = block;
}

void MenuButtonToggleSprite::click() {
  if (!enabled_) return;
  if (block_ != nullptr && block_->isBlocked()) {
    block_->onBlockedClick(this);
    return;
  }
  toggled_ = !toggled_;
  // The handler may release the last other reference (a reset that disarms and clears).
  retain();
  if (onClick_) onClick_(this);
  release();
}
