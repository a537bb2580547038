/*
 * Keeps one sprite on the button and swaps its frame as the button reports press, highlight,
 * release and click. Frames come from the current set, picked by key, and are looked up again at
 * each change. A click leaves the pressed frame up and schedules a reset; a new press, highlight
 * or click cancels a pending one. The same reset path creates the sprite while it is absent, so a
 * component made before its sheet was loaded can recover.
 */
#include "ui/buttons/components/SpriteFrameComponent.h"

#include "2d/Sprite.h"
#include "base/Scheduler.h"
#include "CC_Helper.h"
#include "ui/buttons/MenuButton.h"

namespace {

// The scheduler tells callbacks apart by key and target together, so components can share this
// key.
const char* const kResetKey = "SpriteFrameComponent.reset";

}  // namespace

SpriteFrameComponent::SpriteFrameComponent(MenuButton* button, int priority)
    : ButtonComponent(priority), button_(button) {}

SpriteFrameComponent* SpriteFrameComponent::createFromSpriteFrameName(MenuButton* button, int priority,
                                                                      const std::string& defaultName,
                                                                      const std::string& hooverName,
                                                                      const std::string& selectedName) {
  auto* component = new SpriteFrameComponent(button, priority);
  component->initWithFrameNames(defaultName, hooverName, selectedName);
  component->autorelease();
  return component;
}

bool SpriteFrameComponent::initWithFrameNames(const std::string& defaultName, const std::string& hooverName,
                                              const std::string& selectedName) {
  currentKey_ = DEFAULT_KEY;
  // The set must exist before the sprite is made: createSprite reads the default frame through
  // currentSet, whose at() throws for a missing key.
  addSpriteFrameSet(defaultName, hooverName, selectedName, DEFAULT_KEY);
  createSprite();
  return true;
}

SpriteFrameComponent::~SpriteFrameComponent() { onRemovedFromButton(); }

void SpriteFrameComponent::onRemovedFromButton() {
  // The scheduled callback captures this, so it has to go before the object does. The destructor
  // runs this method again after a removal; sprite_ is null by then and nothing is released twice.
  resetFrameAction();
  if (sprite_ != nullptr) {
    sprite_->removeFromParent();
    sprite_->release();
    sprite_ = nullptr;
  }
  button_ = nullptr;
}

void SpriteFrameComponent::createSprite() {
  if (button_ == nullptr) return;
  cocos2d::SpriteFrame* frame = getDefaultFrame();
  if (frame == nullptr) {
    if (!missingFrameLogged_) {
      missingFrameLogged_ = true;
      cocos2d::log("Button frame '%s' is not in the sprite-frame cache: button '%s' (tag %d) draws no sprite for it",
                   currentSet().getDefaultName().c_str(), button_->getName().c_str(), button_->getTag());
    }
    return;
  }
  sprite_ = cocos2d::Sprite::createWithSpriteFrame(frame);
  if (sprite_ == nullptr) return;
  // A reference beside the parent's: the pointer stays good even if the button drops its children.
  sprite_->retain();
  // A button without a size takes the sprite's; one that has a size keeps it. The sprite is
  // centred either way: 200 by 80 puts it at 100, 40.
  if (button_->getContentSize().equals(cocos2d::Size::ZERO)) button_->setContentSize(sprite_->getContentSize());
  const cocos2d::Size& size = button_->getContentSize();
  sprite_->setPosition(cocos2d::Vec2(size.width * 0.5f, size.height * 0.5f));
  button_->addChild(sprite_);
}

// After the set-up the key is present: currentKey_ only takes keys already in the map, and sets
// are not removed.
const SpriteFrameSet& SpriteFrameComponent::currentSet() const { return frameSets_.at(currentKey_); }

void SpriteFrameComponent::showFrame(cocos2d::SpriteFrame* frame) { CC_Helper::setSpriteFrame(sprite_, frame); }

void SpriteFrameComponent::onFocusGained() {
  resetFrameAction();
  showFrame(getHooverFrame());
}

void SpriteFrameComponent::onHoover() {
  resetFrameAction();
  showFrame(getSelectedFrame());
}

