/*
 * Checks the achievement table from its fresh state through unlocking, counting, sorting and
 * loading from a binary block. Tests that build a local AchievementManager are independent of each
 * other; the last one works on the process-wide instance and purges it again at the end. The block
 * tests feed load() either with what save() wrote or with records put together by hand, and
 * compare the LoadResult as well as the state left in the table.
 */
#include <gtest/gtest.h>

#include <set>

#include "Bytes.h"
#include "LogCapture.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gamedata/AchievementManager.h"
#include "qzutil/FrameworkConstants.h"

using dunefront::AchievementManager;
using dunefront::BaseAchievementData;
using dunefront::IncrementalAchievementData;
namespace fc = qzutil::FrameworkConstants;

namespace {

// Pointer and length are passed separately, so zero bytes inside the block do not end it early.
DataInputStream* streamOver(const std::string& bytes) {
  return DataInputStream::createWithData(bytes.data(), bytes.size());
}

TEST(AchievementManager, FreshTableHasThirtyOneLockedEntries) {
  const AchievementManager table;
  ASSERT_EQ(table.getAchievementData().size(), 31u);
  EXPECT_EQ(table.achievementsUnlocked(), 0);
  int counting = 0;
  for (const BaseAchievementData* entry : table.getAchievementData()) {
    EXPECT_FALSE(entry->isUnlocked()) << entry->getId();
    EXPECT_TRUE(entry->isVisible()) << entry->getId();
    if (const auto* c = dynamic_cast<const IncrementalAchievementData*>(entry)) {
      ++counting;
      EXPECT_EQ(c->getCurrentValue(), 0);
      EXPECT_GT(c->getMaxValue(), 0);
    }
  }
  // Of the 31 entries 17 count towards a target, so the other 14 are plain locked-or-unlocked
  // ones.
  EXPECT_EQ(counting, 17);
  const auto* first = table.getAchievementByID<BaseAchievementData>(fc::ACHIEVEMENT_ANTILANDAIR);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getNameMacro(), "T_ACHIEVEMENT_ANTILANDAIR_NAME");
  EXPECT_EQ(first->getDescriptionMacro(), "T_ACHIEVEMENT_ANTILANDAIR_DESC");
  EXPECT_EQ(first->getSpriteFrameName(), "achievements_AntiLandAir");
  // The constant exists but the table has no entry for it, so the lookup gives null; the refusal
  // test below uses the same id.
  EXPECT_EQ(table.getAchievementByID<BaseAchievementData>(fc::ACHIEVEMENT_CAMPAIGN_X5), nullptr);
}

TEST(AchievementManager, IncrementCountsToTheTargetAndStops) {
  AchievementManager table;
  // The return value is the new count. The target is 10: steps 1 to 9 leave the entry locked, and
  // step 10 unlocks it.
  for (int step = 1; step <= 10; ++step) {
    EXPECT_EQ(table.incrementAchievement(fc::ACHIEVEMENT_TACTICIAN), step);
    EXPECT_EQ(table.getAchievementByID<BaseAchievementData>(fc::ACHIEVEMENT_TACTICIAN)->isUnlocked(), step == 10);
  }
  // An eleventh call changes nothing: the count stays at 10 and the entry is not counted as
  // unlocked twice.
  EXPECT_EQ(table.incrementAchievement(fc::ACHIEVEMENT_TACTICIAN), 10);
  EXPECT_EQ(table.achievementsUnlocked(), 1);
}

TEST(AchievementManager, IncrementRefusesPlainAndUnknownIds) {
  AchievementManager table;
  // The three ids differ in kind: a plain entry of the table, a constant without an entry, and
  // free text. For the plain entry the typed lookup gives null because the entry is not an
  // incremental one.
  for (const std::string& id : {fc::ACHIEVEMENT_KINGSLAYER, fc::ACHIEVEMENT_CAMPAIGN_X5, std::string("nope")}) {
    EXPECT_EQ(table.incrementAchievement(id), -1) << id;
    EXPECT_EQ(table.getAchievementByID<IncrementalAchievementData>(id), nullptr) << id;
  }
  table.unlockAchievement(fc::ACHIEVEMENT_CAMPAIGN_X5);
  EXPECT_EQ(table.achievementsUnlocked(), 0);
  table.unlockAchievement(fc::ACHIEVEMENT_KINGSLAYER);
  EXPECT_EQ(table.achievementsUnlocked(), 1);
}

TEST(AchievementManager, SetCurrentValueClampsAndNeverRelocks) {
  AchievementManager table;
  auto* move = table.getAchievementByID<IncrementalAchievementData>(fc::ACHIEVEMENT_MOVE);
  ASSERT_NE(move, nullptr);
  // 1600 is cut to the target of 1500, and reaching the target unlocks. Setting 3 afterwards
  // lowers the counter but leaves the entry unlocked.
  move->setCurrentValue(1600);
  EXPECT_EQ(move->getCurrentValue(), 1500);
  EXPECT_TRUE(move->isUnlocked());
  move->setCurrentValue(3);
  EXPECT_EQ(move->getCurrentValue(), 3);
  EXPECT_TRUE(move->isUnlocked());
}

