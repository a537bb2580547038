// The order buttons whose set depends on the unit templates: switch, unload, the unit shop's
// categories and purchases, and the build orders.
#include <algorithm>

#include "2d/Sprite.h"
#include "base/Log.h"
#include "gamedata/FactionData.h"
#include "gamedata/LevelData.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/UnitUtils.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/BuilderComponent.h"
#include "gameobjects/components/DealerComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/UnitTransporter.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/components/BlockGameButtonComponent.h"
#include "ui/buttons/components/SoundComponent.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "ui/buttons/interactionButtons/CategoryInteractionButton.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"
#include "ui/buttons/interactionButtons/InteractionButtonGroupe.h"
#include "util/GlobalHudHandler.h"
#include "util/InteractionButtonFactory.h"
#include "util/InteractionButtonFactoryParts.h"
#include "util/pricetag/PriceTag.h"

using namespace orderbuttons;

namespace {

// Category and purchase icons are stored under this tag instead of kIconTag; the category press
// handler must look its icon up with the same value.
constexpr int kShopIconTag = 1444;
// A purchase button's tag is this base plus the template id, a build order's is kBuildTagBase plus
// the id: template 12 gives 1012 and 2012. The two ranges stay apart only while template ids are
// below 1000.
constexpr int kPurchaseTagBase = 1000;
constexpr int kBuildTagBase = 2000;

// Each table entry holds the active frame first and the inactive one second, so the arguments
// follow the same inactive, active, inactive order as addIcon. The table key becomes the name by
// which a button later picks its set.
void addFrameSets(SpriteFrameComponent* icon, const InteractionButtonFactory::IconTable& table) {
  if (icon == nullptr) return;
  for (const auto& [key, entry] : table) icon->addSpriteFrameSet(entry.second, entry.first, entry.second, key);
}

// Purchases and builds put the selected unit into a placement mode named by the button's tag.
void switchPlacementMode(InteractionButton* button, int base, bool enable) {
  // The unit is looked up at the moment of the switch, not when the button was built. With nothing
  // selected, neither task nor event goes out.
  Unit* unit = selectedUnit();
  if (unit == nullptr) return;
  // Held until the event has been sent, so the unit survives even if the task or a listener drops
  // another reference to it.
  unit->retain();
  const int tag = button->getButton()->getTag();
  // The task gets base and template id separately: tag 1012 with base 1000 is sent as 1000 and 12.
  // A wrong base would therefore name a different template.
  unit->scheduleTask(
      TaskData(enable ? OBJECT_TASK_ENABLE_INTERACTION_MODE : OBJECT_TASK_DISABLE_INTERACTION_MODE, base, tag - base));
  // The context stores the whole tag, or -1 for no mode. It is written before the event goes out,
  // so listeners that read it find the new value.
  unit->getContext()->setInt("unit.interactionmode", enable ? tag : -1);
  GameEventDispatcher::sharedInstance()->sendMessage(
      UnitMessage(enable ? EVENT_INTERACTION_BUTTON_SELECTED : EVENT_INTERACTION_BUTTON_DESELECTED, tag, 0, unit));
  unit->release();
}

// Both directions run through the same function, so whatever switching on sets, switching off
// addresses with the same base and tag. The base must match the one used to build the button's
// tag.
void installPlacementActions(const std::shared_ptr<InteractionButton>& button, int base) {
  button->setOnActivateCallback([base](InteractionButton* self) { switchPlacementMode(self, base, true); });
  button->setOnDeactivateCallback([base](InteractionButton* self) { switchPlacementMode(self, base, false); });
}

// Does the work of finish itself, because the wrapper here has to be a CategoryInteractionButton.
// A missing hud is passed on as a null interaction bar.
std::shared_ptr<InteractionButton> categoryButton(GlobalHud* hud, int tag, const std::string& inactive,
                                                  const std::string& active, bool toggleIcon) {
  MenuButton* body = createPlainBody(tag);
  if (body == nullptr) return nullptr;
  SpriteFrameComponent* icon = addIcon(body, inactive, active, toggleIcon, kShopIconTag);
  // This extra set is what an opened category shows; the press handler in createDealerButtons
  // selects it by the name "back".
  if (icon != nullptr) icon->addSpriteFrameSet("IconBack", "IconBack", "IconBack", "back");
  body->addBlockComponent(BlockGameButtonComponent::create(body, true, nullptr));
  std::shared_ptr<CategoryInteractionButton> category =
      CategoryInteractionButton::create(body, hud != nullptr ? hud->getInteractionBar() : nullptr);
  if (!category) return nullptr;
  category->setIsStaticButton(true);
  category->setType(1);
  return category;
}

// The mask selects which kind of goods is asked about; a unit without a dealer component, or with
// one not activated, sells nothing.
bool dealerSells(const Unit* unit, uint8_t mask) {
  const DealerComponent* dealer = unit->getDealerComp();
  return dealer != nullptr && dealer->IsActivated() && dealer->canSellUnitType(mask);
}

}  // namespace

