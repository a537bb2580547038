#pragma once

#include "2d/Node.h"

namespace cocos2d {
class EventListenerTouchOneByOne;
class Event;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace dunefront {
class BaseAchievementData;
}

// The toast announcing an unlocked achievement: it rises from the bottom edge above every scene
// and popup, stays a while or until tapped, then sinks and removes itself. It does not make the
// game modal.
class AchievementPopup : public cocos2d::Node {
 public:
  static constexpr int ACTION_DISPLAY = 35000;
  static constexpr float MOVE_SCALE_MIN = 0.6f;
  static constexpr float MOVE_SCALE_MAX = 0.9f;

  // Autoreleased, or null without the plate frames. A record without an icon frame still gets
  // a toast, with an empty icon.
  static AchievementPopup* create(const dunefront::BaseAchievementData* achievement);
  bool initWithAchievement(const dunefront::BaseAchievementData* achievement);

  // On the notification node, below the screen, rising at once.
  void show();
  void dismiss();
  void dismissFinished();

  // Stored only: a following toast.
  void setNextPopup(AchievementPopup* next);
  AchievementPopup* getNextPopup() const { return nextPopup_; }
  // The share of the toast's height shown above the lower edge, kept within its bounds.
  void setMoveScale(float scale);
  float getMoveScale() const { return moveScale_; }
  float getDisplayDuration() const { return displayDuration_; }
  cocos2d::Sprite* getIcon() const { return icon_; }

  bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event);
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;

 protected:
  AchievementPopup() = default;
  ~AchievementPopup() override;

 private:
  void addTouchListener();
  void removeTouchListener();

  cocos2d::Sprite* plateTop_ = nullptr;
  cocos2d::Sprite* plateMiddle_ = nullptr;
  cocos2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
  AchievementPopup* nextPopup_ = nullptr;
  float displayDuration_ = 10.0f;
  float moveScale_ = 0.9f;
  cocos2d::Sprite* icon_ = nullptr;
  bool listening_ = false;
};
