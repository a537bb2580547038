/*
 * Tests the weighted meta backend, a module that passes requests on to member modules drawn from a
 * shuffled pool and repeats their answers under its own id. startMeta() declares the members and
 * "Meta", then runs init(); a test requests "Meta", plays the member's answer with answer(), and
 * steps again before it reads what came out for "Meta". Which member was asked is read from the
 * recorded bridge calls. Tests that depend on the order of the pool replace it with
 * setPoolForTesting() before the first request.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "InterstitialFixture.h"
#include "LogCapture.h"
#include "qzinternal/MetaPool.h"

namespace dftest {
namespace {

using qzinternal::InterstitialBackendMetaConfig;
using qzutil::InterstitialManager;

// The bridge records a member's request under this name, with the member's id, so it tells which
// member the meta backend chose.
constexpr const char* kRequest = "InterstitialManager_requestInterstitial";

class InterstitialMetaTest : public InterstitialTest {
 protected:
  // Platform modules A, B and C and the meta module "Meta" with these settings.
  InterstitialBackendMetaConfig* startMeta(const std::vector<std::pair<std::string, std::string>>& settings) {
    // The weights are settings of "Meta", not of the members, and name the member in the key, as
    // in "A.weight".
    declare<InterstitialManager>({{"A", kPlatformType, {}},
                                  {"B", kPlatformType, {}},
                                  {"C", kPlatformType, {}},
                                  {"Dummy", "dummy", {}},
                                  {"Meta", "metaconfig", settings}});
    InterstitialManager* manager = InterstitialManager::sharedInstance();
    manager->addDelegate(&global, "");
    manager->init();
    // Null when the meta backend was refused and a dummy stands in its place, so callers check the
    // result before using it.
    return dynamic_cast<InterstitialBackendMetaConfig*>(manager->getModule("Meta", false));
  }

  // What the platform module answers, a frame later.
  void answer(int messageId, const std::string& module, const std::vector<std::string>& arguments = {}) {
    InterstitialManager::postMessage(messageId, module, arguments);
    // Delivers the member's answer to the meta backend. What the backend passes on is queued in
    // its turn, which is why most tests step once more.
    step();
  }

  // Lives as long as the fixture, since the manager holds its address until it is purged.
  InterstitialListener global;
};

TEST_F(InterstitialMetaTest, RequestsWithoutFailureUseEachPoolEntryOnce) {
  InterstitialBackendMetaConfig* meta =
      startMeta({{"backend.0", "A"}, {"backend.1", "B"}, {"A.weight", "3"}, {"B.weight", "1"}});
  ASSERT_NE(meta, nullptr);
  ASSERT_EQ(meta->getPool().size(), 4u);
  InterstitialManager* manager = InterstitialManager::sharedInstance();
  // Four requests for a pool of four entries, weights 3 and 1. The pool is shuffled, so the order
  // is unknown, but one full round must ask A three times and B once wherever it starts.
  for (int i = 0; i < 4; ++i) {
    manager->requestInterstitial("Meta");
    // Asks the backend whom it chose, because the answer has to come from the member that is
    // waiting.
    answer(InterstitialManager::kMessageReceived, meta->getCurrentModule());
    step();
  }
  const auto requested = modulesCalled(kRequest);
  EXPECT_EQ(count(requested, "A"), 3u);
  EXPECT_EQ(count(requested, "B"), 1u);
  // Each answer comes again under the meta module's own id.
  EXPECT_EQ(count(global.heard, "received Meta"), 4u);
  EXPECT_EQ(global.heard.size(), 4u) << "a member with the meta as its delegate reaches only the meta";
}

TEST_F(InterstitialMetaTest, AModuleWithoutAWeightIsListedAndHeardButNeverPooled) {
  // Three members, three outcomes. A has weight 2 and is pooled twice; C has a weight that is no
  // number, so it is listed without a pool entry; Dummy is left out of both because of its type.
  InterstitialBackendMetaConfig* meta =
      startMeta({{"backend.0", "A"}, {"backend.1", "C"}, {"backend.2", "Dummy"}, {"A.weight", "2"}, {"C.weight", "x"}});
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->getModuleList(), std::vector<std::string>({"A", "C"}));
  EXPECT_EQ(meta->getPool(), std::vector<std::string>({"A", "A"}));
  EXPECT_EQ(meta->getAttemptLimit(), 2u);
  const auto listeners = InterstitialManager::sharedInstance()->getDelegates("C");
  // The meta backend is a delegate of every listed module, C included, though it never asks C.
  EXPECT_EQ(listeners, std::vector<qzutil::InterstitialDelegate*>({meta}));
  // The backend did not join the dummy, so the lookup gives the global delegate, as for a module
  // with no delegate of its own.
  EXPECT_TRUE(InterstitialManager::sharedInstance()->getDelegates("Dummy").size() == 1u &&
              InterstitialManager::sharedInstance()->getDelegates("Dummy").front() == &global);
}

TEST_F(InterstitialMetaTest, ARetryDoesNotWrapSoAFailingPairOfBsEndsWithBsError) {
  InterstitialBackendMetaConfig* meta =
      startMeta({{"backend.0", "A"}, {"backend.1", "B"}, {"A.weight", "1"}, {"B.weight", "2"}});
  ASSERT_NE(meta, nullptr);
  // A request moves on to the next entry before it asks, so the first one goes to index 1, B, and
  // not to A at the front. After the failure the search goes forward for a different module, finds
  // B again at index 2 and stops at the end of the pool.
  meta->setPoolForTesting({"A", "B", "B"});
  InterstitialManager::sharedInstance()->requestInterstitial("Meta");
  EXPECT_EQ(modulesCalled(kRequest), std::vector<std::string>({"B"}));
  answer(InterstitialManager::kMessageFailed, "B", {"3"});
  step();
  EXPECT_EQ(modulesCalled(kRequest), std::vector<std::string>({"B"})) << "A was never to be tried";
  EXPECT_EQ(count(global.heard, "failed Meta 3"), 1u);
  // The failure must clear the pending state, or later requests would be swallowed. The current
  // module is emptied too, so there is none to show.
  EXPECT_FALSE(meta->isRequestPending());
  EXPECT_TRUE(meta->getCurrentModule().empty());
}

TEST_F(InterstitialMetaTest, AFailureIsRetriedOnceWithAnotherModule) {
  InterstitialBackendMetaConfig* meta =
      startMeta({{"backend.0", "A"}, {"backend.1", "B"}, {"A.weight", "1"}, {"B.weight", "1"}});
  ASSERT_NE(meta, nullptr);
  // The request asks B at index 1; its failure moves on to A at index 2, and when that fails the
  // pool is at its end.
  meta->setPoolForTesting({"A", "B", "A"});
  InterstitialManager::sharedInstance()->requestInterstitial("Meta");
  answer(InterstitialManager::kMessageFailed, "B", {"2"});
  answer(InterstitialManager::kMessageFailed, "A", {"1"});
  step();
  EXPECT_EQ(modulesCalled(kRequest), std::vector<std::string>({"B", "A"}));
  // The listener hears a single failure, with the error of the last member tried. The 2 from B is
  // used up by the retry and not reported.
  EXPECT_EQ(count(global.heard, "failed Meta 1"), 1u);
  EXPECT_EQ(count(global.heard, "failed Meta 2"), 0u);
}

TEST_F(InterstitialMetaTest, ASecondRequestWhileOneIsPendingSendsNothing) {
  InterstitialBackendMetaConfig* meta = startMeta({{"backend.0", "A"}, {"A.weight", "1"}});
  ASSERT_NE(meta, nullptr);
  InterstitialManager* manager = InterstitialManager::sharedInstance();
  manager->requestInterstitial("Meta");
  // Dropped without a bridge call and without a failure message: the caller hears the answer to
  // the first request and nothing for this one.
  manager->requestInterstitial("Meta");
  step(2);
  EXPECT_EQ(modulesCalled(kRequest).size(), 1u);
  EXPECT_TRUE(global.heard.empty());
  // A rewarded answer ends the wait, and the next request goes out.
  answer(InterstitialManager::kMessageRewardedReceived, "A", {"200"});
  step();
  EXPECT_EQ(count(global.heard, "rewarded Meta 200"), 1u);
  // Goes to A again although the pool has a single entry: a new request wraps round to the start,
  // which a retry does not.
  manager->requestInterstitial("Meta");
  EXPECT_EQ(modulesCalled(kRequest).size(), 2u);
}

TEST_F(InterstitialMetaTest, ReadinessShowAndLaterAnswersGoThroughTheCurrentModule) {
  InterstitialBackendMetaConfig* meta = startMeta({{"backend.0", "B"}, {"B.weight", "1"}});
  ASSERT_NE(meta, nullptr);
  bridge.answer("InterstitialManager_isInterstitialReady", "B", 1);
  InterstitialManager* manager = InterstitialManager::sharedInstance();
  // No request has been made yet. The current module is the front of the pool from the start, so
  // readiness and show already have a member to go to.
  EXPECT_TRUE(manager->isInterstitialReady("Meta"));
  manager->showInterstitial("Meta");
  EXPECT_EQ(modulesCalled("InterstitialManager_showInterstitial"), std::vector<std::string>({"B"}));
  answer(InterstitialManager::kMessagePresent, "B");
  answer(InterstitialManager::kMessageRewardedFinished, "B", {"150"});
  answer(InterstitialManager::kMessageDismissed, "B");
  answer(InterstitialManager::kMessageLeaveApplication, "B");
  step();
  std::vector<std::string> own;
  for (const std::string& line : global.heard) {
    // Keeps the lines that carry the meta module's id, in the order heard, so the check below
    // covers both the renaming and the sequence. The amount 150 passes through unchanged.
    if (line.find("Meta") != std::string::npos) own.push_back(line);
  }
  EXPECT_EQ(own, std::vector<std::string>({"present Meta", "finished Meta 150", "dismissed Meta", "leave Meta"}));
}

TEST_F(InterstitialMetaTest, ReadingStopsAtTheFirstMissingNumber) {
  InterstitialBackendMetaConfig* meta =
      startMeta({{"backend.0", "A"}, {"backend.2", "B"}, {"A.weight", "1"}, {"B.weight", "1"}});
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->getModuleList(), std::vector<std::string>({"A"}));
  EXPECT_EQ(meta->getAttemptLimit(), 1u);
}

TEST_F(InterstitialMetaTest, AnEmptyPoolLeavesADummyInItsPlace) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> settings;
  };
  // Three ways to an empty pool: nothing listed, listed members without a positive weight, and a
  // dummy, which is left out even with weight 4.
  const Case cases[] = {
      {"no members", {}},
      {"weights 0 and below", {{"backend.0", "A"}, {"backend.1", "B"}, {"A.weight", "0"}, {"B.weight", "-2"}}},
      {"dummies only", {{"backend.0", "Dummy"}, {"Dummy.weight", "4"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Settings are read when the modules are made, so each case needs a new manager. It also drops
    // the delegates, and startMeta() adds the global one again.
    if (InterstitialManager::hasInstance()) InterstitialManager::purgeInstance();
    global.heard.clear();
    EXPECT_EQ(startMeta(c.settings), nullptr);
    InterstitialManager* manager = InterstitialManager::sharedInstance();
    EXPECT_EQ(manager->getModuleType("Meta"), "dummy");
    // In the second case A was a listed member. A refused backend that stayed in its delegate list
    // would leave a pointer to a destroyed object there.
    EXPECT_TRUE(manager->getDelegates("A").size() == 1u && manager->getDelegates("A").front() == &global)
        << "the refused meta backend left the member lists";
    manager->requestInterstitial("Meta");
    step(2);
    EXPECT_EQ(global.heard, std::vector<std::string>({"failed Meta 1"}));
  }
}

// A member without a module could never answer and would keep the meta backend pending for
// the rest of the run.
TEST_F(InterstitialMetaTest, AMemberWithoutAModuleIsLeftOutWithAWarning) {
  // Opened before startMeta(), because the warning is logged while init() builds the backend.
  LogCapture log;
  InterstitialBackendMetaConfig* meta =
      startMeta({{"backend.0", "Gone"}, {"backend.1", "A"}, {"Gone.weight", "5"}, {"A.weight", "1"}});
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->getModuleList(), std::vector<std::string>({"A"}));
  EXPECT_EQ(meta->getPool(), std::vector<std::string>({"A"}));
  EXPECT_TRUE(log.contains("Gone")) << "the warning names the member";
  InterstitialManager* manager = InterstitialManager::sharedInstance();
  // Three rounds show that a failure leaves the backend ready for the next request. With one
  // member there is nobody to retry with, so each request gives one bridge call.
  for (int i = 0; i < 3; ++i) {
    manager->requestInterstitial("Meta");
    answer(InterstitialManager::kMessageFailed, "A", {"1"});
    step();
  }
  EXPECT_EQ(modulesCalled(kRequest), std::vector<std::string>({"A", "A", "A"}));
}

// The weights come from a file the player can edit; one of 2147483647 would ask for billions of
// pool entries at the next match start.
TEST_F(InterstitialMetaTest, AWeightAboveTheBoundIsClampedWithAWarning) {
  // The second value is the largest int, so the weight can be read as a number and is then cut
  // down, not rejected as unreadable.
  for (const char* weight : {"1000000", "2147483647"}) {
    SCOPED_TRACE(weight);
    if (InterstitialManager::hasInstance()) InterstitialManager::purgeInstance();
    LogCapture log;
    InterstitialBackendMetaConfig* meta =
        startMeta({{"backend.0", "A"}, {"backend.1", "B"}, {"A.weight", weight}, {"B.weight", "2"}});
    ASSERT_NE(meta, nullptr);
    // The clamped weight of A plus the 2 of B: with the bound at 100 the pool has 102 entries.
    // Clamping A leaves B's share as it was set.
    ASSERT_EQ(meta->getPool().size(), static_cast<size_t>(qzinternal::metapool::kMaxWeight + 2));
    EXPECT_EQ(std::count(meta->getPool().begin(), meta->getPool().end(), "B"), 2);
    EXPECT_TRUE(log.contains("pool weight " + std::string(weight) + " of A is above 100")) << weight;
  }
}

TEST_F(InterstitialMetaTest, TheShuffledPoolHoldsEachModuleAsOftenAsItsWeight) {
  const std::vector<std::pair<std::string, std::string>> settings = {{"backend.0", "A"}, {"backend.1", "B"},
                                                                     {"backend.2", "C"}, {"A.weight", "3"},
                                                                     {"B.weight", "2"},  {"C.weight", "4"}};
  InterstitialBackendMetaConfig* meta = startMeta(settings);
  ASSERT_NE(meta, nullptr);
  // Sorts a copy, which takes the shuffle out of the comparison and leaves the backend's own order
  // alone for the check of the front entry below.
  std::vector<std::string> sorted = meta->getPool();
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, std::vector<std::string>({"A", "A", "A", "B", "B", "C", "C", "C", "C"}));
  EXPECT_EQ(meta->getCurrentModule(), meta->getPool().front());
}

TEST_F(InterstitialMetaTest, TheMetaBackendLeavesItsMembersListsWhenItGoes) {
  // B is given no weight, so the test also covers a member that is listed and listened to without
  // being pooled.
  InterstitialBackendMetaConfig* meta = startMeta({{"backend.0", "A"}, {"backend.1", "B"}, {"A.weight", "1"}});
  ASSERT_NE(meta, nullptr);
  InterstitialManager* manager = InterstitialManager::sharedInstance();
  // A meta backend of its own with members, made and dropped while the manager lives.
  {
    // Takes the id "Meta" as well and so reads the same settings, which makes it join A and B
    // beside the manager's own backend. A then has two delegates.
    auto other = std::make_unique<InterstitialBackendMetaConfig>("Meta", "metaconfig");
    ASSERT_TRUE(other->create());
    EXPECT_EQ(manager->getDelegates("A").size(), 2u);
  }
  // Leaving the block destroyed the second backend, which must take out its own pointer and no
  // other. The first one has the same id and has to stay in both lists.
  EXPECT_EQ(manager->getDelegates("A"), std::vector<qzutil::InterstitialDelegate*>({meta}));
  EXPECT_EQ(manager->getDelegates("B"), std::vector<qzutil::InterstitialDelegate*>({meta}));
}

}  // namespace
}  // namespace dftest
