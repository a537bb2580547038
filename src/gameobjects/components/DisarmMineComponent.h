#pragma once

#include <vector>

#include "gameobjects/components/ObjectComponent.h"

class HexMap;
class HexTile;
class Path;
class Unit;

// Lets a unit (an engineer) clear its own mines and detected enemy ones that it can reach this
// turn: a first tap chooses a marked mine, a second disarms it, at once beside the unit or on
// arrival after a walk. A disarm costs gold and gives the unit supplies back.
class DisarmMineComponent : public ObjectComponent {
 public:
  static constexpr int kDisarmMineMode = 20;
  static constexpr int kChosenMineMarker = 10;
  static constexpr float kFinishDelaySeconds = 0.3f;
  static constexpr int kFinishActionTag = 358;

  // Autoreleased and enabled; null without a unit.
  static DisarmMineComponent* createDisarmMineComponent(Unit* unit, int priority, const char* name);
  bool initDisarmMineComponent(Unit* unit, int priority, const char* name);
  ~DisarmMineComponent() override;

  void enableComponent() override;
  void disableComponent() override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;

  void clearTargets(bool clearSelection, bool keepMarks);
  // checkOnly answers at the first disarmable mine and marks nothing.
  bool calculateDisarmableMines(bool checkOnly);
  void disarmMine(Unit* mine);
  void disarmAfterMovement(float dt);
  void disarmMineFinished();
  int getGoldCosts() const;
  int getRessourceRecovery() const;
  std::vector<int> getDisarmableMinesTemplateIds() const { return disarmableTemplateIds_; }
  bool isInDisarmMode() const { return inDisarmMode_; }
  const std::vector<Unit*>& getMarkedMines() const { return markedMines_; }
  Unit* getTarget() const { return target_; }

  // Cleared when the component used a tap itself.
  bool getDontSelectTile() const { return dontSelectTile_; }
  void resetDontSelectTile() { dontSelectTile_ = true; }

 private:
  friend class ObjectComponent;
  DisarmMineComponent();

  void unmarkAll();
  bool qualifies(Unit* mine);
  bool isMarked(const Unit* mine) const;
  bool isBeside(const Unit* mine) const;
  void handleTap(int x, int y);
  void secondTap(Unit* mine);
  void firstTap(Unit* mine, HexTile* tile);
  void choose(Unit* mine, HexTile* tile);
  void setPath(Path* path);
  void setTarget(Unit* mine);
  void sendButtonsUpdate() const;
  void showRanges() const;

  bool inDisarmMode_ = false;
  bool dontSelectTile_ = true;
  Unit* unit_ = nullptr;
  HexMap* map_ = nullptr;
  Path* path_ = nullptr;
  Unit* target_ = nullptr;
  std::vector<int> disarmableTemplateIds_;
  std::vector<Unit*> markedMines_;
};
