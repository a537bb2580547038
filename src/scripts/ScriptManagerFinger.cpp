// The tutorial finger: a pointing hand over a tile with its shadow below it, which idles with a
// slow bob, glides between tiles, taps with three expanding rings and can repeat its taps.
#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/Actions.h"
#include "gameobjects/units/Unit.h"
#include "scripts/ScriptManager.h"

namespace {

// Shared by the glide, the fades and each half of the idle motion, so one full bob or shadow pulse
// takes 1.5 seconds.
constexpr float kGlideSeconds = 0.75f;
// Height of the resting finger above its shadow. With the bob of 10 it swings between 40 and 30
// above the tile.
constexpr float kFingerLift = 40.0f;
constexpr float kBob = 10.0f;
constexpr GLubyte kShadowIdleLow = 50;
constexpr GLubyte kShadowIdleHigh = 100;
constexpr float kRingScale = 0.75f;
constexpr float kMarkerRotation = -10.0f;
// Each tap takes this long before the next one may start.
constexpr float kTapCycleSeconds = 1.2f;

cocos2d::Vec2 tilePosition(HexMap* map, int x, int y) {
  return map->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y));
}

// The carried unit shows where its transporter stands.
Unit* mapUnit(int unitId) {
  Unit* unit = Unit::getUnitByID(unitId);
  if (unit != nullptr && unit->getTransportingUnit() != nullptr) return unit->getTransportingUnit();
  return unit;
}

cocos2d::ActionInterval* eased(cocos2d::ActionInterval* action) { return cocos2d::EaseSineInOut::create(action); }

}  // namespace

// Replaces any finger already shown. The sprites start fully transparent and appear after the
// delay; an unknown tile leaves the present finger as it is.
void ScriptManager::showFingerAtTile(int x, int y, float delay) {
  if (hexMap == nullptr || hexMap->getTile(x, y) == nullptr) return;
  if (finger != nullptr || fingerShadow != nullptr) hideFinger();
  cocos2d::Sprite* hand = cocos2d::Sprite::createWithSpriteFrameName("Finger");
  cocos2d::Sprite* shadow = cocos2d::Sprite::createWithSpriteFrameName("fingerShadow");
  // Both sprites or neither: the fields are assigned only after this check, so a missing frame
  // never leaves a finger without its shadow.
  if (hand == nullptr || shadow == nullptr) return;
  finger = hand;
  // The manager holds its own reference besides that of the parent node; fadeOutInPlace releases
  // it.
  finger->retain();
  fingerShadow = shadow;
  fingerShadow->retain();
  finger->setAnchorPoint(cocos2d::Vec2(0.23f, 0.06f));
  fingerShadow->setAnchorPoint(cocos2d::Vec2(0.23f, 0.14f));
  fingerShadow->setScale(0.7f);
  hexMap->addOnTile(x, y, finger, kFingerLayer);
  hexMap->addOnTile(x, y, fingerShadow, kFingerShadowLayer);
  finger->setOpacity(0);
  fingerShadow->setOpacity(0);
  // The lift is added to the position the sprite has after addOnTile, so this must follow that
  // call.
  finger->setPositionY(finger->getPositionY() + kFingerLift);
  // The idle motion starts together with the fade-in, not after it. The shadow has no fade of its
  // own: it stays invisible until the first pulse raises it from 0 to 100.
  finger->runAction(cocos2d::Sequence::createWithTwoActions(
      cocos2d::DelayTime::create(delay),
      cocos2d::Spawn::createWithTwoActions(cocos2d::FadeIn::create(kGlideSeconds),
                                           cocos2d::CallFunc::create([this] { startFingerAnimation(); }))));
}

