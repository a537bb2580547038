/*
 * Owns the trigger records of the match in one ordered list, fills it from level data or a
 * savegame block, and writes it back. Loading parses into a local list and touches the store after
 * the whole block has been read, so a refused block changes nothing. Removal and clearing depend
 * on the lock count: at zero they erase at once, above zero they set a mark on the record, and the
 * outermost unlock erases what is marked. Raw pointers given out by getAllTriggers therefore stay
 * valid while the store is locked.
 */
#include "scripts/TriggerManager.h"

#include <algorithm>

#include "base/Log.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gamedata/LevelData.h"
#include "record/RecordStreamWriter.h"

using dunefront::LevelDataTrigger;

TriggerManager* TriggerManager::sharedInstance_ = nullptr;

namespace {

// The least bytes one record takes: the kind and parameters, two empty strings, the stop flag
// and the point count.
size_t smallestRecord(int version) { return (version >= 3 ? 7 * 4 : 1 + 6 * 2) + 4 + 4 + 1 + 2; }

}  // namespace

TriggerManager* TriggerManager::sharedInstance() {
  // Built on first use, so a call after purgeInstance starts a new, empty store instead of
  // returning null.
  if (sharedInstance_ == nullptr) sharedInstance_ = new TriggerManager();
  return sharedInstance_;
}

void TriggerManager::purgeInstance() {
  TriggerManager* store = sharedInstance_;
  // The static pointer is cleared before the release, so isCurrent already answers false for the
  // old store. That test compares addresses without dereferencing, which lets a caller check a
  // pointer it saved earlier.
  sharedInstance_ = nullptr;
  if (store != nullptr) store->release();
}

TriggerManager::~TriggerManager() = default;

bool TriggerManager::initWithLevelId(int id) {
  levelId = id;
  clearAllTriggers();
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(id);
  // An unknown level is no failure: the clearing above stands, nothing is added and the result is
  // still true.
  if (level == nullptr) return true;
  for (const LevelDataTrigger& record : level->getTriggerData()) {
    triggers.push_back(std::make_unique<LevelDataTrigger>(record));
  }
  return true;
}

bool TriggerManager::readBlock(DataInputStream& in, int version,
                               std::vector<std::unique_ptr<LevelDataTrigger>>& records) {
  records.clear();
  const int count = in.readInt16();
  if (in.hasFailed()) {
    cocos2d::log("Trigger block refused: its count is cut short");
    return false;
  }
  // A zero or negative count is a valid block without triggers; records is already empty and
  // nothing more is read.
  if (count <= 0) return true;
  // Tested before the reserve, so a damaged count cannot claim memory. From version 3 on a record
  // takes at least 28 + 11 = 39 bytes, so 100 triggers need 3900 bytes left; older versions need
  // 13 + 11 = 24 bytes each.
  if (static_cast<size_t>(count) * smallestRecord(version) > in.getRemaining()) {
    cocos2d::log("Trigger block refused: %d triggers cannot fit the %zu bytes left", count, in.getRemaining());
    return false;
  }
  std::vector<std::unique_ptr<LevelDataTrigger>> read;
  read.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto record = std::make_unique<LevelDataTrigger>();
    if (version >= 3) {
      record->type = in.readInt32();
      for (int& param : record->params) param = in.readInt32();
    } else {
      // The narrow form has one byte for the kind and two for each parameter. The casts restore
      // the sign: a stored byte 0xFF becomes -1.
      record->type = static_cast<int8_t>(in.readInt8());
      for (int& param : record->params) param = static_cast<int16_t>(in.readInt16());
    }
    record->callback = in.readSizedString();
    record->id = in.readSizedString();
    record->flag = in.readInt8() == 1;
    const int points = in.readInt16();
    // A point takes two bytes, so 50 points need 100 bytes. A negative count passes this test and
    // skips the loop, which leaves the trigger without points.
    if (points > 0 && static_cast<size_t>(points) * 2 > in.getRemaining()) {
      cocos2d::log("Trigger block refused: trigger %d of %d names %d points beyond the %zu bytes left", i + 1, count,
                   points, in.getRemaining());
      return false;
    }
    for (int p = 0; p < points; ++p) {
      dunefront::TriggerPoint point;
      point.x = static_cast<int8_t>(in.readInt8());
      point.y = static_cast<int8_t>(in.readInt8());
      record->points.push_back(point);
    }
    // The stream's failure state is tested once per record, after its last field. Returning here
    // leaves records empty, because the parsed ones are still in the local list.
    if (in.hasFailed()) {
      cocos2d::log("Trigger block refused: trigger %d of %d is cut short", i + 1, count);
      return false;
    }
    read.push_back(std::move(record));
  }
  records = std::move(read);
  return true;
}

