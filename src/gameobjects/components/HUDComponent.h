#pragma once

#include <array>
#include <string>

#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/components/HUDComponentLayout.h"
#include "gameobjects/components/ObjectComponent.h"
#include "math/Vec2.h"

namespace cocos2d {
class Action;
class LabelAtlas;
class Node;
class Sprite;
class SpriteFrame;
}  // namespace cocos2d

class CCColoredProgressTimer;
class HexMap;
class HexTile;
class NodeContainer;
class Unit;

// The action icons a unit shows when it is the target of an interaction.
enum HUDInteractionIcon {
  HUD_ICON_ATTACK = 0,
  HUD_ICON_SUPPLY = 1,
  HUD_ICON_REPAIR = 2,
  HUD_ICON_CAPTURE = 3,
  HUD_ICON_RESTOCK = 4,
  HUD_ICON_BOARD = 5,
  HUD_ICON_BOARD_BUNKER = 6,
  HUD_ICON_ALERT = 7,
  HUD_ICON_SUPPRESSED = 8,
  HUD_ICON_COUNT = 9
};

// The overlay drawn above a unit on the map: the badge with health, action points and attacks
// (the big form, for the player being watched) or the enemy marker with a thin health bar (the
// small form), wings and flag that unfold on selection, the extension strip with supplies,
// ammunition, fuel, flight countdown and cargo slots, and the action icons shown on the unit
// when it is the target of an interaction. Its nodes hang in a container on the map's marker
// layer that draws wherever the unit is, so the overlay stays above every unit.
class HUDComponent : public ObjectComponent, public IGameEventReceiver {
 public:
  // Autoreleased, linked (setHudComp) and enabled; null without a unit or when a frame or
  // image the HUD draws is missing.
  static HUDComponent* createHUDComponentForUnit(Unit* unit, int priority, const char* name);

  HUDComponent();
  ~HUDComponent() override;

  bool initHUDComponentForUnit(Unit* unit, int priority, const char* name);
  void enableComponent() override;
  void disableComponent() override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;
  void handleEvent(const Message& message) override;

  void changeToSmall(float duration);
  void changeToBig(float duration);
  void extend(float duration);
  void retract(float duration);
  void fadeIn(float duration);
  void fadeOut(float duration);
  void startIdleAnimation();
  void stopIdleAnimation(bool animated);
  void displayUnitSelection(bool withPathMarker);
  void hideUnitSelection();
  void showActionTargetIcon(int icon);
  void hideActionTargetIcon(int icon);
  void hideAllActionTargetIcons();
  void updateFraction();
  void checkForLeader();
  void setAttackDisplayFrame(cocos2d::SpriteFrame* frame);
  void setWingDisplayFrames(cocos2d::SpriteFrame* wingFrame, cocos2d::SpriteFrame* smallWingsFrame);

  NodeContainer* getContainer() const { return container_; }
  cocos2d::Node* getBigSubContainer() const { return bigForm_; }
  cocos2d::Node* getSmallSubContainer() const { return smallForm_; }
  float getPosY() const { return baseY_; }
  cocos2d::Vec2 getPosition() const;
  void setPositionh(float x, float y);
  float getUpDownAnimCurrentDeltaY() const;
  bool isCombatPreviewAnimation() const { return combatPreview_; }
  void setSmallWingsScale(float scale);
  void updatePosition();

  bool isSmall() const { return small_; }
  bool isExtended() const { return extended_; }
  bool isIdleRunning() const { return idleRunning_; }
  bool isMarkedAsAttackTarget() const { return markedAsAttackTarget_; }
  bool getStopBobbingOnDeselect() const { return stopBobbingOnDeselect_; }
  bool isCutscene() const { return cutscene_; }
  // How often the faction frames were picked again.
  int getFractionUpdateCount() const { return fractionUpdates_; }

