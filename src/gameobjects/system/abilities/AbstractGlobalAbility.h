#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameobjects/GameObject.h"
#include "gameobjects/ITaskHandler.h"

class AbilityDataStore;
class GlobalAbilityManager;
class HexMap;
class HexTile;
class InteractionButton;
class MenuButton;
class MenuButtonToggleSprite;
class Player;
class Unit;

class NumberLabel;

namespace dunefront {
struct AbilityData;
}

// A player-wide power shared by all players of a match: what belongs to one player lives in that
// player's store, and the ability follows the store of the human player whose turn runs. The base
// owns the button, charges a run when it starts and books it when it finishes.
class AbstractGlobalAbility : public GameObject, public ITaskHandler {
 public:
  static constexpr int kCostBadgeTag = 20;
  static constexpr int kCostLabelTag = 23;
  static constexpr int kHighlightActionTag = 100;

  ~AbstractGlobalAbility() override;

  void handleEvent(const Message& message) override;

  virtual bool handleTargetSelection(HexTile* tile) = 0;
  int getPriority() override { return 100; }
  virtual void abilityStart();
  virtual void setTargetTile(HexTile* tile) { targetTile_ = tile; }
  virtual void setParam1(int value) { param1_ = value; }
  virtual void setParam2(int value) { param2_ = value; }
  virtual void setParam3(int value) { param3_ = value; }
  virtual void setParam4(int value) { param4_ = value; }
  virtual void onRunClicked(MenuButtonToggleSprite* button);
  virtual bool initAbility(int abilityId, GlobalAbilityManager* manager);
  virtual void abilityExecute() = 0;
  virtual void abilityFinish();
  void handleTask(const TaskData& task) override = 0;
  virtual void setupAbilityButton(const std::string& frameName);
  virtual void clearTarget() = 0;

  bool isStartedByHuman() const { return startedByHuman_; }
  void setStartedByHuman(bool value) { startedByHuman_ = value; }
  bool isEnabled() const { return enabled_; }
  bool isHighlighted() const { return highlighted_; }
  bool isBlocked() const;
  int getIdentifier() const { return identifier_; }
  std::shared_ptr<InteractionButton> getAbilityButton() const { return interactionButton_; }
  std::vector<std::shared_ptr<InteractionButton>> getInteractionButtons() const { return interactionButtons_; }
  MenuButtonToggleSprite* getToggleButton() const;

  // The store's cost; without a store, the record's start cost.
  int getAbilityCost() const;
  int getDropAbilityCost() const;

  void setCost(int cost);
  void setCurrentCooldown(int turns);
  void decreaseCooldown();
  void setBlocked(bool blocked);
  void setEnabled(bool enabled);
  void setHighlighted(bool highlighted);
  void setMaxUses(int uses) { maxUses_ = uses; }
  void setMaxCooldown(int turns) { maxCooldown_ = turns; }
  void setCostGrowRate(float rate) { costGrowRate_ = rate; }
  void setUseCnt(int count);
  void increaseUseCnt();
  void adjustInteractionPrices();
  void applyBlockToButton(bool blocked, const cocos2d::Color3B& colour);
  void onBlocked(MenuButton*) {}

  int getMaxUses() const { return maxUses_; }
  int getMaxCooldown() const { return maxCooldown_; }
  float getCostGrowRate() const { return costGrowRate_; }
  int getAbilityType() const { return abilityType_; }
  const std::string& getTooltipTextKey() const { return tooltipTextKey_; }
  AbilityDataStore* getAbilityStore() const { return abilityStore_; }
  Player* getCurrentPlayer() const { return currentPlayer_; }
  const dunefront::AbilityData* getAbilityRecord() const { return abilityRecord_; }
  // Null once the manager is gone.
  GlobalAbilityManager* getManager() const { return manager_; }
  // The manager owns its abilities, so their way back to it holds nothing: a retained
  // back-reference kept both alive for ever. The manager calls this as it goes, so an ability
  // that something still holds never reaches a freed manager.
  void detachManager() { manager_ = nullptr; }
  HexTile* getTargetTile() const { return targetTile_; }
  int getParam1() const { return param1_; }
  int getParam2() const { return param2_; }
  int getParam3() const { return param3_; }
  int getParam4() const { return param4_; }
  // Null when the record's start cost is 0 or less.
  NumberLabel* getCostLabel() const { return costLabel_; }

  // The cost label's scale for a value: each decimal digit beyond the third takes 0.12 off.
  static float costLabelScale(int value, float numberFontFactor);
  // The frame shown while the ability is armed: the name's last 8 characters become "Active".
  static std::string activeFrameName(const std::string& frameName);

 protected:
  AbstractGlobalAbility() = default;

  bool runsReplayOrCutscene() const;
  // Offers the shop with the localized text of the key; a match without HUD controller only logs.
  void openShopPopup(const std::string& key) const;
  // What every ability asks of the running match.
  static bool replaying();
  static float animationSpeed();
  // The first unit of the tile with health left; null when there is none.
  static Unit* firstLivingUnit(HexTile* tile);
  // The match's game mode; 0 without a game scene.
  int gameMode() const;
  // The ability's toggle with its frames, block and price badge, invisible and tagged with the
  // ability id; its interaction button takes its clicks. Null when the button cannot be made.
  MenuButtonToggleSprite* createAbilityToggleButton(const std::string& frameName);
  void setAbilityButton(std::shared_ptr<InteractionButton> button) { interactionButton_ = std::move(button); }
  void setInteractionButtons(std::vector<std::shared_ptr<InteractionButton>> buttons) {
    interactionButtons_ = std::move(buttons);
  }
  // The store's cooldown is kept in a signed byte of the save record, so it is kept in range.
  static int clampCooldown(int turns);

  // One engine reference, released last by the base's destructor.
  HexMap* map_ = nullptr;

 private:
  void onGameStarted();
  void onTurnStarted();
  void showCost(int value);

  bool startedByHuman_ = false;
  bool highlighted_ = false;
  bool enabled_ = true;
  float costGrowRate_ = 0.0f;
  int abilityType_ = 0;
  std::string tooltipTextKey_;
  std::string secondText_;
  int maxUses_ = -1;
  int maxCooldown_ = -1;
  bool turnStartHold_ = false;
  std::shared_ptr<InteractionButton> interactionButton_;
  NumberLabel* costLabel_ = nullptr;
  AbilityDataStore* abilityStore_ = nullptr;
  int param3_ = -1;
  HexTile* targetTile_ = nullptr;
  int param2_ = -1;
  int param1_ = -1;
  int identifier_ = 0;
  GlobalAbilityManager* manager_ = nullptr;
  Player* currentPlayer_ = nullptr;
  const dunefront::AbilityData* abilityRecord_ = nullptr;
  std::vector<std::shared_ptr<InteractionButton>> interactionButtons_;
  int param4_ = 0;
};