TEST(AchievementManager, FilteredListIsOrderedByOrderValue) {
  const AchievementManager table;
  const auto list = table.getFilteredAchievementData();
  ASSERT_EQ(list.size(), 31u);
  EXPECT_EQ(list.front()->getOrderValue(), 5);
  for (size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1]->getOrderValue(), list[i]->getOrderValue());
  // The last three ids are compared as a set, so their order among themselves is left open.
  std::set<std::string> last;
  for (size_t i = list.size() - 3; i < list.size(); ++i) last.insert(list[i]->getId());
  EXPECT_EQ(last,
            (std::set<std::string>{fc::ACHIEVEMENT_CONQUERER, fc::ACHIEVEMENT_DESERTFOX, fc::ACHIEVEMENT_GENERAL}));
}

TEST(AchievementManager, BlockRoundTripsUnlockedStatesAndCounters) {
  AchievementManager written;
  written.unlockAchievement(fc::ACHIEVEMENT_POINTBLANK);
  // Exactly one of these two counters reaches its target: the final count of 2 is that one plus
  // the point-blank entry.
  written.getAchievementByID<IncrementalAchievementData>(fc::ACHIEVEMENT_DEFMODE)->setCurrentValue(42);
  written.getAchievementByID<IncrementalAchievementData>(fc::ACHIEVEMENT_INSPIRED)->setCurrentValue(75);
  DataOutputStream* out = DataOutputStream::createInMemory();
  written.save(out);

  AchievementManager read;
  EXPECT_EQ(read.load(streamOver(out->getBytes()), 12), AchievementManager::LoadResult::Complete);
  for (size_t i = 0; i < written.getAchievementData().size(); ++i) {
    const BaseAchievementData* a = written.getAchievementData()[i];
    const BaseAchievementData* b = read.getAchievementData()[i];
    EXPECT_EQ(a->isUnlocked(), b->isUnlocked()) << a->getId();
    // Type 1 marks a counting entry, which is what makes the static_cast below valid.
    if (a->getTyp() == 1) {
      EXPECT_EQ(static_cast<const IncrementalAchievementData*>(a)->getCurrentValue(),
                static_cast<const IncrementalAchievementData*>(b)->getCurrentValue())
          << a->getId();
    }
  }
  EXPECT_EQ(read.achievementsUnlocked(), 2);
}

TEST(AchievementManager, UnknownRecordsAreSkippedAndUnknownTypesStopTheBlock) {
  dftest::Bytes block;
  // The block starts with its record count. A record is the id's length, the id, a type byte and
  // an unlocked byte; type 1 adds a 32-bit counter.
  block.be32(4);
  block.be32(7).str("retired").u8(1).u8(1).be32(3);  // not in the table: skipped
  block.be32(fc::ACHIEVEMENT_KINGSLAYER.size()).str(fc::ACHIEVEMENT_KINGSLAYER).u8(0).u8(1);
  block.be32(fc::ACHIEVEMENT_BOMBCARPET.size()).str(fc::ACHIEVEMENT_BOMBCARPET).u8(7).u8(1);  // unknown type
  // This record is well formed and says unlocked, yet it stays unread: the length of a record of
  // unknown type cannot be known, so loading ends at the one before. What was loaded earlier is
  // kept.
  block.be32(fc::ACHIEVEMENT_POINTBLANK.size()).str(fc::ACHIEVEMENT_POINTBLANK).u8(0).u8(1);
  AchievementManager table;
  dftest::LogCapture log;
  EXPECT_EQ(table.load(streamOver(block), 12), AchievementManager::LoadResult::StoppedAtUnknownType);
  EXPECT_TRUE(log.contains("Undefined Achievement Type"));
  EXPECT_TRUE(table.getAchievementByID<BaseAchievementData>(fc::ACHIEVEMENT_KINGSLAYER)->isUnlocked());
  EXPECT_FALSE(table.getAchievementByID<BaseAchievementData>(fc::ACHIEVEMENT_BOMBCARPET)->isUnlocked());
  EXPECT_FALSE(table.getAchievementByID<BaseAchievementData>(fc::ACHIEVEMENT_POINTBLANK)->isUnlocked());
}

TEST(AchievementManager, ImpossibleCountsAreRefused) {
  // As signed numbers the first two are -1 and the largest int. The count 2 looks harmless, but
  // only one record of six bytes follows.
  for (uint32_t count : {0xFFFFFFFFu, 0x7FFFFFFFu, 2u}) {
    dftest::Bytes block;
    block.be32(count).be32(0).u8(0).u8(1);
    AchievementManager table;
    EXPECT_EQ(table.load(streamOver(block), 12), AchievementManager::LoadResult::Damaged) << count;
  }
}

TEST(AchievementManager, PurgeGivesAFreshSharedTable) {
  AchievementManager::sharedInstance()->unlockAchievement(fc::ACHIEVEMENT_GENERAL);
  EXPECT_EQ(AchievementManager::sharedInstance()->achievementsUnlocked(), 1);
  AchievementManager::purgeInstance();
  EXPECT_EQ(AchievementManager::sharedInstance()->achievementsUnlocked(), 0);
  // Leaves no shared table behind for later tests in the same process.
  AchievementManager::purgeInstance();
}

}  // namespace