std::string InteractionButtonFactory::inactiveIconName(const std::string& activeName) {
  static const std::string kActive = "Active";
  // The length test must come first: for a shorter name the unsigned subtraction would wrap
  // around. "iconTankActive" has 14 characters, so the last 6 match, "iconTank" is kept and the
  // result is "iconTankInactive". The comparison is case sensitive, so a name already ending in
  // "Inactive" comes back unchanged.
  if (activeName.size() >= kActive.size() &&
      activeName.compare(activeName.size() - kActive.size(), kActive.size(), kActive) == 0) {
    return activeName.substr(0, activeName.size() - kActive.size()) + "Inactive";
  }
  // An empty name is an icon the template does not have, not a misnamed one.
  if (!activeName.empty()) cocos2d::log("Bar icon '%s' does not end in 'Active'; it is its own inactive frame", activeName.c_str());
  return activeName;
}

// Collects the frames of every switch in the unit templates, keyed by icon key, which is also what
// a switch component reports when its button is dressed. Must run before createSwitchButtons,
// which builds nothing from an empty table.
void InteractionButtonFactory::loadSwitchIcons() {
  for (const dunefront::UnitData& data : dunefront::sUnitData) {
    for (const auto& entry : data.switchData) {
      // The first template to use an icon key decides its frames; later uses of that key are
      // skipped.
      if (entry.buttonIconKey.empty() || switchIcons_.count(entry.buttonIconKey) != 0) continue;
      switchIcons_.emplace(entry.buttonIconKey, std::make_pair(entry.buttonIconKey, entry.switchName));
      if (!entry.backIconKey.empty()) {
        // The way back gets its own entry, so the button can change picture once the unit has
        // switched. emplace leaves an entry that already exists under this key untouched.
        switchIcons_.emplace(entry.backIconKey, std::make_pair(entry.backIconKey, entry.backName));
      }
    }
  }
}

// Keyed by the template's unload sprite, so templates sharing a sprite share one entry. Skipping
// known names also keeps inactiveIconName from logging the same odd name again for each template.
void InteractionButtonFactory::loadTransportIcons() {
  for (const dunefront::UnitData& data : dunefront::sUnitData) {
    const std::string& name = data.unloadSprite;
    if (name.empty() || transportIcons_.count(name) != 0) continue;
    transportIcons_.emplace(name, std::make_pair(name, inactiveIconName(name)));
  }
}

