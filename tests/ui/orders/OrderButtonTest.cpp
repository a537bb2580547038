// The order buttons the factory builds for the interaction bar: their set and order, the rules
// that show and dress them for real units of level 90001, and the checks that veto a press.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OrderWorld.h"
#include "TestPlayer.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "core/Context.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskIdentifier.h"
#include "gameevents/GameEvent.h"
#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/units/Unit.h"
#include "2d/SpriteFrameCache.h"
#include "qzutil/Language.h"
#include "qzutil/SpriteSheetParser.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/InteractionBar.h"
#include "gameobjects/components/DealerComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"
#include "util/GlobalHudHandler.h"
#include "util/InteractionButtonFactory.h"

namespace {

// Adds nothing to OrderWorld, which supplies journalHandler, hud, bar, gameScene and journal.
// Several tests write to the global table dunefront::sUnitData; they copy it first and put the
// copy back, because it outlives the test.
class OrderButtonTest : public OrderWorld {};

TEST_F(OrderButtonTest, TheSetFollowsTheTableAndSwitchButtonsNeedSwitchIcons) {
  // Made before loadSwitchIcons() runs below, and therefore without the switch buttons.
  const InteractionButtonFactory::Buttons plain = InteractionButtonFactory::createInteractionButtons(journalHandler);
  // Button tags in bar order. These eleven fill positions 0 to 10, which is why the switch buttons
  // are later looked for at 11 and 12 and tag 24 moves from 11 to 13.
  const std::vector<int> head = {11, 12, 17, 0, 23, 14, 15, 16, 19, 18, 20};
  const std::vector<int> middle = {24, 25, 26, 27, 28, 21, 22, 123, 124, 125};
  std::vector<int> expected = head;
  expected.insert(expected.end(), middle.begin(), middle.end());
  // Build buttons close the list, tagged with the template id plus 2000: template 66 becomes 2066.
  for (int building : InteractionButtonFactory::getAllBuildableUnitsTemplateIds()) expected.push_back(building + 2000);
  EXPECT_EQ(tagsOf(plain), expected);

  // With switch icons the two switch buttons stand between the mine orders and the unloads.
  InteractionButtonFactory::loadSwitchIcons();
  ASSERT_FALSE(InteractionButtonFactory::getSwitchIcons().empty());
  const InteractionButtonFactory::Buttons full = InteractionButtonFactory::createInteractionButtons(journalHandler);
  ASSERT_EQ(full.size(), plain.size() + 2);
  // Both switch buttons carry the same tag, so a lookup by tag could not tell them apart; the test
  // goes by position.
  EXPECT_EQ(full[11]->getButton()->getTag(), 4000);
  EXPECT_EQ(full[12]->getButton()->getTag(), 4000);
  EXPECT_EQ(full[13]->getButton()->getTag(), 24);
}

TEST_F(OrderButtonTest, KeysModesAndStaticFlagsOfTheButtons) {
  const InteractionButtonFactory::Buttons buttons = InteractionButtonFactory::createInteractionButtons(journalHandler);
  // The mode often equals the tag but need not: 14 and 15 carry mode 0, as 123 to 125 do. Keys are
  // not unique either: 12 and 17 share key 15, while 0, 24 and 28 share 19. Only the tag
  // identifies a row.
  struct Row {
    int tag;
    int key;
    int mode;
    bool isStatic;
  };
  const Row rows[] = {
      {11, 14, 11, false}, {12, 15, 12, false}, {17, 15, 17, false}, {0, 19, 0, true},   {23, 18, 23, false},
      {14, 16, 0, false},  {15, 17, 0, false},  {16, 18, 16, false}, {19, 23, 19, false}, {18, 22, 18, false},
      {20, 24, 20, false}, {24, 19, 24, false}, {28, 19, 28, false}, {21, -1, 21, false}, {22, -1, 22, false},
      {123, -1, 0, true},  {124, -1, 0, true},  {125, -1, 0, true},
  };
  for (const Row& row : rows) {
    // findTag() gives a pointer to the list's entry, itself a smart pointer, hence the double
    // dereference below. It is null for an absent tag and must not outlive the list.
    const auto* button = findTag(buttons, row.tag);
    ASSERT_NE(button, nullptr) << row.tag;
    EXPECT_EQ((*button)->getKeyAction(), row.key) << row.tag;
    EXPECT_EQ((*button)->getInteractionArg1(), row.mode) << row.tag;
    EXPECT_EQ((*button)->getIsStaticButton(), row.isStatic) << row.tag;
    // A fresh button is hidden, whatever unit it may later be shown for.
    EXPECT_FALSE((*button)->getButton()->isVisible()) << row.tag;
  }
  for (int building : InteractionButtonFactory::getAllBuildableUnitsTemplateIds()) {
    const auto* button = findTag(buttons, building + 2000);
    ASSERT_NE(button, nullptr);
    // Templates 66, 67 and 68 get keys 25, 26 and 27; other buildings get -1.
    const int key = building >= 66 && building <= 68 ? building - 41 : -1;
    EXPECT_EQ((*button)->getKeyAction(), key) << building;
  }
}

TEST_F(OrderButtonTest, BarIconsGetTheirInactiveTwin) {
  // Only a name containing "Active" with its capital letter is changed. Others, the empty name
  // included, come back as they are, so comparing result and input tells whether a name has a
  // twin.
  const std::pair<std::string, std::string> rows[] = {
      {"iconTankActive", "iconTankInactive"},
      {"Active", "Inactive"},
      {"ctive", "ctive"},
      {"iconTank", "iconTank"},
      {"", ""},
  };
  for (const auto& [active, inactive] : rows) {
    EXPECT_EQ(InteractionButtonFactory::inactiveIconName(active), inactive) << active;
  }
  InteractionButtonFactory::loadTransportIcons();
  const auto& table = InteractionButtonFactory::getTransportIcons();
  ASSERT_EQ(table.count("unloadVehicleActive"), 1u);
  // The table is keyed by the active name and holds the active and inactive names as a pair.
  EXPECT_EQ(table.at("unloadVehicleActive"), std::make_pair(std::string("unloadVehicleActive"),
                                                            std::string("unloadVehicleInactive")));
}

TEST_F(OrderButtonTest, AKnownFirstSwitchKeyAddsNothing) {
  // A reference to the global table, so the assignment further down replaces the templates that
  // the factory reads.
  std::vector<dunefront::UnitData>& table = dunefront::sUnitData;
  const std::vector<dunefront::UnitData> saved = table;
  // Builds one switch with its way back: entry("open", "close") pairs "open" with "openOff" and
  // "close" with "closeOff".
  auto entry = [](const std::string& first, const std::string& second) {
    dunefront::SwitchComponentData data;
    data.switchName = first + "Off";
    data.buttonIconKey = first;
    data.backName = second + "Off";
    data.backIconKey = second;
    return data;
  };
  dunefront::UnitData a;
  // Read first, so "open" and "close" are both known before the second template is looked at.
  a.switchData = {entry("open", "close")};
  dunefront::UnitData b;
  // "open" is known: "third" must not come in. "fourth" is new and "close" keeps its first value.
  b.switchData = {entry("open", "third"), entry("fourth", "close")};
  // Changes the back name of the "fourth" entry. If a later entry could overwrite a known key,
  // "close" would end up with "other" instead of "closeOff".
  b.switchData.back().backName = "other";
  table = {a, b};
  InteractionButtonFactory::loadSwitchIcons();
  // Plain auto takes a copy of the icon table for the checks below.
  const auto icons = InteractionButtonFactory::getSwitchIcons();
  // Restored ahead of the assertions, so a failing one cannot leave the two made-up templates
  // behind.
  table = saved;
  // "open" and "close" from the first template and "fourth" from the second; "third" is lost
  // because its entry begins with a known key.
  ASSERT_EQ(icons.size(), 3u);
  EXPECT_EQ(icons.count("third"), 0u);
  EXPECT_EQ(icons.at("close").second, "closeOff");
  EXPECT_EQ(icons.at("fourth").second, "fourthOff");
}

TEST_F(OrderButtonTest, FortifyAndCamouflageShowByTileAndCostAHundredGold) {
  // The infantry has to stand on a tile that allows both orders, since both buttons are expected
  // to show.
  HexTile* tile = coverTile();
  ASSERT_NE(tile, nullptr);
  Unit* infantry = spawn(4, 0, tile->getMapPositionX(), tile->getMapPositionY());
  ASSERT_NE(infantry, nullptr);
  activateAll(infantry);
  // The two factory functions share a signature, so one loop over function pointers puts both
  // buttons through the same checks.
  for (auto* make : {&InteractionButtonFactory::createFortifyButton, &InteractionButtonFactory::createCamouflageButton}) {
    std::shared_ptr<InteractionButton> button = make(journalHandler, nullptr);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->showForUnit(infantry)) << button->getButton()->getTag();
    // activate() takes no unit, so the one it is to check has to be selected first.
    select(infantry);
    struct Row {
      int gold;
      bool allowed;
    };
    // The rows sit around the price: 99 is refused, exactly 100 is enough, and so is more.
    for (const Row& row : {Row{100, true}, Row{99, false}, Row{500, true}}) {
      journalHandler->texts.clear();
      infantry->getPlayer()->setGoldSilent(row.gold);
      // Local gold is a second purse. Emptying it leaves the row's amount as all the player has.
      infantry->getPlayer()->setLocalGold(0);
      button->activate(false);
      // A refusal is recognised by the text it raises, which is why the texts are cleared at the
      // start of each row.
      const bool vetoed = !journalHandler->texts.empty();
      EXPECT_EQ(vetoed, !row.allowed) << row.gold;
      if (vetoed) {
        EXPECT_EQ(journalHandler->texts.front(), qzutil::Language::getString("T_POPUP_OUT_OF_GOLD"));
      }
    }
  }
}

