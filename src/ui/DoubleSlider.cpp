/*
 * Lets the user pick two values from 0 to 1 with two knobs on one track, joined by a stretched
 * band. Touches and setCurrentValue both end in updateCurrentValue, which limits the values and
 * then places knobs and band from them. The distance between the knobs at creation is kept in gap_
 * and decides whether a touch moves one knob or drags both as a pair. The delegate hears of
 * changes made by touch, not of those made through setCurrentValue.
 */
#include "ui/DoubleSlider.h"

#include <algorithm>
#include <cmath>

#include "2d/ProgressTimer.h"
#include "2d/Sprite.h"
#include "base/Event.h"
#include "base/Touch.h"
#include "ui/FrameSprite.h"
#include "ui/SliderParts.h"

namespace {

constexpr int kKnobOrder = 5;

}  // namespace

DoubleSlider* DoubleSlider::createDoubleSlider(float first, float second, const std::string& iconName) {
  auto* slider = new DoubleSlider();
  if (!slider->initDoubleSlider(first, second, iconName)) {
    delete slider;
    return nullptr;
  }
  slider->autorelease();
  return slider;
}

// Each part was retained when it was made. The null check covers an initialisation that ended
// early and a slider without icons.
DoubleSlider::~DoubleSlider() {
  for (cocos2d::Node* part : {static_cast<cocos2d::Node*>(band_), static_cast<cocos2d::Node*>(track_),
                              static_cast<cocos2d::Node*>(firstIcon_), static_cast<cocos2d::Node*>(secondIcon_),
                              static_cast<cocos2d::Node*>(firstKnob_), static_cast<cocos2d::Node*>(secondKnob_),
                              static_cast<cocos2d::Node*>(fill_)}) {
    if (part) part->release();
  }
}

bool DoubleSlider::initDoubleSlider(float first, float second, const std::string& iconName) {
  if (!init()) return false;
  iconName_ = iconName;
  track_ = spriteOfFrameOrEmpty(SliderParts::kTrackFrame, "DoubleSlider");
  track_->retain();
  SliderParts::placeTrack(this, track_);
  const cocos2d::Size& trackSize = track_->getContentSize();
  // Only the fill's width is used: it sizes the band.
  fill_ = SliderParts::fillFor(track_);
  fill_->retain();

  cocos2d::Sprite** icons[] = {&firstIcon_, &secondIcon_};
  cocos2d::Sprite** knobs[] = {&firstKnob_, &secondKnob_};
  for (int i = 0; i < 2; ++i) {
    cocos2d::Sprite* knob = spriteOfFrameOrEmpty(SliderParts::kKnobFrame, "DoubleSlider");
    knob->retain();
    // Only the height is set here; the horizontal place comes from setCurrentValue, once the
    // margins and the band exist.
    knob->setPositionY(trackSize.height * SliderParts::kKnobHeightInTrack);
    track_->addChild(knob, kKnobOrder);
    *knobs[i] = knob;
    if (!iconName_.empty()) {
      cocos2d::Sprite* icon = spriteOfFrameOrEmpty(iconName_, "DoubleSlider");
      icon->retain();
      icon->setPosition(knob->getContentSize().width * 0.5f, knob->getContentSize().height * 0.5f);
      knob->addChild(icon);
      *icons[i] = icon;
    }
  }
  leftMargin_ = SliderParts::kMarginInKnobs * firstKnob_->getContentSize().width;
  rightMargin_ = leftMargin_;
  band_ = spriteOfFrameOrEmpty("SliderFill", "DoubleSlider");
  band_->retain();
  band_->setPosition(trackSize.width * 0.5f, trackSize.height * 0.5f);
  track_->addChild(band_);
  setCurrentValue(first, second);
  // Measured after the knobs have been placed, and not updated later: with a usable length of 200,
  // starting values 0.25 and 0.75 fix the gap at 100.
  gap_ = secondKnob_->getPositionX() - firstKnob_->getPositionX();
  return true;
}

float DoubleSlider::usableLength() const { return track_->getContentSize().width - leftMargin_ - rightMargin_; }

// With a left margin of 20 and a usable length of 200, x = 70 gives 0.25 and x = 10 is held at 0.
// A track too short for its margins gives 0 and avoids the division.
float DoubleSlider::valueAt(float x) const {
  const float length = usableLength();
  return length > 0.0f ? std::clamp((x - leftMargin_) / length, 0.0f, 1.0f) : 0.0f;
}

// Knobs are placed from the limited values, not from the raw x, so they cannot leave the usable
// part of the track. For knobs at 70 and 170 the band is centred on 120, and a fill width of 200
// scales it to 0.5.
void DoubleSlider::updateCurrentValue(float x1, float x2) {
  const float length = std::max(usableLength(), 0.0f);
  firstValue_ = valueAt(x1);
  secondValue_ = valueAt(x2);
  const float first = leftMargin_ + length * firstValue_;
  const float second = leftMargin_ + length * secondValue_;
  firstKnob_->setPositionX(first);
  secondKnob_->setPositionX(second);
  band_->setPositionX(first + (second - first) / 2.0f);
  const float fillWidth = fill_->getContentSize().width;
  band_->setScaleX(fillWidth > 0.0f ? (second - first) / fillWidth : 0.0f);
}