// Builds two buttons that serve all switching units. Which switch a button stands for is settled
// only when it is dressed: the slot picks the component, and the component supplies icon and tag.
InteractionButtonFactory::Buttons InteractionButtonFactory::createSwitchButtons() {
  Buttons result;
  if (switchIcons_.empty()) return result;
  // The first entry in key order only gives the icon something to start with; dressing replaces it
  // with the unit's own set.
  const auto& first = switchIcons_.begin()->second;
  for (int slot = 0; slot < 2; ++slot) {
    // Both buttons start with the same tag, which is provisional: the adjust callback overwrites
    // it with the component's button id.
    MenuButton* body = createPlainBody(SwitchComponent::kButtonIdBase);
    if (body == nullptr) continue;
    SpriteFrameComponent* icon = addIcon(body, first.second, first.first, false);
    addFrameSets(icon, switchIcons_);
    std::shared_ptr<InteractionButton> button = finish(body);
    if (!button) continue;
    showWhen(button, [slot](InteractionButton*, Unit* unit) {
      // A unit with one switch fails here for slot 1 and shows a single button. The count is
      // tested before the component is fetched, so no slot beyond it is asked for.
      if (unit->getSwitchCompCount() <= slot) return false;
      SwitchComponent* component = unit->getSwitchComp(slot);
      return component != nullptr && component->canSwitchHere() && component->IsActivated();
    });
    button->setAdjustForUnitCallback([slot, icon](InteractionButton* self, Unit* unit) {
      SwitchComponent* component = unit->getSwitchComp(slot);
      if (component == nullptr) return;
      if (icon != nullptr) icon->switchToFrameSet(component->getButtonIconKey());
      self->getButton()->setTag(component->getButtonId());
      // State 0 is the one that permits switching. Any other leaves the button visible but
      // disabled and darkened to 140 of 255, about 55 percent brightness.
      const bool allowed = component->getAllowedState() == 0;
      self->setEnabled(allowed);
      const GLubyte shade = allowed ? 255 : 140;
      if (icon != nullptr) icon->setColor(cocos2d::Color3B(shade, shade, shade));
    });
    // Relies on the enabled state set during dressing, so the press itself does not ask the switch
    // component again.
    button->setCheckCanInteractCallback([](InteractionButton* self, bool) { return self->isEnabled(); });
    button->setOnInteractionCallback([](InteractionButton* self) {
      Unit* unit = selectedUnit();
      if (unit == nullptr) return;
      unit->retain();
      // The tag is the switch's button id, set when the button was last dressed.
      const int tag = self->getButton()->getTag();
      // Unlike placement orders, the id goes out whole and the last argument stays 0, since there
      // is no template to split off.
      unit->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, tag, 0));
      unit->getContext()->setInt("unit.interactionmode", tag);
      GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_INTERACTION_BUTTON_SELECTED, tag, 0, unit));
      unit->release();
    });
    result.push_back(button);
  }
  return result;
}

InteractionButtonFactory::Buttons InteractionButtonFactory::createUnloadButtons(GlobalHud* hud) {
  Buttons result;
  // Tags 24 to 28 stand for passenger slots 0 to 4, so there is one button for each of the first
  // five loaded units.
  for (int tag = 24; tag <= 28; ++tag) {
    const int slot = tag - 24;
    MenuButton* body = createToggleBody(tag);
    if (body == nullptr) continue;
    // Without any bar icon yet the button still draws its plain body and gains frames later.
    SpriteFrameComponent* icon = nullptr;
    if (!transportIcons_.empty()) {
      const auto& first = transportIcons_.begin()->second;
      icon = addIcon(body, first.second, first.first, false);
      addFrameSets(icon, transportIcons_);
    }
    std::shared_ptr<InteractionButton> button = finish(body);
    if (!button) continue;
    button->setInteractionArg1(tag);
    button->setKeyAction(19);
    button->addResetEvent(static_cast<GameEvent>(64), true);
    button->addResetEvent(static_cast<GameEvent>(kUnitDeselected), true);
    showWhen(button, [slot](InteractionButton*, Unit* unit) {
      const TransportComponent* transport = unit->getTransportComp();
      return transport != nullptr && transport->IsActivated() &&
             static_cast<int>(transport->getLoadedUnits().size()) > slot;
    });
    button->setAdjustForUnitCallback([slot, icon](InteractionButton*, Unit* unit) {
      const TransportComponent* transport = unit->getTransportComp();
      if (icon == nullptr || transport == nullptr) return;
      const auto& loaded = transport->getLoadedUnits();
      // Checked again because dressing is a separate callback from the show rule and indexes the
      // list directly. A missing passenger leaves the previous icon in place.
      if (static_cast<int>(loaded.size()) <= slot || loaded[slot] == nullptr) return;
      const dunefront::UnitData* data = loaded[slot]->getUnitData();
      // The passenger's unload sprite is the very key loadTransportIcons used, which is why the
      // set can be found by name.
      if (data != nullptr) icon->switchToFrameSet(data->unloadSprite);
    });
    button->setCheckCanInteractCallback([hud, slot](InteractionButton*, bool) {
      Unit* unit = selectedUnit();
      if (unit == nullptr) return false;
      auto* transporter = dynamic_cast<UnitTransporter*>(unit->getObjectComponent("transporter"));
      // The targets are worked out for this slot's passenger alone. A unit without a transporter
      // gets the same message as one whose calculation fails, whereas a missing selection is
      // refused silently.
      if (transporter != nullptr && transporter->calculateTargetsForUnloading(true, slot)) return true;
      showSubtitle(hud, "T_TILE_INVALID");
      return false;
    });
    result.push_back(button);
  }
  return result;
}

