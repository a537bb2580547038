/*
 * Picks a unit's default sprite frame from the tile beneath it, once TASK_UNIT_ASSEMBLED arrives.
 * The tile's index selects a frame name in the template record, and the sprite frame cache turns
 * that name into the frame handed to the unit's primary drawable.
 */
#include "gameobjects/components/SpriteTileComponent.h"

#include "2d/SpriteFrameCache.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/TemplateRecord.h"
#include "gameobjects/components/visual/SingleSpriteComponent.h"
#include "gameobjects/units/Unit.h"

bool SpriteTileComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  setType(COMPONENT_TYPE_SPRITE_TILE);
  unit_ = dynamic_cast<Unit*>(owner);
  // Only units have the tile, record and drawable that chooseFrame needs, so any other owner is
  // refused.
  if (!unit_) return false;
  enableComponent();
  return true;
}

void SpriteTileComponent::enableComponent() {
  if (IsActivated() || !unit_) return;
  ObjectComponent::enableComponent();
  unit_->addTaskHandler(TASK_UNIT_ASSEMBLED, this);
}

void SpriteTileComponent::disableComponent() {
  if (!IsActivated() || !unit_) return;
  unit_->removeTaskHandler(this);
  ObjectComponent::disableComponent();
}

void SpriteTileComponent::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (task.getTaskIdentifier() == TASK_UNIT_ASSEMBLED && IsActivated()) chooseFrame();
}

void SpriteTileComponent::chooseFrame() {
  HexTile* tile = unit_->getCurrentTile();
  // A new unit is assembled before the map has taken it in; its position already names the tile.
  if (!tile && HexMap::currentMap)
    tile = HexMap::currentMap->getTile(unit_->getMapPositionX(), unit_->getMapPositionY());
  const auto* record = templateRecord(unit_, &dunefront::UnitData::spriteTileData, getUnitDataIndex());
  // Each missing piece ends the choice quietly: with no tile, record, frame name, cached frame or
  // single-sprite drawable, the unit keeps the frame it already has.
  if (!tile || !record) return;
  const std::string name = record->getFrame(tile->getTileIndex());
  if (name.empty()) return;
  cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  auto* drawable = dynamic_cast<SingleSpriteComponent*>(unit_->getPrimaryDrawable());
  if (frame && drawable) drawable->setDefaultSpriteFrame(frame);
}
