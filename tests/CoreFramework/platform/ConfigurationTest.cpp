/*
 * Checks the configuration that the managers are built from: the registered plugins, the modules
 * and settings declared for each manager, the rules for applying them, and the constants they use.
 * Declarations are lists of modules, each with a type and ordered key and value texts, and
 * applyDeclarations feeds them into a manager before init(). The rules are tried on a small probe
 * manager, so that no real backend is involved. The plugin registry and the shared manager last as
 * long as the process, so tests that fill them also clear them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "qzinternal/AbstractBackendConnector.h"
#include "qzinternal/AbstractManager.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/PluginConfiguration.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/PluginRegistry.h"
#include "qzutil/SocialGamingManager.h"

namespace {

using qzinternal::ManagerDeclarations;
namespace constants = qzutil::FrameworkConstants;

// Needed because the two types refer to each other: the connector's base takes the manager as a
// template argument, and the manager's base takes the connector.
class ProbeManager;

class ProbeConnector : public qzinternal::AbstractBackendConnector<ProbeManager> {
 public:
  ProbeConnector(const std::string& moduleId, const std::string& type)
      : AbstractBackendConnector(moduleId, type, "", qzinternal::PlatformData()) {}
};

// The smallest manager that can be created: it supplies the two overrides and leaves all handling
// of modules and settings to AbstractManager, which is what the rule tests examine.
class ProbeManager : public qzinternal::AbstractManager<ProbeManager, ProbeConnector, cocos2d::Ref> {
 public:
  ProbeManager() : AbstractManager("") {}
  // Used for a module whose type has no registered connector. It reports the type "dummy" whatever
  // was declared, and the tests recognise the fallback by that.
  ProbeConnector* createDummyConnector(const std::string& moduleId) override {
    return new ProbeConnector(moduleId, "dummy");
  }
  bool onNativeCallback(int, const std::string&, const std::vector<std::string>&, unsigned long, char*) override {
    return false;
  }
};

// Looks through the modules in order and returns the first value for the key. The marker
// "<absent>" keeps a missing key apart from one declared with an empty text.
std::string valueOf(const ManagerDeclarations& declarations, const std::string& moduleId, const std::string& key) {
  for (const auto& module : declarations) {
    if (module.moduleId != moduleId) continue;
    for (const auto& [k, v] : module.settings) {
      if (k == key) return v;
    }
  }
  return "<absent>";
}

TEST(PluginConfigurationTest, RegistryHoldsTheSixPackagesInOrder) {
  // Another test in the same process may have left plugins registered, and the comparison below
  // covers the whole list, including its order.
  qzutil::PluginRegistry::unregisterPlugins();
  qzinternal::registerPlugins();
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"UnityAds", "4.9.2"},      {"AppleServices", ""},    {"Spine-Cocos2dx-3.x", "0.0.0"},
      {"cocos2dx-3.x", "3.15.1"}, {"SoundEngine", "2.1.2"}, {"CoreFramework", "3.3.0"}};
  std::vector<std::pair<std::string, std::string>> got;
  for (const auto* plugin : qzutil::PluginRegistry::getRegisteredPlugins()) {
    got.emplace_back(plugin->getPluginName(), plugin->getPluginVersion());
    EXPECT_TRUE(plugin->getDisclaimerMacro().empty()) << plugin->getPluginName();
  }
  EXPECT_EQ(got, expected);
  qzutil::PluginRegistry::unregisterPlugins();
}

TEST(PluginConfigurationTest, ManagersReadTheirConfigurationWhenCreated) {
  // Must come before sharedInstance(), since the manager reads its configuration when it is
  // created. The settings can therefore be read before init(), while the connector is checked
  // after it.
  qzinternal::registerPlugins();
  qzutil::SocialGamingManager* manager = qzutil::SocialGamingManager::sharedInstance();
  const auto settings = manager->getBackendData("SocialGamingPlugin");
  // One entry for the logs, three for each of the 32 achievements and one for the leaderboard: 1 +
  // 96 + 1.
  EXPECT_EQ(settings.size(), 98u);
  EXPECT_EQ(settings.at("gamecenter.achievement.24.gameId"), constants::ACHIEVEMENT_GENERAL);
  manager->init();
  EXPECT_EQ(manager->getModuleType("SocialGamingPlugin"), "gamecenter")
      << "the game centre's connector serves the configured type";
  // Drops the shared manager, so that the next user gets a new one instead of this one, which is
  // already initialised.
  qzutil::SocialGamingManager::purgeInstance();
  qzutil::PluginRegistry::unregisterPlugins();
}

TEST(ManagerDeclarationsTest, EachManagerDeclaresItsModulesInOrder) {
  struct Case {
    const char* manager;
    ManagerDeclarations declarations;
    std::vector<std::pair<std::string, std::string>> modules;
  };
  // The lists are compared as vectors, so the order of the modules counts as well as their names
  // and types. A module without a real service is still declared, with the type "dummy".
  const Case cases[] = {
      {"social gaming", qzinternal::socialGamingManagerDeclarations(), {{"SocialGamingPlugin", "gamecenter"}}},
      {"ad", qzinternal::adManagerDeclarations(), {{"MyAds", "dummy"}}},
      {"interstitial",
       qzinternal::interstitialManagerDeclarations(),
       {{"UnityAdsDailyRewardInterstitial", "unityads"},
        {"UnityAdsRewardedInterstitial", "unityads"},
        {"AdColonyDailyRewardInterstitial", "dummy"},
        {"AdColonyInterstitials", "dummy"},
        {"AdColonyRewardInterstitials", "dummy"},
        {"AdmobInterstitials", "dummy"},
        {"ChartboostInterstitials", "dummy"},
        {"UnityAdsInterstitial", "dummy"},
        {"DefaultInterstitials", "dummy"}}},
      {"virtual currency",
       qzinternal::virtualCurrencyManagerDeclarations(),
       {{"SponsorpayOfferwall", "dummy"}, {"SuperSonicOfferwall", "dummy"}, {"Offerwall", "dummy"}}},
      {"analytics", qzinternal::analyticsManagerDeclarations(), {{"Analytics", "dummy"}}},
      {"billing", qzinternal::billingManagerDeclarations(), {{"MyBilling", "appstore"}}},
      {"multiplayer", qzinternal::multiplayerManagerDeclarations(), {{"MultiplayerPlugin", "dummy"}}},
      {"cloud storage", qzinternal::cloudStorageManagerDeclarations(), {{"CloudStoragePlugin", "dummy"}}},
      {"more games", qzinternal::moreGamesManagerDeclarations(), {{"MoreGames", "dummy"}}},
      {"dialog",
       qzinternal::dialogManagerDeclarations(),
       {{"InfoDialog", "info"}, {"RateMe", "rateme"}, {"DialogPool", "metaconfig"}, {"RemoveAds", "dummy"}}},
      {"input", qzinternal::inputManagerDeclarations(), {{"InputProvider", "system"}}},
      {"expansion file", qzinternal::expansionFileManagerDeclarations(), {{"ApkExpansion", "dummy"}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& module : c.declarations) got.emplace_back(module.moduleId, module.backendType);
    EXPECT_EQ(got, c.modules) << c.manager;
  }
}

TEST(ManagerDeclarationsTest, GameServicesSettingsFollowTheAchievementTable) {
  const ManagerDeclarations declarations = qzinternal::socialGamingManagerDeclarations();
  const auto& settings = declarations.at(0).settings;
  ASSERT_EQ(settings.size(), 1u + 32u * 3u + 1u);
  EXPECT_EQ(settings.front(), std::make_pair(std::string("gamecenter.debug.logs"), std::string("true")));
  EXPECT_EQ(settings.back().first, "gamecenter.leaderboard.0.gameId");
  EXPECT_EQ(settings.back().second, constants::LEADERBOARD_XP);
  // Each achievement takes three places in a row, so number n begins at 1 + 3 * n. Number 0 fills
  // places 1 to 3, and number 31 begins at place 94 and ends at 96, just before the leaderboard.
  EXPECT_EQ(settings[1].first, "gamecenter.achievement.0.gameId");
  EXPECT_EQ(settings[2].first, "gamecenter.achievement.0.type");
  EXPECT_EQ(settings[3].first, "gamecenter.achievement.0.steps");

  struct Row {
    int index;
    // A reference is enough here, as the constants outlive the table.
    const std::string& constant;
    const char* type;
    const char* steps;
  };
  // A sample with both ends of the table, 0 and 31, and both types. The "default" rows have a
  // single step, while the incremental ones carry their own number, such as 15 or 1500.
  const Row rows[] = {
      {0, constants::ACHIEVEMENT_KINGSLAYER, "default", "1"},
      {1, constants::ACHIEVEMENT_LEADEXAMPLE, "incremental", "15"},
      {16, constants::ACHIEVEMENT_MOVE, "incremental", "1500"},
      {19, constants::ACHIEVEMENT_CAMPAIGN_X1, "default", "1"},
      {24, constants::ACHIEVEMENT_GENERAL, "default", "1"},
      {31, constants::ACHIEVEMENT_CAMPAIGN_L4, "default", "1"},
  };
  for (const Row& row : rows) {
    const std::string key = "gamecenter.achievement." + std::to_string(row.index);
    EXPECT_EQ(valueOf(declarations, "SocialGamingPlugin", key + ".gameId"), row.constant) << row.index;
    EXPECT_EQ(valueOf(declarations, "SocialGamingPlugin", key + ".type"), row.type) << row.index;
    EXPECT_EQ(valueOf(declarations, "SocialGamingPlugin", key + ".steps"), row.steps) << row.index;
  }
  // A set drops duplicates, so an identifier given to two achievements would leave fewer than 32
  // entries.
  std::set<std::string> ids;
  for (int n = 0; n < 32; ++n) {
    ids.insert(valueOf(declarations, "SocialGamingPlugin", "gamecenter.achievement." + std::to_string(n) + ".gameId"));
  }
  EXPECT_EQ(ids.size(), 32u) << "every achievement has its own identifier";
}

TEST(ManagerDeclarationsTest, BillingSellsFivePacksAndTreatsSixAsConsumable) {
  const ManagerDeclarations declarations = qzinternal::billingManagerDeclarations();
  const auto& settings = declarations.at(0).settings;
  // One entry for the logs, six consumable items and five mappings. The two kinds alternate, so
  // consumable item n stands at 1 + 2 * n, which puts item 5 at place 11, the last one.
  ASSERT_EQ(settings.size(), 12u);
  EXPECT_EQ(settings[0].first, "appstore.debug.logs");
  EXPECT_EQ(settings[1],
            std::make_pair(std::string("billingmanager.consumable.item.0"), constants::PURCHASE_ID_GOLD_PACK_01));
  EXPECT_EQ(settings[2].first, "billingmanager.map.items." + constants::PURCHASE_ID_GOLD_PACK_01);
  EXPECT_EQ(settings[11],
            std::make_pair(std::string("billingmanager.consumable.item.5"), constants::PURCHASE_ID_GOLD_PACK_06));
  // The sixth pack is listed as consumable but is not mapped to a store item. The fifth is the
  // last pack that has both.
  EXPECT_EQ(valueOf(declarations, "MyBilling", "billingmanager.map.items." + constants::PURCHASE_ID_GOLD_PACK_06),
            "<absent>");
  EXPECT_EQ(valueOf(declarations, "MyBilling", "billingmanager.map.items." + constants::PURCHASE_ID_GOLD_PACK_05),
            "org.dunefront.game.store.gold_pack_05");
}

TEST(ManagerDeclarationsTest, DialogAndAdSettingsCarryTheirLiteralValues) {
  const ManagerDeclarations dialogs = qzinternal::dialogManagerDeclarations();
  EXPECT_EQ(valueOf(dialogs, "RateMe", "rateme.url"), "");
  EXPECT_EQ(valueOf(dialogs, "RateMe", "rateme.system.popup"), "true");
  EXPECT_EQ(valueOf(dialogs, "DialogPool", "backend.0"), "RateMe");
  EXPECT_EQ(valueOf(dialogs, "DialogPool", "RateMe.weight"), "1");
  EXPECT_EQ(valueOf(dialogs, "InfoDialog", "info.disable.policy"), "none");
  const ManagerDeclarations ads = qzinternal::interstitialManagerDeclarations();
  // Settings are always texts, so numbers and switches are compared as strings too.
  EXPECT_EQ(valueOf(ads, "UnityAdsRewardedInterstitial", "unityads.reward.amount"), "200");
  EXPECT_EQ(valueOf(ads, "UnityAdsDailyRewardInterstitial", "unityads.ad.unit.id"), "Daily_Reward_iOS");
  EXPECT_EQ(valueOf(ads, "UnityAdsDailyRewardInterstitial", "unityads.debug.logs"), "none");
  EXPECT_EQ(qzinternal::inputManagerDeclarations().at(0).settings.size(), 7u);
}

TEST(ManagerDeclarationRulesTest, DeclaringTwiceKeepsTheFirstTypeAndClearsItsSettings) {
  ProbeManager manager;
  qzinternal::applyDeclarations(&manager, {{"M", "first", {{"a", "1"}}}});
  // Declaring M again does not add a second module, but it empties the settings, so "a" is gone.
  // Settings have to be set after the last declaration of their module.
  manager.createModule("M", "second", 9);
  EXPECT_TRUE(manager.getBackendData("M").empty());
  manager.init();
  // Neither "first" nor "second" has a registered connector, so init() falls back to
  // createDummyConnector.
  EXPECT_EQ(manager.getModuleType("M"), "dummy") << "an unregistered type gets the placeholder connector";
  EXPECT_EQ(manager.getModuleIdentifiers(), std::vector<std::string>{"M"});
}

TEST(ManagerDeclarationRulesTest, SettingBeforeDeclarationWarnsAndIsLost) {
  ProbeManager manager;
  dftest::LogCapture log;
  // The value is not stored for a module that may be declared later. After the warning it is gone,
  // so a module has to be declared before its settings.
  manager.setBackendData("Late", "key", "value", 9);
  EXPECT_TRUE(log.contains("no module has been configured for the identifier Late"));
  manager.createModule("Late", "dummy", 9);
  EXPECT_TRUE(manager.getBackendData("Late").empty());
}

TEST(ManagerDeclarationRulesTest, OnlyThisPlatformAndEveryPlatformApply) {
  struct Case {
    int platform;
    bool applies;
  };
  // The platforms 9 and 2 take effect here, while 1, 5 and 0 are dropped. A new manager for each
  // case keeps the modules of one case out of the next.
  for (const Case c : {Case{9, true}, Case{2, true}, Case{1, false}, Case{5, false}, Case{0, false}}) {
    ProbeManager manager;
    dftest::LogCapture log;
    manager.createModule("M", "dummy", c.platform);
    // Base is always declared with 9, so whether its setting arrives depends only on the platform
    // passed to setBackendData. M checks the same rule for createModule.
    manager.createModule("Base", "dummy", 9);
    manager.setBackendData("Base", "key", "value", c.platform);
    EXPECT_EQ(manager.getBackendData("Base").count("key"), c.applies ? 1u : 0u) << c.platform;
    manager.init();
    const auto ids = manager.getModuleIdentifiers();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "M"), c.applies ? 1 : 0) << c.platform;
    EXPECT_TRUE(log.lines().empty()) << "other platforms are dropped without a message";
  }
}

TEST(ManagerDeclarationRulesTest, SettingsAfterInitialisationWarnWithTheExactText) {
  ProbeManager manager;
  qzinternal::applyDeclarations(&manager, {{"M", "dummy", {{"a", "1"}}}});
  manager.init();
  // Capturing begins after init(), so that only messages from the two late calls are compared.
  dftest::LogCapture log;
  manager.setBackendData("M", "a", "2", 9);
  manager.createModule("N", "dummy", 9);
  // Only the late setting is reported. The late declaration of N is dropped without a message, so
  // the single line belongs to the first call.
  EXPECT_EQ(log.lines(),
            std::vector<std::string>{"Warning: Cannot set item data for key a: Backend is already initialized."});
  // The late value 2 has not replaced the one that was in place when init() ran.
  EXPECT_EQ(manager.getBackendData("M").at("a"), "1");
  EXPECT_TRUE(manager.getBackendData("N").empty());
}

TEST(FrameworkConstantsTest, IdentifiersAreBuiltFromTheBuildSettings) {
  // The first member is a reference, so the constants themselves are compared and not copies. The
  // identifiers share the package name as their beginning, so a changed package name changes the
  // achievements, the leaderboard and the purchases together.
  const std::pair<const std::string&, const char*> texts[] = {
      {constants::ACHIEVEMENT_CAMPAIGN_X1, "org.dunefront.game.campaign.x1"},
      {constants::ACHIEVEMENT_GENERAL, "org.dunefront.game.rank.general"},
      {constants::ACHIEVEMENT_ANTILANDAIR, "org.dunefront.game.antilandair"},
      {constants::LEADERBOARD_XP, "org.dunefront.game.lb.xp"},
      {constants::PURCHASE_ID_GOLD_PACK_03, "org.dunefront.game.gold_pack_03"},
      {constants::PURCHASE_ID_REMOVE_ADS, "org.dunefront.game.remove_ads"},
      {constants::FRAMEWORK_PACKAGE_NAME, "org.dunefront.game"},
      {constants::FRAMEWORK_BUILD_VERSION_NAME, "1.3.8"},
      {constants::ORIENTATION_CHANGED_EVENT, "orientation_changed"},
      {constants::WINDOW_RESIZE_EVENT, " "},
      {constants::GOLD_PLATFORM_STRING, " "},
      {constants::RESOURCE_PACKAGE_FILENAME, "morvish.archive"},
      {constants::FRAMEWORK_SOCIALGAMING_OFFLINE, "offline"},
  };
  for (const auto& [constant, expected] : texts) EXPECT_EQ(constant, expected);

  // Only the length and the permitted characters are checked, so a failure message does not have
  // to print the whole text. find_first_not_of returns npos when no other character occurs.
  EXPECT_EQ(constants::RESOURCE_PACKAGE_KEY.size(), 1288u);
  EXPECT_EQ(constants::RESOURCE_PACKAGE_KEY.find_first_not_of(
                "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  // 32 lower-case hexadecimal digits without dashes. Upper-case letters would fail as well.
  for (const std::string* uuid : {&constants::FRAMEWORK_PRODUCT_UUID, &constants::FRAMEWORK_PROJECT_UUID}) {
    EXPECT_EQ(uuid->size(), 32u);
    EXPECT_EQ(uuid->find_first_not_of("0123456789abcdef"), std::string::npos) << *uuid;
  }
  // These are checked while compiling, so the constants have to be usable in constant expressions,
  // and a changed value stops the build of the tests instead of failing a run.
  static_assert(!constants::RESOURCE_PACKAGE_ENABLED);
  static_assert(!constants::PURCHASE_ID_REMOVE_ADS_AVAILABLE && constants::PURCHASE_ID_GOLD_PACK_06_AVAILABLE);
  static_assert(constants::PURCHASE_GOLD_PACK_01_VALUE == 25000 && constants::PURCHASE_GOLD_PACK_05_VALUE == 700000);
  static_assert(constants::PURCHASE_GOLD_PACK_06_VALUE == 0 && constants::FRAMEWORK_BUILD_VERSION_CODE == 20);
}

}  // namespace
