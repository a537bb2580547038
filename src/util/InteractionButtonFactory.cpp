/*
 * Builds the order buttons for the selected unit. Each creator assembles a body with icons and
 * price tags once, then attaches callbacks that are asked again for each unit: one decides whether
 * the button shows, one adapts icon and price, one allows or refuses the press.
 * createInteractionButtons() runs the creators, drops those that gave nothing and puts the others
 * into a common group, apart from the few that stand on their own. Press callbacks look the
 * selected unit up at the time of the press, because the button outlives any one selection. Where
 * gold is short they go through the weakly held HUD controller to the shop popup.
 */
#include "util/InteractionButtonFactory.h"

#include "BackgroundMap/HexTile.h"
#include "gamedata/Analytics.h"
#include "gamedata/GameMode.h"
#include "gamedata/TileCategoryData.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/DealerComponent.h"
#include "gameobjects/components/DetectMineComponent.h"
#include "gameobjects/components/DisarmMineComponent.h"
#include "gameobjects/components/MinelayerComponent.h"
#include "gameobjects/components/SmokeMortarComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/UnitCamouflage.h"
#include "gameobjects/components/UnitFortify.h"
#include "gameobjects/components/UnitSilentRun.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"
#include "ui/buttons/interactionButtons/InteractionButtonGroupe.h"
#include "util/GlobalHudHandler.h"
#include "util/InteractionButtonFactoryParts.h"
#include "util/pricetag/PriceTag.h"

using namespace orderbuttons;

