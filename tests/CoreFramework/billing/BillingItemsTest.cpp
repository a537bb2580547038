/*
 * Checks how a billing module's settings become its list of items, and how that list then answers
 * queries and takes up titles and prices reported by the store. Most tests start a manager over
 * literal settings, then query it directly or feed it reports through the fixture, which also
 * steps a frame so that they are delivered. One test reads the installed configuration instead.
 * The last two address a program store directly, for its mapping between game and store
 * identifiers and for its own way of reporting.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BillingFixture.h"
#include "LogCapture.h"
#include "qzutil/FrameworkConstants.h"

namespace dftest {
namespace {

using qzutil::BillingManager;
namespace constants = qzutil::FrameworkConstants;

using Settings = std::vector<std::pair<std::string, std::string>>;

// The items of a started module, as "id:c" (consumable) or "id:m" (not), in id order.
std::vector<std::string> itemsOf(BillingManager* manager, const std::string& moduleId) {
  std::vector<std::string> items;
  // The key and the identifier inside the record must agree, since callers may use either one.
  for (const auto& [id, item] : manager->getAvailableItems(moduleId)) {
    EXPECT_EQ(id, item.identifier);
    items.push_back(id + (item.consumable ? ":c" : ":m"));
  }
  return items;
}

class BillingItemsTest : public BillingTest {};

TEST_F(BillingItemsTest, ListsRunToTheFirstGap) {
  const std::string consumable = "billingmanager.consumable.item.";
  const std::string managed = "billingmanager.managed.item.";
  struct Case {
    const char* name;
    Settings settings;
    std::vector<std::string> items;
  };
  // Numbering starts at 0 and stops at the first missing or empty key, separately for the
  // consumable and the managed list. With keys 0, 1 and 3 the item "d" is therefore lost.
  // Consumables win over managed items on a repeated id: "a" stays ":c" although managed key 0
  // names it too, and the managed list still goes on to "m". The index must be written plainly, as
  // "00" does not stand for 0.
  const Case cases[] = {
      {"keys 0, 1 and 3", {{consumable + "0", "a"}, {consumable + "1", "b"}, {consumable + "3", "d"}}, {"a:c", "b:c"}},
      {"an empty value ends the list", {{consumable + "0", "a"}, {consumable + "1", ""}, {consumable + "2", "c"}},
       {"a:c"}},
      {"no key 0", {{consumable + "1", "b"}, {managed + "1", "y"}}, {}},
      {"a managed key 0", {{consumable + "0", "a"}, {managed + "0", "x"}}, {"a:c", "x:m"}},
      {"a repeated id keeps its first entry",
       {{consumable + "0", "a"}, {consumable + "1", "a"}, {managed + "0", "a"}, {managed + "1", "m"}},
       {"a:c", "m:m"}},
      {"other keys are not items", {{"billingmanager.consumable.item", "z"}, {consumable + "00", "z"}}, {}},
  };
  for (const Case& c : cases) {
    BillingManager* manager = start({{"Store", kPlatformType, c.settings}});
    EXPECT_EQ(itemsOf(manager, ""), c.items) << c.name;
    // The manager is a shared instance, so it has to go before the next row can start one with its
    // own settings.
    BillingManager::purgeInstance();
  }
}

TEST_F(BillingItemsTest, ItemQueriesAnswerFromTheList) {
  BillingManager* manager = start({{"Store",
                                    kPlatformType,
                                    {{"billingmanager.consumable.item.0", "gold"},
                                     {"billingmanager.managed.item.0", "level"}}}});
  const struct {
    const char* item;
    bool enabled;
    bool consumable;
  } cases[] = {{"gold", true, true}, {"level", true, false}, {"other", false, false}, {"", false, false}};
  // One query passes an empty module id and the other the name "Store"; with a single module both
  // reach the same list. Unknown and empty items answer false to both questions.
  for (const auto& c : cases) {
    EXPECT_EQ(manager->isItemEnabled(c.item, ""), c.enabled) << c.item;
    EXPECT_EQ(manager->isItemConsumable(c.item, "Store"), c.consumable) << c.item;
  }
  // Capturing starts here so that only the two queries for the undeclared module are counted, with
  // one log line each.
  LogCapture log;
  EXPECT_FALSE(manager->isItemEnabled("gold", "Nowhere"));
  EXPECT_TRUE(manager->getAvailableItems("Nowhere").empty());
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(BillingItemsTest, TheShippedStoreSellsSixConsumablePacksAndNotTheRemovalOfAds) {
  // The modules come from the configuration readers here, so the fixture's start() is not used. It
  // would declare modules of its own and also clear the recorded bridge calls, among them the
  // createModule line checked below.
  qzinternal::installConfigurationReaders();
  BillingManager* manager = BillingManager::sharedInstance();
  manager->init();
  EXPECT_EQ(manager->getModuleIdentifiers(), std::vector<std::string>{"MyBilling"});
  EXPECT_EQ(manager->getModuleType(""), "appstore");
  EXPECT_EQ(bridge.lines("BillingManager_createModule"),
            std::vector<std::string>{"BillingManager_createModule MyBilling BillingBackendAppStore"});
  const std::string packs[] = {constants::PURCHASE_ID_GOLD_PACK_01, constants::PURCHASE_ID_GOLD_PACK_02,
                               constants::PURCHASE_ID_GOLD_PACK_03, constants::PURCHASE_ID_GOLD_PACK_04,
                               constants::PURCHASE_ID_GOLD_PACK_05, constants::PURCHASE_ID_GOLD_PACK_06};
  // The size check together with the loop pins the list down: each pack must be present and
  // consumable, and there is no room for a seventh item.
  EXPECT_EQ(manager->getAvailableItems("").size(), 6u);
  for (const std::string& pack : packs) {
    EXPECT_TRUE(manager->isItemConsumable(pack, "")) << pack;
  }
  EXPECT_FALSE(manager->isItemEnabled(constants::PURCHASE_ID_REMOVE_ADS, ""));
  // The store backend gets every setting, the mappings and its log switch included.
  const RecordingBridge::Dictionary handed = bridge.dictionary("MyBilling");
  EXPECT_EQ(handed.at("appstore.debug.logs"), "true");
  // Indices start at 0, so the sixth pack sits under key 5.
  EXPECT_EQ(handed.at("billingmanager.consumable.item.5"), constants::PURCHASE_ID_GOLD_PACK_06);
  EXPECT_EQ(handed.count("billingmanager.map.items." + constants::PURCHASE_ID_GOLD_PACK_01), 1u);
}

TEST_F(BillingItemsTest, ItemRecordsFillOnlyListedItems) {
  BillingManager* manager = start({{"Store",
                                    kPlatformType,
                                    {{"billingmanager.consumable.item.0", "gold"},
                                     {"billingmanager.consumable.item.1", "silver"}}}});
  // A record for an item that is not in the list is dropped and does not add it, as the size check
  // below confirms.
  report(qzinternal::kBillingItemInformationRecord, "Store", {"unlisted", "Free gold", "0"});
  // Markup, a percent sign and a non-ASCII currency sign have to arrive unchanged, so the text
  // must not be used as a format string on its way.
  report(qzinternal::kBillingItemInformationRecord, "Store", {"gold", "A <b>sack</b> of gold %s", "1,99 €"});
  // A record may carry the id alone; title and price then stay empty.
  report(qzinternal::kBillingItemInformationRecord, "Store", {"silver"});
  const auto items = manager->getAvailableItems("");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items.at("gold").title, "A <b>sack</b> of gold %s");
  EXPECT_EQ(items.at("gold").price, "1,99 €");
  // The record brings only texts; whether an item is consumable still comes from the settings.
  EXPECT_TRUE(items.at("gold").consumable);
  EXPECT_EQ(items.at("silver").title, "");
  EXPECT_EQ(items.at("silver").price, "");
  EXPECT_TRUE(listener.heard().empty()) << "records reach no delegate";
  // A later record replaces the earlier one.
  report(qzinternal::kBillingItemInformationRecord, "Store", {"gold", "Gold", "2 €"});
  EXPECT_EQ(manager->getAvailableItems("").at("gold").price, "2 €");
}

TEST_F(BillingItemsTest, ProgramStoreMappings) {
  const std::string map = "billingmanager.map.items.";
  // The rows cover clashes. For "pack3", given twice, the later value holds. The "a." and "z."
  // keys show that the mapping prefix is also found inside a longer key, and both then name
  // "pack4", where "store.late" wins. The key without a trailing dot and id maps nothing.
  BillingManager* manager = start({{"Program",
                                    kProgramType,
                                    {{map + "pack2", "store.gold"},
                                     {map + "pack1", "store.gold"},
                                     {map + "pack3", "store.first"},
                                     {map + "pack3", "store.last"},
                                     {"a." + map + "pack4", "store.early"},
                                     {"z." + map + "pack4", "store.late"},
                                     {"billingmanager.map.items", "store.none"}}}});
  // The cast is unchecked and relies on the fixture registering this type with a factory that
  // creates a ProgramStore.
  auto* store = static_cast<qzinternal::BillingConnectorCpp*>(manager->getModule("Program", false));
  ASSERT_NE(store, nullptr);
  const struct {
    const char* gameId;
    const char* storeId;
  } toStore[] = {{"pack1", "store.gold"}, {"pack2", "store.gold"}, {"pack3", "store.last"},
                 {"pack4", "store.late"}, {"pack9", "pack9"},      {"", ""}};
  // An id without a mapping, the empty one included, is handed back unchanged.
  for (const auto& c : toStore) EXPECT_EQ(store->getStoreItemIdentifier(c.gameId), c.storeId) << c.gameId;
  const struct {
    const char* storeId;
    const char* gameId;
  } toGame[] = {{"store.gold", "pack1"}, {"store.last", "pack3"}, {"store.first", "store.first"},
                {"store.early", "store.early"}, {"unknown", "unknown"}};
  // Two game ids share "store.gold", and the way back gives "pack1" although "pack2" is declared
  // first. Values that lost a clash, such as "store.first", no longer lead back to a game id.
  for (const auto& c : toGame) EXPECT_EQ(store->getGameItemIdentifier(c.storeId), c.gameId) << c.storeId;
  // One entry remains for each of pack1 to pack4.
  EXPECT_EQ(store->getItemMappings().size(), 4u);
}

TEST_F(BillingItemsTest, AProgramStoreReportsLikeAPlatformStore) {
  BillingManager* manager = start({{"Program", kProgramType, {}}});
  auto* store = static_cast<qzinternal::BillingConnectorCpp*>(manager->getModule("Program", false));
  // Both reports are fired before the frame step. They wait until then and reach the delegate in
  // the order in which they were fired.
  store->fireNativeCallback(qzinternal::kBillingInAppPurchaseAvailable, {"1"});
  store->fireNativeCallback(qzinternal::kBillingPurchaseFailure, {"pack1", "2"});
  EXPECT_TRUE(listener.heard().empty()) << "answered before the frame";
  step();
  EXPECT_EQ(listener.heard(), (std::vector<std::string>{"available Program 1", "failure Program pack1 2"}));
  // A program store does its work without the platform bridge, so nothing may be recorded there.
  EXPECT_TRUE(bridge.calls().empty());
}

}  // namespace
}  // namespace dftest