TEST_F(OrderButtonTest, AUnitWithoutPlayerIsNeverAskedForGold) {
  HexTile* tile = coverTile();
  ASSERT_NE(tile, nullptr);
  // Player -1 gives a unit that belongs to nobody, so there is no purse for the gold check to look
  // into.
  Unit* loner = spawn(4, -1, tile->getMapPositionX(), tile->getMapPositionY());
  ASSERT_NE(loner, nullptr);
  select(loner);
  std::shared_ptr<InteractionButton> fortify = InteractionButtonFactory::createFortifyButton(journalHandler, nullptr);
  fortify->activate(false);
  // No text means that the out-of-gold popup was not raised.
  EXPECT_TRUE(journalHandler->texts.empty());
}

TEST_F(OrderButtonTest, ADealerShowsTheCategoriesItSells) {
  Unit* base = spawn(32, 0, 3, 3);
  ASSERT_NE(base, nullptr);
  activateAll(base);
  const InteractionButtonFactory::Buttons buttons = InteractionButtonFactory::createInteractionButtons(journalHandler);
  std::vector<int> shown;
  for (const auto& button : buttons) {
    const int tag = button->getButton()->getTag();
    // Tags 123 to 125 are the category buttons. showForUnit() is asked directly, so the unit need
    // not be selected.
    if (tag >= 123 && tag <= 125 && button->showForUnit(base)) shown.push_back(tag);
  }
  // Asks only for at least one category, because which ones appear depends on the base's template.
  EXPECT_FALSE(shown.empty());
  // The counter-check: a unit that sells nothing must get none of the three buttons.
  Unit* tank = spawn(10, 0, 5, 5);
  ASSERT_NE(tank, nullptr);
  activateAll(tank);
  for (const auto& button : buttons) {
    const int tag = button->getButton()->getTag();
    if (tag >= 123 && tag <= 125) {
      EXPECT_FALSE(button->showForUnit(tank)) << tag;
    }
  }
}