namespace {

// Tags for bodies that carry two icons in the same place; a body with a single icon uses the
// default kIconTag.
constexpr int kSupplyIconTag = 43902;
constexpr int kRepairIconTag = 43903;
constexpr int kAreaIconTag = 2;

// A unit without an attack handler counts as having no attack left.
bool hasAttackLeft(const Unit* unit) {
  const AttackHandlerComponent* attack = unit->getAttackHandlerComp();
  return attack != nullptr && attack->getCurrentNumAttacks() >= 1;
}

// The flag picks which of the tile category's two permissions is read. A unit without a tile, or a
// tile without data, is refused both.
bool tileAllows(const Unit* unit, bool camouflage) {
  const HexTile* tile = unit->getCurrentTile();
  const dunefront::TileCategoryData* data = tile != nullptr ? tile->getTileData() : nullptr;
  if (data == nullptr) return false;
  return camouflage ? data->camouflageAllowed : data->fortifyAllowed;
}

// Fortify and camouflage cost the same flat gold.
bool goldAbove99(const std::weak_ptr<GlobalHudHandler>& handler) {
  // With no unit selected the press is let through and no shop opens, since there is nobody whose
  // gold could be short. The 100 must match the price tags of the fortify and camouflage buttons,
  // which are written there as plain numbers.
  Unit* unit = selectedUnit();
  if (unit == nullptr || canAfford(unit, 100)) return true;
  showShopPopup(handler, "T_POPUP_OUT_OF_GOLD");
  return false;
}

// The mine buttons take their look from the template's first entry; without one the icon stays.
void switchToMineIcon(MenuButton* button, const std::string& active, const std::string& inactive) {
  auto* icon = dynamic_cast<SpriteFrameComponent*>(button->getComponentByTag(kIconTag));
  if (icon == nullptr || active.empty()) return;
  // The adjust callbacks run again for other units, so a frame set is added only the first time
  // and afterwards just switched to. Sets are found by the name of their active frame.
  if (!icon->hasFrameSet(active)) icon->addSpriteFrameSet(inactive, active, inactive, active);
  icon->switchToFrameSet(active);
}

// Makes both instant-supply buttons; "full" selects between filling the unit up and buying a
// single package. Unlike the other buttons in this file with a gold price, these carry out and
// charge the order in their own press callback.
std::shared_ptr<InteractionButton> instantSupplyButton(int tag, int keyAction, bool full,
                                                       std::weak_ptr<GlobalHudHandler> handler, GameScene* scene) {
  MenuButton* body = createPlainBody(tag);
  if (body == nullptr) return nullptr;
  body->removeSoundButtonComponents();
  addIcon(body, "iconStockInactive", "iconStockActive", false);
  PriceTag* price = addPriceTag(body, PRICE_TAG_GOLD, 0);
  std::shared_ptr<InteractionButton> button = finish(body);
  if (!button) return nullptr;
  // The label, the affordability test and the charge share this one function, so the player pays
  // by the same rule as the price shown.
  auto cost = [full](const Unit* unit) {
    return full ? unit->getInstantSupplyFillPackageCosts() : unit->getInstantSupplySinglePackageCosts();
  };
  // The full button appears only where it buys more than the single one. With a package at 20 and
  // a fill at 20 just the single button shows; with a fill at 60 both do.
  showWhen(button, [full](InteractionButton*, Unit* unit) {
    if (!unit->getHasInstantSupply() || !unit->checkForSupplyAvailability(true)) return false;
    return !full || unit->getInstantSupplySinglePackageCosts() < unit->getInstantSupplyFillPackageCosts();
  });
  button->setAdjustForUnitCallback([scene, price, cost](InteractionButton* self, Unit* unit) {
    showPrice(price, true, cost(unit));
    markAffordable(price, unit, cost(unit));
    DealerComponent* dealer = unit->getDealerComp();
    const bool tutorial = scene != nullptr && scene->isTutorial();
    // Decided anew for each unit: it takes a dealer that can sell, and no tutorial. A missing
    // scene counts as no tutorial.
    self->setIsStaticButton(dealer != nullptr && !tutorial && dealer->canSellUnit(1));
  });
  // The test is made again at the press, because the gold may have changed since the price was
  // last coloured. Without a unit the press is refused quietly.
  button->setCheckCanInteractCallback([handler, cost](InteractionButton*, bool) {
    Unit* unit = selectedUnit();
    if (unit == nullptr) return false;
    if (canAfford(unit, cost(unit))) return true;
    showShopPopup(handler, "T_POPUP_OUT_OF_GOLD_RESUPPLY");
    return false;
  });
  button->setOnInteractionCallback([scene, full, tag, cost](InteractionButton*) {
    Unit* unit = selectedUnit();
    if (unit == nullptr) return;
    // Held until the end of the callback, so the unit survives whatever the supply, its tasks and
    // the two events set off. Every path after this line must reach the release.
    unit->retain();
    // Read before the supply is carried out: the cost is asked of the unit, and a unit that has
    // just been filled may name a different one. Charge, prize pool and analytics all use this
    // value.
    const int price = cost(unit);
    if (full) {
      unit->performInstantSupplyFill();
    } else {
      unit->performInstantSupplySingle();
    }
    // The visible follow-ups are queued on the unit as tasks, while the gold below is taken at
    // once.
    unit->scheduleTask(UnitInteractionTaskData(OBJECT_TASK_SHOW_SUPPLY_ANIMATION, unit, nullptr));
    unit->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));
    unit->scheduleTask(TaskData(TASK_SHOW_RANGES, 4));
    if (Player* player = unit->getPlayer()) player->addLocalGold(-price);
    // Nine tenths of the price go into the prize pool: an order for 50 gold adds 45.
    if (scene != nullptr) scene->incPrizePool(static_cast<float>(price) * 0.9f);
    const int mode = scene != nullptr ? scene->getGameMode() : 0;
    dunefront::Analytics::logAbilityUse(static_cast<dunefront::GameMode>(mode), false,
                                        full ? "InstantSupplyFull" : "InstantSupplySingle", price);
    // Queued behind the animation and value tasks, with this button's tag as its argument.
    unit->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, tag));
    GameEventDispatcher* events = GameEventDispatcher::sharedInstance();
    // The first argument tells receivers which kind was bought: 1 for a fill, 0 for a single
    // package.
    events->sendMessage(UnitMessage(EVENT_INSTANT_SUPPLY, full ? 1 : 0, 0, unit));
    events->sendMessage(UnitMessage(EVENT_INTERACTION_BUTTON_SELECTED, tag, 0, unit));
    unit->release();
  });
  button->setKeyAction(keyAction);
  return button;
}

}  // namespace

// Static members, so one pair of tables serves the whole program and outlasts any set of buttons.
InteractionButtonFactory::IconTable InteractionButtonFactory::switchIcons_;
InteractionButtonFactory::IconTable InteractionButtonFactory::transportIcons_;

