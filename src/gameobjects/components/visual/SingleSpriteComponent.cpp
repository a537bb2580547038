/*
 * Builds and maintains the sprites that show a unit, and carries their placement through saving
 * and loading. createForTemplate() chooses the component class, and initDrawable() leads to
 * initForSpriteComp(), which looks up frames, creates the sprites and subscribes to the owner's
 * tasks. Initialisation only stores rotation and offsets; applyPlacement() puts them on the
 * sprites when a unit state is loaded. Each sprite and frame kept in a field holds one reference,
 * given back in removeThisComponent().
 */
#include "gameobjects/components/visual/SingleSpriteComponent.h"

#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "CC_Helper.h"
#include "base/Log.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitSorageTaskData.h"
#include "gameobjects/GameObject.h"
#include "gameobjects/components/visual/RotationSpriteComponent.h"
#include "gameobjects/units/Unit.h"
#include "record/SerializableUnit.h"
#include "sprite/HighlightShaderSprite.h"

namespace {

// Companion sprites stand upright on the screen, against the map's own turn.
constexpr float kMapRotation = 10.0f;

// Takes the pointer by reference so that the field itself becomes null. A repeated call then does
// nothing, which lets the destructor run the removal again.
template <class T>
void drop(T*& object) {
  if (object) {
    object->release();
    object = nullptr;
  }
}

cocos2d::SpriteFrame* cachedFrame(const std::string& name) {
  return name.empty() ? nullptr : cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

}  // namespace

SingleSpriteComponent* SingleSpriteComponent::createForTemplate(GameObject* owner, const dunefront::UnitData& data,
                                                                float rotation, int offsetX, int offsetY) {
  SingleSpriteComponent* drawable = nullptr;
  if (data.canBeRotatedEditor) {
    drawable = createComponentForObject<RotationSpriteComponent>(owner, -1, "drawable", data.spriteFrame, rotation,
                                                                 offsetX, offsetY, data.decoySpriteFrame);
  }
  // Reached for ordinary templates and for rotatable ones whose direction frames are absent. The
  // second attempt looks up the exact frame name, without replacing its last character.
  if (!drawable) {
    drawable = createComponentForObject<SingleSpriteComponent>(owner, -1, "drawable", data.spriteFrame, rotation,
                                                               offsetX, offsetY, data.decoySpriteFrame);
  }
  if (!drawable) {
    cocos2d::log("Unit template '%s': no drawable, the sprite frame '%s' is in no loaded sprite sheet",
                 data.name.c_str(), data.spriteFrame.c_str());
  }
  return drawable;
}

SingleSpriteComponent::~SingleSpriteComponent() { SingleSpriteComponent::removeThisComponent(); }

bool SingleSpriteComponent::initDrawable(GameObject* owner, int priority, const char* name,
                                         const std::string& frameName, float rotation, int offsetX, int offsetY,
                                         const std::string& decoyName) {
  return initForSpriteComp(owner, priority, name, frameName, rotation, offsetX, offsetY, decoyName);
}

bool SingleSpriteComponent::initForSpriteComp(GameObject* owner, int priority, const char* name,
                                              const std::string& frameName, float rotation, int offsetX, int offsetY,
                                              const std::string& decoyName) {
  if (!ObjectComponent::initForObject(owner, priority, name, 0)) {
    return false;
  }
  cocos2d::SpriteFrame* frame = cachedFrame(frameName);
  if (!frame) {
    cocos2d::log("SingleSpriteComponent: the sprite frame '%s' is not in the sprite-frame cache", frameName.c_str());
    return false;
  }
  // A failure after this point needs no cleanup here: the destructor releases what has been
  // stored.
  frame->retain();
  defaultFrame_ = frame;
  rotation_ = rotation;
  offsetX_ = offsetX;
  offsetY_ = offsetY;

  // Asks the virtual getter instead of using the frame just found, so a rotating drawable starts
  // with the picture of its current direction.
  drawable_ = cocos2d::Sprite::createWithSpriteFrame(getDefaultSpriteFrame());
  if (drawable_) {
    drawable_->retain();
    // Set only together with the drawable, so the placement and hiding code can rely on both or
    // does nothing.
    owner_ = owner;
    owner->addChild(drawable_);
    // This class has no case of its own for the first two tasks; they are registered for the
    // rotating subclass, which handles them in its override.
    for (TaskIdentifier task : {OBJECT_TASK_CHANGE_VALUES, TASK_REFRESH_SPRITE_DIRECTION, TASK_SAVE_UNIT_STATE,
                                TASK_LOAD_UNIT_STATE, TASK_UNIT_ASSEMBLED}) {
      owner->addTaskHandler(task, this);
    }
  }
  // Highlight and decoy are created without a parent, and missing ones do not fail the
  // initialisation.
  highlight_ = HighlightShaderSprite::createWithSpriteFrame(getDefaultSpriteFrame());
  if (highlight_) {
    highlight_->retain();
  }
  if (cocos2d::SpriteFrame* decoy = cachedFrame(decoyName)) {
    decoy->retain();
    decoyFrame_ = decoy;
    decoySprite_ = cocos2d::Sprite::createWithSpriteFrame(getDefaultDecoySpriteFrame());
    if (decoySprite_) {
      decoySprite_->retain();
    }
  }
  return drawable_ != nullptr;
}

cocos2d::Node* SingleSpriteComponent::getDrawable() const { return drawable_; }

cocos2d::Node* SingleSpriteComponent::getHighlightDrawable() const { return highlight_; }

void SingleSpriteComponent::setDefaultSpriteFrame(cocos2d::SpriteFrame* frame) {
  if (!frame) {
    return;
  }
  // Retained before the old frame is dropped, so passing the current default frame cannot free it
  // in between.
  frame->retain();
  drop(defaultFrame_);
  defaultFrame_ = frame;
  // Shows what the getter returns: in a rotating drawable that is the frame of the direction, not
  // the one just stored.
  CC_Helper::setSpriteFrame(drawable_, getDefaultSpriteFrame());
}

void SingleSpriteComponent::hideIfTemplateSaysSo() {
  const auto* unit = dynamic_cast<const Unit*>(owner_);
  const dunefront::UnitData* data = unit ? unit->getUnitData() : nullptr;
  // Only ever hides. Templates without noFade keep whatever visibility the sprite has.
  if (data && data->noFade && drawable_) {
    drawable_->setVisible(false);
  }
}

void SingleSpriteComponent::applyPlacement() {
  if (!drawable_ || !owner_) {
    return;
  }
  const cocos2d::Size& size = owner_->getContentSize();
  drawable_->setRotation(rotation_);
  // Offsets count from the centre of the owner: a 100 x 80 unit with offsets 5 and -10 places the
  // sprite at (55, 30).
  drawable_->setPosition(size.width / 2 + static_cast<float>(offsetX_), size.height / 2 + static_cast<float>(offsetY_));
  if (highlight_) {
    // The companions lose the map's 10 degrees: a stored rotation of 30 gives the sprite 30 and
    // the highlight and decoy 20.
    highlight_->setRotation(rotation_ - kMapRotation);
  }
  if (decoySprite_) {
    decoySprite_->setRotation(rotation_ - kMapRotation);
  }
}

void SingleSpriteComponent::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  switch (task.getTaskIdentifier()) {
    case TASK_UNIT_ASSEMBLED:
      hideIfTemplateSaysSo();
      break;
    case TASK_SAVE_UNIT_STATE:
      if (const auto* storage = dynamic_cast<const UnitSorageTaskData*>(&task)) {
        if (SerializableUnit* record = storage->getSerializableUnit()) {
          // Field for field the mirror of the load case below; a value added to one has to be
          // added to the other.
          record->spriteRotation = rotation_;
          record->spriteOffsetX = offsetX_;
          record->spriteOffsetY = offsetY_;
        }
      }
      break;
    case TASK_LOAD_UNIT_STATE:
      if (const auto* storage = dynamic_cast<const UnitSorageTaskData*>(&task)) {
        if (const SerializableUnit* record = storage->getSerializableUnit()) {
          rotation_ = record->spriteRotation;
          offsetX_ = record->spriteOffsetX;
          offsetY_ = record->spriteOffsetY;
        }
      }
      hideIfTemplateSaysSo();
      // Runs even if the task carried no record, and then applies the values already held.
      applyPlacement();
      break;
    default:
      break;
  }
}

void SingleSpriteComponent::removeThisComponent() {
  // The highlight may be hanging under a node of whoever borrowed it, so it is detached before the
  // reference goes. The main sprite stays a child of the owner, which holds its own reference.
  if (highlight_ && highlight_->getParent()) {
    highlight_->removeFromParent();
  }
  drop(highlight_);
  drop(drawable_);
  drop(defaultFrame_);
  drop(decoySprite_);
  drop(decoyFrame_);
}
