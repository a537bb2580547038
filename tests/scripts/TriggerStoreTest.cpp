/*
 * Checks the trigger store through its singleton: removal while the list is locked, lookup by id,
 * copying a record, and loading and saving the binary block. The fixture's helpers fill the store,
 * turn its list into strings and pass bytes through in-memory streams, so the tests compare plain
 * values. The store outlives a test body, which is why teardown and some of the loops purge it.
 * Expected blocks are put together field by field, apart from the save code, so a mistake shared
 * by load and save still shows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Bytes.h"
#include "LogCapture.h"
#include "base/AutoreleasePool.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "scripts/TriggerManager.h"
#include "scripts/TriggerType.h"

using dunefront::LevelDataTrigger;

namespace {

class TriggerStore : public testing::Test {
 protected:
  // The store goes first, then the pool releases what the test autoreleased, since no frame loop
  // runs here to do it.
  void TearDown() override {
    TriggerManager::purgeInstance();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  }

  static TriggerManager& store() { return *TriggerManager::sharedInstance(); }

  // Appends without clearing, in the order given. Id "a" gets the callback "fa"; an empty id makes
  // a record that cannot be removed by id.
  static void fill(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
      store().addScriptTrigger(new LevelDataTrigger(TRIGGER_TURN_START, -1, -1, -1, -1, -1, -1, "f" + id, id, false));
    }
  }

  // The ids in list order, a removed record marked with '*'.
  static std::vector<std::string> ids() {
    std::vector<std::string> out;
    for (const LevelDataTrigger* r : store().getAllTriggers()) out.push_back(r->id + (r->removed ? "*" : ""));
    return out;
  }

  // The size is passed along because the block holds zero bytes. The version picks the field
  // widths: 2 for the narrow records, 3 for the wide ones.
  static bool load(const std::string& bytes, int version) {
    DataInputStream* in = DataInputStream::createWithData(bytes.data(), bytes.size());
    return store().loadTriggers(*in, version);
  }

  // Returns whatever the stream holds even when the save is refused, so a caller that expects a
  // refusal must pass `ok`.
  static std::string save(bool* ok = nullptr) {
    DataOutputStream* out = DataOutputStream::createInMemory();
    const bool saved = store().saveTriggers(*out);
    if (ok != nullptr) *ok = saved;
    return out->getBytes();
  }
};

struct LockCase {
  const char* name;
  std::vector<std::string> ids;
  std::function<void(TriggerManager&)> during;  // runs while one pass holds the lock
  std::vector<std::string> inPass;              // the store as the pass sees it afterwards
  std::vector<std::string> after;               // after the outermost unlock
};

TEST_F(TriggerStore, RemovalsWaitForTheOutermostPass) {
  const LockCase cases[] = {
      {"removing itself: marked, then deleted",
       {"a", "b"},
       [](TriggerManager& s) { s.removeTrigger("a"); },
       {"a*", "b"},
       {"b"}},
      {"remove-all takes the level's id-less records too",
       {"", "a", ""},
       [](TriggerManager& s) { s.removeAllTriggers(); },
       {"*", "a*", "*"},
       {}},
      {"nested: the inner unlock deletes nothing",
       {"a", "b"},
       [](TriggerManager& s) {
         // The case already runs under one lock, so this makes two and the unlock below leaves
         // one. "b" must therefore still be in the list, marked, when the pass ends.
         s.lock();
         s.removeTrigger("b");
         s.unlock();
         EXPECT_TRUE(s.isLocked());
       },
       {"a", "b*"},
       {"a"}},
      {"two records with one id go together",
       {"a", "b", "a"},
       [](TriggerManager& s) { s.removeTrigger("a"); },
       {"a*", "b", "a*"},
       {"b"}},
      {"the empty id removes nothing", {"", "a"}, [](TriggerManager& s) { s.removeTrigger(""); }, {"", "a"}, {"", "a"}},
      {"an unknown id removes nothing", {"a"}, [](TriggerManager& s) { s.removeTrigger("zz"); }, {"a"}, {"a"}},
      {"a record added in the pass stays",
       {"a"},
       [](TriggerManager& s) {
         s.addScriptTrigger(new LevelDataTrigger(TRIGGER_TURN_END, -1, -1, -1, -1, -1, -1, "g", "n", false));
       },
       {"a", "n"},
       {"a", "n"}},
      {"added then removed in one pass",
       {"a"},
       [](TriggerManager& s) {
         s.addScriptTrigger(new LevelDataTrigger(TRIGGER_TURN_END, -1, -1, -1, -1, -1, -1, "g", "n", false));
         s.removeTrigger("n");
       },
       {"a", "n*"},
       {"a"}},
      // A guide re-arms its step this way inside the trigger that fired it.
      {"removed then added again under its id: the new record stays",
       {"a", "step"},
       [](TriggerManager& s) {
         // The removal has to come first. It goes by id and takes each match, so after the add it
         // would mark the new "step" as well.
         s.removeTrigger("step");
         s.addScriptTrigger(new LevelDataTrigger(TRIGGER_TURN_END, -1, -1, -1, -1, -1, -1, "g", "step", false));
       },
       {"a", "step*", "step"},
       {"a", "step"}},
      {"cleared then refilled in one pass: the new records stay",
       {"a", "b"},
       [](TriggerManager& s) {
         // The new "a" shares its id with a marked record, so the unlock must delete by mark;
         // deleting by id would lose the new one.
         s.clearAllTriggers();
         s.addScriptTrigger(new LevelDataTrigger(TRIGGER_TURN_END, -1, -1, -1, -1, -1, -1, "g", "a", false));
       },
       {"a*", "b*", "a"},
       {"a"}},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh store for each case, so records and lock state left by a failed case cannot spill
    // into the next.
    TriggerManager::purgeInstance();
    fill(c.ids);
    store().lock();
    c.during(store());
    EXPECT_EQ(ids(), c.inPass);
    store().unlock();
    EXPECT_FALSE(store().isLocked());
    EXPECT_EQ(ids(), c.after);
  }
}

// Were the count to fall to -1, the later lock would only bring it back to 0, "b" would be deleted
// at once and the list would be empty where "b*" is expected.
TEST_F(TriggerStore, UnlockWithoutLockStaysAtZeroAndRemovesAtOnce) {
  fill({"a", "b"});
  store().unlock();
  EXPECT_FALSE(store().isLocked());
  store().removeTrigger("a");
  EXPECT_EQ(ids(), (std::vector<std::string>{"b"}));
  // One lock after the stray unlock is one pass, not a balance.
  store().lock();
  store().removeTrigger("b");
  EXPECT_EQ(ids(), (std::vector<std::string>{"b*"}));
  store().unlock();
  EXPECT_TRUE(ids().empty());
}

// The lookups compare pointers, because the two "a" records have equal ids: index 2 is the first
// "a", index 1 the first empty id. Adding null leaves the size at five.
TEST_F(TriggerStore, FindsTheFirstRecordOfAnIdAndTheFirstWithoutOne) {
  fill({"x", "", "a", "a", ""});
  EXPECT_EQ(store().getTriggerById("a"), store().getAllTriggers()[2]);
  EXPECT_EQ(store().getTriggerById(""), store().getAllTriggers()[1]);
  EXPECT_EQ(store().getTriggerById("none"), nullptr);
  store().addScriptTrigger(nullptr);
  EXPECT_EQ(store().getAllTriggers().size(), 5u);
}

TEST_F(TriggerStore, ACopyIsANewTriggerWithoutAreaOrRemovedMark) {
  LevelDataTrigger original(TRIGGER_ENTER_TILE, 1, 2, 3, 4, 5, 1, "onEnter", "gate", true);
  original.points.push_back({3, 4});
  original.removed = true;
  const LevelDataTrigger copy(original);
  EXPECT_EQ(copy.type, TRIGGER_ENTER_TILE);
  EXPECT_EQ(std::vector<int>(copy.params, copy.params + 6), (std::vector<int>{1, 2, 3, 4, 5, 1}));
  EXPECT_EQ(copy.callback, "onEnter");
  EXPECT_EQ(copy.id, "gate");
  EXPECT_TRUE(copy.flag);
  EXPECT_TRUE(copy.points.empty());
  EXPECT_FALSE(copy.removed);
  // A list that grows moves its records and keeps their areas.
  std::vector<LevelDataTrigger> list;
  // Without a reserve the vector reallocates as it grows. It moves its elements only if the move
  // constructor is noexcept; otherwise it copies them, and a copy drops the points, which the size
  // check below would catch.
  for (int i = 0; i < 9; ++i) {
    list.emplace_back(TRIGGER_SMOKE, i, -1, -1, -1, -1, -1, "f", "", false);
    list.back().points.push_back({i, i});
  }
  for (const LevelDataTrigger& r : list) EXPECT_EQ(r.points.size(), 1u);
}

// Independent of the game's writer: the block as the format gives it.
dftest::Bytes& sized(dftest::Bytes& b, const std::string& text) {
  // A 32-bit length, then the characters with no terminator; an empty text is just four zero
  // bytes.
  return b.be32(static_cast<uint32_t>(text.size())).str(text);
}

// Two records in the wide format: a 16-bit record count, then for each a 32-bit type, six 32-bit
// parameters, callback and id as sized strings, a stop byte, a 16-bit point count and two bytes
// per point.
dftest::Bytes wideBlock() {
  dftest::Bytes b;
  b.be16(2);
  b.be32(TRIGGER_ENTER_TILE);
  for (int p : {-1, -1, 0, -1, -1, 1}) b.be32(static_cast<uint32_t>(p));
  sized(b, "onEnter");
  sized(b, "gate");
  // Stop byte 1 and three points of signed bytes: (3, 4), then 0x7f and 0x80 for (127, -128), the
  // ends of the range, then 0xff and 0 for (-1, 0).
  b.u8(1).be16(3).u8(3).u8(4).u8(0x7f).u8(0x80).u8(0xff).u8(0);
  b.be32(TRIGGER_UNIT_ROTATED);
  // 70000 does not fit in 16 bits, so it survives only if parameters are read and written at full
  // width.
  for (int p : {70000, -1, -1, -1, -1, -1}) b.be32(static_cast<uint32_t>(p));
  sized(b, "onRotated");
  sized(b, "");
  b.u8(2).be16(0);
  return b;
}

TEST_F(TriggerStore, TheBlockRoundTripsByteForByte) {
  const std::string block = wideBlock();
  ASSERT_TRUE(load(block, 3));
  const std::vector<LevelDataTrigger*> records = store().getAllTriggers();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->params[5], 1);
  EXPECT_TRUE(records[0]->flag);
  ASSERT_EQ(records[0]->points.size(), 3u);
  EXPECT_EQ(records[0]->points[1].x, 127);
  EXPECT_EQ(records[0]->points[1].y, -128);
  EXPECT_EQ(records[0]->points[2].x, -1);
  // A kind nothing fires is kept; only 1 reads as a stop.
  EXPECT_EQ(records[1]->type, TRIGGER_UNIT_ROTATED);
  EXPECT_EQ(records[1]->params[0], 70000);
  EXPECT_FALSE(records[1]->flag);
  bool ok = false;
  const std::string again = save(&ok);
  EXPECT_TRUE(ok);
  // The stop byte 2 comes back as 0: it was read as false.
  std::string expected = block;
  // The block ends with the second record's stop byte and its 16-bit point count, so the stop byte
  // is third from the end.
  expected[expected.size() - 3] = 0;
  EXPECT_EQ(again, expected);
}

TEST_F(TriggerStore, AVersionTwoBlockIsReadNarrowAndSavedWide) {
  dftest::Bytes narrow;
  narrow.be16(1).u8(TRIGGER_MOVED_TO_TILE);
  // In this version the type takes one byte and a parameter two. A -1 is stored as 0xffff and must
  // be sign-extended, or it would be saved as 65535 instead of 0xffffffff.
  for (int p : {4, 5, -1, 2, -1, -1}) narrow.be16(static_cast<uint16_t>(p));
  sized(narrow, "onMoved");
  sized(narrow, "squad");
  narrow.u8(1).be16(1).u8(1).u8(2);
  ASSERT_TRUE(load(narrow, 2));

  dftest::Bytes wide;
  wide.be16(1).be32(TRIGGER_MOVED_TO_TILE);
  for (int p : {4, 5, -1, 2, -1, -1}) wide.be32(static_cast<uint32_t>(p));
  sized(wide, "onMoved");
  sized(wide, "squad");
  wide.u8(1).be16(1).u8(1).u8(2);
  EXPECT_EQ(save(), wide.data());
}

TEST_F(TriggerStore, ACorruptBlockIsRefusedAndTheStoreKeepsItsTriggers) {
  const std::string good = wideBlock();
  struct Corrupt {
    const char* name;
    std::string bytes;
    const char* log;
  };
  dftest::Bytes hugeCount;
  // Replaces the true count of 2 and keeps both records behind it. 30000 is still positive as a
  // signed 16-bit number, so it is not taken for an empty block.
  hugeCount.be16(30000).raw(good.substr(2));
  dftest::Bytes badLength;
  badLength.be16(1).be32(TRIGGER_TURN_START);
  for (int i = 0; i < 6; ++i) badLength.be32(0xffffffff);
  // The largest positive 32-bit length, with six characters behind it. Adding it to a read
  // position in 32 bits could overflow.
  badLength.be32(0x7fffffff).str("onTurn").be32(0).be32(0);
  dftest::Bytes manyPoints;
  manyPoints.be16(1).be32(TRIGGER_TURN_START);
  for (int i = 0; i < 6; ++i) manyPoints.be32(0);
  sized(manyPoints, "f");
  sized(manyPoints, "");
  // Announces 32767 points but supplies the two bytes of one.
  manyPoints.u8(0).be16(0x7fff).u8(1).u8(1);
  // Cutting five bytes off the good block takes the last record's point count, stop byte and half
  // of its id length. The first record is still whole, so that case also shows that a partly read
  // block adds nothing.
  const Corrupt cases[] = {
      {"a count the bytes cannot hold", hugeCount, "cannot fit"},
      {"a string length beyond the bytes", badLength, "cut short"},
      {"more points than bytes", manyPoints, "points beyond"},
      {"the second record cut short", good.substr(0, good.size() - 5), "cut short"},
      {"no count at all", std::string(1, '\0'), "count is cut short"},
  };
  for (const Corrupt& c : cases) {
    SCOPED_TRACE(c.name);
    TriggerManager::purgeInstance();
    fill({"live"});
    dftest::LogCapture log;
    EXPECT_FALSE(load(c.bytes, 3));
    EXPECT_TRUE(log.contains("Trigger block refused")) << c.log;
    EXPECT_TRUE(log.contains(c.log));
    EXPECT_EQ(ids(), (std::vector<std::string>{"live"}));
  }
}

TEST_F(TriggerStore, AnEmptyOrNegativeCountReadsAsNoTriggers) {
  // 0xffff is -1 as a signed 16-bit count. Both loads succeed and drop "old": a load replaces the
  // list, it does not append to it.
  for (uint16_t count : {uint16_t{0}, uint16_t{0xffff}}) {
    fill({"old"});
    dftest::Bytes b;
    b.be16(count);
    EXPECT_TRUE(load(b, 3));
    EXPECT_TRUE(ids().empty());
  }
}

TEST_F(TriggerStore, APointOutsideEightBitsRefusesTheSave) {
  // One step past each end of a signed byte, -128 to 127. Cut down to eight bits, 128 would come
  // back as -128 and -129 as 127.
  for (int x : {128, -129}) {
    SCOPED_TRACE(x);
    TriggerManager::purgeInstance();
    auto* record = new LevelDataTrigger(TRIGGER_TILE_SELECTED, -1, -1, -1, -1, -1, -1, "f", "", false);
    record->points.push_back({x, 0});
    store().addScriptTrigger(record);
    dftest::LogCapture log;
    // Starts as true so that the check proves the save reported its failure.
    bool ok = true;
    save(&ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.contains("the save is refused"));
  }
}

}  // namespace
