// The order rules that hang on a unit's cargo, flight, mines and purse, the dealer's lists and
// the dressing of the switch and unload buttons, for factory-built units of level 90001.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "OrderWorld.h"
#include "TestPlayer.h"
#include "gamedata/FactionData.h"
#include "gamedata/GameMode.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEvent.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/DealerComponent.h"
#include "gameobjects/components/MinelayerComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/DropUnitAbility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "2d/Sprite.h"
#include "qzutil/SpriteSheetParser.h"
#include "ui/InteractionBar.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/buttons/unitShop/ShopUnitButton.h"
#include "qzutil/Language.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/Subtitle.h"
#include "ui/SubtitleManager.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "ui/buttons/interactionButtons/CategoryInteractionButton.h"
#include "util/pricetag/PriceTag.h"

namespace {

// Builds units from the level's templates and checks when order buttons appear, which tags and
// icons they carry and what switching them on or off does. Tests that need a special unit edit the
// global template table before spawning it, and the fixture puts the table back. Buttons come from
// InteractionButtonFactory: showForUnit tells whether the order is offered, adjustForUnit dresses
// the button for the unit, and activate or onClicked runs it. Because activate takes no unit,
// tests that run a unit's order call select first. Refusals are then read back as subtitle text,
// shop popups or journal entries.
constexpr int kInfantry = 4;
constexpr int kEngineer = 8;
constexpr int kTank = 10;
constexpr int kTruck = 18;
constexpr int kGate = 23;
constexpr int kMortar = 25;
constexpr int kArtillery = 26;
constexpr int kPlane = 27;
constexpr int kBase = 32;
constexpr int kMine = 65;
constexpr int kArmouredCarrier = 68;
constexpr int kShippedDrop = 82221529;

// Adds a restorable template table to the order world, along with units whose components are all
// enabled and readers for what the player would see on a button or in the subtitle.
class OrderRuleTest : public OrderWorld {
 protected:
  void SetUp() override {
    OrderWorld::SetUp();
    // Copied once the base set-up is done and before a test body runs, because the tests write
    // prices, costs and cargo limits straight into this global table.
    saved_ = dunefront::sUnitData;
  }
  void TearDown() override {
    // The dealer list test changes the mode on the scene, so it is put back while the base fixture
    // still stands.
    gameScene->setGameMode(dunefront::GAME_MODE_SINGLE_PLAYER);
    OrderWorld::TearDown();
    // Restored after the base tear-down, which therefore still runs with the table the test's
    // units were built from.
    dunefront::sUnitData = saved_;
  }
  // Spawns a unit and enables its components at once, so a test can give orders without playing a
  // turn first. An ASSERT cannot stand in a function that returns a value; a failed spawn is
  // recorded as a failure and the null goes back to the caller.
  Unit* ready(int templateId, int playerIndex, int x, int y) {
    Unit* unit = spawn(templateId, playerIndex, x, y);
    EXPECT_NE(unit, nullptr) << templateId;
    if (unit != nullptr) activateAll(unit);
    return unit;
  }
  // The shown tag of the kind on the button, or null when it has none of that kind.
  static PriceTag* priceTag(const std::shared_ptr<InteractionButton>& button, PriceTagRessourceType type) {
    for (cocos2d::Node* child : button->getButton()->getChildren()) {
      auto* tag = dynamic_cast<PriceTag*>(child);
      // The first direct child of the wanted kind is returned whether visible or not; tagShown
      // adds the check for visibility.
      if (tag != nullptr && tag->getData().type == type) return tag;
    }
    return nullptr;
  }
  static bool tagShown(const std::shared_ptr<InteractionButton>& button, PriceTagRessourceType type) {
    PriceTag* tag = priceTag(button, type);
    return tag != nullptr && tag->isVisible();
  }
  std::string notice() const {
    Subtitle* current = hud->getSubtitleManager()->getCurrentSubtitle();
    // With no subtitle up the text is empty, so comparing it with an expected message fails
    // instead of reading through null.
    return current != nullptr ? current->getString() : "";
  }