// Returns the buttons in the order of the calls below. A null handler is allowed: HUD and scene
// are then null as well, and the creators receive them that way.
InteractionButtonFactory::Buttons InteractionButtonFactory::createInteractionButtons(
    const std::shared_ptr<GlobalHudHandler>& handler) {
  Buttons result;
  GlobalHud* hud = handler != nullptr ? handler->getGlobalHud() : nullptr;
  GameScene* scene = hud != nullptr ? hud->getGameScene() : nullptr;
  // The callbacks hold the controller weakly, so the buttons do not keep it alive.
  std::weak_ptr<GlobalHudHandler> weak = handler;
  std::shared_ptr<InteractionButtonGroupe> main = InteractionButtonGroupe::create();
  // A creator that fails returns null and its button is left out of both the list and the group;
  // the remaining ones are still built.
  auto add = [&](const std::shared_ptr<InteractionButton>& button, bool grouped) {
    if (!button) return;
    result.push_back(button);
    if (grouped) main->addButton(button);
  };
  auto addAll = [&](const Buttons& buttons) {
    for (const auto& button : buttons) add(button, true);
  };
  add(createFortifyButton(weak, scene), true);
  add(createCamouflageButton(weak, scene), true);
  // Silent running is a state of its own and stays on beside any order.
  add(createRunningSilentButton(), false);
  add(createSupplyButton(hud), true);
  add(createSupressButton(hud), true);
  add(createInstantSupplySingleButton(weak, scene), true);
  add(createInstantSupplyFullButton(weak, scene), true);
  add(createAttackButton(), true);
  add(createDetectMineButton(weak, scene), true);
  add(createLayMineButton(hud), true);
  add(createDisarmMineButton(weak), true);
  addAll(createSwitchButtons());
  addAll(createUnloadButtons(hud));
  add(createSelfdestroyButton(), true);
  add(createSmokeMortarButton(weak), true);
  // The dealer puts its categories into the main group itself.
  for (const auto& category : createDealerButtons(scene, main, hud, weak)) add(category, false);
  addAll(createBuilderButtons(scene, hud));
  return result;
}

// The number given to the body is repeated as the interaction argument, here 11. The other
// creators in this file that set an argument follow the same pattern, so the two must be changed
// together.
std::shared_ptr<InteractionButton> InteractionButtonFactory::createFortifyButton(
    std::weak_ptr<GlobalHudHandler> handler, GameScene*) {
  MenuButton* body = createPlainBody(11);
  if (body == nullptr) return nullptr;
  body->removeSoundButtonComponents();
  addIcon(body, "iconFortifyInactive", "iconFortifyActive", false);
  addPriceTag(body, PRICE_TAG_GOLD, 100);
  std::shared_ptr<InteractionButton> button = finish(body);
  if (!button) return nullptr;
  // Shows only while the order would still change something: the component must be active, the
  // tile must permit it and the unit must not be fortified yet.
  showWhen(button, [](InteractionButton*, Unit* unit) {
    auto* fortify = dynamic_cast<UnitFortify*>(unit->getObjectComponent("fortify"));
    return fortify != nullptr && fortify->IsActivated() && tileAllows(unit, false) && !unit->getIsFortified();
  });
  // The price is fixed, so this button needs no adjust callback; only the press checks the gold.
  button->setCheckCanInteractCallback([handler](InteractionButton*, bool) { return goldAbove99(handler); });
  button->setInteractionArg1(11);
  button->setKeyAction(14);
  return button;
}

std::shared_ptr<InteractionButton> InteractionButtonFactory::createCamouflageButton(
    std::weak_ptr<GlobalHudHandler> handler, GameScene*) {
  MenuButton* body = createPlainBody(12);
  if (body == nullptr) return nullptr;
  body->removeSoundButtonComponents();
  addIcon(body, "iconCamouflageInactive", "iconCamouflageActive", false);
  addPriceTag(body, PRICE_TAG_GOLD, 100);
  std::shared_ptr<InteractionButton> button = finish(body);
  if (!button) return nullptr;
  // Every condition can hide the button by itself. Besides the unit's own state these are the
  // tile's permission and an enemy unit that would uncover it. Once the unit is camouflaged the
  // button goes away and the silent-run toggle can take its place.
  showWhen(button, [](InteractionButton*, Unit* unit) {
    auto* camo = dynamic_cast<UnitCamouflage*>(unit->getObjectComponent("camouflage"));
    return camo != nullptr && camo->IsActivated() && !camo->getIsCamoBlocked() && camo->getCamouflageType() == 0 &&
           !camo->checkUncamouflagedByEnemyUnit() && !unit->isCamouflaged() && tileAllows(unit, true);
  });
  button->setCheckCanInteractCallback([handler](InteractionButton*, bool) { return goldAbove99(handler); });
  button->setInteractionArg1(12);
  button->setKeyAction(15);
  return button;
}

