#include "ui/buttons/MenuButtonSprite.h"

#include <utility>

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "ui/buttons/components/SpriteFrameComponent.h"

MenuButtonSprite* MenuButtonSprite::create(const std::string& normalFrame, const std::string& /*pressedFrame*/,
                                           const std::string& selectedFrame, ClickHandler onClick) {
  auto* button = new MenuButtonSprite();
  if (!button->initWithFrames(normalFrame, selectedFrame, std::move(onClick))) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

MenuButtonSprite::~MenuButtonSprite() {
  for (SpriteFrameComponent* component : components_) component->release();
}

bool MenuButtonSprite::initWithFrames(const std::string& normalFrame, const std::string& selectedFrame,
                                      ClickHandler onClick) {
  if (!init()) return false;
  normalFrame_ = normalFrame;
  selectedFrame_ = selectedFrame;
  onClick_ = std::move(onClick);
  setCascadeOpacityEnabled(true);
  sprite_ = cocos2d::Sprite::createWithSpriteFrameName(normalFrame);
  if (sprite_) {
    setContentSize(sprite_->getContentSize());
    sprite_->setAnchorPoint(cocos2d::Vec2::ZERO);
    addChild(sprite_);
  }
  return true;
}

void MenuButtonSprite::onClicked() {
  if (onClick_) onClick_(this);
}

void MenuButtonSprite::onFocusGained() { showFrame(selectedFrame_); }

void MenuButtonSprite::onFocusLost(bool reset) {
  if (reset) showFrame(normalFrame_);
}

void MenuButtonSprite::addButtonComponent(SpriteFrameComponent* component) {
  if (!component) return;
  component->retain();
  components_.push_back(component);
}

void MenuButtonSprite::showFrame(const std::string& frame) {
  if (!sprite_ || frame.empty()) return;
  if (cocos2d::SpriteFrame* found = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) {
    sprite_->setSpriteFrame(found);
  }
}
