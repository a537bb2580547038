#pragma once

#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectorNode.h"

// The carousel of the multiplayer maps. Pass-and-play remembers the page last looked at; the
// online mode always opens on the first map.
class LevelSelectorMP : public AbstractLevelSelectorNode {
 public:
  // Autoreleased and updating every frame; null outside the multiplayer modes or when it cannot
  // be built.
  static LevelSelectorMP* create(float height, AbstractLevelSelectionScene* scene);

  bool initSelectorMP(float height, AbstractLevelSelectionScene* scene);
  void onEnter() override;
  void onCampaignIndexChanged(int oldIndex, int newIndex) override;

 protected:
  LevelSelectorMP() = default;

 private:
  bool remembersPage() const;
};