std::shared_ptr<InteractionButton> InteractionButtonFactory::createRunningSilentButton() {
  MenuButton* body = createToggleBody(17);
  if (body == nullptr) return nullptr;
  body->removeSoundButtonComponents();
  addIcon(body, "iconSilentRunInactive", "iconSilentRunActive", true);
  std::shared_ptr<InteractionButton> button = finish(body);
  if (!button) return nullptr;
  // Requires a unit that is camouflaged already, the opposite of the camouflage button's
  // condition.
  showWhen(button, [](InteractionButton*, Unit* unit) {
    auto* silent = dynamic_cast<UnitSilentRun*>(unit->getObjectComponent("silentrun"));
    return silent != nullptr && silent->IsActivated() && unit->isCamouflaged() && silent->getRunningSilentType() != 2;
  });
  // The toggle is one object for all units, so its position is set from the unit's real state each
  // time. Without the reset branch it would still look switched on after moving from a silent unit
  // to another one.
  button->setAdjustForUnitCallback([](InteractionButton* self, Unit* unit) {
    auto* silent = dynamic_cast<UnitSilentRun*>(unit->getObjectComponent("silentrun"));
    if (silent != nullptr && silent->getIsRunningSilent()) {
      self->activate(true);
    } else {
      self->reset(true);
    }
  });
  button->setInteractionArg1(17);
  // Shares key action 15 with the camouflage button. That works because one requires a camouflaged
  // unit and the other an uncamouflaged one, so the two do not show together.
  button->setKeyAction(15);
  return button;
}

// One toggle stands for supplying and repairing. Both icons are placed on the body and the adjust
// callback leaves one of them visible.
std::shared_ptr<InteractionButton> InteractionButtonFactory::createSupplyButton(GlobalHud* hud) {
  MenuButton* body = createToggleBody(0);
  if (body == nullptr) return nullptr;
  body->removeSoundButtonComponents();
  SpriteFrameComponent* supply = addIcon(body, "iconSupplyInactive", "iconSupplyActive", true, kSupplyIconTag);
  SpriteFrameComponent* repair = addIcon(body, "iconRepairInactive", "iconRepairActive", true, kRepairIconTag);
  std::shared_ptr<InteractionButton> button = finish(body);
  if (!button) return nullptr;
  showWhen(button, [](InteractionButton*, Unit* unit) {
    SupplyComponent* component = unit->getSupplyComp();
    if (component == nullptr || !component->IsActivated()) return false;
    // The context value must be exactly 1; a unit without a context gets no button.
    if (unit->getContext() == nullptr || unit->getContext()->getInt("unit.supplyable.targets") != 1) return false;
    const dunefront::UnitData* data = unit->getUnitData();
    const bool moves = data != nullptr && !data->movementData.empty();
    // A unit with movement data also needs a target that is not marked yet. One that cannot move
    // skips this test and keeps the button on the strength of the context value alone.
    return !moves || component->HasUnmarkedTargets();
  });
  button->setAdjustForUnitCallback([supply, repair](InteractionButton*, Unit* unit) {
    const dunefront::UnitData* data = unit->getUnitData();
    bool repairOnly = false;
    if (data != nullptr) {
      for (const auto& entry : data->supplyData) {
        // A single entry that gives health but neither ammunition nor fuel is enough for the
        // repair icon, even when another entry supplies ammunition.
        if (entry.canSupplyHealth && !entry.canSupplyAmmo && !entry.canSupplyFuel) repairOnly = true;
      }
    }
    // Both icons are set every time, because the previous unit may have left them the other way
    // round.
    if (supply != nullptr) supply->setVisible(!repairOnly);
    if (repair != nullptr) repair->setVisible(repairOnly);
  });
  // A toggle never runs its press action; kept so a plain press of an empty supplier explains itself.
  button->setOnInteractionCallback([hud](InteractionButton*) {
    Unit* unit = selectedUnit();
    SupplyComponent* component = unit != nullptr ? unit->getSupplyComp() : nullptr;
    if (component != nullptr && component->getCurrentSupplyLoad() < 1) showSubtitle(hud, "T_INSUFFICIENT_RESSOURCE");
  });
  // Events that reset the toggle. Deselection is among them, so the mode does not carry over to
  // the next unit.
  for (int event : {53, 40, 61, 58, kUnitDeselected}) button->addResetEvent(static_cast<GameEvent>(event), true);
  button->setIsStaticButton(true);
  button->setInteractionArg1(0);
  button->setKeyAction(19);
  return button;
}

