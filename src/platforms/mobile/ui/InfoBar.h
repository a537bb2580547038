#pragma once

#include <string>

#include "2d/Node.h"
#include "gamedata/GameMode.h"

namespace cocos2d {
class Label;
}
class Player;
class Unit;

// The plate at the bottom centre of the touch HUD telling whose turn it is or which unit is
// selected. For now only its name line; the flag and the plate around it come later.
class InfoBar : public cocos2d::Node {
 public:
  static InfoBar* create();
  ~InfoBar() override;

  // Either pointer may be null.
  void updateInfoBar(Player* player, Unit* unit, dunefront::GameMode mode);
  // The line a player and a unit give in a mode: the unit's name, else the player's name in
  // single player and online matches, the faction's name in pass-and-play, else nothing.
  static std::string textFor(Player* player, Unit* unit, dunefront::GameMode mode);
  cocos2d::Label* getNameLabel() const { return nameLabel_; }

 protected:
  InfoBar() = default;
  bool init() override;

 private:
  cocos2d::Label* nameLabel_ = nullptr;
};
