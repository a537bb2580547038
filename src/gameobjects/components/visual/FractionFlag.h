#pragma once

#include "gameobjects/components/BaseVisualComponent.h"

namespace cocos2d {
class Animation;
class Sprite;
}  // namespace cocos2d

class Unit;

// The waving flag on top of a base, in the colours of the faction that holds it; found by the
// name "fraction_flag". It follows the base's fades, goes with its death and changes colour when
// the base is captured.
class FractionFlag : public BaseVisualComponent {
 public:
  // Action tags of the flag's fades.
  enum { TAG_HIDE = 1, TAG_SHOW = 2 };

  ~FractionFlag() override;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  // Shows the looping flag of the faction ("Flag-" + its suffix; "N" for none, such as -1) on
  // the main sprite of the unit's "drawable" component.
  void set(int fractionId);
  int getFractionId() const { return fractionId_; }

  void handleTask(const TaskData& task) override;
  void removeThisComponent() override;

  cocos2d::Node* getDrawable() const override;
  cocos2d::Node* getHighlightDrawable() const override { return nullptr; }
  cocos2d::Sprite* getDecoySprite() const override { return nullptr; }
  float getDrawableRotation() const override { return 0.0f; }
  int getDrawableOffsetX() const override { return 0; }
  int getDrawableOffsetY() const override { return 0; }

  cocos2d::Sprite* getFlagSprite() const { return flagSprite_; }
  cocos2d::Animation* getFlagAnimation() const { return flagAnimation_; }

 private:
  void removeFlagSprite();
  void stopFades();
  void fadeIn(float duration);
  void fadeOut(float duration, float delay);
  void fadeOutWithDeath();
  bool hasDeathAnimation() const;

  Unit* unit_ = nullptr;
  cocos2d::Sprite* flagSprite_ = nullptr;
  cocos2d::Animation* flagAnimation_ = nullptr;
  int fractionId_ = -1;
};
