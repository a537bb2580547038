/*
 * Floats an amount and a coin up from a map tile, then removes them. showAnimation() creates both
 * nodes, hands them to the current map and queues four parallel action sequences on each, timed
 * from the same start. The delayed callbacks go through the shared instance and look it up again
 * when they fire, so they do nothing once purgeInstance() has run.
 */
#include "gameobjects/components/visual/GoldAnimation.h"

#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "actions/ActionEase.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/MoveActions.h"
#include "actions/Sequence.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "sound/SoundSystem.h"
#include "ui/NumberLabel.h"

namespace {

constexpr int kGoldLayer = 27;
// The map is turned by 10 degrees; the counter-rotation and the slanted move keep label and coin
// upright and rising straight up the screen.
constexpr float kRotation = -10.0f;
// The sideways part is 80 * sin(10 degrees) = 13.89, negative to lean against the map's turn.
// Change it together with the height or kRotation.
const cocos2d::Vec2 kRise(-13.891855f, 80.0f);

}  // namespace

GoldAnimation* GoldAnimation::instance_ = nullptr;

// Created on first use, also after a purge. The reference from new is the one that purgeInstance()
// releases.
GoldAnimation* GoldAnimation::sharedInstance() {
  if (instance_ == nullptr) instance_ = new GoldAnimation();
  return instance_;
}

void GoldAnimation::purgeInstance() {
  if (instance_ == nullptr) return;
  instance_->release();
  instance_ = nullptr;
}

void GoldAnimation::playSound() {
  if (velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance()) sound->playSound("sfx_win_gold");
}

void GoldAnimation::removeFromTile(cocos2d::Node* node) {
  // A node that has already been detached is left alone.
  if (node != nullptr && node->getParent() != nullptr) node->removeFromParentAndCleanup(true);
}

void GoldAnimation::showAnimation(int tileX, int tileY, int amount) {
  // Tested before the map is touched, so a computed turn needs no current map.
  if (dunefront::Utility::getApplicationContext()->getFloat("animation.speed") == 0.0f) return;
  HexMap* map = HexMap::currentMap;
  if (map == nullptr || map->getTile(tileX, tileY) == nullptr) {
    cocos2d::log("GoldAnimation: no tile (%d, %d) on the current map", tileX, tileY);
    return;
  }

  NumberLabel* label = NumberLabel::create("gfx/numbersOutlined.PNG", ":");
  cocos2d::Sprite* coin = cocos2d::Sprite::createWithSpriteFrameName("GoldAnimation");
  if (label == nullptr || coin == nullptr) {
    cocos2d::log("GoldAnimation: the label or the 'GoldAnimation' frame is missing");
    return;
  }
  label->setAnchorPoint(cocos2d::Vec2(0, 0));
  label->setOpacity(0);
  label->setRotation(kRotation);
  label->setValue(amount);
  // The coin hangs by its right edge and the label by its left, so at a common point the coin sits
  // left of the number.
  coin->setAnchorPoint(cocos2d::Vec2(1.0f, 0.3f));
  coin->setOpacity(0);
  coin->setRotation(kRotation);

  // The map holds the nodes; a purge or a map torn down mid-rise stops the rest quietly.
  for (cocos2d::Node* node : {static_cast<cocos2d::Node*>(label), static_cast<cocos2d::Node*>(coin)}) {
    map->addOnTile(tileX, tileY, node, kGoldLayer);
    // Timeline in seconds: wait until 0.5, fade in until 0.75, rise from 0.5 to 1.5, fade out
    // until 1.9, then removal. The sequences do not wait for one another, so a changed duration
    // has to be carried into the later delays.
    node->runAction(
        cocos2d::Sequence::create(cocos2d::DelayTime::create(0.5f), cocos2d::FadeTo::create(0.25f, 255), nullptr));
    node->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(0.5f), cocos2d::CallFunc::create([] {
                                                if (instance_ != nullptr) instance_->playSound();
                                              }),
                                              cocos2d::EaseSineOut::create(cocos2d::MoveBy::create(1.0f, kRise)),
                                              nullptr));
    node->runAction(
        cocos2d::Sequence::create(cocos2d::DelayTime::create(1.5f), cocos2d::FadeTo::create(0.4f, 0), nullptr));
    // The captured pointer is valid when this fires, as the action manager retains a node while
    // actions run on it.
    node->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(1.9f), cocos2d::CallFunc::create([node] {
                                                if (instance_ != nullptr) instance_->removeFromTile(node);
                                              }),
                                              nullptr));
  }
}
