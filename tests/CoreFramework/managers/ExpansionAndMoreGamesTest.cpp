#include <string>
#include <vector>

#include "LogCapture.h"
#include "ManagerFixture.h"
#include "base/Ref.h"

namespace {

using qzutil::ExpansionFileManager;
using qzutil::MoreGamesManager;

class ExpansionListener : public qzutil::ExpansionFileDelegate {
 public:
  void onExpansionFileAvailable(const std::string& moduleId, const std::string& result) override {
    heard.push_back(moduleId + "=" + result);
  }
  std::vector<std::string> heard;
};

// Plays the application delegate, which may end the manager from inside the press.
class PlayListener : public qzutil::MoreGamesDelegate, public cocos2d::Ref {
 public:
  explicit PlayListener(bool purges = false) : purges_(purges) {}
  void onPlayButtonClicked(const std::string& moduleId) override {
    heard.push_back(moduleId);
    if (purges_) MoreGamesManager::purgeInstance();
  }
  std::vector<std::string> heard;

 private:
  bool purges_;
};

using ExpansionAndMoreGamesTest = dftest::ManagerTest;

TEST_F(ExpansionAndMoreGamesTest, TheShippedExpansionDummyAnswersZeroOneFrameLater) {
  ExpansionFileManager* manager = ExpansionFileManager::sharedInstance();
  ExpansionListener listener;
  manager->addDelegate(&listener, "");
  manager->checkForExpansionFiles("");
  step();
  EXPECT_TRUE(listener.heard.empty()) << "nothing is checked before init";
  manager->init();
  manager->checkForExpansionFiles("");
  EXPECT_TRUE(listener.heard.empty());
  step();
  EXPECT_EQ(listener.heard, std::vector<std::string>{"ApkExpansion=0"});
  EXPECT_TRUE(bridge.calls().empty());
  manager->removeDelegate(&listener, "");
}

TEST_F(ExpansionAndMoreGamesTest, ThePlatformExpansionConnectorAsksItsBridge) {
  declare<ExpansionFileManager>({{"Store", kPlatformType, {}}});
  ExpansionFileManager* manager = ExpansionFileManager::sharedInstance();
  manager->init();
  ExpansionListener listener;
  manager->addDelegate(&listener, "Store");
  bridge.clearCalls();
  manager->checkForExpansionFiles("");
  EXPECT_EQ(bridge.lines(), std::vector<std::string>{"ExpansionFileManager_checkForExpansionFiles Store"});
  bridge.fire("ExpansionFileManager", 0, "Store", {"main.obb"});
  bridge.fire("ExpansionFileManager", 1, "Store", {"ignored"});
  step();
  EXPECT_EQ(listener.heard, std::vector<std::string>{"Store=main.obb"});
  manager->removeDelegate(&listener, "Store");
}

TEST_F(ExpansionAndMoreGamesTest, TheShippedMoreGamesDummyPressesPlayOnceARequestInTheNextUpdate) {
  MoreGamesManager* manager = MoreGamesManager::sharedInstance();
  manager->init();
  auto* listener = new PlayListener();
  manager->addDelegate(listener, "");
  manager->displayMoreGames("");
  manager->displayMoreGames("MoreGames");
  EXPECT_TRUE(listener->heard.empty()) << "never inside the call";
  step();
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"MoreGames", "MoreGames"}));
  step();
  EXPECT_EQ(listener->heard.size(), 2u);
  EXPECT_TRUE(bridge.calls().empty());
  listener->release();
}

TEST_F(ExpansionAndMoreGamesTest, PurgingTheManagerInsideThePressSparesTheOtherDelegates) {
  MoreGamesManager* manager = MoreGamesManager::sharedInstance();
  manager->init();
  auto* purging = new PlayListener(true);
  auto* after = new PlayListener();
  manager->addDelegate(purging, "");
  manager->addDelegate(after, "");
  manager->displayMoreGames("");
  step();
  EXPECT_FALSE(MoreGamesManager::hasInstance());
  EXPECT_EQ(purging->heard, std::vector<std::string>{"MoreGames"});
  EXPECT_EQ(after->heard, std::vector<std::string>{"MoreGames"});
  EXPECT_EQ(after->getReferenceCount(), 1u) << "released once by the purge, no more";
  purging->release();
  after->release();
}

TEST_F(ExpansionAndMoreGamesTest, ThePlatformMoreGamesConnectorShowsThePageThroughItsBridge) {
  declare<MoreGamesManager>({{"Page", kPlatformType, {{"page.url", "local"}}}});
  MoreGamesManager* manager = MoreGamesManager::sharedInstance();
  manager->init();
  EXPECT_EQ(bridge.dictionary("Page"), (dftest::RecordingBridge::Dictionary{{"page.url", "local"}}));
  auto* listener = new PlayListener();
  manager->addDelegate(listener, "");
  bridge.clearCalls();
  manager->displayMoreGames("");
  EXPECT_EQ(bridge.lines(), std::vector<std::string>{"MoreGamesManager_displayMoreGames Page"});
  step();
  EXPECT_TRUE(listener->heard.empty()) << "only the page's play button answers";
  bridge.fire("MoreGamesManager", 0, "Page", {});
  step();
  EXPECT_EQ(listener->heard, std::vector<std::string>{"Page"});
  listener->release();
}

}  // namespace
