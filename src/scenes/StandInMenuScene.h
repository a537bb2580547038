#pragma once

#include <functional>
#include <string>
#include <vector>

#include "2d/Scene.h"

class MenuButton;

// Where the way back from a match and the start-up lead until the main menu exists: a button per
// shipped level that starts its single-player match, and a "continue" button for a level with a
// savegame. It remembers the arguments the menu was made with.
class StandInMenuScene : public cocos2d::Scene {
 public:
  enum Target { kMainMenu };

  // Autoreleased.
  static StandInMenuScene* createMainMenu(bool first, bool second, bool third);

  Target getTarget() const { return target_; }
  const std::vector<int>& getArguments() const { return arguments_; }
  // The start and continue buttons, in their order on screen.
  const std::vector<MenuButton*>& getLevelButtons() const { return levelButtons_; }

  // The faction of the level's first side that is not the neutral one; -1 for none.
  static int firstFaction(int levelId);
  // Whether "continue" is offered for the level.
  static bool hasSavegame(int levelId);

 protected:
  StandInMenuScene() = default;
  bool initAs(Target target, std::vector<int> arguments);
  // A labelled button on the menu; autoreleased, a child of the menu.
  MenuButton* addLevelButton(const std::string& text, float x, float y, std::function<void()> onClick);

 private:
  bool initMenu();

  Target target_ = kMainMenu;
  std::vector<int> arguments_;
  std::vector<MenuButton*> levelButtons_;
};
