/*
 * Defines the texts that the header declares extern; those declarations give the constants
 * external linkage, which a const at namespace scope would otherwise lack. Identifiers are
 * composed from a prefix in BuildSettings.h and a fixed suffix, while other values are copied from
 * the build settings or written out. ManagerDeclarations.cpp composes the same identifiers on its
 * own for the backends, so a change of prefix, separator or suffix has to be made in both places.
 */
#include "qzutil/FrameworkConstants.h"

#include "BuildSettings.h"

namespace qzutil {
namespace FrameworkConstants {

namespace {

// Joins prefix and suffix with one dot, so "campaign.l1" becomes the prefix followed by
// ".campaign.l1". It allocates strings, which is why the constants below are filled at start-up
// and not at compile time.
std::string gameServicesId(const char* suffix) {
  return std::string(qzinternal::buildsettings::kGameServicesPrefix) + "." + suffix;
}

// Uses the application identifier, not the game-services prefix, so purchases and achievements
// stay in separate name ranges even for equal suffixes.
std::string purchaseId(const char* item) {
  return std::string(qzinternal::buildsettings::kApplicationIdentifier) + "." + item;
}

}  // namespace

// The suffixes of these achievements are the ones listed in kAchievements; a suffix changed on one
// side alone would name an achievement that the backend was never given.
const std::string ACHIEVEMENT_ANTILANDAIR = gameServicesId("antilandair");
const std::string ACHIEVEMENT_BOMBCARPET = gameServicesId("bombcarpet");
const std::string ACHIEVEMENT_CAMPAIGN_L1 = gameServicesId("campaign.l1");
const std::string ACHIEVEMENT_CAMPAIGN_L2 = gameServicesId("campaign.l2");
const std::string ACHIEVEMENT_CAMPAIGN_L3 = gameServicesId("campaign.l3");
const std::string ACHIEVEMENT_CAMPAIGN_L4 = gameServicesId("campaign.l4");
const std::string ACHIEVEMENT_CAMPAIGN_X1 = gameServicesId("campaign.x1");
const std::string ACHIEVEMENT_CAMPAIGN_X2 = gameServicesId("campaign.x2");
const std::string ACHIEVEMENT_CAMPAIGN_X3 = gameServicesId("campaign.x3");
const std::string ACHIEVEMENT_CAMPAIGN_X4 = gameServicesId("campaign.x4");
const std::string ACHIEVEMENT_CAMPAIGN_X5 = gameServicesId("campaign.x5");
const std::string ACHIEVEMENT_CLOUDSNJEEP = gameServicesId("cloudsnjeep");
const std::string ACHIEVEMENT_CONQUERER = gameServicesId("conquerer");
const std::string ACHIEVEMENT_DEFMODE = gameServicesId("defmode");
const std::string ACHIEVEMENT_DESERTFOX = gameServicesId("desertfox");
const std::string ACHIEVEMENT_DOGFIGHTER = gameServicesId("dogfighter");
const std::string ACHIEVEMENT_ENGINEERING = gameServicesId("engineering");
const std::string ACHIEVEMENT_ENTRENCHED = gameServicesId("entrenched");
const std::string ACHIEVEMENT_EYESINTHESKY = gameServicesId("eyesinthesky");
// The suffix has a "rank." part that the constant's name does not show, so it cannot be derived
// from the name.
const std::string ACHIEVEMENT_GENERAL = gameServicesId("rank.general");
const std::string ACHIEVEMENT_HEAVYIMPACT = gameServicesId("heavyimpact");
const std::string ACHIEVEMENT_HUNTINGTROPHY = gameServicesId("huntingtrophy");
const std::string ACHIEVEMENT_INSPIRED = gameServicesId("inspired");
const std::string ACHIEVEMENT_KINGSLAYER = gameServicesId("kingslayer");
const std::string ACHIEVEMENT_KNOCKKNOCK = gameServicesId("knockknock");
const std::string ACHIEVEMENT_LEADEXAMPLE = gameServicesId("leadexample");
const std::string ACHIEVEMENT_MOVE = gameServicesId("move");
const std::string ACHIEVEMENT_NOPLACETOHIDE = gameServicesId("noplacetohide");
const std::string ACHIEVEMENT_PARATROOPERS = gameServicesId("paratroopers");
const std::string ACHIEVEMENT_POINTBLANK = gameServicesId("pointblank");
const std::string ACHIEVEMENT_SHAPESNSIZES = gameServicesId("shapesnsizes");
const std::string ACHIEVEMENT_TACTICIAN = gameServicesId("tactician");
const std::string LEADERBOARD_XP = gameServicesId("lb.xp");
const std::string PURCHASE_ID_GOLD_PACK_01 = purchaseId("gold_pack_01");
const std::string PURCHASE_ID_GOLD_PACK_02 = purchaseId("gold_pack_02");
const std::string PURCHASE_ID_GOLD_PACK_03 = purchaseId("gold_pack_03");
const std::string PURCHASE_ID_GOLD_PACK_04 = purchaseId("gold_pack_04");
const std::string PURCHASE_ID_GOLD_PACK_05 = purchaseId("gold_pack_05");
const std::string PURCHASE_ID_GOLD_PACK_06 = purchaseId("gold_pack_06");
// Composed like the gold packs, but its _AVAILABLE flag in the header is false and the billing
// declarations list no such item.
const std::string PURCHASE_ID_REMOVE_ADS = purchaseId("remove_ads");

const std::string FRAMEWORK_PACKAGE_NAME = qzinternal::buildsettings::kApplicationIdentifier;
// The numeric FRAMEWORK_BUILD_VERSION_CODE is a separate constant in the header. Nothing ties the
// two together, so changing one leaves the other as it was.
const std::string FRAMEWORK_BUILD_VERSION_NAME = "1.3.8";
const std::string FRAMEWORK_PRODUCT_UUID = qzinternal::buildsettings::kProductUuid;
const std::string FRAMEWORK_PROJECT_UUID = qzinternal::buildsettings::kProjectUuid;
const std::string FRAMEWORK_PRIVACY_POLICY_URL = qzinternal::buildsettings::kPrivacyPolicyUrl;
const std::string FRAMEWORK_LIKE_PAGE_URL = qzinternal::buildsettings::kLikePageUrl;
// The same text is the backend type that the social gaming module declares and that
// PluginConfiguration.cpp registers, each time as its own literal.
const std::string FRAMEWORK_SOCIALGAMING_GAMECENTER = "gamecenter";
const std::string FRAMEWORK_SOCIALGAMING_GAMEROOM = "gameroom";
const std::string FRAMEWORK_SOCIALGAMING_GOOGLEPLAY = "googleplay";
const std::string FRAMEWORK_SOCIALGAMING_OFFLINE = "offline";
const std::string ORIENTATION_CHANGED_EVENT = "orientation_changed";
const std::string WINDOW_RESIZE_EVENT = " ";
const std::string GOLD_PLATFORM_STRING = " ";
const std::string RESOURCE_PACKAGE_FILENAME = "morvish.archive";
const std::string RESOURCE_PACKAGE_KEY = qzinternal::buildsettings::kResourcePackageKey;

}  // namespace FrameworkConstants
}  // namespace qzutil
