#pragma once

#include <cstdint>
#include <string>

// The named constants of this build target: the identifiers under which the game addresses its
// achievements, leaderboard and purchases, the gold of each pack, two event names, the version
// and the packed-archive switch. The texts are built during static initialisation, so code that
// runs before main must not read them.
namespace qzutil {
namespace FrameworkConstants {

extern const std::string ACHIEVEMENT_ANTILANDAIR;
extern const std::string ACHIEVEMENT_BOMBCARPET;
extern const std::string ACHIEVEMENT_CAMPAIGN_L1;
extern const std::string ACHIEVEMENT_CAMPAIGN_L2;
extern const std::string ACHIEVEMENT_CAMPAIGN_L3;
extern const std::string ACHIEVEMENT_CAMPAIGN_L4;
extern const std::string ACHIEVEMENT_CAMPAIGN_X1;
extern const std::string ACHIEVEMENT_CAMPAIGN_X2;
extern const std::string ACHIEVEMENT_CAMPAIGN_X3;
extern const std::string ACHIEVEMENT_CAMPAIGN_X4;
extern const std::string ACHIEVEMENT_CAMPAIGN_X5;
extern const std::string ACHIEVEMENT_CLOUDSNJEEP;
extern const std::string ACHIEVEMENT_CONQUERER;
extern const std::string ACHIEVEMENT_DEFMODE;
extern const std::string ACHIEVEMENT_DESERTFOX;
extern const std::string ACHIEVEMENT_DOGFIGHTER;
extern const std::string ACHIEVEMENT_ENGINEERING;
extern const std::string ACHIEVEMENT_ENTRENCHED;
extern const std::string ACHIEVEMENT_EYESINTHESKY;
extern const std::string ACHIEVEMENT_GENERAL;
extern const std::string ACHIEVEMENT_HEAVYIMPACT;
extern const std::string ACHIEVEMENT_HUNTINGTROPHY;
extern const std::string ACHIEVEMENT_INSPIRED;
extern const std::string ACHIEVEMENT_KINGSLAYER;
extern const std::string ACHIEVEMENT_KNOCKKNOCK;
extern const std::string ACHIEVEMENT_LEADEXAMPLE;
extern const std::string ACHIEVEMENT_MOVE;
extern const std::string ACHIEVEMENT_NOPLACETOHIDE;
extern const std::string ACHIEVEMENT_PARATROOPERS;
extern const std::string ACHIEVEMENT_POINTBLANK;
extern const std::string ACHIEVEMENT_SHAPESNSIZES;
extern const std::string ACHIEVEMENT_TACTICIAN;
extern const std::string LEADERBOARD_XP;
extern const std::string PURCHASE_ID_GOLD_PACK_01;
extern const std::string PURCHASE_ID_GOLD_PACK_02;
extern const std::string PURCHASE_ID_GOLD_PACK_03;
extern const std::string PURCHASE_ID_GOLD_PACK_04;
extern const std::string PURCHASE_ID_GOLD_PACK_05;
extern const std::string PURCHASE_ID_GOLD_PACK_06;
extern const std::string PURCHASE_ID_REMOVE_ADS;

extern const std::string FRAMEWORK_PACKAGE_NAME;
extern const std::string FRAMEWORK_BUILD_VERSION_NAME;
extern const std::string FRAMEWORK_PRODUCT_UUID;
extern const std::string FRAMEWORK_PROJECT_UUID;
// The info dialog's privacy-policy page and the like dialog's page, without parameters.
extern const std::string FRAMEWORK_PRIVACY_POLICY_URL;
extern const std::string FRAMEWORK_LIKE_PAGE_URL;
extern const std::string FRAMEWORK_SOCIALGAMING_GAMECENTER;
extern const std::string FRAMEWORK_SOCIALGAMING_GAMEROOM;
extern const std::string FRAMEWORK_SOCIALGAMING_GOOGLEPLAY;
extern const std::string FRAMEWORK_SOCIALGAMING_OFFLINE;
extern const std::string ORIENTATION_CHANGED_EVENT;
// Menus and popups listen for it; nothing on this target sends it.
extern const std::string WINDOW_RESIZE_EVENT;
// The platform name a mission script may name when it grants gold.
extern const std::string GOLD_PLATFORM_STRING;
extern const std::string RESOURCE_PACKAGE_FILENAME;
// A secret of the build: hand it to the archive loader, never to a log.
extern const std::string RESOURCE_PACKAGE_KEY;

constexpr bool ACHIEVEMENT_ANTILANDAIR_AVAILABLE = true;
constexpr bool ACHIEVEMENT_BOMBCARPET_AVAILABLE = true;
constexpr bool ACHIEVEMENT_CAMPAIGN_L1_AVAILABLE = true;
constexpr bool ACHIEVEMENT_CAMPAIGN_L2_AVAILABLE = true;
constexpr bool ACHIEVEMENT_CAMPAIGN_L3_AVAILABLE = true;
constexpr bool ACHIEVEMENT_CAMPAIGN_L4_AVAILABLE = true;
constexpr bool ACHIEVEMENT_CAMPAIGN_X1_AVAILABLE = true;
constexpr bool ACHIEVEMENT_CAMPAIGN_X2_AVAILABLE = true;
constexpr bool ACHIEVEMENT_CAMPAIGN_X3_AVAILABLE = true;
constexpr bool ACHIEVEMENT_CAMPAIGN_X4_AVAILABLE = true;
constexpr bool ACHIEVEMENT_CAMPAIGN_X5_AVAILABLE = true;
constexpr bool ACHIEVEMENT_CLOUDSNJEEP_AVAILABLE = true;
constexpr bool ACHIEVEMENT_CONQUERER_AVAILABLE = true;
constexpr bool ACHIEVEMENT_DEFMODE_AVAILABLE = true;
constexpr bool ACHIEVEMENT_DESERTFOX_AVAILABLE = true;
constexpr bool ACHIEVEMENT_DOGFIGHTER_AVAILABLE = true;
constexpr bool ACHIEVEMENT_ENGINEERING_AVAILABLE = true;
constexpr bool ACHIEVEMENT_ENTRENCHED_AVAILABLE = true;
constexpr bool ACHIEVEMENT_EYESINTHESKY_AVAILABLE = true;
constexpr bool ACHIEVEMENT_GENERAL_AVAILABLE = true;
constexpr bool ACHIEVEMENT_HEAVYIMPACT_AVAILABLE = true;
constexpr bool ACHIEVEMENT_HUNTINGTROPHY_AVAILABLE = true;
constexpr bool ACHIEVEMENT_INSPIRED_AVAILABLE = true;
constexpr bool ACHIEVEMENT_KINGSLAYER_AVAILABLE = true;
constexpr bool ACHIEVEMENT_KNOCKKNOCK_AVAILABLE = true;
constexpr bool ACHIEVEMENT_LEADEXAMPLE_AVAILABLE = true;
constexpr bool ACHIEVEMENT_MOVE_AVAILABLE = true;
constexpr bool ACHIEVEMENT_NOPLACETOHIDE_AVAILABLE = true;
constexpr bool ACHIEVEMENT_PARATROOPERS_AVAILABLE = true;
constexpr bool ACHIEVEMENT_POINTBLANK_AVAILABLE = true;
constexpr bool ACHIEVEMENT_SHAPESNSIZES_AVAILABLE = true;
constexpr bool ACHIEVEMENT_TACTICIAN_AVAILABLE = true;
constexpr bool LEADERBOARD_XP_AVAILABLE = true;
constexpr bool PURCHASE_ID_GOLD_PACK_01_AVAILABLE = true;
constexpr bool PURCHASE_ID_GOLD_PACK_02_AVAILABLE = true;
constexpr bool PURCHASE_ID_GOLD_PACK_03_AVAILABLE = true;
constexpr bool PURCHASE_ID_GOLD_PACK_04_AVAILABLE = true;
constexpr bool PURCHASE_ID_GOLD_PACK_05_AVAILABLE = true;
constexpr bool PURCHASE_ID_GOLD_PACK_06_AVAILABLE = true;
constexpr bool PURCHASE_ID_REMOVE_ADS_AVAILABLE = false;

constexpr int32_t PURCHASE_GOLD_PACK_01_VALUE = 25000;
constexpr int32_t PURCHASE_GOLD_PACK_02_VALUE = 60000;
constexpr int32_t PURCHASE_GOLD_PACK_03_VALUE = 125000;
constexpr int32_t PURCHASE_GOLD_PACK_04_VALUE = 325000;
constexpr int32_t PURCHASE_GOLD_PACK_05_VALUE = 700000;
constexpr int32_t PURCHASE_GOLD_PACK_06_VALUE = 0;

constexpr int32_t FRAMEWORK_BUILD_VERSION_CODE = 20;
// Resources are plain files on this target; the archive name and key wait for an edition that packs them.
constexpr bool RESOURCE_PACKAGE_ENABLED = false;

}  // namespace FrameworkConstants
}  // namespace qzutil
