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
  void setBlocked(bool blocked) { blocked_ = blocked; }
  void setDisabled(bool disabled) { disabled_ = disabled; }
  bool isEnabled() const { return !disabled_; }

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
  bool blocked_ = false;
  bool disabled_ = false;
};