  std::vector<dunefront::UnitData> saved_;
};

TEST_F(OrderRuleTest, SuppressionFromATransporterWaitsForCargo) {
  // Both edits have to precede the spawn, since the carrier is to be built from them: the borrowed
  // infantry data gives it something to suppress with, and the list lets it take kInfantry on
  // board.
  dunefront::sUnitData[kArmouredCarrier].suppressionData = dunefront::sUnitData[kInfantry].suppressionData;
  dunefront::sUnitData[kArmouredCarrier].transportData.front().transportableUnits = {kInfantry};
  Unit* carrier = ready(kArmouredCarrier, 0, 5, 5);
  Unit* enemy = ready(kTank, 1, 6, 5);
  Unit* rifles = ready(kInfantry, 0, 7, 7);
  ASSERT_NE(carrier->getSuppressComp(), nullptr);
  // The target is handed over directly, so range and sight play no part and the missing cargo is
  // what has to keep the button away.
  carrier->getSuppressComp()->setAvailableTargets({enemy}, true);
  std::shared_ptr<InteractionButton> suppress = InteractionButtonFactory::createSupressButton(hud);
  EXPECT_FALSE(suppress->showForUnit(carrier)) << "empty";
  load(carrier, rifles);
  // Proves that the loading worked; otherwise a failed load would look like a broken button rule
  // in the next check.
  ASSERT_EQ(carrier->getTransportComp()->getLoadedUnits().size(), 1u);
  EXPECT_TRUE(suppress->showForUnit(carrier)) << "carrying";
  // A unit that carries nothing by nature needs no cargo.
  Unit* squad = ready(kInfantry, 0, 3, 3);
  squad->getSuppressComp()->setAvailableTargets({enemy}, true);
  EXPECT_TRUE(suppress->showForUnit(squad));
  suppress->adjustForUnit(squad);
  EXPECT_TRUE(tagShown(suppress, PRICE_TAG_AMMO));
}

TEST_F(OrderRuleTest, AttackShowsTheAreaIconAndNeverForALandedPlane) {
  std::shared_ptr<InteractionButton> attack = InteractionButtonFactory::createAttackButton();
  // Both icons are components of the same button, 1 for the normal one and 2 for the area one.
  // Dressing the button only swaps their visibility, so exactly one of them must show after
  // adjustForUnit.
  auto* normal = dynamic_cast<SpriteFrameComponent*>(attack->getButton()->getComponentByTag(1));
  auto* area = dynamic_cast<SpriteFrameComponent*>(attack->getButton()->getComponentByTag(2));
  ASSERT_NE(normal, nullptr);
  ASSERT_NE(area, nullptr);
  Unit* tank = ready(kTank, 0, 5, 5);
  Unit* gun = ready(kArtillery, 0, 3, 3);
  Unit* plane = ready(kPlane, 0, 7, 7);
  ASSERT_NE(plane->getAirplaneComp(), nullptr);
  struct Row {
    const char* what;
    Unit* unit;
    bool targets;
    bool landed;
    bool shown;
    bool areaIcon;
  };
  // The two plane rows share one unit and both give it targets. Only landing differs, so the last
  // row shows that being on the ground outweighs having something to shoot at. The artillery row
  // is the opposite case: no unmarked targets, and the button is still shown.
  const Row rows[] = {
      {"tank without targets", tank, false, false, false, false},
      {"tank with targets", tank, true, false, true, false},
      {"artillery with ammunition, no marked target", gun, false, false, true, true},
      {"flying plane", plane, true, false, true, false},
      {"landed plane", plane, true, true, false, false},
  };
  for (const Row& row : rows) {
    row.unit->setHasUnmarkedTargets(row.targets);
    // Flight state is set on every pass for a unit that can fly, so a row does not depend on what
    // the row before it left behind.
    if (row.unit->getAirplaneComp() != nullptr) {
      if (row.landed) {
        row.unit->getAirplaneComp()->land();
      } else {
        row.unit->getAirplaneComp()->takeOff();
      }
    }
    EXPECT_EQ(attack->showForUnit(row.unit), row.shown) << row.what;
    // Called even for rows where the button stays away, so the icon choice is checked
    // independently of showForUnit.
    attack->adjustForUnit(row.unit);
    EXPECT_EQ(area->getVisible(), row.areaIcon) << row.what;
    EXPECT_EQ(normal->getVisible(), !row.areaIcon) << row.what;
  }
}

TEST_F(OrderRuleTest, TheTwentiethMineIsRefusedBeforeTheGroundIsLookedAt) {
  // A mine the engineer's supplies can pay for, so only the count and the ground decide.
  dunefront::sUnitData[kMine].price = 5;
  Unit* engineer = ready(kEngineer, 0, 5, 5);
  ASSERT_NE(engineer->getMinelayerComp(), nullptr);
  std::shared_ptr<InteractionButton> layMine = InteractionButtonFactory::createLayMineButton(hud);
  EXPECT_TRUE(layMine->showForUnit(engineer));
  layMine->adjustForUnit(engineer);
  // The engineer lays from its supplies, and the tag says so at the mine's price.
  EXPECT_FALSE(tagShown(layMine, PRICE_TAG_AMMO));
  ASSERT_TRUE(tagShown(layMine, PRICE_TAG_SUPPLIES));
  EXPECT_EQ(priceTag(layMine, PRICE_TAG_SUPPLIES)->getData().price, dunefront::UnitData::get(kMine)->price);
  // Leaves the engineer exactly the price of one mine, 5, so a refusal cannot come from empty
  // supplies.
  engineer->getSupplyComp()->setCurrentSupplyLoad(dunefront::sUnitData[kMine].price, true);
  select(engineer);
  const std::string limit = qzutil::Language::getString("T_MULTIPLAYER_LIMIT_REACHED");
  int placed = 0;
  // The count stands in both loop conditions, so the twentieth mine ends the inner and the outer
  // loop together.
  for (int y = 0; y < map()->getMapHeight() && placed < 20; ++y) {
    for (int x = 0; x < map()->getMapWidth() && placed < 20; ++x) {
      // Keeps the block around the engineer clear: a tile is skipped when both distances are below
      // 3, which for (5, 5) means columns and rows 3 to 7. The nineteenth mine thus still leaves
      // open ground beside the engineer.
      if (map()->getTile(x, y)->hasUnits() || (std::abs(x - 5) < 3 && std::abs(y - 5) < 3)) continue;
      // A tile that takes no mine is passed over without counting, so placed equals the mines this
      // loop has really put down.
      if (spawn(kMine, 0, x, y) == nullptr) continue;
      ++placed;
      // Only the two sides of the limit are tried: with 19 mines the order must switch on, with 20
      // it must be refused.
      if (placed != 19 && placed != 20) continue;
      // The button and the subtitle are cleared before each try, so neither the active state nor a
      // message from the try at 19 can decide the one at 20.
      layMine->reset(true);
      hud->getSubtitleManager()->dismissSubtitle();
      layMine->activate(false);
      const bool refused = placed == 20;
      EXPECT_EQ(layMine->isActive(), !refused) << placed << " mines: " << notice();
      // The limit text must appear exactly when the order is refused; at 19 an empty or different
      // notice passes.
      EXPECT_EQ(notice() == limit, refused) << placed << " mines: " << notice();
    }
  }
  // Guards against a map with too few usable tiles, on which the refusal would never have been
  // tried.
  EXPECT_EQ(placed, 20);
}

TEST_F(OrderRuleTest, DisarmAndSmokeTagsShowOnlyARealCost) {
  std::shared_ptr<InteractionButton> disarm = InteractionButtonFactory::createDisarmMineButton(journalHandler);
  // The cost is written before the engineer is spawned. One button serves both passes, so its gold
  // tag has to be hidden at 0 and come up at 10.
  for (int cost : {0, 10}) {
    dunefront::sUnitData[kEngineer].disarmMineData.front().goldCosts = cost;
    Unit* engineer = ready(kEngineer, 0, 5, 5);
    disarm->adjustForUnit(engineer);
    EXPECT_EQ(tagShown(disarm, PRICE_TAG_GOLD), cost > 0) << "disarm at " << cost;
  }
  std::shared_ptr<InteractionButton> smoke = InteractionButtonFactory::createSmokeMortarButton(journalHandler);
  struct Row {
    bool useAmmo;
    int cost;
    bool ammoTag;
    bool goldTag;
  };
  // The thresholds differ by currency: ammunition at 1 shows no tag and at 2 it does, while gold
  // shows from 1 on. Since the button is reused, the third row also requires the ammunition tag of
  // the second to be gone.
  for (const Row& row : {Row{true, 1, false, false}, Row{true, 2, true, false}, Row{false, 1, false, true},
                         Row{false, 0, false, false}}) {
    dunefront::sUnitData[kMortar].smokeMortarData.front().useAmmo = row.useAmmo;
    dunefront::sUnitData[kMortar].smokeMortarData.front().cost = row.cost;
    Unit* mortar = ready(kMortar, 0, 3, 3);
    smoke->adjustForUnit(mortar);
    const std::string what = std::string(row.useAmmo ? "ammunition " : "gold ") + std::to_string(row.cost);
    EXPECT_EQ(tagShown(smoke, PRICE_TAG_AMMO), row.ammoTag) << what;
    EXPECT_EQ(tagShown(smoke, PRICE_TAG_GOLD), row.goldTag) << what;
  }
}

TEST_F(OrderRuleTest, AMultiplayerDealerListsEachFactionByPriceInFactionOrder) {
  // Set before the dealer buttons are made, because their content depends on the mode: here the
  // factions' reinforcements are sold, in single player those of the level.
  gameScene->setGameMode(dunefront::GAME_MODE_PASS_AND_PLAY);
  const InteractionButtonFactory::Buttons categories =
      InteractionButtonFactory::createDealerButtons(gameScene, nullptr, hud, journalHandler);
  ASSERT_EQ(tagsOf(categories), (std::vector<int>{123, 124, 125}));
  std::map<int, int> factionOf;
  for (const auto& [id, faction] : dunefront::factionMap) {
    if (faction == nullptr) continue;
    // When two factions list the same template, emplace keeps the one met first and ignores the
    // later one.
    for (int templateId : faction->reinforcements) factionOf.emplace(templateId, id);
  }
  std::set<int> listed;
  // An empty map would let the closing loop pass without checking anything.
  ASSERT_FALSE(factionOf.empty());
  for (const auto& button : categories) {
    auto category = std::dynamic_pointer_cast<CategoryInteractionButton>(button);
    ASSERT_TRUE(category);
    const auto& offers = category->getButtons();
    for (size_t i = 0; i < offers.size(); ++i) {
      // A shop button's tag is its template id plus 1000, so tag 1004 stands for template 4.
      const int templateId = offers[i]->getButton()->getTag() - 1000;
      // Rejects an offer that no faction lists. It also has to come before the lookups with square
      // brackets below, which would quietly add a missing template as faction 0.
      ASSERT_EQ(factionOf.count(templateId), 1u) << templateId;
      listed.insert(templateId);
      if (i == 0) continue;
      const int previous = offers[i - 1]->getButton()->getTag() - 1000;
      // Comparing neighbours is enough to prove the whole order. The faction id may not fall, and
      // prices are compared only inside one faction: 300 in faction 1 followed by 100 in faction 2
      // is accepted, 300 followed by 100 within faction 1 is not.
      ASSERT_LE(factionOf[previous], factionOf[templateId]) << previous << " before " << templateId;
      if (factionOf[previous] == factionOf[templateId]) {
        EXPECT_LE(dunefront::UnitData::get(previous)->price, dunefront::UnitData::get(templateId)->price)
            << previous << " before " << templateId;
      }
    }
  }
  // Every reinforcement of a known kind is offered; one of kind -1 gets no button.
  for (const auto& entry : factionOf) {
    const bool known = dunefront::Utility::getUnitType(entry.first) >= 0;
    // The set joins the offers of all three categories, so this asks whether a template is sold
    // somewhere, not under which category.
    EXPECT_EQ(listed.count(entry.first) == 1, known)
        << entry.first << " of kind " << dunefront::Utility::getUnitType(entry.first);
  }
}

TEST_F(OrderRuleTest, APurchaseNeedsRoomAndClosingItsCategorySwitchesItOff) {
  Unit* crowded = ready(kBase, 0, 3, 3);
  ASSERT_NE(crowded->getDealerComp(), nullptr);
  // Plenty of gold leaves the lack of room as the reason for the refusal.
  crowded->getPlayer()->setGoldSilent(5000);
  select(crowded);
  std::shared_ptr<InteractionButton> rifles =
      InteractionButtonFactory::createDealerButtonForId(kInfantry, nullptr, -1, hud, journalHandler);
  // Ring the base with units: no tile is left to put the purchase on.
  for (int direction = 0; direction < 6; ++direction) {
    HexTile* next = map()->getTile(3, 3)->getNeighbour(direction);
    // A neighbour may be null at the map's edge or already hold a unit; both count as unusable and
    // need no tank.
    if (next != nullptr && !next->hasUnits()) ready(kTank, 0, next->getMapPositionX(), next->getMapPositionY());
  }
  ASSERT_FALSE(crowded->getDealerComp()->hasEnoughSpaceToDropUnit(kInfantry));
  rifles->activate(false);
  EXPECT_FALSE(rifles->isActive());
  EXPECT_EQ(notice(), qzutil::Language::getString("T_TILE_INVALID"));
  // Popups of the shop land in this list instead of on screen. The refusal has to speak through
  // the subtitle alone.
  EXPECT_TRUE(journalHandler->texts.empty()) << "no room is not a money matter";

  // A second base on open ground gives the counterpart. It must be selected as well, because the
  // order works for the selected unit and would otherwise still meet the crowded one.
  Unit* base = ready(kBase, 0, 12, 8);
  ASSERT_TRUE(base->getDealerComp()->hasEnoughSpaceToDropUnit(kInfantry));
  select(base);

  // A single-player dealer sells the level's reinforcements.
  gameScene->setLevelId(90001);
  const InteractionButtonFactory::Buttons categories =
      InteractionButtonFactory::createDealerButtons(gameScene, nullptr, hud, journalHandler);
  auto infantry = std::dynamic_pointer_cast<CategoryInteractionButton>(categories.front());
  ASSERT_TRUE(infantry);
  ASSERT_FALSE(infantry->getButtons().empty());
  rifles = infantry->getButtons().front();
  journal.watch(base, "base", {OBJECT_TASK_DISABLE_INTERACTION_MODE});
  // The first click opens the category, and the offer is then switched on inside it. Both states
  // are asserted, since closing proves nothing unless something was on.
  infantry->getButton()->onClicked();
  ASSERT_TRUE(infantry->IsCategoryActive());
  rifles->activate(false);
  ASSERT_TRUE(rifles->isActive());
  // Drops what opening and choosing have recorded, so the entries found below can only stem from
  // the closing click.
  journal.entries.clear();
  infantry->getButton()->onClicked();
  EXPECT_FALSE(infantry->IsCategoryActive());
  EXPECT_FALSE(rifles->isActive());
  const int off = journal.indexOf("base 132 1000");
  EXPECT_GE(off, 0) << ::testing::PrintToString(journal.entries);
  // The search starts at the first entry and must land behind it, which checks the order of the
  // two and not just that both occurred.
  EXPECT_GT(journal.indexOf("event 81 base", off), off) << ::testing::PrintToString(journal.entries);
  EXPECT_EQ(mode(base), -1);
}

TEST_F(OrderRuleTest, SwitchButtonsFollowTheirComponent) {
  // The base set-up empties the icon tables, so they are filled again before the buttons are made.
  InteractionButtonFactory::loadSwitchIcons();
  const InteractionButtonFactory::Buttons switches = InteractionButtonFactory::createSwitchButtons();
  ASSERT_EQ(switches.size(), 2u);
  Unit* gate = ready(kGate, 0, 5, 5);
  ASSERT_EQ(gate->getSwitchCompCount(), 1);
  SwitchComponent* component = gate->getSwitchComp(0);
  // The factory makes two slots regardless of the unit; a slot shows only if the unit has a switch
  // at that position, and this gate has just one.
  EXPECT_FALSE(switches[1]->showForUnit(gate)) << "one switch never shows the second slot";
  auto* icon = dynamic_cast<SpriteFrameComponent*>(switches[0]->getButton()->getComponentByTag(1));
  ASSERT_NE(icon, nullptr);
  struct Row {
    uint8_t allowed;
    bool enabled;
    GLubyte shade;
  };
  // The third row repeats the first on purpose: after state 1 has disabled and darkened the
  // button, state 0 must bring back both the enabled flag and the full shade of 255.
  for (const Row& row : {Row{0, true, 255}, Row{1, false, 140}, Row{0, true, 255}}) {
    component->setAllowedState(row.allowed);
    switches[0]->adjustForUnit(gate);
    // The slot has to take over the id of the switch it stands for, as the tag is what identifies
    // the button.
    EXPECT_EQ(switches[0]->getButton()->getTag(), component->getButtonId());
    EXPECT_EQ(switches[0]->isEnabled(), row.enabled) << int(row.allowed);
    EXPECT_EQ(icon->getColor().r, row.shade) << int(row.allowed);
  }
}

TEST_F(OrderRuleTest, AnUnloadButtonShowsForEachCarriedUnit) {
  // Raised before the truck is spawned, so that three units fit and the five buttons split into
  // used and unused ones.
  dunefront::sUnitData[kTruck].transportData.front().maxLoad = 3;
  InteractionButtonFactory::loadTransportIcons();
  const InteractionButtonFactory::Buttons unloads = InteractionButtonFactory::createUnloadButtons(hud);
  ASSERT_EQ(tagsOf(unloads), (std::vector<int>{24, 25, 26, 27, 28}));
  Unit* truck = ready(kTruck, 0, 5, 5);
  for (int i = 0; i < 3; ++i) load(truck, ready(kInfantry, 0, 8 + i, 8));
  ASSERT_EQ(truck->getTransportComp()->getLoadedUnits().size(), 3u);
  std::vector<bool> shown;
  for (const auto& unload : unloads) shown.push_back(unload->showForUnit(truck));
  // A button shows while its position is below the number of carried units: with three on board,
  // positions 0 to 2 show and 3 and 4 do not.
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
  // No value is checked here; dressing must simply get through, also for the two buttons that have
  // no passenger.
  for (const auto& unload : unloads) unload->adjustForUnit(truck);
}

// A global ability's offers fill the bar with no unit selected: every unit order stays away.
TEST_F(OrderRuleTest, NoUnitShowsNoUnitOrder) {
  InteractionButtonFactory::loadSwitchIcons();
  for (const auto& button : InteractionButtonFactory::createInteractionButtons(journalHandler)) {
    // The null is deliberate: each order has to answer no without reading anything from the unit.
    EXPECT_FALSE(button->showForUnit(nullptr)) << button->getButton()->getTag();
  }
}

// The abilities are made while the HUD is: armed, the drop still hands its offers to the bar as
// shop buttons, one chosen at a time, and disarmed it takes them back.
TEST_F(OrderRuleTest, TheArmedDropOffersItsShopButtonsOnTheBar) {
  ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet("gfx/hud_Game", 0));
  // As in a match, the abilities come while the HUD is still being made.
  GameScene::globalHud_ = nullptr;
  GlobalAbilityManager* manager = GlobalAbilityManager::create(gameScene, nullptr);
  // Put back before the events and clicks that follow, so the ability has to find the HUD at that
  // later point and cannot rely on having seen it at creation.
  GameScene::globalHud_ = hud;
  ASSERT_NE(manager, nullptr);
  // The test holds its own reference while it works with the manager and gives it up in the last
  // line.
  manager->retain();
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_STARTED, 0, 0));
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_TURN_STARTED, 0, 0));
  auto* drop = dynamic_cast<DropUnitAbility*>(manager->getAbilityById(kShippedDrop));
  ASSERT_NE(drop, nullptr);
  ASSERT_GE(drop->getReinforcementButtons().size(), 2u);
  player(0)->setGoldSilent(5000);
  drop->getToggleButton()->onClicked();
  ASSERT_TRUE(drop->getToggleButton()->isActive());
  EXPECT_EQ(bar->getCurrentActiveCategory(), drop->getAbilityButton());

  std::vector<ShopUnitButton*> offers;
  for (const auto& offer : drop->getReinforcementButtons()) {
    // Offers with another kind of button are left out, so the size check below counts real shop
    // buttons.
    if (auto* shop = dynamic_cast<ShopUnitButton*>(offer->getButton())) offers.push_back(shop);
  }
  ASSERT_GE(offers.size(), 2u);
  // The second offer is chosen while the first is still on, which is what shows that a new choice
  // switches the old one off. The ability's first parameter must follow to the chosen template id.
  for (ShopUnitButton* chosen : {offers[0], offers[1]}) {
    chosen->onClicked();
    EXPECT_EQ(drop->getParam1(), chosen->getUnitButtonTag());
    for (ShopUnitButton* shop : offers) {
      EXPECT_EQ(shop->isActive(), shop == chosen) << shop->getTag();
      ASSERT_NE(shop->getOverlaySprite(), nullptr);
      EXPECT_EQ(shop->getOverlaySprite()->isVisible(), shop == chosen) << shop->getTag();
    }
  }
  // The same toggle disarms the drop on its second click, and the overlay of the offer last chosen
  // must vanish with it.
  drop->getToggleButton()->onClicked();
  EXPECT_EQ(bar->getCurrentActiveCategory(), nullptr);
  for (ShopUnitButton* shop : offers) EXPECT_FALSE(shop->getOverlaySprite()->isVisible()) << shop->getTag();
  manager->release();
}

}  // namespace
