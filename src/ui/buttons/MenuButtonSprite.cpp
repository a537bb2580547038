/*
 * Gives a button its look from named sprite frames held by one main component, and adds a growing
 * effect when neither a pressed nor a selected frame is cached. Colour and opacity are stored,
 * then handed to the frame components and to the children.
 */
#include "ui/buttons/MenuButtonSprite.h"

#include "2d/SpriteFrameCache.h"
#include "ui/buttons/components/ScaleComponent.h"
#include "ui/buttons/components/SpriteFrameComponent.h"

namespace {

bool inCache(const std::string& name) {
  return !name.empty() && cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr;
}

}  // namespace

MenuButtonSprite::~MenuButtonSprite() {
  // This reference is separate from the component list's, so the pointer outlives a removal from
  // the list.
  if (mainFrameComponent_ != nullptr) mainFrameComponent_->release();
}

bool MenuButtonSprite::initWithFrame(const std::string& normal, const std::string& pressed, const std::string& selected,
                                     Callback onClick) {
  init();
  setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  setOnClickedCallback(std::move(onClick));
  mainFrameComponent_ = SpriteFrameComponent::createFromSpriteFrameName(this, 0, normal, pressed, selected);
  mainFrameComponent_->retain();
  addButtonComponent(mainFrameComponent_);
  // Without a look of its own for the press, the button shows it by growing.
  if (!inCache(pressed) && !inCache(selected)) addButtonComponent(new ScaleComponent(this, 0));
  return true;
}

void MenuButtonSprite::setColor(const cocos2d::Color3B& color) {
  color_ = color;
  for (int i = 0; i < getButtonComponentCount(); ++i) {
    if (auto* frames = dynamic_cast<SpriteFrameComponent*>(getButtonComponentAt(i))) frames->setColor(color);
  }
  // Children added later keep their own colour until the next call.
  for (cocos2d::Node* child : getChildren()) child->setColor(color);
}

void MenuButtonSprite::setOpacity(GLubyte opacity) {
  opacity_ = opacity;
  for (int i = 0; i < getButtonComponentCount(); ++i) {
    if (auto* frames = dynamic_cast<SpriteFrameComponent*>(getButtonComponentAt(i))) frames->setOpacity(opacity);
  }
  // Overwrites each child's own opacity, so a subclass that wants another value must set it after
  // this call.
  for (cocos2d::Node* child : getChildren()) child->setOpacity(opacity);
}
