#pragma once

#include "gameobjects/system/SpawnMaster.h"

namespace cocos2d {
class Animation;
class Sprite;
}  // namespace cocos2d

namespace dunefront {
struct BuildableBuilding;
}  // namespace dunefront

namespace spine {
class CCSpineSkeletonNode;
}  // namespace spine

class HexTile;
class Unit;

// Lets an engineer put up the buildings its template lists on a free neighbouring tile, paid
// from its supply load. The building stands from the tap on; a dust cloud and a hammer keep the
// input blocked until they are done.
class BuilderComponent : public SpawnMaster {
 public:
  static constexpr int kBuildMode = 2000;

  // Autoreleased, not added; null without a unit.
  static BuilderComponent* createBuilderComponent(Unit* unit, int priority, const char* name);
  ~BuilderComponent() override;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void enableComponent() override;
  void disableComponent() override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;

  // False for a builder without a supply component to pay from.
  bool canBuildBuilding(int templateId) const;
  // -1 when the template is not buildable.
  int getCost(int templateId) const;
  bool canSellUnit(int templateId) override;
  bool hasEnoughSpaceToDropUnit(int templateId) override;
  void calculateAvailableLandUnitTiles(int templateId) override;
  void calculateAvailableTiles(int templateId) override;
  void markAvailableTiles(int templateId) override;
  void clearTargets() override;
  const dunefront::BuildableBuilding* getBuildingData(int templateId) const;

  // Cleared when the component used a tap itself.
  bool getDontSelectTile() const { return dontSelectTile_; }
  void resetDontSelectTile() { dontSelectTile_ = true; }

  // unitId -1 asks for a new id; a replayed build passes the recorded one.
  void handleTargetSelection(int templateId, HexTile* tile, int unitId);
  void playAnimations(Unit* building);
  void removeAnimations();
  bool getAnimationsPlaying() const { return animationsPlaying_; }

 private:
  void createAnimations();
  void deleteAnimations();
  void finishWithoutAnimations();
  void revealMine(Unit* mine);
  void releaseInputBlock();

  spine::CCSpineSkeletonNode* dustAnimation_ = nullptr;
  bool animationsPlaying_ = false;
  bool dontSelectTile_ = true;
  cocos2d::Animation* hammerAnimation_ = nullptr;
  cocos2d::Sprite* hammerSprite_ = nullptr;
};
