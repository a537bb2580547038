#pragma once

#include <map>
#include <vector>

#include "2d/Node.h"
#include "math/Rect.h"

class AbstractGlobalAbility;
class GameScene;
class GlobalAbilityManager;

// The HUD's menu of global abilities. Only what the map input reads of it so far: whether a
// point lies on its panel, and its manager.
class GlobalAbilitiesMenu : public cocos2d::Node {
 public:
  // For the running match's scene.
  static GlobalAbilitiesMenu* create();
  // For a scene whose HUD is still being made.
  static GlobalAbilitiesMenu* create(GameScene* scene);
  ~GlobalAbilitiesMenu() override;

  // A point in view coordinates; false while the UI is blocked or the menu is hidden,
  // blocked or disabled.
  bool touchIsForGlobalAbilitiesMenu(const cocos2d::Vec2& pointInView) const;
  GlobalAbilityManager* getGlobalAbilityManager() const { return manager_; }

  // The panel, in view coordinates.
  void setPanelRect(const cocos2d::Rect& rect) { panel_ = rect; }
  // While blocked the menu neither slides in nor out.
  void setBlocked(bool blocked) { blocked_ = blocked; }
  bool isBlocked() const { return blocked_; }
  void setDisabled(bool disabled) { disabled_ = disabled; }
  bool isEnabled() const { return !disabled_; }
  // Stores the flag; with apply the menu also slides in (enabled) or out.
  void setEnabled(bool enabled, bool apply);
  // Slides in over 0.5 s unless disabled or blocked.
  void showGlobalAbilitesMenu();
  // Slides out (over 0.5 s when animated) unless blocked.
  void hideGlobalAbilitesMenu(bool animated);
  // Where the menu is, or is sliding to.
  bool isShown() const { return shown_; }
  // A repeating pulse on the menu's highlight, or its fade-out.
  void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }
  cocos2d::Node* getHighlight() const { return highlight_; }

  // Puts the buttons of the enabled abilities in a row, in the table's order; the others' buttons
  // stay children but hidden.
  void arrangeButtons(const std::map<int, AbstractGlobalAbility*>& abilities, const std::vector<int>& order);

 protected:
  GlobalAbilitiesMenu() = default;
  bool init() override;

 private:
  GameScene* scene_ = nullptr;
  GlobalAbilityManager* manager_ = nullptr;
  cocos2d::Rect panel_;
  void slideTo(bool shown, float seconds);

  cocos2d::Node* highlight_ = nullptr;
  // The position the menu shows at, taken at its first slide.
  cocos2d::Vec2 shownPosition_;
  bool slid_ = false;
  bool shown_ = true;
  bool highlighted_ = false;
  bool blocked_ = false;
  bool disabled_ = false;
};
