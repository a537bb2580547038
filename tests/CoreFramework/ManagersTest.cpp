/*
 * Tests the more-games, analytics and expansion-file managers, each with a module of type "dummy"
 * that a configuration reader creates. A request takes effect only after init(), and where there
 * is an answer, it travels through the frame queue and reaches the delegates in the next
 * processFrameworkUpdates. The managers are shared instances, so every test must purge them and
 * take the reader away again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "base/Ref.h"
#include "qzutil/AnalyticsManager.h"
#include "qzutil/ExpansionFileManager.h"
#include "qzutil/Framework.h"
#include "qzutil/MoreGamesManager.h"

namespace {

using qzutil::AnalyticsManager;
using qzutil::Framework;
using qzutil::MoreGamesManager;

// Plays the application delegate: it may leave the list or end the manager from inside the call.
class PlayListener : public qzutil::MoreGamesDelegate, public cocos2d::Ref {
 public:
  enum class Then { Nothing, RemoveSelf, PurgeManager };
  explicit PlayListener(Then then) : then_(then) {}
  void onPlayButtonClicked(const std::string& moduleId) override {
    heard.push_back(moduleId);
    // Changes the delegate list while the manager is still delivering from it.
    if (then_ == Then::RemoveSelf) MoreGamesManager::sharedInstance()->removeDelegate(this, "");
    // Ends the shared instance while its own delivery is still on the call stack.
    if (then_ == Then::PurgeManager) MoreGamesManager::purgeInstance();
  }
  std::vector<std::string> heard;

 private:
  Then then_;
};

class MoreGamesManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qzinternal::NativeMessageHandler::startup();
    MoreGamesManager::setConfigurationReader([](MoreGamesManager* m) { m->createModule("MoreGames", "dummy", 9); });
  }
  // Purging first drops the delegates, so a message still queued when the last frame runs can no
  // longer reach them.
  void TearDown() override {
    MoreGamesManager::purgeInstance();
    MoreGamesManager::setConfigurationReader(nullptr);
    Framework::processFrameworkUpdates();
  }
};

TEST_F(MoreGamesManagerTest, DummyPressesPlayOnTheNextFrame) {
  MoreGamesManager* manager = MoreGamesManager::sharedInstance();
  // A new Ref starts with a count of one, which belongs to the test and is given back by
  // release().
  auto* listener = new PlayListener(PlayListener::Then::Nothing);
  manager->addDelegate(listener, "");
  // Before init() this request is lost, not postponed: two answers arrive below, not three.
  manager->displayMoreGames("");
  EXPECT_TRUE(listener->heard.empty());
  manager->init();
  manager->displayMoreGames("");
  manager->displayMoreGames("MoreGames");
  EXPECT_TRUE(listener->heard.empty());
  Framework::processFrameworkUpdates();
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"MoreGames", "MoreGames"}));
  // The manager holds a reference of its own, so the listener lives on until TearDown purges the
  // manager.
  listener->release();
}

TEST_F(MoreGamesManagerTest, DelegatesMayLeaveOrPurgeTheManagerMidDelivery) {
  const PlayListener::Then firsts[] = {PlayListener::Then::RemoveSelf, PlayListener::Then::PurgeManager};
  for (PlayListener::Then first : firsts) {
    MoreGamesManager* manager = MoreGamesManager::sharedInstance();
    manager->init();
    auto* leaving = new PlayListener(first);
    auto* staying = new PlayListener(PlayListener::Then::Nothing);
    manager->addDelegate(leaving, "");
    manager->addDelegate(staying, "");
    manager->displayMoreGames("");
    Framework::processFrameworkUpdates();
    EXPECT_EQ(leaving->heard.size(), 1u);
    // The second delegate hears the press once, whether the first one has left the list or ended
    // the manager.
    EXPECT_EQ(staying->heard.size(), 1u);
    // Only the test's own references remain: the manager released its delegates exactly once.
    EXPECT_EQ(staying->getReferenceCount(), first == PlayListener::Then::PurgeManager ? 1u : 2u);
    // In the PurgeManager round the instance is already gone, so this also covers purging twice.
    // Each round then starts with a new manager.
    MoreGamesManager::purgeInstance();
    EXPECT_EQ(leaving->getReferenceCount(), 1u);
    leaving->release();
    staying->release();
  }
}

TEST_F(MoreGamesManagerTest, OtherMessagesAndDataAreDropped) {
  MoreGamesManager* manager = MoreGamesManager::sharedInstance();
  manager->init();
  auto* listener = new PlayListener(PlayListener::Then::Nothing);
  manager->addDelegate(listener, "");
  // The block is allocated with new[] because ownership leaves the test with this call. Neither
  // the message nor its data gets through to the delegate.
  qzinternal::NativeMessageHandler::fireNativeCallback(manager->getReceiverId(), 1, "MoreGames", {}, 2,
                                                       new char[2]{'h', 'i'});
  Framework::processFrameworkUpdates();
  EXPECT_TRUE(listener->heard.empty());
  listener->release();
}

class AnalyticsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AnalyticsManager::setConfigurationReader([](AnalyticsManager* m) { m->createModule("Analytics", "dummy", 9); });
  }
  void TearDown() override {
    AnalyticsManager::purgeInstance();
    AnalyticsManager::setConfigurationReader(nullptr);
  }
};

TEST_F(AnalyticsManagerTest, RequestsNeedInitAndAKnownModule) {
  AnalyticsManager* manager = AnalyticsManager::sharedInstance();
  dftest::LogCapture log;
  // Without init() requests are ignored silently; not even a log line appears.
  manager->logEvent("level_start", "map", 3, "");
  manager->enterView("menu", "");
  EXPECT_TRUE(log.lines().empty());
  manager->init();
  EXPECT_EQ(manager->getModuleType(""), "dummy");
  // Calls the event overloads in turn: with and without a parameter, a text value and a number.
  // The dummy accepts them all without logging.
  manager->logEvent("level_start", "map", 3, "");
  manager->logEvent("e", "");
  manager->logEvent("e", 1, "");
  manager->logEvent("e", "p", "v", "");
  manager->logEvent("e", "p", "v", 2, "");
  manager->enterView("menu", "");
  EXPECT_TRUE(log.lines().empty());
  manager->enterView("menu", "Elsewhere");
  // Comparing the whole log also proves that the unknown module was reported once and that nothing
  // before it was.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Error: Module Elsewhere not found in module list"});
  // False means that the manager does not take over the data block.
  EXPECT_FALSE(manager->onNativeCallback(0, "Analytics", {}, 0, nullptr));
}

// Unlike PlayListener this is no Ref and lives on the stack, so the manager must be purged before
// the listener goes out of scope.
class ExpansionListener : public qzutil::ExpansionFileDelegate {
 public:
  void onExpansionFileAvailable(const std::string& moduleId, const std::string& result) override {
    heard.push_back(moduleId + "=" + result);
  }
  std::vector<std::string> heard;
};

TEST(ExpansionFileManagerTest, DummyAnswersZeroOnTheNextFrameOnlyAfterInit) {
  qzinternal::NativeMessageHandler::startup();
  qzutil::ExpansionFileManager::setConfigurationReader(
      [](qzutil::ExpansionFileManager* m) { m->createModule("ApkExpansion", "dummy", 9); });
  qzutil::ExpansionFileManager* manager = qzutil::ExpansionFileManager::sharedInstance();
  ExpansionListener listener;
  manager->addDelegate(&listener, "");
  manager->checkForExpansionFiles("");
  // A frame is run here to prove that the request before init() was dropped and is not merely
  // waiting.
  Framework::processFrameworkUpdates();
  EXPECT_TRUE(listener.heard.empty());
  manager->init();
  manager->checkForExpansionFiles("");
  EXPECT_TRUE(listener.heard.empty());
  Framework::processFrameworkUpdates();
  EXPECT_EQ(listener.heard, std::vector<std::string>{"ApkExpansion=0"});
  qzutil::ExpansionFileManager::purgeInstance();
  qzutil::ExpansionFileManager::setConfigurationReader(nullptr);
}

}  // namespace
