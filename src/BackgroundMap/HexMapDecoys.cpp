#include <algorithm>

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BackgroundMap/HexMap.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/units/Unit.h"

void HexMap::addDecoySpriteFromUnit(Unit* unit) {
  if (unit == nullptr || decoyLayer_ == nullptr) return;
  BaseVisualComponent* drawable = unit->getPrimaryDrawable();
  if (drawable == nullptr || drawable->getDecoySprite() == nullptr) return;
  cocos2d::Sprite* sprite = drawable->getDecoySprite();
  const dunefront::UnitData* data = dunefront::UnitData::get(unit->getTemplateID());

  DecoyData record;
  cocos2d::Vec2 at;
  if (cocos2d::Node* node = drawable->getDrawable()) at = node->getPosition();
  at = decoyLayer_->convertToNodeSpace(unit->convertToWorldSpace(at));
  if (sprite->getParent() != nullptr) sprite->removeFromParentAndCleanup(false);
  decoyLayer_->addChild(sprite);
  sprite->setRotation(drawable->getDrawableRotation() - kMapRotation);
  if (data != nullptr) {
    at.x += static_cast<float>(data->decoyOffsetX);
    at.y += static_cast<float>(data->decoyOffsetY);
    // The wreck stays hidden until the unit's death shows it.
    if (data->leavesDecoy) sprite->setVisible(false);
    record.frameName = data->decoySpriteFrame;
  }
  sprite->setPosition(at);

  record.faceDirection = unit->getCurrentFaceDirection();
  record.x = sprite->getPositionX();
  record.y = sprite->getPositionY();
  record.rotation = sprite->getRotation();
  record.unitId = unit->getID();
  record.templateId = unit->getTemplateID();
  record.sprite = sprite;
  decoys_.push_back(record);
}

void HexMap::addDecoySpriteFromData(const DecoyData& record) {
  if (decoyLayer_ == nullptr) return;
  // A living unit gets a fresh decoy when it is placed again.
  if (Unit::getUnitByID(record.unitId) != nullptr) return;
  cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(record.frameName);
  if (frame == nullptr) return;
  cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrame(frame);
  if (sprite == nullptr) return;
  sprite->setPosition(cocos2d::Vec2(record.x, record.y));
  sprite->setRotation(record.rotation);
  DecoyData placed = record;
  placed.sprite = sprite;
  decoyLayer_->addChild(sprite);
  decoys_.push_back(placed);
}

void HexMap::removeDecoyData(const DecoyData& record) {
  auto it = std::find_if(decoys_.begin(), decoys_.end(),
                         [&record](const DecoyData& listed) { return listed.unitId == record.unitId; });
  if (it != decoys_.end()) decoys_.erase(it);
}