// Starts the endless idle actions under kFingerIdleTag, which lets clickFinger stop them without
// touching a running tap loop. The two moves of the bob cancel out, so the finger returns to its
// starting height after each cycle.
void ScriptManager::startFingerAnimation() {
  if (finger != nullptr) {
    auto* bob = cocos2d::RepeatForever::create(
        cocos2d::Sequence::createWithTwoActions(eased(cocos2d::MoveBy::create(kGlideSeconds, cocos2d::Vec2(0, -kBob))),
                                                eased(cocos2d::MoveBy::create(kGlideSeconds, cocos2d::Vec2(0, kBob)))));
    bob->setTag(kFingerIdleTag);
    finger->runAction(bob);
  }
  if (fingerShadow != nullptr) {
    auto* pulse = cocos2d::RepeatForever::create(
        cocos2d::Sequence::createWithTwoActions(eased(cocos2d::FadeTo::create(kGlideSeconds, kShadowIdleHigh)),
                                                eased(cocos2d::FadeTo::create(kGlideSeconds, kShadowIdleLow))));
    pulse->setTag(kFingerIdleTag);
    fingerShadow->runAction(pulse);
  }
}

void ScriptManager::showFingerAtUnit(int unitId, float delay) {
  Unit* unit = mapUnit(unitId);
  if (unit == nullptr) return;
  showFingerAtTile(unit->getMapPositionX(), unit->getMapPositionY(), delay);
}

// Glides to the tile, or shows the finger there first if none is present. The second null check
// covers a show that failed.
void ScriptManager::moveFingerToTile(int x, int y) {
  if (hexMap == nullptr || hexMap->getTile(x, y) == nullptr) return;
  if (finger == nullptr || fingerShadow == nullptr) showFingerAtTile(x, y, 0.0f);
  if (finger == nullptr || fingerShadow == nullptr) return;
  // Ends the idle motion, a pending delayed appearance and also a tap loop, which has to be
  // started again after the move. The glide uses an absolute target, so a bob cut off halfway
  // leaves no offset behind.
  finger->stopAllActions();
  fingerShadow->stopAllActions();
  const cocos2d::Vec2 target = tilePosition(hexMap, x, y);
  finger->runAction(cocos2d::Sequence::createWithTwoActions(
      eased(cocos2d::MoveTo::create(kGlideSeconds, target + cocos2d::Vec2(0, kFingerLift))),
      cocos2d::CallFunc::create([this] { startFingerAnimation(); })));
  // The stop above may have cut off the fade-in; without this the finger would stay half
  // transparent or invisible.
  if (finger->getOpacity() != 255) finger->runAction(cocos2d::FadeTo::create(kGlideSeconds, 255));
  fingerShadow->runAction(eased(cocos2d::MoveTo::create(kGlideSeconds, target)));
  // Brings the shadow to the low end of its pulse just as the glide ends and startFingerAnimation
  // raises it again.
  fingerShadow->runAction(eased(cocos2d::FadeTo::create(kGlideSeconds, kShadowIdleLow)));
}

void ScriptManager::moveFingerToUnit(int unitId) {
  if (finger == nullptr || fingerShadow == nullptr) showFingerAtUnit(unitId, 0.0f);
  Unit* unit = mapUnit(unitId);
  if (unit == nullptr) return;
  // For a finger just created above, this replaces its delayed fade-in with a glide on the spot.
  moveFingerToTile(unit->getMapPositionX(), unit->getMapPositionY());
}