void SpriteFrameComponent::onFocusLost(bool clicked) {
  // The pressed frame stays; the reset scheduled in onClicked brings the default frame back.
  if (clicked) return;
  showFrame(getDefaultFrame());
}

void SpriteFrameComponent::onClicked() {
  // A second click within the quarter second restarts the wait. The schedule would repeat by
  // itself; it fires once only because resetSprite cancels it.
  resetFrameAction();
  // The component's own scheduler: the one it was made with, held for as long as it lives.
  getScheduler()->schedule([this](float dt) { onScheduledReset(dt); }, this, RESET_DELAY, false, kResetKey);
}

void SpriteFrameComponent::onScheduledReset(float) { resetSprite(); }

void SpriteFrameComponent::resetSprite() {
  resetFrameAction();
  if (sprite_ != nullptr) {
    showFrame(getDefaultFrame());
  } else {
    createSprite();
  }
}

void SpriteFrameComponent::resetFrameAction() {
  if (getScheduler()->isScheduled(kResetKey, this)) getScheduler()->unschedule(kResetKey, this);
}

void SpriteFrameComponent::addSpriteFrameSet(const std::string& defaultName, const std::string& hooverName,
                                             const std::string& selectedName, const std::string& key) {
  if (hasFrameSet(key)) return;
  frameSets_.emplace(key, SpriteFrameSet::create(defaultName, hooverName, selectedName, key));
}

void SpriteFrameComponent::switchToFrameSet(const std::string& key) {
  if (hasFrameSet(key)) currentKey_ = key;
  // Also drops a pending reset and any pressed or highlighted look until the next state change.
  resetSprite();
}

void SpriteFrameComponent::setVisible(bool visible) {
  if (sprite_ != nullptr) sprite_->setVisible(visible);
}

// Node's isVisible is not overridden and still answers for the component itself, not the sprite.
bool SpriteFrameComponent::getVisible() const { return sprite_ != nullptr && sprite_->isVisible(); }

GLubyte SpriteFrameComponent::getOpacity() const { return sprite_ != nullptr ? sprite_->getOpacity() : 255; }

GLubyte SpriteFrameComponent::getDisplayedOpacity() const {
  return sprite_ != nullptr ? sprite_->getDisplayedOpacity() : 255;
}

void SpriteFrameComponent::setOpacity(GLubyte opacity) {
  if (sprite_ != nullptr) sprite_->setOpacity(opacity);
}

void SpriteFrameComponent::updateDisplayedOpacity(GLubyte parentOpacity) {
  if (sprite_ != nullptr) sprite_->updateDisplayedOpacity(parentOpacity);
}

bool SpriteFrameComponent::isCascadeOpacityEnabled() const {
  return sprite_ != nullptr && sprite_->isCascadeOpacityEnabled();
}

void SpriteFrameComponent::setCascadeOpacityEnabled(bool enabled) {
  if (sprite_ != nullptr) sprite_->setCascadeOpacityEnabled(enabled);
}

const cocos2d::Color3B& SpriteFrameComponent::getColor() const {
  // WHITE is a static object, so the returned reference stays valid without a sprite.
  return sprite_ != nullptr ? sprite_->getColor() : cocos2d::Color3B::WHITE;
}

const cocos2d::Color3B& SpriteFrameComponent::getDisplayedColor() const {
  return sprite_ != nullptr ? sprite_->getDisplayedColor() : cocos2d::Color3B::WHITE;
}

void SpriteFrameComponent::setColor(const cocos2d::Color3B& color) {
  if (sprite_ != nullptr) sprite_->setColor(color);
}

void SpriteFrameComponent::updateDisplayedColor(const cocos2d::Color3B& parentColor) {
  if (sprite_ != nullptr) sprite_->updateDisplayedColor(parentColor);
}

bool SpriteFrameComponent::isCascadeColorEnabled() const {
  return sprite_ != nullptr && sprite_->isCascadeColorEnabled();
}

void SpriteFrameComponent::setCascadeColorEnabled(bool enabled) {
  if (sprite_ != nullptr) sprite_->setCascadeColorEnabled(enabled);
}
