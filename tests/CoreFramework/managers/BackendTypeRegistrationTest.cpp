#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "RecordingBridge.h"
#include "qzinternal/AdBackendDummy.h"
#include "qzinternal/AdConnectorObjC.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/MoreGamesConnectorObjC.h"
#include "qzinternal/PluginConfiguration.h"
#include "qzutil/AdManager.h"
#include "qzutil/AnalyticsManager.h"
#include "qzutil/BillingManager.h"
#include "qzutil/DialogManager.h"
#include "qzutil/InputManager.h"
#include "qzutil/InterstitialManager.h"
#include "qzutil/ExpansionFileManager.h"
#include "qzutil/MoreGamesManager.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/PluginRegistry.h"
#include "qzutil/SocialGamingManager.h"

namespace {

using qzutil::AdManager;

template <class Manager>
std::set<std::string> typesOf() {
  std::set<std::string> types;
  for (const auto& entry : Manager::getModuleTypes()) types.insert(entry.first);
  return types;
}

// Every backend type any landed manager knows, as "manager:type".
std::set<std::string> registeredTypes() {
  std::set<std::string> all;
  auto add = [&all](const char* manager, const std::set<std::string>& types) {
    for (const std::string& type : types) all.insert(std::string(manager) + ":" + type);
  };
  add("ad", typesOf<AdManager>());
  add("analytics", typesOf<qzutil::AnalyticsManager>());
  add("billing", typesOf<qzutil::BillingManager>());
  add("dialog", typesOf<qzutil::DialogManager>());
  add("interstitial", typesOf<qzutil::InterstitialManager>());
  add("input", typesOf<qzutil::InputManager>());
  add("expansion", typesOf<qzutil::ExpansionFileManager>());
  add("moregames", typesOf<qzutil::MoreGamesManager>());
  add("multiplayer", typesOf<qzutil::MultiplayerManager>());
  add("socialgaming", typesOf<qzutil::SocialGamingManager>());
  return all;
}

// Holds a bridge table empty for the test, whatever the build binds it to.
template <class Table>
class UnboundTable {
 public:
  UnboundTable() : saved_(Table::current()) { Table::current() = Table(); }
  ~UnboundTable() { Table::current() = saved_; }

 private:
  Table saved_;
};

TEST(BackendTypeRegistrationTest, TheTargetsTableKeepsTheShippedOrder) {
  const std::vector<std::string> order = {"gamecenter", "unityads", "appstore", "info",
                                          "rateme",     "metaconfig", "system", "localmatch"};
  auto next = order.begin();
  for (const qzinternal::BackendTypeRegistration& row : qzinternal::backendTypeRegistrations()) {
    next = std::find(next, order.end(), row.backendType);
    ASSERT_NE(next, order.end()) << row.backendType << " is out of order, twice, or not a type of this target";
    ++next;
  }
}

TEST(BackendTypeRegistrationTest, RegisterPluginsRegistersOnlyTypesWhoseConnectorsCanServe) {
  std::vector<std::string> servable;
  for (const auto& row : qzinternal::backendTypeRegistrations()) {
    if (row.available()) servable.push_back(row.backendType);
  }
  const std::set<std::string> before = registeredTypes();
  qzinternal::registerPlugins();
  std::set<std::string> added;
  for (const std::string& type : registeredTypes()) {
    if (!before.count(type)) added.insert(type.substr(type.find(':') + 1));
  }
  EXPECT_EQ(added, std::set<std::string>(servable.begin(), servable.end()));
  EXPECT_EQ(qzinternal::registerBackendTypes(qzinternal::backendTypeRegistrations()), servable);
  qzutil::PluginRegistry::unregisterPlugins();
}

TEST(BackendTypeRegistrationTest, BridgeTypesWaitForABoundTableAndKeepTheirFirstRegistration) {
  auto rows = [](const char* adClass) {
    return std::vector<qzinternal::BackendTypeRegistration>{
        qzinternal::bridgeBackendType<AdManager, qzinternal::AdConnectorObjC>("rows.ad", adClass),
        qzinternal::ownBackendType<AdManager>(
            "rows.own", [](const std::string& id, const std::string&) { return new qzinternal::AdBackendDummy(id); }),
        qzinternal::bridgeBackendType<qzutil::MoreGamesManager, qzinternal::MoreGamesConnectorObjC>("rows.more",
                                                                                                    "MoreClass"),
    };
  };
  {
    UnboundTable<qzinternal::AdBridge> ad;
    UnboundTable<qzinternal::MoreGamesBridge> more;
    EXPECT_EQ(qzinternal::registerBackendTypes(rows("AdClassFirst")), std::vector<std::string>{"rows.own"});
    EXPECT_EQ(AdManager::getModuleTypes().count("rows.ad"), 0u);
    EXPECT_EQ(qzutil::MoreGamesManager::getModuleTypes().count("rows.more"), 0u);
  }

  dftest::RecordingBridge bridge;
  bridge.install<qzinternal::AdBridge>();
  bridge.install<qzinternal::MoreGamesBridge>();
  EXPECT_EQ(qzinternal::registerBackendTypes(rows("AdClassFirst")),
            (std::vector<std::string>{"rows.ad", "rows.own", "rows.more"}));
  qzinternal::registerBackendTypes(rows("AdClassSecond"));

  AdManager::setConfigurationReader([](AdManager* m) {
    qzinternal::applyDeclarations(m, {{"Banner", "rows.ad", {}}});
  });
  AdManager::sharedInstance()->init();
  EXPECT_EQ(bridge.lines("AdManager_createModule"),
            std::vector<std::string>{"AdManager_createModule Banner AdClassFirst"});
  AdManager::purgeInstance();
  AdManager::setConfigurationReader(nullptr);
}

TEST(BackendTypeRegistrationTest, AModuleOfAnUnregisteredBridgeTypeStaysADummy) {
  UnboundTable<qzinternal::AdBridge> ad;
  qzinternal::registerBackendTypes(
      {qzinternal::bridgeBackendType<AdManager, qzinternal::AdConnectorObjC>("rows.unbound", "AdClass")});
  AdManager::setConfigurationReader([](AdManager* m) {
    qzinternal::applyDeclarations(m, {{"Banner", "rows.unbound", {}}});
  });
  dftest::LogCapture log;
  AdManager::sharedInstance()->init();
  EXPECT_EQ(AdManager::sharedInstance()->getModuleType("Banner"), "dummy");
  EXPECT_EQ(qzinternal::AdConnectorObjC::getLiveBridgeConnectorCount(), 0);
  EXPECT_TRUE(log.lines().empty());
  AdManager::purgeInstance();
  AdManager::setConfigurationReader(nullptr);
}

TEST(ConfigurationReaderTest, TheAdManagerReadsItsShippedModule) {
  qzinternal::installConfigurationReaders();
  AdManager* manager = AdManager::sharedInstance();
  EXPECT_EQ(manager->getBackendData("MyAds"), AdManager::Settings());
  manager->init();
  EXPECT_EQ(manager->getModuleIdentifiers(), std::vector<std::string>{"MyAds"});
  EXPECT_EQ(manager->getModuleType("MyAds"), "dummy");
  AdManager::purgeInstance();
  AdManager::setConfigurationReader(nullptr);
}

}  // namespace