TEST_F(OrderButtonTest, BuildChecksWantSuppliesAndABuilderWithoutThemIsRefused) {
  const InteractionButtonFactory::Buttons builds = InteractionButtonFactory::createBuilderButtons(nullptr, hud);
  ASSERT_FALSE(builds.empty());
  Unit* tank = spawn(10, 0, 5, 5);
  ASSERT_NE(tank, nullptr);
  // The tank is no builder with supplies, so every press in the loop has to leave its button off.
  select(tank);
  for (const auto& button : builds) {
    button->activate(false);
    EXPECT_FALSE(button->isActive()) << button->getButton()->getTag();
  }
  // With nothing selected there is no unit to check, and the buttons must still stay off.
  select(nullptr);
  for (const auto& button : builds) {
    button->activate(false);
    EXPECT_FALSE(button->isActive());
  }
}

TEST_F(OrderButtonTest, TheHudsBarHoldsTheFactorysButtons) {
  const InteractionButtonFactory::Buttons made = InteractionButtonFactory::createInteractionButtons(journalHandler);
  // The two lists hold different button objects, so tags are compared: same set, same order.
  EXPECT_EQ(tagsOf(bar->getInteractionButtons()), tagsOf(made));
}

}  // namespace

namespace {

// Every name the order buttons take from the unit templates is a frame of the built sheets.
TEST_F(OrderButtonTest, TemplateIconsNameFramesOfTheBuiltSheets) {
  // The frame cache is shared, so all four sheets must be in before the first lookup; otherwise
  // frames of a later sheet would be reported as missing.
  for (const char* sheet : {"gfx/hud_Global", "gfx/hud_Game", "gfx/X_Units", "gfx/L_Units"}) {
    ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet(sheet, 0)) << sheet;
  }
  cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
  std::vector<std::string> missing;
  // Collects missing names instead of failing on the first, so that one run reports them all. An
  // empty name means the template sets none and is passed over. Entries read like "10:name", with
  // -1 for names that belong to no template.
  auto need = [&](const std::string& name, int templateId) {
    if (!name.empty() && cache->getSpriteFrameByName(name) == nullptr) {
      missing.push_back(std::to_string(templateId) + ":" + name);
    }
  };
  for (size_t id = 0; id < dunefront::sUnitData.size(); ++id) {
    const dunefront::UnitData& data = dunefront::sUnitData[id];
    const int templateId = static_cast<int>(id);
    need(data.spriteFrame, templateId);
    if (!data.unloadSprite.empty()) {
      // An unchanged result would mean that the name has no "Active" in it, and the button would
      // then use the same picture in both states.
      EXPECT_EQ(InteractionButtonFactory::inactiveIconName(data.unloadSprite) == data.unloadSprite, false)
          << templateId << " " << data.unloadSprite;
      need(data.unloadSprite, templateId);
      need(InteractionButtonFactory::inactiveIconName(data.unloadSprite), templateId);
    }
    for (const auto& entry : data.switchData) {
      // A switch entry supplies four names, two for each direction, and each has to be a frame.
      for (const std::string* name : {&entry.switchName, &entry.buttonIconKey, &entry.backName, &entry.backIconKey}) {
        need(*name, templateId);
      }
    }
    for (const auto& entry : data.detectMineData) {
      need(entry.buttonText1, templateId);
      need(entry.buttonText2, templateId);
    }
    for (const auto& entry : data.minelayerData) {
      if (!entry.frameSet.empty()) {
        need(entry.frameSet, templateId);
        need(InteractionButtonFactory::inactiveIconName(entry.frameSet), templateId);
      }
    }
  }
  // Names that come from code and not from a template: "Fortify" stands for iconFortifyActive and
  // iconFortifyInactive.
  for (const char* base : {"Fortify", "Camouflage", "SilentRun", "Supply", "Repair", "Suppression", "Stock", "Attack",
                           "AttackArea", "DetectLandMine", "LandMine", "DisarmLandMine", "Detonate", "SmokeScreen",
                           "Infantry", "Tank", "Plane"}) {
    need(std::string("icon") + base + "Active", -1);
    need(std::string("icon") + base + "Inactive", -1);
  }
  for (const char* frame : {"ButtonMiddle", "ButtonMiddlePressed", "ButtonMiddleSelect", "ButtonMiddlePressedSelect",
                            "IconBack"}) {
    need(frame, -1);
  }
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace

namespace {

TEST_F(OrderButtonTest, AnInstantSupplyIsPaidIntoThePoolAndAnnouncedInOrder) {
  const std::vector<dunefront::UnitData> saved = dunefront::sUnitData;
  // Set before the tank is spawned, so that the unit is built from the changed template.
  dunefront::sUnitData[10].hasInstantSupply = true;
  Unit* tank = spawn(10, 0, 5, 5);
  ASSERT_NE(tank, nullptr);
  activateAll(tank);
  ASSERT_NE(tank->getAttackHandlerComp(), nullptr);
  // Empties the tank, so that there is something to resupply and a price to pay.
  tank->getAttackHandlerComp()->setCurrentAmmunition(0);
  std::shared_ptr<InteractionButton> single =
      InteractionButtonFactory::createInstantSupplySingleButton(journalHandler, gameScene);
  std::shared_ptr<InteractionButton> full =
      InteractionButtonFactory::createInstantSupplyFullButton(journalHandler, gameScene);
  EXPECT_TRUE(single->showForUnit(tank));
  // The full package is offered only when it costs more than the single one; at equal prices the
  // single button is enough.
  EXPECT_EQ(full->showForUnit(tank),
            tank->getInstantSupplySinglePackageCosts() < tank->getInstantSupplyFillPackageCosts());
  select(tank);
  // The journal has to be listening before the first press, or the entries searched for below
  // would not be recorded.
  journal.watch(tank, "tank", {OBJECT_TASK_SHOW_SUPPLY_ANIMATION, OBJECT_TASK_CHANGE_VALUES, TASK_SHOW_RANGES,
                               OBJECT_TASK_ENABLE_INTERACTION_MODE});
  journal.listen({EVENT_INSTANT_SUPPLY});
  // Read while the ammunition is still empty, since both purchase attempts are measured against
  // this price.
  const int cost = tank->getInstantSupplySinglePackageCosts();

  // One gold short: the shop is offered and nothing is bought.
  tank->getPlayer()->setGoldSilent(cost - 1);
  tank->getPlayer()->setLocalGold(0);
  single->activate(false);
  // Compares the whole list, so a second text would fail as well.
  EXPECT_EQ(journalHandler->texts, std::vector<std::string>{qzutil::Language::getString("T_POPUP_OUT_OF_GOLD_RESUPPLY")});
  // -1 means there is no such entry: the refused press did not announce a supply.
  EXPECT_EQ(journal.indexOf("event 104 tank"), -1);

  // Exactly the price is enough, and the purchase must leave no gold behind.
  tank->getPlayer()->setGoldSilent(cost);
  // Read before the purchase, because the check at the end is about the increase.
  const float pool = gameScene->getPrizePool();
  single->activate(false);
  // Each search starts at the entry found before it, and the comparisons below want strictly
  // rising positions. If the first is found at 3, the next must be at 4 or later. A missing entry
  // gives -1 and fails its own comparison.
  const int animation = journal.indexOf("tank 94 0");
  const int values = journal.indexOf("tank 24 0", animation);
  const int ranges = journal.indexOf("tank 29 4", values);
  const int mode = journal.indexOf("tank 131 14", ranges);
  const int supplied = journal.indexOf("event 104 tank", mode);
  const int selected = journal.indexOf("event 80 tank", supplied);
  EXPECT_GE(animation, 0);
  EXPECT_GT(values, animation);
  EXPECT_GT(ranges, values);
  EXPECT_GT(mode, ranges);
  EXPECT_GT(supplied, mode);
  EXPECT_GT(selected, supplied) << ::testing::PrintToString(journal.entries);
  EXPECT_EQ(tank->getPlayer()->getCombinedGold(), 0);
  // Nine tenths of the price go into the pool: a cost of 50 would add 45.
  EXPECT_FLOAT_EQ(gameScene->getPrizePool(), pool + static_cast<float>(cost) * 0.9f);
  dunefront::sUnitData = saved;
}

}  // namespace

namespace {

TEST_F(OrderButtonTest, SupplyShowsOnItsTargetsFlagAndRepairsForHealthOnlySuppliers) {
  const std::vector<dunefront::UnitData> saved = dunefront::sUnitData;
  // The truck moves; the base does not. The base's entry is made health-only.
  dunefront::sUnitData[32].supplyData.front().canSupplyAmmo = false;
  dunefront::sUnitData[32].supplyData.front().canSupplyFuel = false;
  Unit* truck = spawn(20, 0, 5, 5);
  Unit* base = spawn(32, 0, 3, 3);
  ASSERT_NE(truck, nullptr);
  ASSERT_NE(base, nullptr);
  activateAll(truck);
  activateAll(base);
  std::shared_ptr<InteractionButton> supply = InteractionButtonFactory::createSupplyButton(hud);
  struct Row {
    Unit* unit;
    int targets;
    bool unmarked;
    bool shown;
  };
  // The truck needs a target and an unmarked one as well; for the base the number of targets alone
  // decides. So one target with nothing unmarked hides the button for the truck but shows it for
  // the base.
  const Row rows[] = {
      {truck, 1, false, false}, {truck, 1, true, true},  {truck, 0, true, false},
      {base, 1, false, true},   {base, 0, false, false},
  };
  for (const Row& row : rows) {
    // Both inputs are written by hand, the count into the unit's context and the flag into its
    // supply component, so no real targets need to stand nearby.
    row.unit->getContext()->setInt("unit.supplyable.targets", row.targets);
    row.unit->getSupplyComp()->setHasUnmarkedTargets(row.unmarked);
    EXPECT_EQ(supply->showForUnit(row.unit), row.shown)
        << row.unit->getTemplateID() << " targets " << row.targets << " unmarked " << row.unmarked;
  }
  MenuButton* body = supply->getButton();
  // Both icons hang on the same button and are told apart by component tag. The cast gives null if
  // the tag is missing or belongs to another kind of component.
  auto* supplyIcon = dynamic_cast<SpriteFrameComponent*>(body->getComponentByTag(43902));
  auto* repairIcon = dynamic_cast<SpriteFrameComponent*>(body->getComponentByTag(43903));
  ASSERT_NE(supplyIcon, nullptr);
  ASSERT_NE(repairIcon, nullptr);
  supply->adjustForUnit(base);
  EXPECT_TRUE(repairIcon->getVisible());
  EXPECT_FALSE(supplyIcon->getVisible());
  // Dressing the same button for the truck after the base shows that adjustForUnit() sets both
  // icons anew, so nothing of the previous unit remains.
  supply->adjustForUnit(truck);
  EXPECT_FALSE(repairIcon->getVisible());
  EXPECT_TRUE(supplyIcon->getVisible());
  dunefront::sUnitData = saved;
}

TEST_F(OrderButtonTest, SelfDestroyFollowsTheTemplateFlag) {
  const std::vector<dunefront::UnitData> saved = dunefront::sUnitData;
  // Both flags are set explicitly, one on and one off, so the result does not hang on what the
  // built templates say.
  dunefront::sUnitData[10].canSelfdestroy = true;
  dunefront::sUnitData[9].canSelfdestroy = false;
  Unit* charged = spawn(10, 0, 5, 5);
  Unit* plainTank = spawn(9, 0, 6, 6);
  std::shared_ptr<InteractionButton> destroy = InteractionButtonFactory::createSelfdestroyButton();
  EXPECT_TRUE(destroy->showForUnit(charged));
  EXPECT_FALSE(destroy->showForUnit(plainTank));
  dunefront::sUnitData = saved;
}

}  // namespace

namespace {

TEST_F(OrderButtonTest, APurchaseWantsThePriceAndAVetoedToggleStaysOff) {
  Unit* base = spawn(32, 0, 3, 3);
  ASSERT_NE(base, nullptr);
  activateAll(base);
  ASSERT_NE(base->getDealerComp(), nullptr);
  // Without room to drop the unit a purchase could fail for another reason; this leaves the gold
  // as the deciding condition.
  ASSERT_TRUE(base->getDealerComp()->hasEnoughSpaceToDropUnit(4));
  std::shared_ptr<InteractionButton> infantry =
      InteractionButtonFactory::createDealerButtonForId(4, nullptr, -1, hud, journalHandler);
  ASSERT_TRUE(infantry);
  // Purchase buttons are tagged with the template id plus 1000.
  EXPECT_EQ(infantry->getButton()->getTag(), 1004);
  EXPECT_TRUE(infantry->showForUnit(base));
  select(base);
  // Taken from the template, so the rows below follow when the price changes.
  const int price = dunefront::UnitData::get(4)->price;
  struct Row {
    int gold;
    bool on;
  };
  // One gold short must be refused and the exact price accepted.
  for (const Row& row : {Row{price - 1, false}, Row{price, true}}) {
    journalHandler->texts.clear();
    base->getPlayer()->setGoldSilent(row.gold);
    base->getPlayer()->setLocalGold(0);
    // Puts the toggle back to off, so that a row does not depend on how the one before it ended.
    infantry->reset(true);
    infantry->activate(false);
    EXPECT_EQ(infantry->isActive(), row.on) << row.gold;
    // The two outcomes exclude each other: either the button is on and no text was raised, or it
    // is off and a text says why.
    EXPECT_EQ(journalHandler->texts.empty(), row.on) << row.gold;
    if (row.on) {
      // While the toggle is on, the unit's interaction mode is the button's tag.
      EXPECT_EQ(mode(base), 1004);
    }
  }
  infantry->reset(false);
  // Resetting the button also takes the unit out of purchase mode; -1 is the value without one.
  EXPECT_EQ(mode(base), -1);
}

}  // namespace
