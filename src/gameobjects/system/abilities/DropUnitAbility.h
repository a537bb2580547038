#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameobjects/components/AbilitySound.h"
#include "gameobjects/system/abilities/AbilityAreaOutline.h"
#include "gameobjects/system/abilities/AbstractGlobalAbility.h"

class Unit;

namespace dunefront {
struct DropUnitAbilityData;
}

namespace spine {
class CCSpineSkeletonNode;
}
class CategoryInteractionButton;
class ShopUnitScrollLayer;

// Buys a unit of one of the offered types and drops it by parachute on a random free tile around
// the chosen one. The unit itself is paid for only while the ability's own cost is 0.
//
// A script or a replay runs it with setTargetTile (the landing tile), setParam1 (template),
// setParam2 (unit id; below 1 takes the next free id), setParam3 (player index), optionally
// setParam4 (squad id) and abilityStart.
class DropUnitAbility : public AbstractGlobalAbility {
 public:
  static constexpr int kPreviewRadius = 2;
  static constexpr int kButtonTagOffset = 1000;
  static constexpr int kFinishActionTag = 101;
  static constexpr int kUnitLimit = 50;

  // Autoreleased, or null.
  static DropUnitAbility* create(int abilityId, GlobalAbilityManager* manager);
  ~DropUnitAbility() override;

  bool handleTargetSelection(HexTile* tile) override;
  void abilityStart() override;
  // The target and the marked tile both become the tile.
  void setTargetTile(HexTile* tile) override;
  void onRunClicked(MenuButtonToggleSprite* button) override;
  bool initAbility(int abilityId, GlobalAbilityManager* manager) override;
  void abilityExecute() override;
  void abilityFinish() override;
  void handleTask(const TaskData& task) override;
  void setupAbilityButton(const std::string& frameName) override;
  void clearTarget() override;

  void onReinforcementClicked(MenuButtonToggleSprite* button);
  void setupReinforcementButtons();
  void updateInteractionButtons();
  void resetButtons();
  void markTargetTiles(HexTile* tile);
  void unmarkTargetTiles();
  // The landing tile around the target tile; false, with the target kept, when no tile of the
  // map qualifies.
  bool calculateRandomTargetTile(int radius);
  void runParachuteAnimation();
  Unit* spawnUnit(HexTile* tile);
  // True when a drop may land on the tile, for the player whose mines it must avoid.
  bool isEligibleLanding(HexTile* tile, const Player* dropper) const;

  HexTile* getMarkedTile() const { return markedTile_; }
  Unit* getDroppedUnit() const { return droppedUnit_; }
  bool isRunning() const { return running_; }
  const std::vector<std::shared_ptr<InteractionButton>>& getReinforcementButtons() const {
    return reinforcementButtons_;
  }
  ShopUnitScrollLayer* getShopLayer() const { return shopLayer_; }
  spine::CCSpineSkeletonNode* getFlyOverNode() const { return flyOverNode_; }
  spine::CCSpineSkeletonNode* getParachuteNode() const { return parachuteNode_; }

 protected:
  DropUnitAbility() = default;

 private:
  const dunefront::DropUnitAbilityData* dropData() const;
  int surcharge() const;
  // The unit's price as the player pays it: free while the ability itself costs something.
  int priceOf(int templateId) const;
  // The player whose drop runs: the one on turn, else the one of parameter 3.
  Player* dropper() const;
  Unit* enemyMineOn(HexTile* tile) const;
  // The bar offers the reinforcements while the ability is armed.
  void showCategoryOnBar(bool shown);
  // Every shop button but the chosen one goes off, its overlay with it.
  void untoggleOtherShopButtons(MenuButtonToggleSprite* chosen);

  HexTile* markedTile_ = nullptr;
  AbilitySound dropSound_;
  std::vector<std::shared_ptr<InteractionButton>> reinforcementButtons_;
  std::shared_ptr<CategoryInteractionButton> category_;
  // Retained; the bar shows the buttons, so the shelf stays empty.
  ShopUnitScrollLayer* shopLayer_ = nullptr;
  Unit* droppedUnit_ = nullptr;
  spine::CCSpineSkeletonNode* flyOverNode_ = nullptr;
  spine::CCSpineSkeletonNode* parachuteNode_ = nullptr;
  AbilityAreaOutline targetMesh_;
  bool running_ = false;
  // Only the first event of each stage counts.
  bool parachuteStarted_ = false;
  bool unitCreated_ = false;
};
