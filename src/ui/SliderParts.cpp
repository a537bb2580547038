/*
 * Shared building blocks for sliders: one function lays the track into the slider node, one makes
 * a fill bar sized to that track, and the others swap a sprite's frame and test a touch point.
 * Nothing is stored here, so the caller keeps the returned fill and adds it to a parent itself.
 */
#include "ui/SliderParts.h"

#include "2d/ProgressTimer.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "CC_Helper.h"
#include "base/Log.h"

namespace SliderParts {

const char* const kTrackFrame = "Slider";
const char* const kKnobFrame = "ButtonOpt";
const char* const kFillFile = "gfx/SliderFill.PNG";

cocos2d::ProgressTimer* fillFor(const cocos2d::Sprite* track) {
  cocos2d::Sprite* band = cocos2d::Sprite::create(kFillFile);
  if (!band) {
    cocos2d::log("Slider: image '%s' is missing; the fill stays empty", kFillFile);
    // The timer still gets a sprite to wrap, so callers can use the result without a check.
    band = cocos2d::Sprite::create();
  }
  cocos2d::ProgressTimer* fill = cocos2d::ProgressTimer::create(band);
  fill->setType(cocos2d::ProgressTimer::Type::BAR);
  // A midpoint at x 0 with a change rate of 1 across and 0 up makes the bar grow rightwards at
  // full height.
  fill->setMidpoint(cocos2d::Vec2(0.0f, 0.5f));
  fill->setBarChangeRate(cocos2d::Vec2(1.0f, 0.0f));
  const cocos2d::Size& trackSize = track->getContentSize();
  const float fillWidth = fill->getContentSize().width;
  if (fillWidth > 0.0f) fill->setScaleX(trackSize.width * kGrooveShare / fillWidth);
  fill->setPosition(trackSize.width * 0.5f, trackSize.height * 0.5f);
  return fill;
}

void showFrame(cocos2d::Sprite* sprite, const std::string& frame) {
  CC_Helper::setSpriteFrame(sprite, cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
}

bool inTouchArea(const cocos2d::Node* slider, const cocos2d::Vec2& point, float horizontal, float vertical,
                 bool horizontalOnly) {
  const cocos2d::Size& size = slider->getContentSize();
  // The height grows by vertical once, which only makes up for the lowered origin, so the top edge
  // stays at the slider's own height.
  const cocos2d::Rect area(-horizontal, -vertical, size.width + 2.0f * horizontal, size.height + vertical);
  if (horizontalOnly) return point.x >= area.getMinX() && point.x <= area.getMaxX();
  return area.containsPoint(point);
}

void placeTrack(cocos2d::Node* slider, cocos2d::Sprite* track) {
  const cocos2d::Size& size = track->getContentSize();
  // The size has to be set before the track is placed, since its y is read back from it: a 20 high
  // track gives a slider of 34 and sits at 17.
  slider->setContentSize(cocos2d::Size(size.width, size.height * kSliderHeightInTracks));
  track->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  track->setPosition(0.0f, slider->getContentSize().height / 2.0f);
  slider->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  slider->addChild(track);
}

}  // namespace SliderParts
