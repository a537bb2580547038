#pragma once

#include <vector>

#include "gameobjects/GameObject.h"
#include "gameobjects/ITaskHandler.h"
#include "gameobjects/components/AbilitySound.h"

namespace cocos2d {
class __Dictionary;
}  // namespace cocos2d

namespace spine {
class CCSpineSkeletonNode;
}  // namespace spine

class DataInputStream;
class DataOutputStream;
class HexTile;

// The match's sandstorms: each covers the hex disc of its radius around a centre tile, whose tiles
// carry the sandstorm flag and marks in the overlay mesh. Storms are spawned with an animation,
// moved tile by tile, resized, deleted and saved.
class SandstormHandler : public GameObject, public ITaskHandler {
 public:
  // Ids and radii travel as int8 in the savegame.
  static constexpr int kLargestId = 127;
  static constexpr int kLargestRadius = 127;

  static SandstormHandler* sharedInstance();
  static void purgeInstance();

  // A turn's start ends a rise still running.
  void handleEvent(const Message& message) override;
  void handleTask(const TaskData&) override {}
  int getPriority() override { return 100; }

  // -1 asks for the next automatic id.
  int getSandstormId(int id);
  // Refused with a log line (false) off the map and for ids or radii outside 0..127.
  bool spawnSandstorm(int x, int y, int radius, int id, bool announce, bool mustGetHidden);
  void skipAnimation(int id, int x, int y, int radius);
  void spawnSandstormReplay(int id, int x, int y);
  void deleteSandstorm(int id);
  void moveSandstorm(int id, int x, int y, bool, bool);
  void changeSandstormSize(int id, int radius);
  void clearSandstorm(int id);
  void hideSandstorm(int id);
  cocos2d::__Dictionary* getSandstorms() const { return sandstorms_; }
  const std::vector<HexTile*>& getSandstormTiles() const { return sandstormTiles_; }
  bool isSpawning() const { return pending_.active; }

  void writeSection(DataOutputStream& out) const;
  // Reads the whole section first: a count the bytes cannot hold, a centre off the map, an id or
  // radius outside 0..127 refuses it with a log line and no storm changes. Then re-creates each
  // storm at once and moves the id counter past the loaded ids.
  bool readSection(DataInputStream& in);

 private:
  struct Spawn {
    bool active = false;
    int x = 0;
    int y = 0;
    int radius = 0;
    int id = 0;
    bool announce = false;
    bool mustGetHidden = false;
  };

  SandstormHandler() = default;
  ~SandstormHandler() override;
  void initHandler();
  void showSandstorm(const Spawn& spawn);
  // The end of a rise: the pending storm shown, its sound and its fade.
  void stand();
  void showPending();
  cocos2d::__Dictionary* record(int id) const;
  HexTile* tile(int x, int y) const;
  void paintArea(int id, cocos2d::__Dictionary* centre, HexTile* centreTile, int radius);
  void paintTile(HexTile* tile);
  void unpaintTile(HexTile* tile);
  void unpaintRecord(cocos2d::__Dictionary* storm, bool forget);
  void updateSight(const std::vector<HexTile*>& tiles);
  static bool activePlayerIsComputerOrNone();

  static SandstormHandler* instance_;
  spine::CCSpineSkeletonNode* sandstormNode_ = nullptr;
  cocos2d::__Dictionary* sandstorms_ = nullptr;
  std::vector<HexTile*> sandstormTiles_;
  int sandstormIdCounter_ = -1;
  AbilitySound sound_;
  Spawn pending_;
};
