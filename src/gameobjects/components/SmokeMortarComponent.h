#pragma once

#include <string>
#include <vector>

#include "gameobjects/components/AbilitySound.h"
#include "gameobjects/components/ObjectComponent.h"

namespace cocos2d {
class Node;
}  // namespace cocos2d

namespace dunefront {
struct SmokeMortarData;
}  // namespace dunefront

namespace spine {
class CCSpineSkeletonData;
class CCSpineSkeletonNode;
}  // namespace spine

class HexTile;
class Unit;

// The smoke order: in interaction mode 22 the player picks a centre within the smoke range, sees
// the area, confirms with a second tap and pays; the unit fires and every area tile is smoked for
// the template's number of turns.
class SmokeMortarComponent : public ObjectComponent {
 public:
  static constexpr int kSmokeMode = 22;

  ~SmokeMortarComponent() override;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void enableComponent() override;
  void disableComponent() override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;

  int getCost() const;
  int getRadius() const;
  int getTurns() const;
  int getMinRange() const;
  int getMaxRange() const;
  bool getHasDirectFire() const;
  bool getUseAmmo() const;
  bool canSmokeTile(HexTile* tile) const;
  bool canAttackTile(HexTile* tile) const;

  const std::vector<HexTile*>& getAvailableTiles() const { return availableTiles_; }
  const std::vector<HexTile*>& getTargetTiles() const { return targetTiles_; }
  HexTile* getTargetTile() const { return targetTile_; }
  bool isSmoking() const { return smoking_; }

  void showRange();
  void hideRange();
  void selectTargetTiles();
  void deselectTargetTiles();
  void clearAvailableTargets();
  void onAnimationFinished();
  // How long the impact of a smoke order plays on the map; 0 when it does not play.
  float calculateImpactDuration(bool animated) const;

 private:
  const dunefront::SmokeMortarData* record() const;
  std::vector<HexTile*> rangeTiles() const;
  void calculateAvailableTargetTiles();
  void handleTargetSelection(HexTile* tile);
  void chooseArea(HexTile* tile);
  void clearTargets();
  void resetOrder();
  void fire(int x, int y);
  bool startSmoke(HexTile* tile);
  void attackAnimFinished();
  void runAnimation();
  void smoke();
  void smokeFinished();
  void skip();
  void removeAnimationNodes();
  bool selectionHandled() const;

  Unit* parent_ = nullptr;
  spine::CCSpineSkeletonData* skeletonData_ = nullptr;
  spine::CCSpineSkeletonNode* impactNode_ = nullptr;
  std::string animationName_ = "SmokeScreen";
  cocos2d::Node* impactContainer_ = nullptr;
  float impactTimeScale_ = 0.5f;
  AbilitySound sound_;
  HexTile* targetTile_ = nullptr;
  std::vector<HexTile*> targetTiles_;
  std::vector<HexTile*> availableTiles_;
  bool smoking_ = false;
  bool interactionMode_ = false;
  bool smokeLaid_ = false;
};
