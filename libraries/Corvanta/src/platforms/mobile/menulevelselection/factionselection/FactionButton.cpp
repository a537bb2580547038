/*
 * Builds a sprite button with an overlay picture and forwards its click to a target's selector.
 * Opacity and colour changes are passed on to the overlay explicitly, so tile and picture fade and
 * tint together. Touches are tested in the parent's space from position, anchor and content size,
 * leaving the scale out.
 */
#include "platforms/mobile/menulevelselection/factionselection/FactionButton.h"

#include "2d/Sprite.h"
#include "base/Touch.h"
#include "gamedata/Utility.h"
#include "ui/buttons/components/SoundComponent.h"
#include "ui/buttons/components/SpriteFrameComponent.h"

FactionButton* FactionButton::create(const std::string& normal, const std::string& pressed,
                                     const std::string& selected, float touchInset, cocos2d::Sprite* overlay,
                                     cocos2d::Ref* target, Selector selector) {
  auto* button = new FactionButton();
  if (!button->initButton(normal, pressed, selected, touchInset, overlay, target, selector)) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

bool FactionButton::initButton(const std::string& normal, const std::string& pressed, const std::string& selected,
                               float touchInset, cocos2d::Sprite* overlay, cocos2d::Ref* target, Selector selector) {
  // On failure overlay_ is still null, so the destructor releases nothing that was not retained.
  if (!initWithFrame(normal, pressed, selected, nullptr)) return false;
  target_ = target;
  selector_ = selector;
  touchInset_ = touchInset;
  // The existing sound components go first, so that the small click is not added on top of them.
  removeSoundButtonComponents();
  addButtonComponent(new SoundComponent(0, "sfx_button_small_", 1));
  overlay_ = overlay;
  if (overlay_ != nullptr) {
    // An own reference besides the child list's keeps overlay_ valid even if the picture is
    // removed from the button.
    overlay_->retain();
    const cocos2d::Size size = getContentSize();
    overlay_->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(overlay_);
  }
  return true;
}

FactionButton::~FactionButton() {
  if (overlay_ != nullptr) overlay_->release();
}

cocos2d::Sprite* FactionButton::getTileSprite() const {
  return getMainFrameComponent() != nullptr ? getMainFrameComponent()->getSprite() : nullptr;
}

void FactionButton::flipButton(bool flip) {
  // Without a main frame component there is no tile sprite and the call does nothing.
  if (cocos2d::Sprite* tile = getTileSprite()) tile->setFlippedX(flip);
}

void FactionButton::setOpacity(GLubyte opacity) {
  MenuButtonSprite::setOpacity(opacity);
  if (overlay_ != nullptr) overlay_->setOpacity(opacity);
}

void FactionButton::setColor(const cocos2d::Color3B& color) {
  MenuButtonSprite::setColor(color);
  if (overlay_ != nullptr) overlay_->setColor(color);
}

void FactionButton::onClicked() {
  MenuButtonSprite::onClicked();
  // Comes last because the target may react by replacing the screen this button belongs to.
  if (target_ != nullptr && selector_ != nullptr) (target_->*selector_)();
}

bool FactionButton::isTouchForMe(cocos2d::Touch* touch) {
  if (!isVisible() || dunefront::Utility::isUIBlocked()) return false;
  // The touch arrives in window coordinates already; the tiles' parent spans the window from its
  // origin, but a parent elsewhere must not shift the test.
  cocos2d::Vec2 point = touch->getLocation();
  if (getParent() != nullptr) point = getParent()->convertToNodeSpace(point);
  // The content size ignores the scale. With no inset, a 400 by 600 tile anchored at (0.5, 0) and
  // placed at (300, 66) takes touches from x 100 to 500 and y 66 to 666, even when drawn at 0.8.
  const cocos2d::Size size = getContentSize();
  const cocos2d::Vec2 anchor = getAnchorPoint();
  const cocos2d::Rect area(getPositionX() - (size.width * anchor.x + touchInset_),
                           getPositionY() - (size.height * anchor.y + touchInset_), size.width - touchInset_,
                           size.height - touchInset_);
  return area.containsPoint(point);
}
