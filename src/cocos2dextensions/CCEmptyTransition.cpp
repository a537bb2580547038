/*
 * Runs a scene transition as a plain timer: onEnter queues a delay of _duration seconds and then
 * TransitionScene::finish.
 */
#include "cocos2dextensions/CCEmptyTransition.h"

#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"

CCEmptyTransition* CCEmptyTransition::transitionWithDuration(float seconds, cocos2d::Scene* scene) {
  auto* transition = new CCEmptyTransition();
  if (!transition->initWithDuration(seconds, scene)) {
    delete transition;
    return nullptr;
  }
  transition->autorelease();
  return transition;
}

void CCEmptyTransition::onEnter() {
  TransitionScene::onEnter();
  // finish comes last in the sequence because it ends the transition and hands over to the new
  // scene.
  runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(_duration),
                                      cocos2d::CallFunc::create(this, CC_CALLFUNC_SELECTOR(TransitionScene::finish)),
                                      nullptr));
}