// Plays one tap on the tile under the finger: down in 0.3 seconds, a hold of 0.2, up in 0.6, then
// idle again.
void ScriptManager::clickFinger() {
  if (finger == nullptr || fingerShadow == nullptr || hexMap == nullptr) return;
  // The tile is found from the shadow, since the finger itself hangs above the tile by the lift
  // and the bob.
  const cocos2d::Vec2 at = fingerShadow->getPosition();
  const cocos2d::Vec2 coordinates = hexMap->getTileCoordinates(at.x, at.y);
  HexTile* tile = hexMap->getTile(static_cast<int>(coordinates.x), static_cast<int>(coordinates.y));
  if (tile == nullptr) return;
  // Only the idle actions are stopped by tag. This method is also called from the tap loop on the
  // same sprite, and stopping everything would end that loop after its first tap.
  finger->stopActionByTag(kFingerIdleTag);
  fingerShadow->stopActionByTag(kFingerIdleTag);
  const cocos2d::Vec2 target = tilePosition(hexMap, tile->getMapPositionX(), tile->getMapPositionY());
  finger->runAction(cocos2d::Sequence::create(
      cocos2d::EaseSineIn::create(cocos2d::MoveTo::create(0.3f, target)), cocos2d::DelayTime::create(0.2f),
      eased(cocos2d::MoveTo::create(0.6f, target + cocos2d::Vec2(0, kFingerLift))),
      cocos2d::CallFunc::create([this] { startFingerAnimation(); }), nullptr));
  fingerShadow->runAction(cocos2d::Sequence::create(cocos2d::EaseSineIn::create(cocos2d::FadeTo::create(0.3f, 200)),
                                                    cocos2d::DelayTime::create(0.2f),
                                                    eased(cocos2d::FadeTo::create(0.6f, kShadowIdleLow)), nullptr));
  for (int i = 1; i <= 3; ++i) {
    cocos2d::Sprite* ring = cocos2d::Sprite::createWithSpriteFrameName("ring" + std::to_string(i));
    if (ring == nullptr) continue;
    ring->setRotation(kMarkerRotation);
    hexMap->addOnTile(tile, ring, kFingerShadowLayer);
    ring->setScale(kRingScale);
    ring->setVisible(false);
    // The rings follow one another: they appear after 0.30, 0.38 and 0.46 seconds, and each grows
    // for 0.08 seconds before it removes itself. The first shows as the finger touches down at
    // 0.3.
    ring->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(0.22f + 0.08f * static_cast<float>(i)),
                                              cocos2d::Show::create(), cocos2d::ScaleTo::create(0.08f, 1.0f),
                                              cocos2d::RemoveSelf::create(), nullptr));
  }
}

void ScriptManager::loopFingerClicks(float pause) {
  if (finger == nullptr || fingerShadow == nullptr) return;
  // Drops an earlier loop, so a repeated call changes the pause instead of adding a second series
  // of taps.
  finger->stopActionByTag(kFingerTapLoopTag);
  // The wait comes first, so the first tap is delayed too. A pause of 0.5 gives a tap every 1.7
  // seconds; the tap motion itself takes 1.1, which fits into the cycle of 1.2 even with no pause.
  auto* loop = cocos2d::RepeatForever::create(cocos2d::Sequence::createWithTwoActions(
      cocos2d::DelayTime::create(pause + kTapCycleSeconds), cocos2d::CallFunc::create([this] { clickFinger(); })));
  loop->setTag(kFingerTapLoopTag);
  finger->runAction(loop);
}

void ScriptManager::stopFingerClicks() {
  if (finger != nullptr) finger->stopAllActions();
  if (fingerShadow != nullptr) fingerShadow->stopAllActions();
  // The idle actions were stopped along with the loop, so they are started anew; null sprites are
  // handled there.
  startFingerAnimation();
}

namespace {

// The sprite leaves at once, so nothing of the script's finger stays reachable; a copy in its
// place fades out on its own.
void fadeOutInPlace(cocos2d::Node*& field) {
  if (field == nullptr) return;
  // Freezes the sprite so the copy takes over its exact state, and drops the callbacks that would
  // start the idle motion again.
  field->stopAllActions();
  auto* sprite = dynamic_cast<cocos2d::Sprite*>(field);
  cocos2d::Node* parent = field->getParent();
  if (sprite != nullptr && parent != nullptr) {
    cocos2d::Sprite* copy = cocos2d::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    if (copy != nullptr) {
      copy->setAnchorPoint(sprite->getAnchorPoint());
      copy->setPosition(sprite->getPosition());
      copy->setScaleX(sprite->getScaleX());
      copy->setScaleY(sprite->getScaleY());
      copy->setOpacity(sprite->getOpacity());
      parent->addChild(copy, sprite->getLocalZOrder());
      // The copy belongs to its parent alone and its actions don't refer to the manager, so the
      // fade can outlast the finger or overlap with a new one.
      copy->runAction(
          cocos2d::Sequence::createWithTwoActions(cocos2d::FadeTo::create(kGlideSeconds, 0), cocos2d::RemoveSelf::create()));
    }
  }
  field->removeFromParentAndCleanup(true);
  // Gives back the reference taken in showFingerAtTile; the null after it makes a repeated
  // hideFinger do nothing.
  field->release();
  field = nullptr;
}

}  // namespace

void ScriptManager::hideFinger() {
  fadeOutInPlace(finger);
  fadeOutInPlace(fingerShadow);
}
