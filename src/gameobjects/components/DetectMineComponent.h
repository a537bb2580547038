#pragma once

#include <string>
#include <vector>

#include "gameobjects/components/AbilitySound.h"
#include "gameobjects/components/ObjectComponent.h"

class HexMap;
class HexTile;
class HexTileMesh;
class Unit;

// Lets a unit (an engineer) sweep the tiles around it: enemy mines of the kinds it knows become
// detected and camouflaged enemies lose their camouflage, under a two-second sonar animation
// that blocks the map input. The game hears what was found once the animation is over.
class DetectMineComponent : public ObjectComponent {
 public:
  static constexpr int kDetectMineMode = 19;
  static constexpr int kFinishActionTag = 357;
  static constexpr int kRingActionTag = 366;
  static constexpr float kAnimationSeconds = 2.0f;

  // Autoreleased and enabled; null without a unit.
  static DetectMineComponent* createDetectMineComponent(Unit* unit, int priority, const char* name);
  bool initDetectMineComponent(Unit* unit, int priority, const char* name);
  ~DetectMineComponent() override;

  void enableComponent() override;
  void disableComponent() override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;

  void clearTargets() { rangeTiles_.clear(); }
  int getGoldCosts() const;
  int getRadius() const;
  std::vector<int> getDetectableMineTemplatedIds() const { return detectableTemplateIds_; }
  bool isDetecting() const { return detecting_; }
  int getRingIndex() const { return ringIndex_; }
  const std::vector<HexTile*>& getRingTiles() const { return ringTiles_; }
  HexTileMesh* getMesh() const { return mesh_; }

  void calculateDetectionRangeTiles();
  void createHexTileMeshUnhideMines();
  void displayMesh();
  void update();
  void markNextAnimTiles();
  void hideMesh();
  void detectMineAnimationFinished();

 private:
  friend class ObjectComponent;
  DetectMineComponent();

  void detect();
  void find(HexTile* tile);
  bool skipsCycles() const;
  void setMesh(HexTileMesh* mesh);

  bool ringRunning_ = false;
  bool detecting_ = false;
  int ringIndex_ = 0;
  Unit* unit_ = nullptr;
  HexMap* map_ = nullptr;
  HexTileMesh* mesh_ = nullptr;
  AbilitySound sound_;
  std::vector<HexTile*> rangeTiles_;
  std::vector<HexTile*> ringTiles_;
  std::vector<Unit*> foundUnits_;
  std::vector<int> detectableTemplateIds_;
};
