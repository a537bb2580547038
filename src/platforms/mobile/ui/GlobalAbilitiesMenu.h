#pragma once

#include <map>
#include <vector>

#include "gameobjects/GameObject.h"
#include "math/Rect.h"

class AbstractGlobalAbility;
class GameScene;
class GlobalAbilityManager;

namespace cocos2d {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace cocos2d

// The drawer of the player-wide abilities at the HUD's left edge. Closed, only its tab shows; a
// tap on the tab slides it out and arms the ability manager, a second tap slides it back. A unit
// selection or the end of the turn closes an open drawer. Mission scripts block, disable and
// highlight it. It owns the match's GlobalAbilityManager, which builds the ability buttons.
class GlobalAbilitiesMenu : public GameObject {
 public:
  static constexpr int kHighlightTag = 3;
  static constexpr int kSlideButtonId = 101;

  // For the running match's scene.
  static GlobalAbilitiesMenu* create();
  // For a scene whose HUD is still being made. Autoreleased, or null.
  static GlobalAbilitiesMenu* create(GameScene* scene);
  ~GlobalAbilitiesMenu() override;
  bool initMenu(GameScene* scene);

  void handleEvent(const Message& message) override;

  // Lays the buttons of the enabled abilities into the panel's three slots, in the order given;
  // a disabled ability's button is taken off the panel.
  void arrangeButtons(const std::map<int, AbstractGlobalAbility*>& abilities, const std::vector<int>& order);

  // Slid out; setActive also arms or disarms the manager, without a slide.
  bool isActive() const { return active_; }
  void setActive(bool active);
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted);
  // While blocked the drawer neither shows, hides nor takes touches; a running slide completes.
  bool isBlocked() const { return blocked_; }
  void setBlocked(bool blocked) { blocked_ = blocked; }
  bool isEnabled() const { return enabled_; }
  // With apply, an enabled drawer shows and a disabled one hides with animation.
  void setEnabled(bool enabled, bool apply);

  // Brings the closed drawer to its resting place at the edge (0.5 s), unless disabled or blocked.
  void showGlobalAbilitesMenu();
  // Parks the closed drawer further out, unless blocked.
  void hideGlobalAbilitesMenu(bool animated);
  // At its resting place, or on its way there, rather than parked.
  bool isShown() const { return shown_; }

  GlobalAbilityManager* getGlobalAbilityManager() const { return manager_; }
  // A point in view coordinates on the whole panel, while the drawer takes touches.
  bool touchIsForGlobalAbilitiesMenu(const cocos2d::Vec2& pointInView) const;

  // The sprite that carries the icons and ability buttons, and the tab's hit area in the menu's
  // own space.
  cocos2d::Sprite* getPanel() const { return panel_; }
  cocos2d::Rect getTabRect() const;
  cocos2d::Sprite* getOpenIcon() const { return openIcon_; }
  cocos2d::Sprite* getCloseIcon() const { return closeIcon_; }

 protected:
  GlobalAbilitiesMenu();

 private:
  bool takesTouches() const;
  bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event);
  void onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event);
  void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event);
  void onTouchCancelled(cocos2d::Touch* touch, cocos2d::Event* event);
  void showPressed(bool pressed);
  void click();
  void slideOut();
  void slideIn();
  void slideBy(float dx);
  void checkAnimationEnd();
  // Stops any slide, disarms the manager and shows the closed tab.
  void resetClosed();
  cocos2d::Vec2 pointInMenu(cocos2d::Touch* touch) const;

  cocos2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
  GameScene* scene_ = nullptr;
  GlobalAbilityManager* manager_ = nullptr;
  cocos2d::Sprite* panel_ = nullptr;
  cocos2d::Sprite* openIcon_ = nullptr;
  cocos2d::Sprite* openIconPressed_ = nullptr;
  cocos2d::Sprite* closeIcon_ = nullptr;
  cocos2d::Sprite* closeIconPressed_ = nullptr;
  cocos2d::Sprite* highlight_ = nullptr;
  bool touchFocus_ = false;
  bool active_ = false;
  bool highlighted_ = false;
  bool blocked_ = false;
  bool enabled_ = true;
  bool shown_ = true;
};