std::shared_ptr<InteractionButton> InteractionButtonFactory::createSupressButton(GlobalHud*) {
  MenuButton* body = createToggleBody(23);
  if (body == nullptr) return nullptr;
  body->removeSoundButtonComponents();
  addIcon(body, "iconSuppressionInactive", "iconSuppressionActive", true);
  PriceTag* ammo = addPriceTag(body, PRICE_TAG_AMMO, 0);
  std::shared_ptr<InteractionButton> button = finish(body);
  if (!button) return nullptr;
  showWhen(button, [](InteractionButton*, Unit* unit) {
    SuppressionComponent* suppress = unit->getSuppressComp();
    if (suppress == nullptr || !suppress->IsActivated() || !suppress->hasAvailableTargets()) return false;
    const TransportComponent* transport = unit->getTransportComp();
    // A transport can suppress only with someone aboard. Units without a transport component are
    // not held to this.
    if (transport != nullptr && transport->getLoadedUnits().empty()) return false;
    return hasAttackLeft(unit);
  });
  button->setAdjustForUnitCallback([ammo](InteractionButton* self, Unit* unit) {
    SuppressionComponent* suppress = unit->getSuppressComp();
    const AttackHandlerComponent* attack = unit->getAttackHandlerComp();
    const int consumption = suppress != nullptr ? suppress->getAmmoConsumption() : 0;
    // Too little ammunition greys the button out instead of hiding it, so its price stays
    // readable. Having exactly the amount is enough: a consumption of 3 needs 3 rounds, and 2
    // disable it.
    self->setEnabled(attack != nullptr && attack->getCurrentAmmunition() >= consumption);
    showPrice(ammo, true, consumption);
  });
  button->addResetEvent(static_cast<GameEvent>(50), true);
  button->addResetEvent(static_cast<GameEvent>(kUnitDeselected), true);
  button->setInteractionArg1(23);
  button->setKeyAction(18);
  return button;
}

// Body tag 14 and key action 16; the remaining behaviour comes from instantSupplyButton().
std::shared_ptr<InteractionButton> InteractionButtonFactory::createInstantSupplySingleButton(
    std::weak_ptr<GlobalHudHandler> handler, GameScene* scene) {
  return instantSupplyButton(14, 16, false, std::move(handler), scene);
}

// Body tag 15 and key action 17. Whether it shows beside the single button depends on the two
// costs.
std::shared_ptr<InteractionButton> InteractionButtonFactory::createInstantSupplyFullButton(
    std::weak_ptr<GlobalHudHandler> handler, GameScene* scene) {
  return instantSupplyButton(15, 17, true, std::move(handler), scene);
}

std::shared_ptr<InteractionButton> InteractionButtonFactory::createAttackButton() {
  MenuButton* body = createToggleBody(16);
  if (body == nullptr) return nullptr;
  body->removeSoundButtonComponents();
  SpriteFrameComponent* normal = addIcon(body, "iconAttackInactive", "iconAttackActive", true);
  SpriteFrameComponent* area = addIcon(body, "iconAttackAreaInactive", "iconAttackAreaActive", true, kAreaIconTag);
  std::shared_ptr<InteractionButton> button = finish(body);
  if (!button) return nullptr;
  showWhen(button, [](InteractionButton*, Unit* unit) {
    const AttackHandlerComponent* attack = unit->getAttackHandlerComp();
    if (attack == nullptr || !attack->IsActivated() || attack->getCurrentNumAttacks() < 1) return false;
    const AirplaneComponent* airplane = unit->getAirplaneComp();
    // An airplane on the ground gets no attack button, whatever targets there are.
    if (airplane != nullptr && airplane->isLanded()) return false;
    // An area attack can be aimed without a marked target, so ammunition alone is enough for it.
    // Other units need at least one unmarked target.
    return unit->hasUnmarkedTargets() || (attack->hasAoeComp() && attack->getCurrentAmmunition() > 0);
  });
  // Exactly one of the two icons is visible after this, chosen by whether the unit has an area
  // attack.
  button->setAdjustForUnitCallback([normal, area](InteractionButton*, Unit* unit) {
    const AttackHandlerComponent* attack = unit->getAttackHandlerComp();
    const bool aoe = attack != nullptr && attack->hasAoeComp();
    if (area != nullptr) area->setVisible(aoe);
    if (normal != nullptr) normal->setVisible(!aoe);
  });
  // The toggle falls back on these events, among them the loss of the selection.
  for (int event : {41, 43, kUnitDeselected}) button->addResetEvent(static_cast<GameEvent>(event), true);
  button->setInteractionArg1(16);
  button->setKeyAction(18);
  return button;
}

