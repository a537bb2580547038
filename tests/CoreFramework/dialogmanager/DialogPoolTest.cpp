/*
 * Covers the pool, a module that stands for several member dialogs. On init it turns its numbered
 * entries and weights into a shuffled list and registers itself as a delegate of its members. A
 * check walks the list from a cursor and stops at the first member that says yes; a request runs
 * such a check and then shows the member found. A member's click reaches the pool as a delegate,
 * and the pool passes it on under its own id a frame later. The order is random, so tests read the
 * list back or compare counts.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "LogCapture.h"
#include "base/Ref.h"

namespace {

using dftest::ClickListener;
using qzinternal::DialogBackendMetaConfig;
using qzutil::DialogManager;

using DialogPoolTest = dftest::DialogTest;

// A pool "Pool" over the given "backend.N" entries and weights, beside platform dialogs A to E
// and a dummy "Off".
qzinternal::ManagerDeclarations poolOf(const std::vector<std::pair<int, std::string>>& entries,
                                       const std::map<std::string, std::string>& weights) {
  // The entry {0, "A"} with the weight {"A", "2"} becomes the settings backend.0 = A and A.weight
  // = 2. The index is given, not counted, so a test can leave a gap in the numbering.
  qzinternal::ModuleDeclaration pool{"Pool", "metaconfig", {}};
  for (const auto& [index, member] : entries) pool.settings.emplace_back("backend." + std::to_string(index), member);
  for (const auto& [member, weight] : weights) pool.settings.emplace_back(member + ".weight", weight);
  qzinternal::ManagerDeclarations modules{pool, {"Off", "dummy", {}}};
  for (const char* id : {"A", "B", "C", "D", "E"}) modules.push_back({id, "platform", {}});
  return modules;
}

std::map<std::string, int> tally(const std::vector<std::string>& list) {
  // Counting drops the order, which the shuffle changes. An absent id gets no key, so a match with
  // {A: 3} also proves that no other member is in the list.
  std::map<std::string, int> counts;
  for (const std::string& id : list) ++counts[id];
  return counts;
}

TEST_F(DialogPoolTest, TheShippedPoolAsksRateMeOnceInEveryCheck) {
  DialogManager* manager = startManager();
  DialogBackendMetaConfig* shipped = pool();
  ASSERT_NE(shipped, nullptr);
  EXPECT_EQ(shipped->getPoolList(), std::vector<std::string>{"RateMe"});
  EXPECT_EQ(shipped->getAttempts(), 1);
  EXPECT_TRUE(listensTo(shipped, "RateMe"));
  bridge.clearCalls();
  EXPECT_FALSE(manager->checkShowDialog(qzutil::DIALOG_REQUEST_DUE, "DialogPool"));
  EXPECT_FALSE(manager->checkShowDialog(qzutil::DIALOG_REQUEST_NOT_DONE, "DialogPool"));
  EXPECT_EQ(bridge.lines(), (std::vector<std::string>{"DialogManager_checkShowDialog RateMe 0",
                                                      "DialogManager_checkShowDialog RateMe 1"}));
}

TEST_F(DialogPoolTest, MembersEnterByWeightUpToTheFirstGapAndDummiesAreLeftOut) {
  // The pool listens to everything in members, while pool counts the entries a check can pick
  // from. A member of weight 0 is in the first and not in the second.
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> entries;
    std::map<std::string, std::string> weights;
    std::vector<std::string> members;
    std::map<std::string, int> pool;
    int attempts;
  };
  // An absent or empty backend.N ends the reading, so B at 2 behind a gap at 1 is lost, while a
  // dummy is just passed over and A after it still enters. A missing, negative or unreadable
  // weight counts as 0. The attempts are the distinct members with entries, capped at two: three
  // members of weight 1 give 2, but A alone with three entries gives 1.
  const Case cases[] = {
      {"two of A, one of B", {{0, "A"}, {1, "B"}}, {{"A", "2"}, {"B", "1"}}, {"A", "B"}, {{"A", 2}, {"B", 1}}, 2},
      {"three members",
       {{0, "A"}, {1, "B"}, {2, "C"}},
       {{"A", "1"}, {"B", "1"}, {"C", "1"}},
       {"A", "B", "C"},
       {{"A", 1}, {"B", 1}, {"C", 1}},
       2},
      {"a gap at 1", {{0, "A"}, {2, "B"}}, {{"A", "1"}, {"B", "1"}}, {"A"}, {{"A", 1}}, 1},
      {"weight 0 and unreadable",
       {{0, "A"}, {1, "B"}, {2, "C"}},
       {{"A", "3"}, {"B", "0"}, {"C", "x"}},
       {"A", "B", "C"},
       {{"A", 3}},
       1},
      {"missing and negative weights",
       {{0, "A"}, {1, "B"}, {2, "C"}},
       {{"B", "-4"}, {"C", "1"}},
       {"A", "B", "C"},
       {{"C", 1}},
       1},
      {"a dummy", {{0, "Off"}, {1, "A"}}, {{"Off", "5"}, {"A", "1"}}, {"A"}, {{"A", 1}}, 1},
      {"an empty name ends the list", {{0, "A"}, {1, ""}, {2, "B"}}, {{"A", "1"}, {"B", "1"}}, {"A"}, {{"A", 1}}, 1},
  };
  for (const Case& c : cases) {
    declare<DialogManager>(poolOf(c.entries, c.weights));
    startManager();
    DialogBackendMetaConfig* made = pool("Pool");
    ASSERT_NE(made, nullptr) << c.name;
    EXPECT_EQ(made->getMemberModules(), c.members) << c.name;
    EXPECT_EQ(tally(made->getPoolList()), c.pool) << c.name;
    EXPECT_EQ(made->getAttempts(), c.attempts) << c.name;
    EXPECT_EQ(made->getCurrentModule(), made->getPoolList().front()) << c.name;
    for (const std::string& member : c.members) EXPECT_TRUE(listensTo(made, member)) << c.name << " " << member;
    EXPECT_FALSE(listensTo(made, "Off")) << c.name;
    DialogManager::purgeInstance();
  }
}

TEST_F(DialogPoolTest, APoolWithNothingToPickBecomesADummyAndLeavesItsMembersAlone) {
  // There are two ways to an empty list here: A and B with weight 0, or the only weight on Off,
  // which is a dummy and does not enter.
  for (const auto& weights :
       {std::map<std::string, std::string>{{"A", "0"}, {"B", "0"}}, std::map<std::string, std::string>{{"Off", "1"}}}) {
    declare<DialogManager>(poolOf({{0, "A"}, {1, "B"}, {2, "Off"}}, weights));
    DialogManager* manager = startManager();
    EXPECT_EQ(manager->getModuleType("Pool"), "dummy");
    EXPECT_EQ(pool("Pool"), nullptr);
    EXPECT_TRUE(manager->getDelegates("A").empty()) << "the refused pool left its members' lists";
    bridge.answer("DialogManager_checkShowDialog", 1);
    bridge.answer("DialogManager_requestDialog", 1);
    bridge.clearCalls();
    EXPECT_FALSE(manager->requestDialog(qzutil::DIALOG_REQUEST_ALWAYS, "Pool"));
    EXPECT_FALSE(manager->checkShowDialog(qzutil::DIALOG_REQUEST_ALWAYS, "Pool"));
    EXPECT_TRUE(bridge.calls().empty());
    // A member's click finds no pool to pass it on.
    bridge.fire("DialogManager", 0, "A", {"1"});
    // One step delivers the click to A's delegates; the second covers the frame in which a pool
    // would pass it on.
    step(2);
    DialogManager::purgeInstance();
  }
}

TEST_F(DialogPoolTest, AChecksTriesAtMostTwoDistinctMembersAndTheCursorMovesOnBetweenChecks) {
  declare<DialogManager>(poolOf({{0, "A"}, {1, "B"}, {2, "C"}}, {{"A", "1"}, {"B", "1"}, {"C", "1"}}));
  DialogManager* manager = startManager();
  // The order is random, so it is read once and the expectations go by position. With two attempts
  // over three entries, the first check asks 0 and 1, the second asks 2 and, wrapping round, 0,
  // and the third starts at 1.
  const std::vector<std::string> order = pool("Pool")->getPoolList();
  bridge.clearCalls();
  EXPECT_FALSE(manager->checkShowDialog(qzutil::DIALOG_REQUEST_DUE, "Pool"));
  EXPECT_EQ(asked(), (std::vector<std::string>{order[0], order[1]}));
  EXPECT_FALSE(manager->checkShowDialog(qzutil::DIALOG_REQUEST_DUE, "Pool"));
  EXPECT_EQ(asked(), (std::vector<std::string>{order[0], order[1], order[2], order[0]}))
      << "the second check starts one entry further on";
  bridge.clearCalls();
  bridge.answer("DialogManager_checkShowDialog", order[1], 1);
  EXPECT_TRUE(manager->checkShowDialog(qzutil::DIALOG_REQUEST_DUE, "Pool"));
  EXPECT_EQ(asked(), (std::vector<std::string>{order[1]}));
  EXPECT_EQ(pool("Pool")->getCurrentModule(), order[1]);
}

TEST_F(DialogPoolTest, ACheckSkipsEntriesOfAMemberItTriedAlready) {
  // Three entries, two attempts: from the front of A, A, B the check asks A, passes over the
  // second A without spending an attempt, and asks B.
  declare<DialogManager>(poolOf({{0, "A"}, {1, "B"}}, {{"A", "2"}, {"B", "1"}}));
  DialogManager* manager = startManager();
  const std::vector<std::string> order = pool("Pool")->getPoolList();
  // Every check asks A once and B once, whichever entry it starts at.
  for (int check = 0; check < 3; ++check) {
    bridge.clearCalls();
    EXPECT_FALSE(manager->checkShowDialog(qzutil::DIALOG_REQUEST_DUE, "Pool"));
    EXPECT_EQ(tally(asked()), (std::map<std::string, int>{{"A", 1}, {"B", 1}})) << check;
  }
}

TEST_F(DialogPoolTest, AMemberOfWeightZeroIsNeverAsked) {
  declare<DialogManager>(poolOf({{0, "A"}, {1, "B"}}, {{"A", "1"}, {"B", "0"}}));
  DialogManager* manager = startManager();
  bridge.answer("DialogManager_checkShowDialog", "B", 1);
  bridge.clearCalls();
  EXPECT_FALSE(manager->checkShowDialog(qzutil::DIALOG_REQUEST_DUE, "Pool"));
  EXPECT_FALSE(manager->requestDialog(qzutil::DIALOG_REQUEST_DUE, "Pool"));
  // One A is from the check, the other from the request, which checks first and, finding no member
  // willing, sends no request to the bridge.
  EXPECT_EQ(asked(), (std::vector<std::string>{"A", "A"}));
  EXPECT_TRUE(bridge.lines("DialogManager_requestDialog").empty());
}

TEST_F(DialogPoolTest, AMemberWithoutAModuleStaysItsCheckFailsWithTheLogLineAndTheNextMemberIsTried) {
  declare<DialogManager>(poolOf({{0, "Ghost"}, {1, "A"}}, {{"Ghost", "1"}, {"A", "1"}}));
  DialogManager* manager = startManager();
  EXPECT_EQ(pool("Pool")->getMemberModules(), (std::vector<std::string>{"Ghost", "A"}));
  EXPECT_EQ(pool("Pool")->getAttempts(), 2);
  bridge.answer("DialogManager_checkShowDialog", "A", 1);
  bridge.clearCalls();
  dftest::LogCapture log;
  // Two checks make sure Ghost is tried in either order: if A comes first in the list, the first
  // check ends there and the next one starts at Ghost.
  for (int check = 0; check < 2; ++check) {
    EXPECT_TRUE(manager->checkShowDialog(qzutil::DIALOG_REQUEST_DUE, "Pool"));
    EXPECT_EQ(pool("Pool")->getCurrentModule(), "A");
  }
  EXPECT_TRUE(log.contains("Module Ghost not found in module list"));
  EXPECT_EQ(asked(), (std::vector<std::string>{"A", "A"}));
}

TEST_F(DialogPoolTest, APoolThatNamesItselfSkipsThatEntry) {
  declare<DialogManager>(poolOf({{0, "Pool"}, {1, "A"}}, {{"Pool", "3"}, {"A", "1"}}));
  dftest::LogCapture log;
  DialogManager* manager = startManager();
  EXPECT_EQ(pool("Pool")->getMemberModules(), std::vector<std::string>{"A"});
  EXPECT_TRUE(log.contains("lists itself"));
  EXPECT_FALSE(manager->checkShowDialog(qzutil::DIALOG_REQUEST_DUE, "Pool"));
}

TEST_F(DialogPoolTest, TwoPoolsThatNameEachOtherAnswerWithoutEndlessAsking) {
  qzinternal::ManagerDeclarations modules = poolOf({{0, "Other"}, {1, "A"}}, {{"Other", "1"}, {"A", "1"}});
  // Pool can ask Other, whose one member is Pool again, so a check that simply followed its
  // members would not return.
  modules.push_back({"Other", "metaconfig", {{"backend.0", "Pool"}, {"Pool.weight", "1"}}});
  declare<DialogManager>(modules);
  DialogManager* manager = startManager();
  bridge.clearCalls();
  EXPECT_FALSE(manager->checkShowDialog(qzutil::DIALOG_REQUEST_DUE, "Pool"));
  EXPECT_FALSE(manager->checkShowDialog(qzutil::DIALOG_REQUEST_DUE, "Other"));
  EXPECT_FALSE(asked().empty());
}

TEST_F(DialogPoolTest, ARequestShowsTheChosenMemberWithoutFurtherCondition) {
  declare<DialogManager>(poolOf({{0, "A"}, {1, "B"}}, {{"A", "1"}, {"B", "1"}}));
  DialogManager* manager = startManager();
  bridge.answer("DialogManager_checkShowDialog", "B", 1);
  bridge.answer("DialogManager_requestDialog", "B", 1);
  bridge.clearCalls();
  EXPECT_TRUE(manager->requestDialog(qzutil::DIALOG_REQUEST_DUE, "Pool"));
  const std::vector<std::string> lines = bridge.lines();
  ASSERT_FALSE(lines.empty());
  // The check carries the caller's DUE (0), the request ALWAYS (2), because the check has already
  // settled the condition. Whether A was asked earlier depends on the shuffle, so only the last
  // two lines are compared.
  EXPECT_EQ(lines.back(), "DialogManager_requestDialog B 2");
  EXPECT_EQ(lines[lines.size() - 2], "DialogManager_checkShowDialog B 0");
  bridge.clearCalls();
  manager->sendDialogButtonPressed(1, "Pool");
  EXPECT_EQ(bridge.lines(), std::vector<std::string>{"DialogManager_sendDialogButtonPressed B 1"});
}

TEST_F(DialogPoolTest, AMembersClickReachesItsOwnDelegatesFirstAndTheGlobalOnesAFrameLaterAsThePool) {
  DialogManager* manager = startManager();
  ClickListener member;
  ClickListener global;
  manager->addDelegate(&member, "RateMe");
  manager->addDelegate(&global, "");
  bridge.fire("DialogManager", 0, "RateMe", {"1"});
  // RateMe has delegates, the listener and the pool, so its click does not fall through to the
  // global ones. DialogPool has none, so the click the pool sends under its own id does, in the
  // next frame.
  step();
  EXPECT_EQ(member.heard, std::vector<std::string>{"RateMe=1"});
  EXPECT_TRUE(global.heard.empty());
  step();
  EXPECT_EQ(global.heard, std::vector<std::string>{"DialogPool=1"});
  step(3);
  EXPECT_EQ(global.heard.size(), 1u);
  EXPECT_EQ(member.heard.size(), 1u);
  manager->removeDelegate(&member, "RateMe");
  manager->removeDelegate(&global, "");
}

// The game's library delegate purges and re-creates the manager when it updates the dialogs.
TEST_F(DialogPoolTest, APurgeInsideAClickDeliveryLeavesNoPoolBehind) {
  struct Case {
    const char* listensTo;
    const char* firedBy;
    bool registeredBeforeInit;
  };
  const Case cases[] = {
      {"", "RateMe", false},       // the pool's click, one frame later
      {"RateMe", "RateMe", true},  // the member's click, delivered to it before the pool
      {"RateMe", "RateMe", false},
  };
  for (const Case& c : cases) {
    DialogManager* manager = DialogManager::sharedInstance();
    auto* listener = new ClickListener();
    bool recreated = false;
    listener->onClick = [&] {
      if (recreated) return;
      recreated = true;
      DialogManager::purgeInstance();
      EXPECT_FALSE(DialogManager::hasInstance()) << "the pool made no manager while going";
      startManager();
    };
    // The pool joins RateMe's delegates during init, so this decides whether the listener stands
    // before or behind it in the list.
    if (c.registeredBeforeInit) manager->addDelegate(listener, c.listensTo);
    manager->init();
    if (!c.registeredBeforeInit) manager->addDelegate(listener, c.listensTo);
    bridge.fire("DialogManager", 0, c.firedBy, {"0"});
    // One step is for the member's click, one for the pool's, and one more would bring out a late
    // repeat.
    step(3);
    EXPECT_TRUE(recreated) << c.listensTo;
    EXPECT_EQ(listener->heard.size(), 1u) << c.listensTo;
    ASSERT_NE(pool(), nullptr);
    EXPECT_TRUE(listensTo(pool(), "RateMe"));
    DialogManager::purgeInstance();
    delete listener;
  }
}

TEST_F(DialogPoolTest, ARecreatedPoolDrawsTheNextNumbersOfItsOwnGenerator) {
  const auto weights = std::map<std::string, std::string>{{"A", "2"}, {"B", "1"}, {"C", "3"}, {"D", "1"}};
  const std::vector<std::string> unshuffled{"A", "A", "B", "C", "C", "C", "D"};
  // The copy is taken before the pool draws, so both start from the same state. It runs on through
  // the rounds, which match only if a re-created pool continues the generator instead of seeding
  // it again.
  std::mt19937 expected = DialogBackendMetaConfig::shuffleSource();
  const auto shuffle = [&] {
    std::vector<std::string> list = unshuffled;
    for (size_t i = 0; i + 1 < list.size(); ++i) {
      // The draws must be the pool's own, in the same order. Seven entries take six draws, the
      // first from 0 to 6 and the last from 0 to 1; a 0 leaves the entry in place but still
      // advances the generator.
      const size_t j = std::uniform_int_distribution<size_t>(0, list.size() - 1 - i)(expected);
      if (j != 0) std::swap(list[i], list[i + j]);
    }
    return list;
  };
  for (int round = 0; round < 3; ++round) {
    // The game's own random numbers do not move the pool's.
    std::rand();
    declare<DialogManager>(poolOf({{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}}, weights));
    startManager();
    EXPECT_EQ(pool("Pool")->getPoolList(), shuffle()) << round;
    DialogManager::purgeInstance();
  }
}

// Run only by the test below, in a process of its own.
TEST_F(DialogPoolTest, DISABLED_ShuffleProbe) {
  // Ten entries made of five pairs give 10! / 2^5 = 113400 distinct orders.
  declare<DialogManager>(poolOf({{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}},
                                {{"A", "2"}, {"B", "2"}, {"C", "2"}, {"D", "2"}, {"E", "2"}}));
  startManager();
  std::string line = "shuffle:";
  for (const std::string& id : pool("Pool")->getPoolList()) line += " " + id;
  std::printf("%s\n", line.c_str());
}

std::string probeOutput() {
  std::error_code error;
  // This is the Linux link to the running binary. With the error code passed in, a failure ends in
  // an empty string instead of an exception, and the caller's ASSERT_FALSE reports it.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
  if (error) return std::string();
  // The DISABLED_ prefix makes the extra flag necessary, and the filter keeps the child from
  // running the launch test, which would start children without end.
  const std::string command =
      "'" + self + "' --gtest_also_run_disabled_tests --gtest_filter=DialogPoolTest.DISABLED_ShuffleProbe";
  FILE* child = popen(command.c_str(), "r");
  if (!child) return std::string();
  std::string found;
  char buffer[512];
  // The child also prints the test framework's own lines, which are passed over. fgets keeps the
  // newline, so the result ends in one, as does the literal it is compared with below.
  while (std::fgets(buffer, sizeof buffer, child)) {
    const std::string text(buffer);
    if (text.compare(0, 8, "shuffle:") == 0) found = text;
  }
  pclose(child);
  return found;
}

// A fixed seed gave every start the same order, so the same dialog came first each time. Each
// launch seeds anew: three fresh processes (about 113000 orders each) do not all agree.
TEST_F(DialogPoolTest, TheShuffleDiffersFromOneLaunchToTheNext) {
  const std::string first = probeOutput();
  const std::string second = probeOutput();
  const std::string third = probeOutput();
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  ASSERT_FALSE(third.empty());
  // Two equal orders can happen by chance, but all three agree only about once in 113400 squared
  // runs, some 13 billion.
  EXPECT_FALSE(first == second && second == third) << first;
  EXPECT_NE(first, "shuffle: A A B B C C D D E E\n") << "the list is shuffled";
}

}  // namespace