  // The nodes, for the presentation tests and the leader aura.
  cocos2d::Sprite* getBadge() const { return badge_; }
  cocos2d::Sprite* getNoAttackMarker() const { return noAttackMarker_; }
  cocos2d::LabelAtlas* getActionPointsLabel() const { return actionPointsLabel_; }
  cocos2d::Sprite* getAttacksLeftMarker() const { return attacksLeftMarker_; }
  CCColoredProgressTimer* getBigHealthBar() const { return bigHealthBar_; }
  CCColoredProgressTimer* getBigHealthPreviewBar() const { return bigHealthPreviewBar_; }
  CCColoredProgressTimer* getSmallHealthBar() const { return smallHealthBar_; }
  CCColoredProgressTimer* getSmallHealthPreviewBar() const { return smallHealthPreviewBar_; }
  cocos2d::Sprite* getFlag() const { return flag_; }
  cocos2d::Sprite* getEnemyMarker() const { return enemyMarker_; }
  cocos2d::Sprite* getSmallWings() const { return smallWings_; }
  cocos2d::Sprite* getExtension() const { return extension_; }
  cocos2d::Sprite* getLeftWing() const { return leftWing_; }
  cocos2d::Sprite* getRightWing() const { return rightWing_; }
  cocos2d::Sprite* getSuppliesIcon() const { return suppliesIcon_; }
  CCColoredProgressTimer* getSuppliesBar() const { return suppliesBar_; }
  CCColoredProgressTimer* getSuppliesBackground() const { return suppliesBackground_; }
  CCColoredProgressTimer* getSuppliesPreviewBar() const { return suppliesPreviewBar_; }
  cocos2d::Sprite* getCountdownIcon() const { return countdownIcon_; }
  cocos2d::LabelAtlas* getCountdownLabel() const { return countdownLabel_; }
  cocos2d::Sprite* getAmmoIcon() const { return ammoIcon_; }
  CCColoredProgressTimer* getAmmoBar() const { return ammoBar_; }
  CCColoredProgressTimer* getAmmoPreviewBar() const { return ammoPreviewBar_; }
  CCColoredProgressTimer* getAmmoBackground() const { return ammoBackground_; }
  cocos2d::Sprite* getFuelIcon() const { return fuelIcon_; }
  CCColoredProgressTimer* getFuelBar() const { return fuelBar_; }
  CCColoredProgressTimer* getFuelBackground() const { return fuelBackground_; }
  CCColoredProgressTimer* getFuelPreviewBar() const { return fuelPreviewBar_; }
  // Null for an index outside 0..2 or a unit without slots.
  cocos2d::Sprite* getSlotIcon(int index) const;
  // Null for an icon outside 0..8.
  cocos2d::Sprite* getActionIcon(int icon) const;

  cocos2d::Sprite* copyWings();
  cocos2d::Sprite* copyFlag();
  cocos2d::Sprite* copySpriteExtention();

  // The rows this unit's strip shows, from its components as they are now.
  hud_layout::Rows currentRows() const;

 private:
  // Status refresh and its parts.
  void refreshStatus();
  void setHealthBars(float floor);
  void refreshFuel(const hud_layout::Rows& rows);
  void refreshCountdown(const hud_layout::Rows& rows);
  void refreshAmmo(const hud_layout::Rows& rows);
  void refreshAttacks();
  void refreshSupplies(const hud_layout::Rows& rows);
  void refreshSlots(const hud_layout::Rows& rows);
  void refreshAlert();
  void placeBars(cocos2d::Node* icon, CCColoredProgressTimer* background, CCColoredProgressTimer* bar,
                 CCColoredProgressTimer* preview, float ratioPercent);
  void repositionIcon(cocos2d::LabelAtlas* label, cocos2d::Node* icon, int slot, bool wide);

