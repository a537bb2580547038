// What a mission script switches on the HUD: interaction buttons, the global abilities and
// their menu, and a few unit operations the game's own code reaches through the host.
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/AbstractGlobalAbility.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "scripts/ScriptManager.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"
#include "ui/InteractionBar.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"
#include "util/BlockButtonManager.h"

namespace {

// The state a switch component's button leaves out until a script lets the player use it.
constexpr uint8_t kSwitchButtonState = 8;

// Looked up through the HUD on every call and not stored, so a script that runs before the HUD
// exists gets null here and its menu calls do nothing.
GlobalAbilitiesMenu* abilitiesMenu() {
  GlobalHud* hud = GameScene::getGlobalHud();
  return hud != nullptr ? hud->getGlobalAbilityMenu() : nullptr;
}

// The manager is reached through the menu, so the ability settings below need the menu to exist
// even when they change nothing on it.
GlobalAbilityManager* abilityManager() {
  GlobalAbilitiesMenu* menu = abilitiesMenu();
  return menu != nullptr ? menu->getGlobalAbilityManager() : nullptr;
}

// An id the manager does not know changes nothing.
template <class Apply>
void withAbility(int abilityId, Apply apply) {
  // The manager is fetched once and handed to apply, which therefore needs no null check of its
  // own.
  GlobalAbilityManager* manager = abilityManager();
  if (manager != nullptr && manager->getAbilityById(abilityId) != nullptr) apply(manager);
}

// Calls apply with the menu, or not at all when there is none; the menu methods below share this
// one check.
template <class Apply>
void withMenu(Apply apply) {
  if (GlobalAbilitiesMenu* menu = abilitiesMenu()) apply(menu);
}

}  // namespace

// The block is kept by tag in a shared manager and not on the button, so it can be set without a
// HUD or a matching button.
void ScriptManager::blockInteractionButton(int tag) { BlockButtonManager::sharedInstance()->addBlockedButton(tag); }

void ScriptManager::unblockInteractionButton(int tag) {
  BlockButtonManager::sharedInstance()->removeBlockedButton(tag);
}

// Presses the buttons with this tag on behalf of the script. More than one may match, and each is
// activated; with no match nothing happens.
void ScriptManager::activateInteractionButton(int tag) {
  GlobalHud* hud = GameScene::getGlobalHud();
  InteractionBar* bar = hud != nullptr ? hud->getInteractionBar() : nullptr;
  if (bar == nullptr) return;
  // The list shares ownership, so a button that the bar drops during an earlier click still exists
  // when its turn comes.
  std::vector<std::shared_ptr<InteractionButton>> matching;
  for (const auto& button : bar->getInteractionButtons()) {
    // An entry may be empty or may have no inner button yet; both are passed over before the tag
    // is read.
    if (button != nullptr && button->getButton() != nullptr && button->getButton()->getTag() == tag) {
      matching.push_back(button);
    }
  }
  // Gathered first: a click may change what the bar offers.
  for (const auto& button : matching) button->activate(false);
}

void ScriptManager::activateSwitchButton(int unitId) {
  Unit* unit = Unit::getUnitByID(unitId);
  if (unit == nullptr) return;
  // Covers each switch component of the unit, since the script names the unit and not a single
  // switch.
  for (int i = 0; i < unit->getSwitchCompCount(); ++i) {
    if (SwitchComponent* component = unit->getSwitchComp(i)) component->removeAllowedState(kSwitchButtonState);
  }
}

// Blocking and enabling are two separate settings of an ability: this pair of methods calls only
// setAbilityBlocked, the next pair only setAbilityEnabled. A script that used both has to undo
// both.
void ScriptManager::blockGlobalAbilityButton(int abilityId) {
  // The lambda may capture by reference because withAbility runs it before returning and does not
  // keep it.
  withAbility(abilityId, [&](GlobalAbilityManager* m) { m->setAbilityBlocked(abilityId, true); });
}

void ScriptManager::unblockGlobalAbilityButton(int abilityId) {
  withAbility(abilityId, [&](GlobalAbilityManager* m) { m->setAbilityBlocked(abilityId, false); });
}

void ScriptManager::enableGlobalAbilityButton(int abilityId) {
  withAbility(abilityId, [&](GlobalAbilityManager* m) { m->setAbilityEnabled(abilityId, true); });
}

void ScriptManager::disableGlobalAbilityButton(int abilityId) {
  withAbility(abilityId, [&](GlobalAbilityManager* m) { m->setAbilityEnabled(abilityId, false); });
}

void ScriptManager::startHighlightingGlobalAbilityButton(int abilityId) {
  withAbility(abilityId, [&](GlobalAbilityManager* m) { m->setAbilityHighlighted(abilityId, true); });
}