std::shared_ptr<InteractionButton> InteractionButtonFactory::createDetectMineButton(
    std::weak_ptr<GlobalHudHandler> handler, GameScene*) {
  MenuButton* body = createPlainBody(19);
  if (body == nullptr) return nullptr;
  body->removeSoundButtonComponents();
  addIcon(body, "iconDetectLandMineInactive", "iconDetectLandMineActive", false);
  PriceTag* gold = addPriceTag(body, PRICE_TAG_GOLD, 0);
  std::shared_ptr<InteractionButton> button = finish(body);
  if (!button) return nullptr;
  showWhen(button, [](InteractionButton*, Unit* unit) {
    DetectMineComponent* detect = unit->getDetectMineComp();
    return detect != nullptr && detect->IsActivated();
  });
  button->setAdjustForUnitCallback([gold](InteractionButton* self, Unit* unit) {
    const dunefront::UnitData* data = unit->getUnitData();
    DetectMineComponent* detect = unit->getDetectMineComp();
    // Without a template entry there is no price to show. The tag is hidden so that the amount of
    // the unit shown before does not remain.
    if (data == nullptr || data->detectMineData.empty() || detect == nullptr) {
      showPrice(gold, false, 0);
      return;
    }
    const auto& entry = data->detectMineData.front();
    // The frame names come from the unit's template: the first text is the active frame, the
    // second the inactive one.
    switchToMineIcon(self->getButton(), entry.buttonText1, entry.buttonText2);
    showPrice(gold, true, detect->getGoldCosts());
    markAffordable(gold, unit, detect->getGoldCosts());
  });
  button->setCheckCanInteractCallback([handler](InteractionButton*, bool) {
    Unit* unit = selectedUnit();
    if (unit == nullptr) return false;
    DetectMineComponent* detect = unit->getDetectMineComp();
    // A missing component is treated as a cost of 0, so the affordability test still gets a valid
    // amount.
    if (canAfford(unit, detect != nullptr ? detect->getGoldCosts() : 0)) return true;
    showShopPopup(handler, "T_POPUP_OUT_OF_GOLD");
    return false;
  });
  button->setInteractionArg1(19);
  button->setKeyAction(23);
  return button;
}