  // Task and event reactions.
  bool interactionDisplaySuppressed() const;
  bool eventDisplaySuppressed() const;
  void markStopBobbing();
  void handleTaskWhileShown(const TaskData& task);
  void onCombatPreview(const TaskData& task);
  void onCombatPreviewEnd();
  void onFuelPreview(const TaskData& task);
  void onFuelPreviewEnd();
  void onSupplyPreview(const TaskData& task);
  void onAmmoPreview(const TaskData& task);
  void onMarkSupplyTarget(const TaskData& task);
  void onUnmarkSupplyTarget(const TaskData& task);
  void onMarkBoardTarget(const TaskData& task);
  void onUnmarkBoardTarget(const TaskData& task);
  void onAttackFinished(const TaskData& task);
  void onTurnStarted(const Message& message);
  void onSelectionChanged(const Message& message);
  void startPulsing(CCColoredProgressTimer* preview);
  void stopPulsing(CCColoredProgressTimer* preview);
  CCColoredProgressTimer* currentHealthPreviewBar() const;
  int supplyIconFor(Unit* supplier) const;
  void showAlertIconIfNeeded();
  void placeContainerForAirplane();
  void hideEveryNode();

  // Construction.
  bool createNodes();
  void assembleForms();
  void buildIdleAction();
  void releaseIdleAction();
  void registerTasks();
  void registerEvents();
  void addActionIconsToUnit();
  void removeActionIconsFromUnit();
  void releaseNodes();

  HexTile* currentTile() const;
  void selectMarker(int kind);
  void deselectMarker(int kind);
  cocos2d::Node* currentForm() const;
  bool isCarriedOrHidden() const;

  Unit* unit_ = nullptr;
  NodeContainer* container_ = nullptr;
  cocos2d::Node* bigForm_ = nullptr;
  cocos2d::Sprite* badge_ = nullptr;
  cocos2d::Sprite* noAttackMarker_ = nullptr;
  cocos2d::LabelAtlas* actionPointsLabel_ = nullptr;
  cocos2d::Sprite* attacksLeftMarker_ = nullptr;
  CCColoredProgressTimer* bigHealthBar_ = nullptr;
  CCColoredProgressTimer* bigHealthPreviewBar_ = nullptr;
  cocos2d::Sprite* flag_ = nullptr;
  cocos2d::Sprite* smallWings_ = nullptr;
  cocos2d::Sprite* extension_ = nullptr;
  cocos2d::Sprite* suppliesIcon_ = nullptr;
  CCColoredProgressTimer* suppliesBar_ = nullptr;
  CCColoredProgressTimer* suppliesBackground_ = nullptr;
  CCColoredProgressTimer* suppliesPreviewBar_ = nullptr;
  cocos2d::Sprite* countdownIcon_ = nullptr;
  cocos2d::Sprite* ammoIcon_ = nullptr;
  CCColoredProgressTimer* ammoBar_ = nullptr;
  CCColoredProgressTimer* ammoPreviewBar_ = nullptr;
  CCColoredProgressTimer* ammoBackground_ = nullptr;
  cocos2d::Sprite* fuelIcon_ = nullptr;
  CCColoredProgressTimer* fuelBar_ = nullptr;
  CCColoredProgressTimer* fuelBackground_ = nullptr;
  CCColoredProgressTimer* fuelPreviewBar_ = nullptr;
  std::array<cocos2d::Sprite*, 3> slotIcons_{};
  cocos2d::LabelAtlas* countdownLabel_ = nullptr;
  cocos2d::Sprite* leftWing_ = nullptr;
  cocos2d::Sprite* rightWing_ = nullptr;
  cocos2d::Node* smallForm_ = nullptr;
  cocos2d::Sprite* enemyMarker_ = nullptr;
  CCColoredProgressTimer* smallHealthBar_ = nullptr;
  CCColoredProgressTimer* smallHealthPreviewBar_ = nullptr;
  std::array<cocos2d::Sprite*, HUD_ICON_COUNT> actionIcons_{};
  float baseY_ = 0.0f;
  bool small_ = false;
  bool extended_ = false;
  cocos2d::Action* idleAction_ = nullptr;
  bool idleRunning_ = false;
  bool markedAsAttackTarget_ = false;
  bool stopBobbingOnDeselect_ = false;
  bool cutscene_ = false;
  HexMap* map_ = nullptr;
  bool combatPreview_ = false;
  bool eventsRegistered_ = false;
  int fractionUpdates_ = 0;
};
