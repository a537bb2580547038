/*
 * Follows objects through retain, release and autorelease and checks when they die. Probes add to
 * a local counter on destruction, so a test can tell a deleted object from a living one without
 * touching it. The current autorelease pool is shared by all tests here, so each one drains it
 * before queuing anything. A table of steps covers the counting rules, and separate tests cover
 * the pool when objects are deleted or queued at awkward moments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Probe.h"
#include "base/AutoreleasePool.h"

using basetest::Probe;
using cocos2d::PoolManager;

namespace {

enum class Step { Retain, Release, Autorelease, Drain };

// A script for a single new object. Once its steps bring the count to zero, just Drain may follow,
// since the other steps would use a deleted object.
struct RefCase {
  const char* name;
  std::vector<Step> steps;
  bool alive;
  unsigned int count;  // when alive
};

void drain() { PoolManager::getInstance()->getCurrentPool()->clear(); }

class RefCounting : public testing::TestWithParam<RefCase> {
 protected:
  void SetUp() override { drain(); }
};

TEST_P(RefCounting, CountsAndLifetimeFollowTheSteps) {
  const RefCase& c = GetParam();
  int deaths = 0;
  auto* probe = new Probe(&deaths);
  for (Step step : c.steps) {
    switch (step) {
      case Step::Retain:
        probe->retain();
        break;
      case Step::Release:
        probe->release();
        break;
      case Step::Autorelease:
        probe->autorelease();
        break;
      case Step::Drain:
        drain();
        break;
    }
  }
  EXPECT_EQ(deaths, c.alive ? 0 : 1);
  // The probe is gone in this case, so the function must return before reading its count.
  if (!c.alive) return;
  EXPECT_EQ(probe->getReferenceCount(), c.count);
  // Deleting outright also withdraws any queued entries, so nothing is left for the next case.
  delete probe;
  EXPECT_EQ(PoolManager::getInstance()->getCurrentPool()->getObjectCount(), 0u);
}

// Autorelease leaves the count alone and queues one release per call. With one extra retain and
// two autoreleases the drain takes 2 to 0; with two extra retains it takes 3 to 1. A second drain
// finds no entries left and changes nothing.
const RefCase kRefCases[] = {
    {"NewObjectHoldsOneReference", {}, true, 1},
    {"RetainAddsOne", {Step::Retain, Step::Retain}, true, 3},
    {"ReleaseToZeroDeletesAtOnce", {Step::Release}, false, 0},
    {"BalancedRetainRelease", {Step::Retain, Step::Release}, true, 1},
    {"AutoreleasedSurvivesUntilTheDrain", {Step::Autorelease}, true, 1},
    {"AutoreleasedDiesAtTheDrain", {Step::Autorelease, Step::Drain}, false, 0},
    {"RetainedBeforeTheDrainSurvivesIt", {Step::Autorelease, Step::Retain, Step::Drain}, true, 1},
    {"EachAutoreleaseCostsOneReference", {Step::Retain, Step::Autorelease, Step::Autorelease, Step::Drain}, false, 0},
    {"TwoAutoreleasesOfThreeReferences",
     {Step::Retain, Step::Retain, Step::Autorelease, Step::Autorelease, Step::Drain},
     true,
     1},
    {"ADrainReleasesEachEntryOnlyOnce", {Step::Retain, Step::Autorelease, Step::Drain, Step::Drain}, true, 1},
};

INSTANTIATE_TEST_SUITE_P(Ref, RefCounting, testing::ValuesIn(kRefCases),
                         [](const testing::TestParamInfo<RefCase>& info) { return std::string(info.param.name); });

TEST(AutoreleasePool, DeletingAQueuedObjectOutrightCancelsItsEntries) {
  drain();
  auto* pool = PoolManager::getInstance()->getCurrentPool();
  int deaths = 0;
  auto* probe = new Probe(&deaths);
  probe->retain();
  probe->autorelease();
  probe->autorelease();
  ASSERT_TRUE(pool->contains(probe));
  // Deletes the object regardless of its count of 2. Its two queued entries must vanish along with
  // it.
  delete probe;
  EXPECT_FALSE(pool->contains(probe));
  EXPECT_EQ(pool->getObjectCount(), 0u);
  drain();  // would touch freed memory if the entries were still there
  EXPECT_EQ(deaths, 1);
}

TEST(AutoreleasePool, ObjectDeletedMidDrainHasItsLaterEntriesSkipped) {
  drain();
  int deaths = 0;
  auto* probe = new Probe(&deaths);
  // Queued twice but owns a single reference: the first release deletes it.
  probe->autorelease();
  probe->autorelease();
  // The first entry takes the count from 1 to 0 and deletes the probe. The second must then be
  // dropped, as releasing it would touch freed memory.
  drain();
  EXPECT_EQ(deaths, 1);
}

TEST(AutoreleasePool, ObjectsAutoreleasedWhileDrainingWaitForTheNextDrain) {
  drain();
  auto* pool = PoolManager::getInstance()->getCurrentPool();
  int deaths = 0;
  Probe* late = nullptr;
  auto* first = new Probe(&deaths);
  // Runs inside the destructor of first, in the middle of the drain. It captures locals by
  // reference, so the drain must happen before this test returns.
  first->onDestroy = [&](Probe*) {
    late = new Probe(&deaths);
    late->autorelease();
  };
  first->autorelease();
  drain();
  EXPECT_EQ(deaths, 1);
  ASSERT_NE(late, nullptr);
  // The new object was queued too late for the running drain and is still waiting, which is why
  // deaths stands at 1.
  EXPECT_TRUE(pool->contains(late));
  drain();
  EXPECT_EQ(deaths, 2);
}

TEST(AutoreleasePool, CountsEveryEntry) {
  drain();
  auto* pool = PoolManager::getInstance()->getCurrentPool();
  auto* probe = new Probe();
  probe->retain();
  probe->autorelease();
  probe->autorelease();
  // The pool counts entries and not distinct objects: one probe queued twice makes 2. The extra
  // retain above gives it a reference for each entry.
  EXPECT_EQ(pool->getObjectCount(), 2u);
  drain();
  EXPECT_EQ(pool->getObjectCount(), 0u);
}

TEST(AutoreleasePool, DestroyingTheManagerReleasesWhatIsQueued) {
  drain();
  int deaths = 0;
  (new Probe(&deaths))->autorelease();
  PoolManager::destroyInstance();
  EXPECT_EQ(deaths, 1);
  // Asking for the instance again after its destruction works and starts with an empty pool.
  EXPECT_EQ(PoolManager::getInstance()->getCurrentPool()->getObjectCount(), 0u);
}

}  // namespace
