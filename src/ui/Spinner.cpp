/*
 * Stacks two centred sprites and starts an endless rotation on each during init, so the node
 * animates without an update method or any call from its owner.
 */
#include "ui/Spinner.h"

#include "2d/Sprite.h"
#include "actions/ActionInterval.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "ui/FrameSprite.h"

Spinner* Spinner::create() {
  auto* spinner = new Spinner();
  if (!spinner->init()) {
    delete spinner;
    return nullptr;
  }
  spinner->autorelease();
  return spinner;
}

bool Spinner::init() {
  if (!Node::init()) return false;
  cocos2d::Sprite* outer = spriteOfFrameOrEmpty("SpinnerOuter", "Spinner");
  cocos2d::Sprite* inner = spriteOfFrameOrEmpty("SpinnerInner", "Spinner");
  // The outer sprite sets the node's size, which must be known before the centre is computed.
  setContentSize(outer->getContentSize());
  const cocos2d::Vec2 centre(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
  // Both share the same z order, so the order of adding decides: the outer sprite is drawn over
  // the inner.
  for (cocos2d::Sprite* sprite : {inner, outer}) {
    sprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    sprite->setPosition(centre);
    addChild(sprite, 1);
  }
  // A 0.25 second turn plus a 0.75 second rest makes a one second beat, so the inner sprite comes
  // full circle after four beats.
  inner->runAction(cocos2d::RepeatForever::create(
      cocos2d::Sequence::create(cocos2d::RotateBy::create(0.25f, -90.0f), cocos2d::DelayTime::create(0.75f), nullptr)));
  outer->runAction(cocos2d::RepeatForever::create(cocos2d::RotateBy::create(1.0f, 360.0f)));
  return true;
}
