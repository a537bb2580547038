#pragma once

#include <string>

#include "gameobjects/components/BaseVisualComponent.h"

namespace cocos2d {
class Sprite;
class SpriteFrame;
}  // namespace cocos2d

namespace dunefront {
struct UnitData;
}

class HighlightShaderSprite;

// A unit's picture: the main sprite, a child of the unit node, and the two companions other
// parts borrow, the highlight outline and the decoy left on the map when the unit goes. The
// placement rotation and offsets of the level record are kept here, written to and read from
// the unit snapshot, and applied whenever a snapshot is loaded.
class SingleSpriteComponent : public BaseVisualComponent {
 public:
  // T is SingleSpriteComponent or RotationSpriteComponent. Autoreleased, or null when the frame
  // is in no loaded sheet. Neither added to the owner nor made its primary drawable.
  template <class T>
  static T* createComponentForObject(GameObject* owner, int priority, const char* name, std::string spriteFrame,
                                     float rotation, int offsetX, int offsetY, std::string decoyFrame) {
    T* component = new T();
    if (!component->initDrawable(owner, priority, name, spriteFrame, rotation, offsetX, offsetY, decoyFrame)) {
      delete component;
      return nullptr;
    }
    component->autorelease();
    return component;
  }

  // The drawable a template asks for, named "drawable" with priority -1: the rotation drawable
  // for a template that may be rotated in the editor when its direction frames exist, else the
  // single one. Null, with a log line naming the frame, when neither can be made.
  static SingleSpriteComponent* createForTemplate(GameObject* owner, const dunefront::UnitData& data, float rotation,
                                                  int offsetX, int offsetY);

  SingleSpriteComponent() = default;
  ~SingleSpriteComponent() override;

  virtual bool initForSpriteComp(GameObject* owner, int priority, const char* name, const std::string& frameName,
                                 float rotation, int offsetX, int offsetY, const std::string& decoyName);
  virtual cocos2d::SpriteFrame* getDefaultSpriteFrame() const { return defaultFrame_; }
  // A null frame is ignored.
  virtual void setDefaultSpriteFrame(cocos2d::SpriteFrame* frame);
  virtual cocos2d::SpriteFrame* getDefaultDecoySpriteFrame() const { return decoyFrame_; }

  cocos2d::Node* getDrawable() const override;
  cocos2d::Node* getHighlightDrawable() const override;
  cocos2d::Sprite* getDecoySprite() const override { return decoySprite_; }
  float getDrawableRotation() const override { return rotation_; }
  int getDrawableOffsetX() const override { return offsetX_; }
  int getDrawableOffsetY() const override { return offsetY_; }

  cocos2d::Sprite* getSprite() const { return drawable_; }
  HighlightShaderSprite* getHighlightSprite() const { return highlight_; }

  void handleTask(const TaskData& task) override;
  void removeThisComponent() override;

  // The initialisation the creation function runs; the rotation drawable loads its direction
  // frames first.
  virtual bool initDrawable(GameObject* owner, int priority, const char* name, const std::string& frameName,
                            float rotation, int offsetX, int offsetY, const std::string& decoyName);

 protected:
  GameObject* getDrawableOwner() const { return owner_; }

 private:
  void hideIfTemplateSaysSo();
  void applyPlacement();

  float rotation_ = 0;
  int offsetX_ = 0;
  int offsetY_ = 0;
  cocos2d::Sprite* drawable_ = nullptr;
  cocos2d::SpriteFrame* defaultFrame_ = nullptr;
  cocos2d::Sprite* decoySprite_ = nullptr;
  cocos2d::SpriteFrame* decoyFrame_ = nullptr;
  HighlightShaderSprite* highlight_ = nullptr;
  GameObject* owner_ = nullptr;
};