void DoubleSlider::setCurrentValue(float first, float second) {
  const float length = usableLength();
  updateCurrentValue(leftMargin_ + length * std::clamp(first, 0.0f, 1.0f),
                     leftMargin_ + length * std::clamp(second, 0.0f, 1.0f));
}

void DoubleSlider::updateButtonSprites(bool pressed, cocos2d::Sprite* icon, cocos2d::Sprite* knob) {
  const char* suffix = pressed ? "Pressed" : "";
  SliderParts::showFrame(knob, std::string(SliderParts::kKnobFrame) + suffix);
  if (icon) SliderParts::showFrame(icon, iconName_ + suffix);
}

bool DoubleSlider::touchArea(const cocos2d::Vec2& point, bool horizontalOnly) const {
  return SliderParts::inTouchArea(this, point, touchMarginH_, touchMarginV_, horizontalOnly);
}

void DoubleSlider::notifyChanged() {
  if (delegate_) delegate_->onValueChanged(this);
}

bool DoubleSlider::onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) {
  if (!isVisible() || !getIsEnabled()) return false;
  const cocos2d::Vec2 point = convertToNodeSpace(touch->getLocation());
  if (!touchArea(point, false)) return false;
  // Stopped even when no knob moves, so a touch on the slider does not also reach listeners behind
  // it.
  if (event) event->stopPropagation();
  const float first = firstKnob_->getPositionX();
  const float second = secondKnob_->getPositionX();
  const float d1 = std::fabs(point.x - first);
  const float d2 = std::fabs(point.x - second);
  // With gap 100 and knobs at 70 and 170, a touch at 40 is 130 from the second knob, so the nearer
  // first one jumps to it. A touch at 120 is within the gap of both and moves neither until it is
  // dragged.
  if (d1 > gap_ || d2 > gap_) {
    if (d1 < d2) {
      updateCurrentValue(point.x, second);
      updateButtonSprites(true, firstIcon_, firstKnob_);
    } else {
      updateCurrentValue(first, point.x);
      updateButtonSprites(true, secondIcon_, secondKnob_);
    }
  }
  notifyChanged();
  return true;
}

void DoubleSlider::onTouchMoved(cocos2d::Touch* touch, cocos2d::Event*) {
  const cocos2d::Vec2 point = convertToNodeSpace(touch->getLocation());
  if (!touchArea(point, true)) return;
  const float x = point.x;
  const float first = firstKnob_->getPositionX();
  const float second = secondKnob_->getPositionX();
  const float d1 = std::fabs(x - first);
  const float d2 = std::fabs(x - second);
  // Farther than the gap from either knob, the nearer one moves alone; within the gap of both, the
  // pair moves together.
  if (d1 > gap_ || d2 > gap_) {
    if (d1 < d2) {
      updateCurrentValue(x, second);
      updateButtonSprites(true, firstIcon_, firstKnob_);
    } else if (d2 < d1) {
      updateCurrentValue(first, x);
      updateButtonSprites(true, secondIcon_, secondKnob_);
    }
  } else if (d1 < d2 && !firstSideLock_) {
    // The first pair move fixes which knob follows the finger until the touch ends; without the
    // lock, crossing the middle would swap knobs and make the pair jump. The limits still apply:
    // with the usable end at 220 and gap 100, x = 150 gives 150 and 220.
    secondSideLock_ = true;
    updateCurrentValue(x, x + gap_);
  } else if (d2 < d1 && !secondSideLock_) {
    firstSideLock_ = true;
    updateCurrentValue(x - gap_, x);
  }
  notifyChanged();
}

void DoubleSlider::onTouchEnded(cocos2d::Touch*, cocos2d::Event*) {
  if (delegate_) delegate_->onFinishedDrag(this);
  updateButtonSprites(false, firstIcon_, firstKnob_);
  updateButtonSprites(false, secondIcon_, secondKnob_);
  // Both locks are cleared so the next drag can choose its side afresh.
  firstSideLock_ = false;
  secondSideLock_ = false;
}

// A cancelled touch keeps the values reached so far and is reported as a finished drag.
void DoubleSlider::onTouchCancelled(cocos2d::Touch* touch, cocos2d::Event* event) { onTouchEnded(touch, event); }

void DoubleSlider::highlightStart() {
  const std::string select = std::string(SliderParts::kKnobFrame) + "Select";
  SliderParts::showFrame(firstKnob_, select);
  SliderParts::showFrame(secondKnob_, select);
}

// Goes through updateButtonSprites, so a knob still shown as pressed also returns to its normal
// frame, together with its icon.
void DoubleSlider::highlightEnd() {
  updateButtonSprites(false, firstIcon_, firstKnob_);
  updateButtonSprites(false, secondIcon_, secondKnob_);
}

void DoubleSlider::cancelAndStoleTouch(cocos2d::Touch*, cocos2d::Event* event) {
  if (event) event->stopPropagation();
}

void DoubleSlider::onEnter() { MenuButton::onEnter(); }

void DoubleSlider::onExit() { MenuButton::onExit(); }

// Before initialisation has built the track, the button's own opacity is the answer.
GLubyte DoubleSlider::getOpacity() const { return track_ ? track_->getOpacity() : MenuButton::getOpacity(); }

void DoubleSlider::setOpacity(GLubyte opacity) { MenuButton::setOpacity(opacity); }
