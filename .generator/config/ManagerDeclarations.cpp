/*
 * Builds the module table of each service manager: which modules exist, which backend type serves
 * them and which settings they get. The tables are plain values made anew on each call and
 * consumed by applyDeclarations, so row order is the order of the createModule and setBackendData
 * calls. Modules without a real backend here are declared with type "dummy" and no settings. The
 * other type names must match those in backendTypeRegistrations, since an unregistered type falls
 * back to the manager's dummy connector.
 */
#include "BuildSettings.h"
#include "qzinternal/AchievementTable.h"
#include "qzinternal/ManagerConfiguration.h"
#include "wrapper/StandInSettings.h"

namespace qzinternal {

namespace {

using Settings = std::vector<std::pair<std::string, std::string>>;

// Must give the same text as its namesake in FrameworkConstants.cpp, because the game addresses
// achievements by those constants.
std::string gameServicesId(const std::string& suffix) {
  return std::string(buildsettings::kGameServicesPrefix) + "." + suffix;
}

std::string purchaseId(const std::string& item) {
  return std::string(buildsettings::kApplicationIdentifier) + "." + item;
}

// Differs from purchaseId only in the prefix, so one item has two identifiers: the one the game
// uses and the one the store knows. The billing table maps the first to the second.
std::string storeProductId(const std::string& item) {
  return std::string(buildsettings::kStoreApplicationIdentifier) + "." + item;
}

// No registration exists for "dummy", so such a module still exists under its identifier but gets
// the manager's dummy connector.
ModuleDeclaration dummy(const char* moduleId) { return {moduleId, "dummy", {}}; }

// The rewarded placements differ only in ad unit and reward.
ModuleDeclaration unityAdsPlacement(const char* moduleId, const char* adUnit, const char* reward) {
  // All values are passed as text, the reward amount included, because settings are string pairs.
  return {moduleId,
          "unityads",
          {{"unityads.game.id", buildsettings::kAdNetworkGameIdentifier},
           {"unityads.ad.unit.id", adUnit},
           {"unityads.use.rewarded.interstitial", "true"},
           {"unityads.reward.amount", reward},
           {"unityads.debug.logs", "none"}}};
}

}  // namespace

ManagerDeclarations socialGamingManagerDeclarations() {
  ModuleDeclaration gameCenter{"SocialGamingPlugin", "gamecenter", {{"gamecenter.debug.logs", "true"}}};
  int index = 0;
  for (const AchievementEntry& achievement : kAchievements) {
    // The index advances once per achievement, and its three settings share the key. The first
    // row, "kingslayer", gives "gamecenter.achievement.0" with type "default" and steps "1"; the
    // last of the 32 rows gets index 31.
    const std::string key = "gamecenter.achievement." + std::to_string(index++);
    gameCenter.settings.emplace_back(key + ".gameId", gameServicesId(achievement.suffix));
    gameCenter.settings.emplace_back(key + ".type", achievement.type);
    gameCenter.settings.emplace_back(key + ".steps", std::to_string(achievement.steps));
  }
  // Leaderboards are numbered apart from achievements, starting again at 0. The suffix has to stay
  // equal to that of LEADERBOARD_XP.
  gameCenter.settings.emplace_back("gamecenter.leaderboard.0.gameId", gameServicesId("lb.xp"));
  return {gameCenter};
}

ManagerDeclarations adManagerDeclarations() { return {dummy("MyAds")}; }

ManagerDeclarations interstitialManagerDeclarations() {
  // These two are the modules with a real backend, with rewards of 1 and 200; the seven after them
  // are dummies.
  return {unityAdsPlacement("UnityAdsDailyRewardInterstitial", "Daily_Reward_iOS", "1"),
          unityAdsPlacement("UnityAdsRewardedInterstitial", "Rewarded_iOS", "200"),
          dummy("AdColonyDailyRewardInterstitial"),
          dummy("AdColonyInterstitials"),
          dummy("AdColonyRewardInterstitials"),
          dummy("AdmobInterstitials"),
          dummy("ChartboostInterstitials"),
          dummy("UnityAdsInterstitial"),
          dummy("DefaultInterstitials")};
}

ManagerDeclarations virtualCurrencyManagerDeclarations() {
  return {dummy("SponsorpayOfferwall"), dummy("SuperSonicOfferwall"), dummy("Offerwall")};
}

ManagerDeclarations analyticsManagerDeclarations() { return {dummy("Analytics")}; }

ManagerDeclarations billingManagerDeclarations() {
  ModuleDeclaration store{"MyBilling", "appstore", {{"appstore.debug.logs", "true"}}};
  // Pack 06 is consumable but sold under no store product.
  for (int k = 0; k < 6; ++k) {
    // Settings count from 0 and packs from 1, so k = 0 gives "gold_pack_01". The zero is a fixed
    // character, so a tenth pack would come out as "gold_pack_010".
    const std::string item = "gold_pack_0" + std::to_string(k + 1);
    store.settings.emplace_back("billingmanager.consumable.item." + std::to_string(k), purchaseId(item));
    // The purchase identifier is part of the key and the store product is the value. With k < 5
    // packs 01 to 05 are mapped, while k = 5 adds a consumable entry alone.
    if (k < 5) store.settings.emplace_back("billingmanager.map.items." + purchaseId(item), storeProductId(item));
  }
  return {store};
}

// A person may play online matches on this machine: a setting puts the local match service
// behind the module, which is otherwise a dummy.
ManagerDeclarations multiplayerManagerDeclarations() {
  // The module identifier is the same in both cases, so callers need not know which backend is
  // behind it.
  if (dfplatform::StandInSettings::usesLocalMatches()) return {{"MultiplayerPlugin", "localmatch", {}}};
  return {dummy("MultiplayerPlugin")};
}

ManagerDeclarations cloudStorageManagerDeclarations() { return {dummy("CloudStoragePlugin")}; }

ManagerDeclarations moreGamesManagerDeclarations() { return {dummy("MoreGames")}; }

ManagerDeclarations dialogManagerDeclarations() {
  // DialogPool refers to the RateMe module by its identifier, once as the value of "backend.0" and
  // once as the start of the key "RateMe.weight". Renaming that module means changing all three
  // texts.
  return {{"InfoDialog", "info", {{"info.debug.logs", "none"}, {"info.disable.policy", "none"}}},
          {"RateMe",
           "rateme",
           {{"rateme.application.identifier", buildsettings::kStoreNumericIdentifier},
            {"rateme.system.popup", "true"},
            {"rateme.url", ""},
            {"rateme.debug.logs", "none"}}},
          {"DialogPool", "metaconfig", {{"backend.0", "RateMe"}, {"RateMe.weight", "1"}}},
          dummy("RemoveAds")};
}

ManagerDeclarations inputManagerDeclarations() {
  return {{"InputProvider",
           "system",
           {{"inputmanager.debug.logs", "none"},
            {"inputmanager.supports.handheld", "none"},
            {"inputmanager.supports.fullkey", "none"},
            {"inputmanager.supports.joydual", "none"},
            {"inputmanager.supports.joyleft", "none"},
            {"inputmanager.supports.joyright", "none"},
            {"inputmanager.joycon.holdtype.vertical", "none"}}}};
}

ManagerDeclarations expansionFileManagerDeclarations() { return {dummy("ApkExpansion")}; }

}  // namespace qzinternal
