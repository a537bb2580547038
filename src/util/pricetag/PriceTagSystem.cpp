/*
 * Reacts to game events by reading an amount, which is a player's gold, the selected unit's
 * ammunition or its supply load, and showing the matching tags as affordable or not. Tags are kept
 * in one list per resource type; handleEvent() picks the update methods, and each of them walks
 * one list. Gold needs just the player named in the message, while ammunition and supplies also
 * need a selected unit, read from the application context. When the player or a fitting unit is
 * absent, the tags keep the look they had.
 */
#include "util/pricetag/PriceTagSystem.h"

#include <algorithm>

#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "util/pricetag/PriceTag.h"

PriceTagSystem* PriceTagSystem::instance_ = nullptr;

namespace {

void evaluate(PriceTag* tag, int amount) {
  if (amount >= tag->getData().price) {
    tag->onAffordable();
  } else {
    tag->onNotAffordable();
  }
}

// Null for a message that is not a PlayerMessage. Both callers cope with it: updateGold() returns
// on a null player, and so does the turn start.
Player* messagePlayer(const Message& message) {
  const auto* playerMessage = dynamic_cast<const PlayerMessage*>(&message);
  return playerMessage != nullptr ? playerMessage->getPlayer() : nullptr;
}

Context* app() { return dunefront::Utility::getApplicationContext(); }

}  // namespace

void PriceTagSystem::create() {
  if (instance_ != nullptr) return;
  instance_ = new PriceTagSystem();
  instance_->registerEvents();
}

void PriceTagSystem::purgeInstance() {
  delete instance_;
  instance_ = nullptr;
}

PriceTagSystem::~PriceTagSystem() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  // Also covers a system deleted without purgeInstance(): tags destroyed later then get null from
  // getInstance() and skip their unregistering instead of reaching a deleted registry.
  if (instance_ == this) instance_ = nullptr;
}

void PriceTagSystem::registerEvents() {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  dispatcher->registerEventReceiver(this, EVENT_GOLD_CHANGED, kGoldPriority);
  dispatcher->registerEventReceiver(this, EVENT_LOCAL_GOLD_CHANGED, kGoldPriority);
  dispatcher->registerEventReceiver(this, EVENT_SELECTION_CHANGED, kSelectionPriority);
  dispatcher->registerEventReceiver(this, EVENT_INTERACTION_BUTTONS_UPDATE, kSelectionPriority);
  dispatcher->registerEventReceiver(this, EVENT_SUPPLY_FINISHED, kSelectionPriority);
  dispatcher->registerEventReceiver(this, EVENT_INSTANT_SUPPLY, kSelectionPriority);
  dispatcher->registerEventReceiver(this, EVENT_TURN_STARTED, 0);
}

void PriceTagSystem::registerPriceTag(PriceTag* tag) {
  if (tag == nullptr || tag->getData().type == PRICE_TAG_NONE) return;
  tagsByType_[tag->getData().type].push_back(tag);
}

void PriceTagSystem::unregisterPriceTag(PriceTag* tag) {
  if (tag == nullptr || tag->getData().type == PRICE_TAG_NONE) return;
  auto found = tagsByType_.find(tag->getData().type);
  if (found == tagsByType_.end()) return;
  std::list<PriceTag*>& tags = found->second;
  auto first = std::find(tags.begin(), tags.end(), tag);
  if (first != tags.end()) tags.erase(first);
}

size_t PriceTagSystem::countOf(PriceTagRessourceType type) const {
  auto found = tagsByType_.find(type);
  return found != tagsByType_.end() ? found->second.size() : 0;
}

void PriceTagSystem::updateGold(Player* player) {
  if (player == nullptr) return;
  // The gold of a player who is not being watched reaches only the tags bound to that player, so a
  // tag without a player keeps following the watching one.
  const bool watched = app()->get("watching.player") == player;
  const int amount = player->getCombinedGold();
  for (PriceTag* tag : tagsByType_[PRICE_TAG_GOLD]) {
    if (tag->getData().player == player || watched) evaluate(tag, amount);
  }
}

void PriceTagSystem::updateAmmo(Player* player, Unit* unit) {
  if (unit == nullptr || unit->getAttackHandlerComp() == nullptr) return;
  const int amount = unit->getAttackHandlerComp()->getCurrentAmmunition();
  // Only the tags of that very player: a tag without one is dressed by its button alone.
  for (PriceTag* tag : tagsByType_[PRICE_TAG_AMMO]) {
    if (tag->getData().player == player) evaluate(tag, amount);
  }
}

void PriceTagSystem::updateSupply(Player* player, Unit* unit) {
  if (unit == nullptr || unit->getSupplyComp() == nullptr) return;
  const int amount = unit->getSupplyComp()->getCurrentSupplyLoad();
  for (PriceTag* tag : tagsByType_[PRICE_TAG_SUPPLIES]) {
    // Unlike ammunition, supplies are also evaluated for tags without a player. With a load of 5,
    // a price of 5 is shown in colour and a price of 6 in gray.
    if (tag->getData().player == player || tag->getData().player == nullptr) evaluate(tag, amount);
  }
}

void PriceTagSystem::updateSelection() {
  auto* watching = dynamic_cast<Player*>(app()->get("watching.player"));
  auto* selected = dynamic_cast<Unit*>(app()->get("active.selection"));
  // Selecting nothing, or a unit of someone else, changes no tag: the amounts of a foreign unit
  // say nothing about what the watching player can pay.
  if (watching == nullptr || selected == nullptr || selected->getPlayer() != watching) return;
  updateAmmo(watching, selected);
  updateSupply(watching, selected);
}

void PriceTagSystem::handleEvent(const Message& message) {
  switch (message.getEventID()) {
    case EVENT_GOLD_CHANGED:
    case EVENT_LOCAL_GOLD_CHANGED:
      updateGold(messagePlayer(message));
      return;
    case EVENT_TURN_STARTED: {
      Player* player = messagePlayer(message);
      if (player == nullptr) return;
      updateGold(player);
      // Here the unit has to belong to the player whose turn starts, not to the watching player as
      // in updateSelection().
      auto* selected = dynamic_cast<Unit*>(app()->get("active.selection"));
      if (selected != nullptr && selected->getPlayer() == player) {
        updateAmmo(player, selected);
        updateSupply(player, selected);
      }
      return;
    }
    case EVENT_SELECTION_CHANGED:
    case EVENT_SUPPLY_FINISHED:
    case EVENT_INSTANT_SUPPLY:
    case EVENT_INTERACTION_BUTTONS_UPDATE:
      updateSelection();
      return;
    default:
      return;
  }
}