std::shared_ptr<InteractionButton> InteractionButtonFactory::createInfantryCategoryButton(GlobalHud* hud) {
  return categoryButton(hud, 123, "iconInfantryInactive", "iconInfantryActive", false);
}

std::shared_ptr<InteractionButton> InteractionButtonFactory::createVehicleCategoryButton(GlobalHud* hud) {
  return categoryButton(hud, 124, "iconTankInactive", "iconTankActive", false);
}

std::shared_ptr<InteractionButton> InteractionButtonFactory::createAirplaneCategoryButton(GlobalHud* hud) {
  // The airplane category alone uses the toggling icon component; the other two take the plain
  // one.
  return categoryButton(hud, 125, "iconPlaneInactive", "iconPlaneActive", true);
}

// Builds all purchase buttons first, sorted into three lists, then one category button for each
// list. Only the categories are returned and added to the main groupe; the purchases are reached
// through the category that received them.
InteractionButtonFactory::Buttons InteractionButtonFactory::createDealerButtons(
    GameScene* scene, const std::shared_ptr<InteractionButtonGroupe>& mainGroupe, GlobalHud* hud,
    std::weak_ptr<GlobalHudHandler> handler) {
  std::shared_ptr<InteractionButtonGroupe> groupes[3] = {InteractionButtonGroupe::create(),
                                                          InteractionButtonGroupe::create(),
                                                          InteractionButtonGroupe::create()};
  Buttons lists[3];
  auto offer = [&](int templateId, int factionId) {
    const int kind = dunefront::Utility::getUnitType(templateId);
    // Kind 0 goes to list 0, kinds 1 and 2 share list 1, kind 3 goes to list 2, and anything else
    // is not offered. The list order must match the categories and masks arrays below.
    const int category = kind == 0 ? 0 : (kind == 1 || kind == 2) ? 1 : kind == 3 ? 2 : -1;
    if (category < 0) return;
    std::shared_ptr<InteractionButton> button = createDealerButtonForId(templateId, scene, factionId, hud, handler);
    if (!button) return;
    // Each purchase is entered twice: the list hands it to its category, the groupe lets closing
    // that category reset it.
    lists[category].push_back(button);
    groupes[category]->addButton(button);
  };
  if (scene != nullptr && scene->isMultiplayerMode()) {
    // Offers of every faction are built up front, and the show rule later picks those of the
    // unit's player. A template offered by two factions gets two buttons with the same tag but
    // different faction conditions.
    for (const auto& [factionId, faction] : dunefront::factionMap) {
      if (faction == nullptr) continue;
      // Sorted as a copy, so the shared faction data keeps its order. The stable sort leaves
      // entries that compare equal in the order the data lists them.
      std::vector<int> ids = faction->reinforcements;
      std::stable_sort(ids.begin(), ids.end(), dunefront::UnitUtils::compareMultiplayerReinforcements);
      for (int id : ids) offer(id, factionId);
    }
  } else if (scene != nullptr) {
    if (const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(scene->getLevelId())) {
      // Outside multiplayer the show rule does not look at the faction, so -1 merely fills the
      // parameter. A level without data leaves the lists empty, but the categories are still
      // created.
      for (int id : level->reinforcementData) offer(id, -1);
    }
  }

  Buttons result;
  std::shared_ptr<InteractionButton> categories[3] = {createInfantryCategoryButton(hud),
                                                      createVehicleCategoryButton(hud),
                                                      createAirplaneCategoryButton(hud)};
  // Infantry and vehicles share mask 2, so those two categories appear under the same condition;
  // airplanes are asked for with mask 1.
  const uint8_t masks[3] = {2, 2, 1};
  for (int i = 0; i < 3; ++i) {
    auto category = std::dynamic_pointer_cast<CategoryInteractionButton>(categories[i]);
    if (!category) continue;
    category->addResetEvent(static_cast<GameEvent>(kUnitDeselected), false);
    if (mainGroupe) mainGroupe->addButton(category);
    const uint8_t mask = masks[i];
    showWhen(category, [mask](InteractionButton*, Unit* unit) { return dealerSells(unit, mask); });
    category->addButtons(lists[i]);
    std::weak_ptr<InteractionButtonGroupe> groupe = groupes[i];
    category->setOnInteractionCallback([groupe](InteractionButton* self) {
      // The static cast holds because this callback is installed on category buttons only.
      auto* open = static_cast<CategoryInteractionButton*>(self);
      auto* icon = dynamic_cast<SpriteFrameComponent*>(self->getButton()->getComponentByTag(kShopIconTag));
      if (!open->IsCategoryActive()) {
        // Closing drops an unfinished purchase through its switch-off, which clears the unit's mode.
        if (std::shared_ptr<InteractionButtonGroupe> members = groupe.lock()) members->reset();
        if (icon != nullptr) icon->switchToDefaultFrameSet();
      } else if (icon != nullptr) {
        icon->switchToFrameSet("back");
      }
      // Sent last, after the members have been reset and the icon changed, so listeners meet the
      // category in its new state. Without a selected unit no update is sent.
      if (Unit* unit = selectedUnit()) {
        GameEventDispatcher::sharedInstance()->sendMessage(
            UnitMessage(EVENT_INTERACTION_BUTTONS_UPDATE, self->getButton()->getTag(), 0, unit));
      }
    });
    result.push_back(category);
  }
  return result;
}

