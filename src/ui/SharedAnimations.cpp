/*
 * Builds a one-shot tint sequence of black, red and a wait, so one pass lasts twice the duration
 * plus the delay: 0.5 and 1 give 2 seconds.
 */
#include "ui/SharedAnimations.h"

#include "actions/ActionEase.h"
#include "actions/ActionInterval.h"
#include "actions/ColorActions.h"
#include "actions/Sequence.h"

cocos2d::Sequence* SharedAnimations::PulsatingRed(float duration, float delay) {
  return cocos2d::Sequence::create(cocos2d::EaseSineInOut::create(cocos2d::TintTo::create(duration, 0, 0, 0)),
                                   cocos2d::EaseSineInOut::create(cocos2d::TintTo::create(duration, 255, 0, 0)),
                                   cocos2d::DelayTime::create(delay), nullptr);
}