// Mines are paid for in ammunition or supplies, not gold. The body therefore has a tag for each,
// and the press check needs the HUD for its subtitles instead of the controller for the shop.
std::shared_ptr<InteractionButton> InteractionButtonFactory::createLayMineButton(GlobalHud* hud) {
  MenuButton* body = createToggleBody(18);
  if (body == nullptr) return nullptr;
  addIcon(body, "iconLandMineInactive", "iconLandMineActive", true);
  PriceTag* ammo = addPriceTag(body, PRICE_TAG_AMMO, 0);
  PriceTag* supplies = addPriceTag(body, PRICE_TAG_SUPPLIES, 0);
  std::shared_ptr<InteractionButton> button = finish(body);
  if (!button) return nullptr;
  showWhen(button, [](InteractionButton*, Unit* unit) {
    MinelayerComponent* layer = unit->getMinelayerComp();
    return layer != nullptr && layer->IsActivated();
  });
  button->setAdjustForUnitCallback([ammo, supplies](InteractionButton* self, Unit* unit) {
    const dunefront::UnitData* data = unit->getUnitData();
    MinelayerComponent* layer = unit->getMinelayerComp();
    if (data == nullptr || data->minelayerData.empty() || layer == nullptr) {
      showPrice(ammo, false, 0);
      showPrice(supplies, false, 0);
      return;
    }
    const std::string& active = data->minelayerData.front().frameSet;
    // The template names only the active frame; the inactive one is derived from that name.
    // Without a name the current icon stays.
    if (!active.empty()) switchToMineIcon(self->getButton(), active, InteractionButtonFactory::inactiveIconName(active));
    const dunefront::UnitData* mine = dunefront::UnitData::get(layer->getMineTemplateId());
    const int price = mine != nullptr ? mine->price : 0;
    // The amount is the price of the mine's own unit template, and useAmmo() decides which tag
    // carries it. A mine priced at 5 shows 5 on the ammunition tag or 5 on the supplies tag, not
    // on both. An unknown template counts as 0.
    showPrice(ammo, layer->useAmmo(), price);
    showPrice(supplies, !layer->useAmmo(), price);
  });
  button->setCheckCanInteractCallback([hud](InteractionButton*, bool on) {
    Unit* unit = selectedUnit();
    if (unit == nullptr) return false;
    // Switching off is allowed before the checks below, so a player whose ammunition or space has
    // run out can still leave the mode.
    if (!on) return true;
    MinelayerComponent* layer = unit->getMinelayerComp();
    if (layer == nullptr) return false;
    int mines = 0;
    if (Player* player = unit->getPlayer()) {
      for (Unit* own : player->getActiveUnits()) {
        // Counts the player's active mines and stops at the twentieth. With 19 on the map another
        // may be laid; with 20 the press is refused and the limit explained.
        if (own != nullptr && own->getMineComp() != nullptr && ++mines > 19) {
          showSubtitle(hud, "T_MULTIPLAYER_LIMIT_REACHED");
          return false;
        }
      }
    }
    // Tested after the limit, so a player who is at the limit on a full tile reads about the
    // limit.
    if (!layer->hasEnoughSpaceToDropMine()) {
      showSubtitle(hud, "T_TILE_INVALID");
      return false;
    }
    const dunefront::UnitData* mine = dunefront::UnitData::get(layer->getMineTemplateId());
    const int price = mine != nullptr ? mine->price : 0;
    // The last check pays in the currency of the tag on show, and a stock equal to the price is
    // enough. A refusal here gives no subtitle, unlike the two above.
    if (layer->useAmmo()) {
      const AttackHandlerComponent* attack = unit->getAttackHandlerComp();
      return attack != nullptr && price <= attack->getCurrentAmmunition();
    }
    const SupplyComponent* supply = unit->getSupplyComp();
    return supply != nullptr && price <= supply->getCurrentSupplyLoad();
  });
  button->addResetEvent(static_cast<GameEvent>(150), true);
  button->addResetEvent(static_cast<GameEvent>(kUnitDeselected), true);
  button->setInteractionArg1(18);
  button->setKeyAction(22);
  return button;
}

std::shared_ptr<InteractionButton> InteractionButtonFactory::createDisarmMineButton(
    std::weak_ptr<GlobalHudHandler> handler) {
  MenuButton* body = createToggleBody(20);
  if (body == nullptr) return nullptr;
  addIcon(body, "iconDisarmLandMineInactive", "iconDisarmLandMineActive", true);
  PriceTag* gold = addPriceTag(body, PRICE_TAG_GOLD, 0);
  std::shared_ptr<InteractionButton> button = finish(body);
  if (!button) return nullptr;
  showWhen(button, [](InteractionButton*, Unit* unit) {
    DisarmMineComponent* disarm = unit->getDisarmMineComp();
    // Shows only while the component finds mines to disarm, so the button comes and goes with the
    // unit's surroundings.
    return disarm != nullptr && disarm->IsActivated() && disarm->calculateDisarmableMines(true);
  });
  button->setAdjustForUnitCallback([gold](InteractionButton*, Unit* unit) {
    DisarmMineComponent* disarm = unit->getDisarmMineComp();
    const int cost = disarm != nullptr ? disarm->getGoldCosts() : 0;
    // A cost below 1 is free: the tag is hidden and no colour is set for it.
    showPrice(gold, cost >= 1, cost);
    if (cost >= 1) markAffordable(gold, unit, cost);
  });
  button->setCheckCanInteractCallback([handler](InteractionButton*, bool) {
    Unit* unit = selectedUnit();
    if (unit == nullptr) return false;
    DisarmMineComponent* disarm = unit->getDisarmMineComp();
    const int cost = disarm != nullptr ? disarm->getGoldCosts() : 0;
    if (canAfford(unit, cost)) return true;
    // The shop is offered only where gold was really the obstacle; a refusal without a cost stays
    // silent.
    if (cost > 0) showShopPopup(handler, "T_POPUP_OUT_OF_GOLD");
    return false;
  });
  button->addResetEvent(static_cast<GameEvent>(136), true);
  button->addResetEvent(static_cast<GameEvent>(kUnitDeselected), true);
  button->setInteractionArg1(20);
  button->setKeyAction(24);
  return button;
}

