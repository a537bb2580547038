/*
 * Lets the player set a value from 0 to 1 by dragging a knob, by the d-pad or by the left stick.
 * Every change ends in updateCurrentValue, which turns an x position into the value and moves knob
 * and fill to match. Touches call it directly; the gamepad handlers only store a direction, which
 * update applies each frame while the slider has focus. The delegate hears of changes as they
 * happen and is told separately when a drag or push ends.
 */
#include "ui/VolumeSlider.h"

#include <algorithm>

#include "2d/ProgressTimer.h"
#include "2d/Sprite.h"
#include "base/Event.h"
#include "base/Touch.h"
#include "gamedata/PlayerProfile.h"
#include "ui/FrameSprite.h"
#include "ui/SliderParts.h"

namespace {

// At full deflection half the range passes per second, so going from 0 to 1 takes 2 seconds.
constexpr float kFullTravelPerSecond = 0.5f;

float stickThreshold() {
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  return profile ? profile->getGamepadStickSensitivity() : 0.1f;
}

}  // namespace

VolumeSlider* VolumeSlider::createWithValues(float value, const std::string& iconName) {
  auto* slider = new VolumeSlider();
  if (!slider->initWithValues(value, iconName)) {
    delete slider;
    return nullptr;
  }
  slider->autorelease();
  return slider;
}

VolumeSlider::~VolumeSlider() {
  for (cocos2d::Node* part : {static_cast<cocos2d::Node*>(track_), static_cast<cocos2d::Node*>(knob_),
                              static_cast<cocos2d::Node*>(icon_), static_cast<cocos2d::Node*>(fill_)}) {
    // Parts stay null when initialisation stopped early, and the icon also when no icon name was
    // given.
    if (part) part->release();
  }
}

bool VolumeSlider::initWithValues(float value, const std::string& iconName) {
  if (!init()) return false;
  iconName_ = iconName;
  track_ = spriteOfFrameOrEmpty(SliderParts::kTrackFrame, "VolumeSlider");
  track_->retain();
  SliderParts::placeTrack(this, track_);
  const cocos2d::Size& trackSize = track_->getContentSize();

  fill_ = SliderParts::fillFor(track_);
  fill_->retain();
  track_->addChild(fill_);

  knob_ = spriteOfFrameOrEmpty(SliderParts::kKnobFrame, "VolumeSlider");
  knob_->retain();
  // Only the height set here lasts; setCurrentValue below moves the knob to its x.
  knob_->setPosition(trackSize.width * 0.5f, trackSize.height * SliderParts::kKnobHeightInTrack);
  track_->addChild(knob_);
  if (!iconName_.empty()) {
    icon_ = spriteOfFrameOrEmpty(iconName_, "VolumeSlider");
    icon_->retain();
    icon_->setPosition(knob_->getContentSize().width * 0.5f, knob_->getContentSize().height * 0.5f);
    knob_->addChild(icon_);
  }
  leftMargin_ = SliderParts::kMarginInKnobs * knob_->getContentSize().width;
  rightMargin_ = leftMargin_;
  // Has to come last: it needs the track, the fill, the knob and both margins.
  setCurrentValue(value);
  return true;
}

float VolumeSlider::usableLength() const { return track_->getContentSize().width - leftMargin_ - rightMargin_; }

// Takes x in the slider's space and uses the same scale for the knob inside the track. With a
// track of 200 and margins of 10 the travel is 180, so x = 100 gives (100 - 10) / 180 = 0.5, the
// knob at 100 and the fill at 50. An x of 5 is clamped to 0.
void VolumeSlider::updateCurrentValue(float x) {
  const float length = usableLength();
  // A track no longer than its margins has no travel: the knob rests at its left end.
  value_ = length > 0.0f ? std::clamp((x - leftMargin_) / length, 0.0f, 1.0f) : 0.0f;
  knob_->setPositionX(leftMargin_ + std::max(length, 0.0f) * value_);
  fill_->setPercentage(value_ * 100.0f);
}

void VolumeSlider::setCurrentValue(float value) {
  // Goes by way of the position so that touches and set values share one calculation: 0.25 on that
  // track becomes x = 10 + 180 * 0.25 = 55.
  updateCurrentValue(leftMargin_ + usableLength() * std::clamp(value, 0.0f, 1.0f));
}

void VolumeSlider::updateButtonSprites(bool pressed) {
  const char* suffix = pressed ? "Pressed" : "";
  // The pressed look is a frame named after the normal one with a suffix, so an icon needs both
  // frames as well.
  SliderParts::showFrame(knob_, std::string(SliderParts::kKnobFrame) + suffix);
  if (icon_) SliderParts::showFrame(icon_, iconName_ + suffix);
}

bool VolumeSlider::touchArea(const cocos2d::Vec2& point, bool horizontalOnly) const {
  return SliderParts::inTouchArea(this, point, touchMarginH_, touchMarginV_, horizontalOnly);
}

void VolumeSlider::notifyChanged() {
  if (delegate_) delegate_->onValueChanged(this);
}

void VolumeSlider::notifyFinished() {
  if (delegate_) delegate_->onFinishedDrag(this);
}

