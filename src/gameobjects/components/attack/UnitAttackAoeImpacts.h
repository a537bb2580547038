#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class Node;
}

namespace spine {
class CCSpineSkeletonData;
class CCSpineSkeletonNode;
}  // namespace spine

class AttackComponent;
class HexMap;
class HexTile;

// The shell landing on an area: seven impact effects, on the centre tile and its six neighbours,
// each replaced by its water variant on open water, started one after the other with their own
// sounds. The ground and the bomber area weapons show the same impacts; they differ in the map
// layer and the number of sound variants.
class UnitAttackAoeImpacts {
 public:
  static constexpr int kPoints = 7;

  explicit UnitAttackAoeImpacts(int soundVariants) : soundVariants_(soundVariants) {}
  ~UnitAttackAoeImpacts();
  UnitAttackAoeImpacts(const UnitAttackAoeImpacts&) = delete;
  UnitAttackAoeImpacts& operator=(const UnitAttackAoeImpacts&) = delete;

  // Builds the container of 14 nodes (land impacts 0 to 6, water impacts 7 to 13) from the
  // weapon's records and the map's tile size; nothing when the weapon names no impact.
  void load(const AttackComponent& weapon, const HexMap& map);
  // The same from the two skeleton files themselves, for a strike that has no weapon.
  void load(const std::string& impactPath, const std::string& waterPath, const HexMap& map);
  // Starts the impacts around the centre on the map layer. playSound is given the record name of
  // the point's sound (land or water); onLast runs when the last impact's animation ends. False
  // when nothing was started, so that nothing will call onLast.
  bool run(HexMap& map, HexTile& centre, int layer, float effectTimeScale,
           const std::function<void(bool water)>& playSound, std::function<void()> onLast);
  // Takes the container off the map, which ends the running impacts.
  void remove();
  void releaseAll();

  // The record's sound name with its last character replaced by the next variant; "" for a name
  // too short to carry one. Every call moves on to the next variant.
  std::string nextSound(const std::string& recordName);

  // The delay of point i after the impact phase begins.
  static float delayOf(int i);

  cocos2d::Node* getContainer() const { return container_; }
  const std::vector<spine::CCSpineSkeletonNode*>& getNodes() const { return nodes_; }
  int getSoundCounter() const { return soundCounter_; }

 private:
  void playImpact(spine::CCSpineSkeletonNode* node, float timeScale) const;
  static bool isOpenWater(const HexTile* tile);

  int soundVariants_;
  spine::CCSpineSkeletonData* impactSkeleton_ = nullptr;
  spine::CCSpineSkeletonData* waterSkeleton_ = nullptr;
  std::vector<spine::CCSpineSkeletonNode*> nodes_;
  std::string impactName_;
  std::string waterName_;
  cocos2d::Node* container_ = nullptr;
  int soundCounter_ = 0;
  // What the nodes' listeners and delayed calls reach; emptied when the impacts go.
  std::shared_ptr<UnitAttackAoeImpacts*> presence_ = std::make_shared<UnitAttackAoeImpacts*>(this);
};
