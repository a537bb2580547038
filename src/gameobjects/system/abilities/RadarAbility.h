#pragma once

#include <map>
#include <vector>

#include "gameobjects/system/abilities/AbstractGlobalAbility.h"

class HexTileMesh;

// Scans a circle around a chosen tile: a beam turns once around the centre and marks the tiles
// where the watching player's fog hides a unit. The units stay hidden; the marks last until the
// turn ends or the next scan.
class RadarAbility : public AbstractGlobalAbility {
 public:
  static constexpr int kRadius = 4;
  static constexpr int kSweepActionTag = 366;
  static constexpr int kFinishActionTag = 356;
  static constexpr int kStepsPerTurn = 24;

  // Autoreleased, or null.
  static RadarAbility* create(int abilityId, GlobalAbilityManager* manager);
  ~RadarAbility() override;

  void handleEvent(const Message& message) override;
  bool handleTargetSelection(HexTile* tile) override;
  void abilityStart() override;
  bool initAbility(int abilityId, GlobalAbilityManager* manager) override;
  void abilityExecute() override;
  void abilityFinish() override;
  void handleTask(const TaskData& task) override;
  void clearTarget() override;

  void markTargetTiles(HexTile* tile);
  void unmarkTargetTiles(HexTile* tile);
  void calculateRadarRangeTiles(HexTile* tile);
  void createHexTileMesh(HexTile* tile);
  void displayMesh();
  void hideMesh();
  void updateRadar();
  void markNextAnimTiles();
  void radarAnimationFinished();
  void markTiles();
  void unmarkTiles();
  void clearTargets();
  void remarkTiles();

  int getRadius() const { return kRadius; }
  std::vector<HexTile*> getTilesToMark() const { return detectedTiles_; }
  void setTilesToMark(const std::vector<HexTile*>& tiles) { detectedTiles_ = tiles; }
  int getTileMarkerTurnCount() const { return markerTurnCount_; }
  void setTileMarkerTurnCount(int count) { markerTurnCount_ = count; }
  std::vector<HexTile*> getRangeTiles() const { return rangeTiles_; }
  bool isRunning() const override { return running_; }

 protected:
  RadarAbility() = default;

 private:
  // True when the tile's first living unit is one the radar reports.
  static bool hidesDetectableUnit(HexTile* tile);
  std::vector<HexTile*> tilesAround(HexTile* tile) const;
  void dropPreviewMesh();

  std::vector<HexTile*> rangeTiles_;
  std::vector<HexTile*> detectedTiles_;
  HexTileMesh* sweepMesh_ = nullptr;
  int markerTurnCount_ = 0;
  float sweepAngle_ = 0.0f;
  bool sweeping_ = false;
  bool finishing_ = false;
  HexTile* lastLitTile_ = nullptr;
  std::map<HexTile*, float> litTiles_;
  HexTileMesh* previewMesh_ = nullptr;
  // From the start to the finish of a run, so a stray skip cannot finish a run twice.
  bool running_ = false;
};
