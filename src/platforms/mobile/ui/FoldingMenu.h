#pragma once

#include <functional>
#include <string>
#include <vector>

#include "2d/Node.h"

class MenuButton;
class MenuButtonSprite;

// A horizontal strip of joined edge buttons, each with an icon. Its owner folds and unfolds it by
// fading it and its neighbours; the strip itself only remembers which way it was last turned.
//
//   auto* strip = FoldingMenu::create({"IconA", "IconAPressed", "IconASelect", ...}, {onA, ...});
class FoldingMenu : public cocos2d::Node {
 public:
  using Callback = std::function<void(MenuButton*)>;

  // Three frame names per button (icon normal, pressed, selected) and one callback per button;
  // names beyond the last whole three are ignored. Null, with a log line, without a button or
  // with fewer callbacks than buttons.
  static FoldingMenu* create(const std::vector<std::string>& names, const std::vector<Callback>& callbacks);
  bool init(std::vector<std::string> names, std::vector<Callback> callbacks);

  void moveOut() { active_ = true; }
  void moveIn() { active_ = false; }
  bool isActive() const { return active_; }
  const std::vector<MenuButtonSprite*>& getButtons() const { return buttons_; }

 private:
  std::vector<MenuButtonSprite*> buttons_;
  bool active_ = false;
};