// An unknown template or a failed body gives null, which the caller skips, so one bad id costs
// only its own offer.
std::shared_ptr<InteractionButton> InteractionButtonFactory::createDealerButtonForId(
    int templateId, GameScene* scene, int factionId, GlobalHud* hud, std::weak_ptr<GlobalHudHandler> handler) {
  const dunefront::UnitData* data = dunefront::UnitData::get(templateId);
  if (data == nullptr) return nullptr;
  MenuButton* body = createToggleBody(templateId + kPurchaseTagBase);
  if (body == nullptr) return nullptr;
  body->addButtonComponent(new SoundComponent(0));
  // The same frame serves as inactive and active, so hovering does not change the unit's picture.
  SpriteFrameComponent* icon = addIcon(body, data->spriteFrame, data->spriteFrame, true, kShopIconTag);
  if (cocos2d::Sprite* sprite = icon != nullptr ? icon->getSprite() : nullptr) {
    const cocos2d::Size button = body->getContentSize();
    const cocos2d::Size image = sprite->getContentSize();
    // Guards the divisions below against a sprite without size; such a sprite keeps its scale.
    if (image.width > 0 && image.height > 0) {
      // Taking the smaller ratio keeps the proportions and fits the picture into the button plus
      // 10 units each way. On a 90 by 90 button a 200 by 100 image gets min(0.5, 1.0), so it is
      // drawn 100 by 50.
      sprite->setScale(std::min((button.width + 10) / image.width, (button.height + 10) / image.height));
    }
  }
  addPriceTag(body, PRICE_TAG_GOLD, data->price);
  std::shared_ptr<InteractionButton> button = finish(body);
  if (!button) return nullptr;
  button->addResetEvent(EVENT_UNIT_PURCHASED, true);
  button->addResetEvent(static_cast<GameEvent>(16), false);
  const bool multiplayer = scene != nullptr && scene->isMultiplayerMode();
  showWhen(button, [multiplayer, factionId, templateId](InteractionButton*, Unit* unit) {
    // In multiplayer a unit without a player is offered nothing, since there is no faction to
    // compare.
    if (multiplayer && (unit->getPlayer() == nullptr || unit->getPlayer()->getFractionId() != factionId)) return false;
    DealerComponent* dealer = unit->getDealerComp();
    return dealer != nullptr && dealer->canSellUnit(templateId) && dealer->IsActivated();
  });
  const int price = data->price;
  button->setCheckCanInteractCallback([templateId, price, hud, handler](InteractionButton*, bool on) {
    Unit* unit = selectedUnit();
    // Switching off is allowed without any test, so a purchase can be dropped even when gold or
    // space has run out. With no unit selected the press also passes, but switchPlacementMode then
    // returns without effect.
    if (!on || unit == nullptr) return true;
    DealerComponent* dealer = unit->getDealerComp();
    // Space is tested before gold, so a dealer lacking both reports the blocked tile and the shop
    // popup stays closed.
    if (dealer == nullptr || !dealer->hasEnoughSpaceToDropUnit(templateId)) {
      showSubtitle(hud, "T_TILE_INVALID");
      return false;
    }
    if (canAfford(unit, price)) return true;
    showShopPopup(handler, "T_POPUP_OUT_OF_GOLD");
    return false;
  });
  installPlacementActions(button, kPurchaseTagBase);
  return button;
}