bool TriggerManager::loadTriggers(DataInputStream& in, int version) {
  std::vector<std::unique_ptr<LevelDataTrigger>> records;
  if (!readBlock(in, version, records)) return false;
  clearAllTriggers();
  for (auto& record : records) triggers.push_back(std::move(record));
  return true;
}

bool TriggerManager::saveTriggers(DataOutputStream& out) const {
  RecordStreamWriter w(out, "trigger block");
  // The size is capped at the largest int so that the cast cannot wrap; whether it fits the 16-bit
  // field is left to the writer, whose verdict is read at the end.
  w.i16("count", static_cast<int>(std::min<size_t>(triggers.size(), 0x7fffffff)));
  for (const auto& record : triggers) {
    w.i32("type", record->type);
    for (int param : record->params) w.i32("parameter", param);
    out.writeSizedString(record->callback);
    out.writeSizedString(record->id);
    w.flag("stop movement", record->flag);
    w.i16("point count", static_cast<int>(std::min<size_t>(record->points.size(), 0x7fffffff)));
    for (const dunefront::TriggerPoint& point : record->points) {
      w.i8("point x", point.x);
      w.i8("point y", point.y);
    }
  }
  return w.ok() && !out.hasFailed();
}

// A snapshot in list order, with marked records included. The store keeps ownership, and triggers
// added later do not show up in it.
std::vector<LevelDataTrigger*> TriggerManager::getAllTriggers() const {
  std::vector<LevelDataTrigger*> all;
  all.reserve(triggers.size());
  for (const auto& record : triggers) all.push_back(record.get());
  return all;
}

void TriggerManager::addScriptTrigger(LevelDataTrigger* trigger) {
  if (trigger != nullptr) triggers.emplace_back(trigger);
}

LevelDataTrigger* TriggerManager::getTriggerById(const std::string& triggerId) const {
  for (const auto& record : triggers) {
    if (record->id == triggerId) return record.get();
  }
  return nullptr;
}

void TriggerManager::removeTrigger(const std::string& triggerId) {
  // Records without an id share the empty one, so an empty argument would match all of them; it is
  // ignored instead.
  if (triggerId.empty()) return;
  if (lockCount <= 0) {
    triggers.erase(std::remove_if(triggers.begin(), triggers.end(),
                                  [&](const std::unique_ptr<LevelDataTrigger>& r) { return r->id == triggerId; }),
                   triggers.end());
    return;
  }
  for (const auto& record : triggers) {
    if (record->id == triggerId) record->removed = true;
  }
}

void TriggerManager::clearAllTriggers() {
  if (lockCount <= 0) {
    triggers.clear();
    return;
  }
  for (const auto& record : triggers) record->removed = true;
}

void TriggerManager::unlock() {
  // Passes may nest: at a count of 2 the first unlock leaves 1 and returns, the second goes on to
  // erase. A call at 0 would leave -1, so the count is put back to 0 below.
  const int before = lockCount--;
  if (before > 1) return;
  lockCount = 0;
  // Deleting now is safe: no pass walks the records any more. Only the marked records go: one
  // added under the same id after the removal is a new trigger and stays.
  triggers.erase(std::remove_if(triggers.begin(), triggers.end(),
                                [](const std::unique_ptr<LevelDataTrigger>& r) { return r->removed; }),
                 triggers.end());
}
