#include <functional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "ManagerFixture.h"

namespace {

using qzutil::AnalyticsManager;

class AnalyticsManagerTest : public dftest::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    declare<AnalyticsManager>({{"Analytics", kPlatformType, {}}});
  }

  using Request = std::function<void(AnalyticsManager*, const std::string& moduleId)>;
  struct Form {
    Request request;
    const char* line;
  };
  // The six forms, in slot order, with the bridge call each must become.
  static std::vector<Form> forms() {
    return {
        {[](AnalyticsManager* m, const std::string& id) { m->logEvent("start", id); },
         "AnalyticsManager_logEvent Analytics start"},
        {[](AnalyticsManager* m, const std::string& id) { m->logEvent("start", 7, id); },
         "AnalyticsManager_logEventWithValue Analytics start 7"},
        {[](AnalyticsManager* m, const std::string& id) { m->logEvent("start", "map", "dunes", id); },
         "AnalyticsManager_logEventWithStringParameter Analytics start map dunes"},
        {[](AnalyticsManager* m, const std::string& id) { m->logEvent("start", "level", -4, id); },
         "AnalyticsManager_logEventWithIntegerParameter Analytics start level -4"},
        {[](AnalyticsManager* m, const std::string& id) { m->logEvent("start", "map", "dunes", 9, id); },
         "AnalyticsManager_logEventWithStringParameterAndValue Analytics start map dunes 9"},
        {[](AnalyticsManager* m, const std::string& id) { m->enterView("menu", id); },
         "AnalyticsManager_enterView Analytics menu"},
    };
  }
};

TEST_F(AnalyticsManagerTest, BeforeInitEveryFormIsDroppedSilently) {
  AnalyticsManager* manager = AnalyticsManager::sharedInstance();
  dftest::LogCapture log;
  for (const Form& form : forms()) {
    form.request(manager, "");
    form.request(manager, "Elsewhere");
  }
  EXPECT_TRUE(bridge.calls().empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AnalyticsManagerTest, EachFormReachesItsBridgeFunctionWithItsArgumentsInOrder) {
  AnalyticsManager* manager = AnalyticsManager::sharedInstance();
  manager->init();
  bridge.clearCalls();
  for (const Form& form : forms()) {
    form.request(manager, "");
    form.request(manager, "Analytics");
    EXPECT_EQ(bridge.lines(), (std::vector<std::string>{form.line, form.line}));
    bridge.clearCalls();
  }
}

TEST_F(AnalyticsManagerTest, AnotherModuleIdIsLoggedAndDropped) {
  AnalyticsManager* manager = AnalyticsManager::sharedInstance();
  manager->init();
  bridge.clearCalls();
  for (const Form& form : forms()) {
    dftest::LogCapture log;
    form.request(manager, "Elsewhere");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Error: Module Elsewhere not found in module list"});
  }
  EXPECT_TRUE(bridge.calls().empty());
}

TEST_F(AnalyticsManagerTest, TheShippedModuleIsADummyThatTheEmptyIdReaches) {
  qzinternal::installConfigurationReaders();
  AnalyticsManager* manager = AnalyticsManager::sharedInstance();
  manager->init();
  EXPECT_EQ(manager->getModuleIdentifiers(), std::vector<std::string>{"Analytics"});
  dftest::LogCapture log;
  for (const Form& form : forms()) form.request(manager, "");
  EXPECT_EQ(manager->getModuleType(""), "dummy");
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(bridge.calls().empty());
}

}  // namespace
