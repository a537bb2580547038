#pragma once

#include <array>

#include "gameobjects/components/ObjectComponent.h"

namespace cocos2d {
class Node;
class Sprite;
}  // namespace cocos2d
namespace qzutil {
class AudioPlayer;
}  // namespace qzutil

class HexMap;
class HexTile;
class Unit;

// The visible and audible side of supplying: crates that rise from a supplier and drop onto its
// target, or drop onto a unit refilled without one, and the supply truck's sound. The restocking
// itself happens in the supplier.
class UnitSupplyable : public ObjectComponent {
 public:
  static constexpr int kCrateCount = 6;
  // The crates the single animation uses: the target side of the double one.
  static constexpr int kFirstDropCrate = 3;
  static constexpr const char* kCrateFrame = "SupplyingAnimation04";
  static constexpr const char* kSoundName = "sfx_support_truck";

  UnitSupplyable();
  ~UnitSupplyable() override;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void enableComponent() override;
  void disableComponent() override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;

  void showDoubleSupplyAnimation(Unit* supplier, Unit* target);
  void showSingleSupplyAnimation(Unit* unit);
  void playSound();
  void stopSound(qzutil::AudioPlayer* player);
  void fadeOutStopSound();
  void animationFinished(cocos2d::Node* crate);
  void removeFromTile(cocos2d::Node* crate);
  void skip();

  bool isBusy() const { return busy_; }
  cocos2d::Sprite* getCrate(int index) const { return crates_[static_cast<size_t>(index)]; }
  qzutil::AudioPlayer* getSoundPlayer() const { return soundPlayer_; }

 private:
  HexTile* tileUnder(Unit* unit) const;
  // Puts the crate on the tile and starts its rise or drop; the single animation also reports the
  // crate's end.
  void launchCrate(int index, HexTile* tile, float delay, bool fromSupplier, bool reportEnd);
  float animationSpeed() const;

  Unit* unit_ = nullptr;
  std::array<cocos2d::Sprite*, kCrateCount> crates_{};
  qzutil::AudioPlayer* soundPlayer_ = nullptr;
  HexMap* map_ = nullptr;
  bool busy_ = false;
};
