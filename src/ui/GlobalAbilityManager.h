#pragma once

#include "base/Ref.h"

class HexTile;

// Runs the player's global abilities. Only the target selection so far, with no ability active.
class GlobalAbilityManager : public cocos2d::Ref {
 public:
  static GlobalAbilityManager* create();

  // The tile a waiting ability is aimed at: announced as the selected tile; true when taken.
  bool handleTargetSelection(HexTile* tile);

 protected:
  GlobalAbilityManager() = default;
};
