#pragma once

#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectorNode.h"

// The single-player carousel: the active campaigns of one side (or the tutorials, for faction id
// -1), optionally followed by the play-more page. It opens on the page last looked at.
class LevelSelectorSP : public AbstractLevelSelectorNode {
 public:
  // Autoreleased and updating every frame; null outside single player or when it cannot be built.
  static LevelSelectorSP* create(float height, AbstractLevelSelectionScene* scene, int unlockLevelId, int factionId,
                                 bool withPlayMore);

  bool initSelectorSP(float height, AbstractLevelSelectionScene* scene, int unlockLevelId, int factionId,
                      bool withPlayMore);
  void onEnter() override;
  void onCampaignIndexChanged(int oldIndex, int newIndex) override;

 protected:
  LevelSelectorSP() = default;

 private:
  void jumpToRememberedPage();
};
