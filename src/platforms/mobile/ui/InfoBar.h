#pragma once

#include <string>
#include <vector>

#include "2d/Node.h"
#include "gamedata/GameMode.h"

namespace cocos2d {
class Label;
class Sprite;
class SpriteFrame;
}  // namespace cocos2d
class AutoScrollNode;
class Player;
class Unit;

// The plate at the bottom centre of the touch HUD telling whose turn it is or which unit is
// selected: a faction flag and a name on a plate that grows and shrinks with the name. A name
// wider than the screen runs as a marquee in a viewport of the screen's width. The plate is laid
// out around the bar's origin, which the HUD anchors at the bottom centre.
class InfoBar : public cocos2d::Node {
 public:
  static constexpr const char* kFlagPrefix = "PLayerInfoFlag";
  // No viewport is narrower, so a short name keeps a plate that the flag fits.
  static constexpr float kMinViewportWidth = 80.0f;

  // Autoreleased, or null.
  static InfoBar* create();
  ~InfoBar() override;

  // Either pointer may be null.
  void updateInfoBar(Player* player, Unit* unit, dunefront::GameMode mode);
  // The line a player and a unit give in a mode: the unit's name, else the player's name in
  // single player and online matches, the faction's name in pass-and-play, else nothing.
  static std::string textFor(Player* player, Unit* unit, dunefront::GameMode mode);
  // The flag a player and a unit give: the unit's player's, the neutral one (the last) for a
  // unit without a player or for neither, else the player's.
  int flagIndexFor(Player* player, Unit* unit) const;

  int getPlayerCount() const { return playerCount_; }
  cocos2d::Label* getNameLabel() const { return nameLabel_; }
  AutoScrollNode* getNameViewport() const { return nameViewport_; }
  cocos2d::Sprite* getFlag() const { return flag_; }
  cocos2d::Sprite* getMiddle() const { return middle_; }
  cocos2d::Sprite* getLeftEdge() const { return leftEdge_; }
  cocos2d::Sprite* getRightEdge() const { return rightEdge_; }
  float getMiddleWidth() const { return middleWidth_; }
  // False when the bar's frames were not loaded as it was made: it shows the name alone.
  bool isSheetLoaded() const { return sheetLoaded_; }
  cocos2d::SpriteFrame* getFlagFrame(int index) const;

 protected:
  InfoBar() = default;
  bool init() override;

 private:
  void loadFlagFrames();
  void layOut();

  int playerCount_ = 0;
  bool sheetLoaded_ = false;
  cocos2d::Sprite* leftEdge_ = nullptr;
  cocos2d::Sprite* rightEdge_ = nullptr;
  cocos2d::Sprite* middle_ = nullptr;
  cocos2d::Sprite* flag_ = nullptr;
  float middleWidth_ = 0.0f;
  AutoScrollNode* nameViewport_ = nullptr;
  cocos2d::Label* nameLabel_ = nullptr;
  // One per player in list order, then the neutral one; each held.
  std::vector<cocos2d::SpriteFrame*> flagFrames_;
};