// The template's flag alone decides whether this shows. It has no price, no press check and no key
// action, so the order goes out with nothing but its argument.
std::shared_ptr<InteractionButton> InteractionButtonFactory::createSelfdestroyButton() {
  MenuButton* body = createPlainBody(21);
  if (body == nullptr) return nullptr;
  addIcon(body, "iconDetonateInactive", "iconDetonateActive", false);
  std::shared_ptr<InteractionButton> button = finish(body);
  if (!button) return nullptr;
  showWhen(button, [](InteractionButton*, Unit* unit) {
    const dunefront::UnitData* data = unit->getUnitData();
    return data != nullptr && data->canSelfdestroy;
  });
  button->setInteractionArg1(21);
  return button;
}

std::shared_ptr<InteractionButton> InteractionButtonFactory::createSmokeMortarButton(
    std::weak_ptr<GlobalHudHandler> handler) {
  MenuButton* body = createToggleBody(22);
  if (body == nullptr) return nullptr;
  addIcon(body, "iconSmokeScreenInactive", "iconSmokeScreenActive", true);
  PriceTag* gold = addPriceTag(body, PRICE_TAG_GOLD, 0);
  PriceTag* ammo = addPriceTag(body, PRICE_TAG_AMMO, 0);
  std::shared_ptr<InteractionButton> button = finish(body);
  if (!button) return nullptr;
  // Firing smoke takes the same attack count as a shot, so the button hides once the unit has no
  // attack left.
  showWhen(button, [](InteractionButton*, Unit* unit) {
    SmokeMortarComponent* mortar = unit->getSmokeMortarComp();
    return hasAttackLeft(unit) && mortar != nullptr && mortar->IsActivated();
  });
  button->setAdjustForUnitCallback([gold, ammo](InteractionButton* self, Unit* unit) {
    SmokeMortarComponent* mortar = unit->getSmokeMortarComp();
    if (mortar == nullptr) return;
    const int cost = mortar->getCost();
    // The mortar costs either ammunition or gold. Each branch hides the other tag first, since the
    // previous unit may have used it.
    if (mortar->getUseAmmo()) {
      showPrice(gold, false, cost);
      // An ammunition cost of 1 is not shown, only 2 and above, while a gold cost shows from 1.
      showPrice(ammo, cost > 1, cost);
      self->setEnabled(hasAttackLeft(unit));
    } else {
      showPrice(ammo, false, cost);
      showPrice(gold, cost > 0, cost);
      markAffordable(gold, unit, cost);
    }
  });
  button->setCheckCanInteractCallback([handler](InteractionButton*, bool on) {
    // Leaving the mode is free and needs no unit, so it is answered before anything is looked up.
    if (!on) return true;
    // A switch-on needs a unit to smoke with.
    Unit* unit = selectedUnit();
    SmokeMortarComponent* mortar = unit != nullptr ? unit->getSmokeMortarComp() : nullptr;
    if (mortar == nullptr) return false;
    // With ammunition as the price the gold is not asked about. Only the gold variant can lead to
    // the shop.
    if (mortar->getUseAmmo() || canAfford(unit, mortar->getCost())) return true;
    showShopPopup(handler, "T_POPUP_OUT_OF_GOLD");
    return false;
  });
  // Reset on this event and when the unit is deselected, so the smoke mode does not stay on for
  // the next unit.
  button->addResetEvent(static_cast<GameEvent>(165), true);
  button->addResetEvent(static_cast<GameEvent>(kUnitDeselected), true);
  button->setInteractionArg1(22);
  return button;
}