// The set merges buildings that several builders share and returns the ids in ascending order,
// which becomes the order of the build buttons.
std::set<int> InteractionButtonFactory::getAllBuildableUnitsTemplateIds() {
  std::set<int> ids;
  for (const dunefront::UnitData& data : dunefront::sUnitData) {
    for (const auto& entry : data.builderData) {
      for (const auto& building : entry.buildings) ids.insert(building.templateId);
    }
  }
  return ids;
}

// Makes one button per building, not per builder. The callbacks ask the unit at hand whether it
// can build it and at what cost, so builders with different costs share a button.
InteractionButtonFactory::Buttons InteractionButtonFactory::createBuilderButtons(GameScene*, GlobalHud* hud) {
  Buttons result;
  for (int building : getAllBuildableUnitsTemplateIds()) {
    const dunefront::UnitData* data = dunefront::UnitData::get(building);
    if (data == nullptr) continue;
    MenuButton* body = createToggleBody(building + kBuildTagBase);
    if (body == nullptr) continue;
    SpriteFrameComponent* icon = addIcon(body, data->spriteFrame, data->spriteFrame, true);
    if (cocos2d::Sprite* sprite = icon != nullptr ? icon->getSprite() : nullptr) {
      const cocos2d::Size button = body->getContentSize();
      const cocos2d::Size image = sprite->getContentSize();
      if (image.width > 0 && image.height > 0 && button.width > 0 && button.height > 0) {
        // A large button shrinks its icon by the inverse ratio; both ways the icon keeps a margin.
        const float factor = button.width * button.height > image.width * image.height
                                 ? std::min(image.width / button.width, image.height / button.height)
                                 : std::min(button.width / image.width, button.height / image.height);
        // The factor leaves a quarter as margin. A 200 by 200 image on a 100 by 100 button takes
        // the second branch: 0.5 times 0.75 gives 0.375, so it is drawn 75 wide.
        sprite->setScale(factor * 0.75f);
      }
    }
    // The 0 is only a starting value; the cost comes from the builder component each time the
    // button is dressed.
    PriceTag* supplies = addPriceTag(body, PRICE_TAG_SUPPLIES, 0);
    std::shared_ptr<InteractionButton> button = finish(body);
    if (!button) continue;
    button->addResetEvent(static_cast<GameEvent>(147), true);
    button->addResetEvent(static_cast<GameEvent>(kUnitDeselected), true);
    // Buildings 66, 67 and 68 get key actions 25, 26 and 27; the others get none here.
    if (building >= 66 && building <= 68) button->setKeyAction(building - 41);
    showWhen(button, [building](InteractionButton*, Unit* unit) {
      auto* builder = dynamic_cast<BuilderComponent*>(unit->getObjectComponent("builder"));
      return builder != nullptr && builder->IsActivated() && builder->canBuildBuilding(building);
    });
    button->setAdjustForUnitCallback([building, supplies](InteractionButton*, Unit* unit) {
      auto* builder = dynamic_cast<BuilderComponent*>(unit->getObjectComponent("builder"));
      showPrice(supplies, true, builder != nullptr ? builder->getCost(building) : 0);
    });
    button->setCheckCanInteractCallback([building, hud](InteractionButton*, bool) {
      Unit* unit = selectedUnit();
      if (unit == nullptr) return false;
      auto* builder = dynamic_cast<BuilderComponent*>(unit->getObjectComponent("builder"));
      if (builder == nullptr) return false;
      // A builder without supplies has nothing to build with.
      const SupplyComponent* supply = unit->getSupplyComp();
      // A missing supply component counts as an empty load, so such a builder passes only where
      // the cost is 0 or less.
      const int load = supply != nullptr ? supply->getCurrentSupplyLoad() : 0;
      // A load equal to the cost is enough. Too little is refused without a message and before the
      // space test, so the tile subtitle appears only for a builder that could pay.
      if (load < builder->getCost(building)) return false;
      if (builder->hasEnoughSpaceToDropUnit(building)) return true;
      showSubtitle(hud, "T_TILE_INVALID");
      return false;
    });
    // Uses the base from which the body's tag was made: building 66 has tag 2066 and reaches the
    // unit's task as 2000 and 66.
    installPlacementActions(button, kBuildTagBase);
    result.push_back(button);
  }
  return result;
}
