#pragma once

#include "2d/Node.h"

namespace cocos2d {
class EventListenerTouchOneByOne;
class Label;
class Sprite;
class SpriteFrame;
class Touch;
class Event;
}  // namespace cocos2d
class FactionSelector;
class LevelPopup;
class MenuButton;
class MenuButtonToggleSprite;

class FactionSelectorDelegate {
 public:
  virtual ~FactionSelectorDelegate() = default;
  virtual void onFactionSelectorChanged(FactionSelector* selector, bool flag) = 0;
};

// The side picker of an online match: the level's two factions around a random choice, a
// selection rectangle that can be tapped to, dragged or stepped with its arrows, and the chosen
// army's name below. The random side is drawn once, when the selector is built, so choosing random
// twice gives the same faction. Its own touch listener runs before the flags so that a drag that
// starts on the rectangle is never taken for a flag tap.
class FactionSelector : public cocos2d::Node {
 public:
  static constexpr int TOUCH_PRIORITY = -100;
  static constexpr int FLAG_PRIORITY = -2;
  // Stands in for the popup's level when there is none.
  static constexpr int DEFAULT_LEVEL_ID = 342926;

  // Autoreleased; null, with a log line, when the level has fewer than two sides that are not
  // neutral.
  static FactionSelector* create(LevelPopup* popup, bool withRandom);
  bool initSelector(LevelPopup* popup, bool withRandom);
  ~FactionSelector() override;

  void onEnter() override;
  void onExit() override;
  virtual bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event);
  virtual void onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event);
  virtual void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event);
  virtual void onTouchCancelled(cocos2d::Touch* touch, cocos2d::Event* event);

  int getSelectedFractionId() const { return selectedFactionId_; }
  int getNoSelectedFractionId() const { return otherFactionId_; }
  void setIsEnabled(bool enabled);
  bool getIsEnabled() const { return enabled_; }
  bool isIdle() const { return idle_; }
  bool isDragging() const { return dragging_; }

  void switchToLeftFlag(bool moveRect, float duration, bool delegateFlag);
  void switchToRandomFlag(bool moveRect, float duration, bool delegateFlag);
  void switchToRightFlag(bool moveRect, float duration, bool delegateFlag);
  void moveSelectionRectToFlag(MenuButtonToggleSprite* flag, float duration);
  MenuButtonToggleSprite* getNearestButtonToSelectionRect() const;

  void onLeftFlagClicked(MenuButton* button);
  void onRandomFlagClicked(MenuButton* button);
  void onRightFlagClicked(MenuButton* button);
  void hideComponents();
  void setFactionSelectorDelegate(FactionSelectorDelegate* delegate) { delegate_ = delegate; }

  MenuButtonToggleSprite* getLeftFlag() const { return leftFlag_; }
  MenuButtonToggleSprite* getRandomFlag() const { return randomFlag_; }
  MenuButtonToggleSprite* getRightFlag() const { return rightFlag_; }
  cocos2d::Sprite* getSelectionRect() const { return selectionRect_; }
  cocos2d::Sprite* getLeftArrow() const { return leftArrow_; }
  cocos2d::Sprite* getRightArrow() const { return rightArrow_; }
  cocos2d::Label* getArmyNameLabel() const { return armyName_; }
  bool hasTouchListener() const { return listenerAdded_; }

 protected:
  FactionSelector() = default;

 private:
  void switchTo(MenuButtonToggleSprite* chosen, bool moveRect, float duration, bool delegateFlag);
  void addListener();
  void removeListener();
  void setIdle() { idle_ = true; }

  cocos2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
  cocos2d::Sprite* selectionRect_ = nullptr;
  cocos2d::SpriteFrame* rectFrame_ = nullptr;
  cocos2d::SpriteFrame* rectPressedFrame_ = nullptr;
  cocos2d::Sprite* leftArrow_ = nullptr;
  cocos2d::Sprite* rightArrow_ = nullptr;
  cocos2d::Label* armyName_ = nullptr;
  cocos2d::Sprite* nameBackground_ = nullptr;
  MenuButtonToggleSprite* leftFlag_ = nullptr;
  MenuButtonToggleSprite* randomFlag_ = nullptr;
  MenuButtonToggleSprite* rightFlag_ = nullptr;
  int selectedFactionId_ = -1;
  int otherFactionId_ = -1;
  bool idle_ = true;
  bool dragging_ = false;
  bool enabled_ = true;
  bool withRandom_ = true;
  bool listenerAdded_ = false;
  LevelPopup* levelPopup_ = nullptr;
  FactionSelectorDelegate* delegate_ = nullptr;
};
