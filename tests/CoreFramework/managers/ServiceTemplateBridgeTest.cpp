/*
 * Checks how AdManager drives its ad modules through a recording bridge: the order in which they
 * are created, initialised and disposed, the settings each hands over, and the dummy left behind
 * when a creation fails. The bridge tests declare their modules first and then call init() on the
 * shared manager, which turns the declarations into bridge calls. The bridge keeps those calls as
 * text lines, and the tests compare whole sequences of them. The last test needs no modules and
 * gives combined backend keys straight to the manager.
 */
#include <string>
#include <vector>

#include "LogCapture.h"
#include "ManagerFixture.h"

namespace {

using qzutil::AdManager;

class ServiceTemplateBridgeTest : public dftest::ManagerTest {
 protected:
  // Modules A and B over the bridge, M the meta backend created after every other module.
  void declareABM() {
    // The listed order M, B, A matches neither the creation order B, A, M nor the initialisation
    // order A, B, M, so a manager that merely followed the declarations would fail. A's settings
    // are likewise listed with "z.last" ahead of "a.first".
    declare<AdManager>({{"M", "metaconfig", {}},
                        {"B", kPlatformType, {{"b.key", "2"}}},
                        {"A", kPlatformType, {{"z.last", "z"}, {"a.first", "a"}}}});
  }
  // The trailing space in "Module " ties the match to a function name ending in Module and
  // followed by an argument. Other bridge calls drop out, so the expected lists hold just
  // configure, create, init and dispose.
  std::vector<std::string> lifecycle() const {
    std::vector<std::string> lines;
    for (const std::string& line : bridge.lines("AdManager_")) {
      if (line.find("Module ") != std::string::npos || line.find("_configure") != std::string::npos) {
        lines.push_back(line);
      }
    }
    return lines;
  }
};

TEST_F(ServiceTemplateBridgeTest, ModulesAreCreatedBAMAndInitialisedABM) {
  declareABM();
  AdManager::sharedInstance()->init();
  // The id is read at run time because it changes with each new manager, so the expected configure
  // line can't be a constant.
  const std::string receiver = std::to_string(AdManager::sharedInstance()->getReceiverId());
  EXPECT_EQ(lifecycle(), (std::vector<std::string>{
                             "AdManager_configure " + receiver,
                             "AdManager_createModule B AdBackendTest",
                             "AdManager_createModule A AdBackendTest",
                             "AdManager_createModule M AdBackendMeta",
                             "AdManager_initModule A",
                             "AdManager_initModule B",
                             "AdManager_initModule M",
                         }));
}

TEST_F(ServiceTemplateBridgeTest, EachModuleHandsOverItsOwnSettings) {
  declareABM();
  AdManager::sharedInstance()->init();
  // The scale factor is in neither declaration, so it is added on the way to the bridge. Whole
  // dictionaries are compared, so a key leaking from B into A would fail here.
  EXPECT_EQ(bridge.dictionary("A"), (dftest::RecordingBridge::Dictionary{
                                        {"a.first", "a"},
                                        {"admanager.internal.cocos2d.scalefactor", "2"},
                                        {"z.last", "z"},
                                    }));
  EXPECT_EQ(bridge.dictionary("B"),
            (dftest::RecordingBridge::Dictionary{{"admanager.internal.cocos2d.scalefactor", "2"}, {"b.key", "2"}}));
}

TEST_F(ServiceTemplateBridgeTest, AFailedCreateLeavesADummyCreatedBeforeTheConnectorGoes) {
  declareABM();
  // An answer of 0 makes the creation of B fail, while A and M are still created.
  bridge.answer("AdManager_createModule", "B", 0);
  std::string typeWhenDisposed;
  AdManager* manager = AdManager::sharedInstance();
  // The observer samples the type during the dispose call itself. If no dispose happened the
  // string would stay empty, so the check for "dummy" also proves that the call was made.
  bridge.setObserver([&](const dftest::BridgeCall& call) {
    if (call.function == "AdManager_disposeModule") typeWhenDisposed = manager->getModuleType(call.moduleId);
  });
  manager->init();
  // The lambda refers to locals of this test, so it is taken off before a later disposal can call
  // it.
  bridge.setObserver(nullptr);
  EXPECT_EQ(typeWhenDisposed, "dummy") << "the dummy is in place before the failed connector is destroyed";
  // B is disposed right after its failed creation, before A is created, and gets no initModule
  // line.
  EXPECT_EQ(lifecycle(), (std::vector<std::string>{
                             "AdManager_configure " + std::to_string(manager->getReceiverId()),
                             "AdManager_createModule B AdBackendTest",
                             "AdManager_disposeModule B",
                             "AdManager_createModule A AdBackendTest",
                             "AdManager_createModule M AdBackendMeta",
                             "AdManager_initModule A",
                             "AdManager_initModule M",
                         }));
  EXPECT_EQ(manager->getModuleType("B"), "dummy");
  EXPECT_EQ(manager->getModuleType("A"), kPlatformType);
  // The dummy took the failed module's place and answers its requests silently.
  bridge.clearCalls();
  manager->requestAd("B");
  EXPECT_TRUE(bridge.calls().empty());
}

TEST_F(ServiceTemplateBridgeTest, TheBridgeIsConfiguredAgainOnlyOnceEveryConnectorWent) {
  declare<AdManager>({{"A", kPlatformType, {}}, {"B", kPlatformType, {}}});
  AdManager::sharedInstance()->init();
  const int first = AdManager::sharedInstance()->getReceiverId();
  EXPECT_EQ(bridge.lines("AdManager_configure"),
            std::vector<std::string>{"AdManager_configure " + std::to_string(first)});
  EXPECT_EQ(bridge.receiverId("AdManager"), first);

  bridge.clearCalls();
  AdManager::purgeInstance();
  // Both connectors have to go before the live count reaches 0; that is what makes the next
  // manager configure the bridge again.
  EXPECT_EQ(bridge.lines("AdManager_dispose"),
            (std::vector<std::string>{"AdManager_disposeModule A", "AdManager_disposeModule B"}));
  EXPECT_EQ(qzinternal::AdConnectorObjC::getLiveBridgeConnectorCount(), 0);

  AdManager::sharedInstance()->init();
  const int second = AdManager::sharedInstance()->getReceiverId();
  EXPECT_NE(second, first);
  // One configure line is expected for two modules, and it carries the new receiver id.
  EXPECT_EQ(bridge.lines("AdManager_configure"),
            std::vector<std::string>{"AdManager_configure " + std::to_string(second)});
}

TEST_F(ServiceTemplateBridgeTest, ACombinedKeyWithoutAPointIsRefusedWithOneWarning) {
  AdManager* manager = AdManager::sharedInstance();
  const auto before = manager->getBackendData("MyAds");
  // "nopoint" has no point at all. "ios.nopoint" has one, but nothing after the first part
  // contains another, and "linux." ends with nothing behind its point.
  for (const char* key : {"nopoint", "ios.nopoint", "linux."}) {
    // A fresh capture for each key makes the count of one warning hold per key.
    dftest::LogCapture log;
    manager->setBackendData(key, "value");
    ASSERT_EQ(log.lines().size(), 1u) << key;
    EXPECT_NE(log.lines()[0].find(key), std::string::npos) << log.lines()[0];
    EXPECT_EQ(manager->getBackendData("MyAds"), before) << key;
    EXPECT_TRUE(manager->getBackendData("nopoint").empty()) << key;
  }
}

}  // namespace
