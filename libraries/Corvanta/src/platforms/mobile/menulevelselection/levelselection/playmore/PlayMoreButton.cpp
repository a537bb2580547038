/*
 * Builds a button from two sprites, the name plate stacked on the logo, and keeps the store link
 * from the entry until a tap opens it. The pulse runs as a tagged action on the logo alone, so it
 * is started and stopped apart from whatever actions run on the button itself.
 */
#include "platforms/mobile/menulevelselection/levelselection/playmore/PlayMoreButton.h"

#include "2d/Sprite.h"
#include "SharedData.h"
#include "actions/Actions.h"
#include "base/Log.h"
#include "qzutil/Framework.h"

namespace {

constexpr float kPulseSeconds = 1.0f;
constexpr float kPulseScale = 1.1f;

cocos2d::Sprite* spriteOrEmpty(const std::string& frame, const char* what) {
  if (cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName(frame)) return sprite;
  cocos2d::log("PlayMoreButton: no %s frame \"%s\"", what, frame.c_str());
  return cocos2d::Sprite::create();
}

}  // namespace

PlayMoreButton* PlayMoreButton::createWith(const corvanta::PlayMoreEntryData& entry) {
  auto* button = new PlayMoreButton();
  if (!button->initWith(entry)) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

bool PlayMoreButton::initWith(const corvanta::PlayMoreEntryData& entry) {
  logo_ = spriteOrEmpty(entry.logoFrame, "logo");
  plate_ = spriteOrEmpty(entry.plateFrame, "plate");
  if (logo_ == nullptr || plate_ == nullptr) return false;
  logo_->retain();
  plate_->retain();
  logo_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  plate_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  const cocos2d::Size logo = logo_->getContentSize();
  const cocos2d::Size plate = plate_->getContentSize();
  // The height is the sum of both parts and the width is the plate's. A plate of 200 by 40 over a
  // logo of 160 by 160 gives 200 by 200, with the logo centred at (100, 80) and the plate at (100,
  // 180).
  const cocos2d::Size size(plate.width, plate.height + logo.height);
  setContentSize(size);
  addChild(plate_);
  addChild(logo_);
  logo_->setPosition(size.width / 2.0f, logo.height / 2.0f);
  plate_->setPosition(size.width / 2.0f, size.height - plate.height / 2.0f);
  storeUrl_ = entry.storeLink;
  return true;
}

PlayMoreButton::~PlayMoreButton() {
  if (logo_ != nullptr) logo_->release();
  if (plate_ != nullptr) plate_->release();
}

void PlayMoreButton::playButtonAnimation(float pause) {
  if (logo_ == nullptr) return;
  // One round lasts two seconds plus the pause, so a pause of 3 makes the logo pulse every 5
  // seconds.
  auto* pulse = cocos2d::RepeatForever::create(cocos2d::Sequence::create(
      cocos2d::ScaleTo::create(kPulseSeconds, kPulseScale), cocos2d::ScaleTo::create(kPulseSeconds, 1.0f),
      cocos2d::DelayTime::create(pause), nullptr));
  pulse->setTag(PULSE_TAG);
  logo_->runAction(pulse);
}

void PlayMoreButton::stopButtonAnimation() {
  if (logo_ == nullptr) return;
  logo_->stopActionByTag(PULSE_TAG);
  // The pulse may be stopped at any size between 1 and 1.1, so the scale is put back by hand.
  logo_->setScale(1.0f);
}

void PlayMoreButton::setOpacity(GLubyte opacity) {
  opacity_ = opacity;
  for (cocos2d::Node* child : getChildren()) child->setOpacity(opacity);
}

void PlayMoreButton::onClicked() {
  MenuButton::onClicked();
  qzutil::Framework::openURL(storeUrl_);
}

void PlayMoreButton::onFocusGained() {
  // Stops the actions of the button node only; a pulse on the logo keeps running.
  stopAllActions();
  MenuButton::onFocusGained();
}

void PlayMoreButton::onFocusLost(bool clicked) { MenuButton::onFocusLost(clicked); }
