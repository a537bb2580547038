/*
 * Swaps the sprite, highlight and decoy pictures to match the way a unit faces. Initialisation
 * collects up to six frames for the picture and for the decoy, keyed by direction 0 to 5, and then
 * lets the base class build its sprites. The base asks for its frames through the virtual getters
 * overridden here, so the maps and currentDirection_ must be filled before it runs. Later, the
 * tasks the base subscribed to move currentDirection_ and redraw.
 */
#include "gameobjects/components/visual/RotationSpriteComponent.h"

#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "CC_Helper.h"
#include "base/Log.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/units/Unit.h"
#include "sprite/HighlightShaderSprite.h"

namespace {

constexpr int kDirections = 6;

// The name with its last character replaced by the direction's number, 1 to 6.
std::string directionName(const std::string& name, int direction) {
  // Direction 2 turns "tower_1" into "tower_3". The name must not be empty, which initForObject()
  // ensures for both names it passes.
  return name.substr(0, name.size() - 1) + std::to_string(direction + 1);
}

cocos2d::SpriteFrame* frameAt(const std::map<int, cocos2d::SpriteFrame*>& frames, int direction) {
  const auto found = frames.find(direction);
  return found == frames.end() ? nullptr : found->second;
}

void releaseAll(std::map<int, cocos2d::SpriteFrame*>& frames) {
  for (auto& entry : frames) {
    entry.second->release();
  }
  // Clearing makes a second call harmless; removeThisComponent() may run once on request and again
  // from the destructor.
  frames.clear();
}

}  // namespace

RotationSpriteComponent::~RotationSpriteComponent() { RotationSpriteComponent::removeThisComponent(); }

bool RotationSpriteComponent::initDrawable(GameObject* owner, int priority, const char* name,
                                           const std::string& frameName, float rotation, int offsetX, int offsetY,
                                           const std::string& decoyName) {
  return initForObject(owner, priority, name, frameName, rotation, offsetX, offsetY, decoyName);
}

bool RotationSpriteComponent::initForObject(GameObject* owner, int priority, const char* name,
                                            const std::string& frameName, float rotation, int offsetX, int offsetY,
                                            const std::string& decoyName) {
  if (frameName.empty()) {
    cocos2d::log("RotationSpriteComponent: the template names no sprite frame");
    return false;
  }
  cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
  for (int direction = 0; direction < kDirections; ++direction) {
    if (!decoyName.empty()) {
      // Decoy frames are optional per direction; a missing one is simply not stored.
      if (cocos2d::SpriteFrame* decoy = cache->getSpriteFrameByName(directionName(decoyName, direction))) {
        decoy->retain();
        directionDecoyFrames_[direction] = decoy;
      }
    }
    if (cocos2d::SpriteFrame* frame = cache->getSpriteFrameByName(directionName(frameName, direction))) {
      // The first direction that has a frame becomes the starting one. If only "tower_3" and
      // "tower_5" exist, it is 2, until a task brings the unit's real direction.
      if (currentDirection_ == -1) {
        currentDirection_ = direction;
      }
      frame->retain();
      directionFrames_[direction] = frame;
    }
  }
  if (directionFrames_.empty()) {
    return false;
  }
  // On failure the frames stay retained until the component is destroyed.
  return initForSpriteComp(owner, priority, name, frameName, rotation, offsetX, offsetY, decoyName);
}

cocos2d::SpriteFrame* RotationSpriteComponent::getDefaultSpriteFrame() const {
  return frameAt(directionFrames_, currentDirection_);
}

cocos2d::SpriteFrame* RotationSpriteComponent::getDefaultDecoySpriteFrame() const {
  return frameAt(directionDecoyFrames_, currentDirection_);
}

void RotationSpriteComponent::showCurrentDirection() {
  // Without a frame for this direction the sprites keep their picture, although
  // getDefaultSpriteFrame() returns null until the unit faces a direction that has one.
  if (cocos2d::SpriteFrame* frame = getDefaultSpriteFrame()) {
    CC_Helper::setSpriteFrame(getSprite(), frame);
    CC_Helper::setSpriteFrame(getHighlightSprite(), frame);
  }
  cocos2d::SpriteFrame* decoy = getDefaultDecoySpriteFrame();
  if (getDecoySprite() && decoy) {
    CC_Helper::setSpriteFrame(getDecoySprite(), decoy);
  }
}

void RotationSpriteComponent::handleTask(const TaskData& task) {
  SingleSpriteComponent::handleTask(task);
  const TaskIdentifier id = task.getTaskIdentifier();
  // The base class has already dealt with saving, loading and assembly; only these two tasks can
  // change the facing.
  if (id != TASK_REFRESH_SPRITE_DIRECTION && id != OBJECT_TASK_CHANGE_VALUES) {
    return;
  }
  const auto* unit = dynamic_cast<const Unit*>(getDrawableOwner());
  if (!unit) {
    return;
  }
  currentDirection_ = unit->getCurrentFaceDirection();
  showCurrentDirection();
}

void RotationSpriteComponent::removeThisComponent() {
  releaseAll(directionFrames_);
  releaseAll(directionDecoyFrames_);
  // The base part releases the sprites and its own default frames, which are held separately from
  // the direction maps.
  SingleSpriteComponent::removeThisComponent();
}