void ScriptManager::stopHighlightingGlobalAbilityButton(int abilityId) {
  withAbility(abilityId, [&](GlobalAbilityManager* m) { m->setAbilityHighlighted(abilityId, false); });
}

// The number is passed on as it comes; this method checks the id but not the range of the value.
// The same holds for the cooldown, cost and count setters below.
void ScriptManager::setMaxUsesGlobalAbility(int abilityId, int uses) {
  withAbility(abilityId, [&](GlobalAbilityManager* m) { m->setAbilityMaxUses(abilityId, uses); });
}

// Sets the turns left now, apart from the maximum: neither of the two cooldown methods touches the
// other value, so a script that wants both changed calls both.
void ScriptManager::setCurrentCooldownGlobalAbility(int abilityId, int turns) {
  withAbility(abilityId, [&](GlobalAbilityManager* m) { m->setAbilityCurrentCooldown(abilityId, turns); });
}

void ScriptManager::setMaxCooldownGlobalAbility(int abilityId, int turns) {
  withAbility(abilityId, [&](GlobalAbilityManager* m) { m->setAbilityMaxCooldown(abilityId, turns); });
}

void ScriptManager::setCostGrowthRateGlobalAbility(int abilityId, int rate) {
  withAbility(abilityId,
              [&](GlobalAbilityManager* m) { m->setAbilityCostGrowthRate(abilityId, static_cast<float>(rate)); });
}

void ScriptManager::setCostGlobalAbility(int abilityId, int cost) {
  withAbility(abilityId, [&](GlobalAbilityManager* m) { m->setAbilityCost(abilityId, cost); });
}

// Passes on a new count, not an amount to add to the present one.
void ScriptManager::setUseCntGlobalAbility(int abilityId, int count) {
  withAbility(abilityId, [&](GlobalAbilityManager* m) { m->setAbilityUseCnt(abilityId, count); });
}

// The methods from here on act on the menu as a whole and name no ability, so they leave the
// settings of the single abilities to the methods above.
void ScriptManager::blockGlobalAbilityMenu() {
  withMenu([](GlobalAbilitiesMenu* menu) { menu->setBlocked(true); });
}

void ScriptManager::unblockGlobalAbilityMenu() {
  withMenu([](GlobalAbilitiesMenu* menu) { menu->setBlocked(false); });
}

void ScriptManager::enableGlobalAbilityMenu() {
  withMenu([](GlobalAbilitiesMenu* menu) { menu->setEnabled(true, true); });
}

void ScriptManager::disableGlobalAbilityMenu() {
  withMenu([](GlobalAbilitiesMenu* menu) { menu->setEnabled(false, true); });
}

void ScriptManager::startHighlightingGlobalAbilityMenu() {
  withMenu([](GlobalAbilitiesMenu* menu) { menu->setHighlighted(true); });
}

void ScriptManager::stopHighlightingGlobalAbilityMenu() {
  withMenu([](GlobalAbilitiesMenu* menu) { menu->setHighlighted(false); });
}

// Opening goes straight to the menu, without a test here whether it is blocked or disabled.
void ScriptManager::openGlobalAbilityMenu() {
  withMenu([](GlobalAbilitiesMenu* menu) { menu->showGlobalAbilitesMenu(); });
}

void ScriptManager::closeGlobalAbilityMenu() {
  withMenu([](GlobalAbilitiesMenu* menu) { menu->hideGlobalAbilitesMenu(true); });
}

void ScriptManager::openShop() {}

// No unit action changes a base's list, so the replay would not do it again: see the recorder.
void ScriptManager::removeReinforcementsFromBase(int unitId, int templateId) {
  Unit* unit = Unit::getUnitByID(unitId);
  // With no such unit the snapshot is left alone too, so the two stay in step.
  if (!unit) return;
  unit->removeReinforcements(templateId);
  // Must follow the removal: the recorder is given the unit and not the template id, so it can
  // only take over the list as it stands at this moment.
  ActionRecorder::changeSnapshotReinforcements(*unit);
}

// Creates no entry of its own: it takes the template off the unit's list of removed ones, which
// makes it the reverse of removeReinforcementsFromBase.
void ScriptManager::addReinforcementsToBase(int unitId, int templateId) {
  Unit* unit = Unit::getUnitByID(unitId);
  if (!unit) return;
  unit->removeReinforcementsFromRemovedList(templateId);
  // Needed for the same reason as after a removal, and likewise only once the unit's list has
  // changed.
  ActionRecorder::changeSnapshotReinforcements(*unit);
}
