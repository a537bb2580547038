/*
 * Emits smoke by recycling sprites that are all made during init. The per-frame update runs a
 * countdown and, when it expires, hands the next sprite of the pool to the reset step, which gives
 * it a new random motion, colour and set of actions. The pool holds its own reference to each
 * sprite, because a sprite joins the node tree only when it is first thrown.
 */
#include "ui/SmokeSpawner.h"

#include <cstdlib>

#include "2d/SpriteFrameCache.h"
#include "actions/Actions.h"
#include "base/Log.h"
#include "cocos2dextensions/CCPhysicSprite.h"

SmokeSpawner* SmokeSpawner::create(int count, float interval) {
  auto* spawner = new SmokeSpawner();
  if (!spawner->initSmokeSpawner(count, interval)) {
    delete spawner;
    return nullptr;
  }
  spawner->autorelease();
  return spawner;
}

SmokeSpawner::~SmokeSpawner() {
  // Gives back the reference taken in init; the child list holds its own.
  for (CCPhysicSprite* puff : pool_) puff->release();
}

bool SmokeSpawner::initSmokeSpawner(int count, float interval) {
  if (!cocos2d::Node::init()) return false;
  interval_ = interval;
  const bool hasFrame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(kPuffFrame) != nullptr;
  // Told once here rather than once for every puff that cannot be made.
  if (!hasFrame && count > 0) cocos2d::log("SmokeSpawner: frame '%s' is not loaded; no smoke", kPuffFrame);
  for (int i = 0; hasFrame && i < count; ++i) {
    CCPhysicSprite* puff = CCPhysicSprite::spriteWithSpriteFrameName(kPuffFrame);
    if (puff == nullptr) break;
    // The sprite has no parent yet, so without this reference the autorelease pool would free it
    // before its first throw.
    puff->retain();
    pool_.push_back(puff);
  }
  scheduleUpdate();
  return true;
}

void SmokeSpawner::update(float dt) {
  // An empty pool (no puffs asked for, or no frame) has nothing to throw.
  if (pool_.empty()) return;
  countdown_ -= dt;
  if (countdown_ > 0.0f) return;
  // The overshoot is dropped and at most one puff leaves per frame. With an interval of 0.5 and
  // frames of 0.2 the countdown runs 0.3, 0.1, -0.1, so puffs leave every 0.6 seconds.
  countdown_ = interval_;
  CCPhysicSprite* puff = pool_[nextIndex_];
  // Wraps at the end of the pool: three puffs go 0, 1, 2, 0.
  nextIndex_ = nextIndex_ + 1 < pool_.size() ? nextIndex_ + 1 : 0;
  resetPuff(puff);
}

void SmokeSpawner::resetPuff(CCPhysicSprite* puff) {
  // A reused puff may still be growing, turning or tinting from its last throw, and those actions
  // would compete with the new ones.
  puff->stopAllActions();
  const float dvx = static_cast<float>(std::rand() % 5 + 15);
  const float dvy = static_cast<float>(std::rand() % 2 + 40);
  puff->setStartMovment(dvx, dvy, 2.0f, false);
  const int c = std::rand() % 50;
  // One offset of 0 to 49 is shared by the three channels, so only the brightness varies; the
  // highest value is 239, which fits a byte.
  puff->setColor(cocos2d::Color3B(static_cast<GLubyte>(190 + c), static_cast<GLubyte>(170 + c),
                                  static_cast<GLubyte>(150 + c)));
  puff->setRotation(static_cast<float>(std::rand() % 360));
  puff->setScale(0.75f);
  // Gives 6.0 to 11.9 seconds.
  const float growSeconds = 6.0f + 0.1f * static_cast<float>(std::rand() % 60);
  const float turn = static_cast<float>(std::rand() % 360 - 180);
  const float tintSeconds = 6.0f + 0.1f * static_cast<float>(std::rand() % 60);
  puff->runAction(cocos2d::ScaleTo::create(growSeconds, 1.5f));
  puff->runAction(cocos2d::RotateBy::create(10.0f, turn));
  puff->runAction(cocos2d::TintTo::create(tintSeconds, 90, 71, 54));
  // The spawner's own place in its parent is where the puffs leave from, in its own space.
  puff->setPosition(getPosition());
  // True only on the first throw. Later throws find the puff already a child, and adding it again
  // would be an error.
  if (puff->getParent() == nullptr) {
    puff->startJump();
    addChild(puff);
  }
}
