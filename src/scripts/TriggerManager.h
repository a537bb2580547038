#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "gamedata/LevelRecords.h"

class DataInputStream;
class DataOutputStream;

// The triggers of the running match, in the order they are tested: first the level file's own,
// then those the mission script adds. The dispatch locks the store while it walks it; what is
// removed meanwhile stops matching at once (its `removed` mark) and is deleted when the
// outermost pass unlocks, so a running pass never walks a freed record.
class TriggerManager : public cocos2d::Ref {
 public:
  static TriggerManager* sharedInstance();
  static void purgeInstance();
  // Whether `store` is still the match's store (a trigger function may end the match).
  static bool isCurrent(const TriggerManager* store) { return store != nullptr && store == sharedInstance_; }

  ~TriggerManager() override;

  // Clears the store and fills it with copies of the level's triggers, in the level's order.
  bool initWithLevelId(int levelId);
  // Clears the store and reads the savegame block. A block that its bytes cannot hold (a count
  // beyond them, a bad string length, a record cut short) is refused with a log line and the
  // store keeps what it held before: false then.
  bool loadTriggers(DataInputStream& in, int version);
  // Writes the block, always in the wide form. False (with a log line) when a value does not fit
  // its field: the caller then fails the save, so the previous file stays.
  bool saveTriggers(DataOutputStream& out) const;

  std::vector<dunefront::LevelDataTrigger*> getAllTriggers() const;
  // Takes ownership; null is ignored. Allowed during a pass, which does not see the record.
  void addScriptTrigger(dunefront::LevelDataTrigger* trigger);
  // The first record with that id; the empty id finds the first record without one.
  dunefront::LevelDataTrigger* getTriggerById(const std::string& triggerId) const;
  void removeTrigger(const std::string& triggerId);
  void removeAllTriggers() { clearAllTriggers(); }
  void clearAllTriggers();

  void lock() { ++lockCount; }
  void unlock();
  bool isLocked() const { return lockCount > 0; }
  int getLevelId() const { return levelId; }

  // The savegame block's records, all or none; false with a log line when refused.
  static bool readBlock(DataInputStream& in, int version,
                        std::vector<std::unique_ptr<dunefront::LevelDataTrigger>>& records);

 private:
  TriggerManager() = default;

  static TriggerManager* sharedInstance_;

  int levelId = 0;
  int lockCount = 0;
  std::vector<std::unique_ptr<dunefront::LevelDataTrigger>> triggers;
};