bool VolumeSlider::onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) {
  if (!isVisible() || !getIsEnabled()) return false;
  const cocos2d::Vec2 point = convertToNodeSpace(touch->getLocation());
  if (!touchArea(point, false)) return false;
  if (event) event->stopPropagation();
  // The knob jumps to the touch at once, before any movement.
  updateCurrentValue(point.x);
  notifyChanged();
  updateButtonSprites(true);
  return true;
}

void VolumeSlider::onTouchMoved(cocos2d::Touch* touch, cocos2d::Event*) {
  const cocos2d::Vec2 point = convertToNodeSpace(touch->getLocation());
  // A move that fails this test leaves the value where it was; the drag goes on and later moves
  // can still change it.
  if (!touchArea(point, true)) return;
  updateCurrentValue(point.x);
  notifyChanged();
}

void VolumeSlider::onTouchEnded(cocos2d::Touch*, cocos2d::Event*) {
  notifyFinished();
  updateButtonSprites(false);
}

// A cancelled touch ends like a normal one: the value reached is kept and the delegate is told.
void VolumeSlider::onTouchCancelled(cocos2d::Touch* touch, cocos2d::Event* event) { onTouchEnded(touch, event); }

void VolumeSlider::highlightStart() { SliderParts::showFrame(knob_, std::string(SliderParts::kKnobFrame) + "Select"); }

void VolumeSlider::highlightEnd() { updateButtonSprites(false); }

void VolumeSlider::cancelAndStoleTouch(cocos2d::Touch*, cocos2d::Event* event) {
  if (event) event->stopPropagation();
}

void VolumeSlider::onEnter() {
  MenuButton::onEnter();
  scheduleUpdate();
}

void VolumeSlider::onExit() {
  unscheduleUpdate();
  MenuButton::onExit();
}

void VolumeSlider::onGamepadButtonPressed(const std::string&, int, qzutil::InputTypes::KeyCodes key) {
  if (!getHasFocus()) return;
  // The d-pad acts as a stick pushed fully to one side until the button is released.
  if (key == qzutil::InputTypes::BUTTON_DPAD_LEFT) stickValue_ = -1.0f;
  if (key == qzutil::InputTypes::BUTTON_DPAD_RIGHT) stickValue_ = 1.0f;
}

void VolumeSlider::onGamepadButtonReleased(const std::string&, int, qzutil::InputTypes::KeyCodes key) {
  if (!getHasFocus()) return;
  if (key != qzutil::InputTypes::BUTTON_DPAD_LEFT && key != qzutil::InputTypes::BUTTON_DPAD_RIGHT) return;
  stickValue_ = 0.0f;
  notifyFinished();
}

void VolumeSlider::onGamepadAxisChanged(const std::string&, int, qzutil::InputTypes::Axes axis, float newValue, float) {
  if (!getHasFocus() || axis != qzutil::InputTypes::AXIS_LEFT_X) return;
  stickValue_ = newValue;
  const float threshold = stickThreshold();
  // The stick has no release event, so coming back inside the threshold counts as the end of the
  // push.
  if (newValue > -threshold && newValue < threshold) notifyFinished();
}

void VolumeSlider::update(float dt) {
  // Counts a pause down and, once it has run below 0, parks it at -1. A pause of 0.25 with frames
  // of 0.1 goes 0.15, 0.05, -0.05, so the third frame may step again.
  if (snapPause_ >= 0.0f && snapPause_ < 1.0f) {
    snapPause_ -= dt;
  } else {
    snapPause_ = -1.0f;
  }
  if (!getHasFocus()) {
    // A direction held while focus is lost must not carry on when focus returns.
    stickValue_ = 0.0f;
    return;
  }
  const float threshold = stickThreshold();
  if (stickValue_ > -threshold && stickValue_ < threshold) return;
  float value = value_;
  if (!isSnapSlider_) {
    value += stickValue_ * kFullTravelPerSecond * dt;
  } else {
    // A snap slider rests at 0, 0.5 and 1, and the pause keeps a held stick from racing through
    // them.
    if (snapPause_ > 0.0f) return;
    value += stickValue_ * kFullTravelPerSecond * dt;
    // The small step only shows which rest comes next. From 0.5 a push right gives 0.51 and snaps
    // to 1; a push left gives 0.49 and snaps to 0, with the longer pause.
    if (stickValue_ >= threshold) {
      if (value > 0.5f) {
        value = 1.0f;
        snapPause_ = 0.25f;
      } else if (value > 0.0f) {
        value = 0.5f;
        snapPause_ = 0.25f;
      }
    } else if (value < 0.5f) {
      value = 0.0f;
      snapPause_ = 0.5f;
    } else if (value < 1.0f) {
      value = 0.5f;
      snapPause_ = 0.25f;
    }
  }
  setCurrentValue(value);
  notifyChanged();
}

// The track stands for all parts, as setOpacity gives them one value; before it exists the base
// class answers.
GLubyte VolumeSlider::getOpacity() const { return track_ ? track_->getOpacity() : MenuButton::getOpacity(); }

void VolumeSlider::setOpacity(GLubyte opacity) {
  MenuButton::setOpacity(opacity);
  for (cocos2d::Node* part : {static_cast<cocos2d::Node*>(track_), static_cast<cocos2d::Node*>(knob_),
                              static_cast<cocos2d::Node*>(icon_), static_cast<cocos2d::Node*>(fill_)}) {
    if (part) part->setOpacity(opacity);
  }
}
