#pragma once

#include <list>
#include <map>

#include "gameevents/IGameEventReceiver.h"
#include "util/pricetag/PriceTagData.h"

class PriceTag;
class Player;
class Unit;

// Keeps the price tags of a match's buttons in the right look between the moments the buttons
// set it themselves: on gold changes, at a turn's start, and when the selection or a unit's
// supply changes. One per game scene, from its construction to its destruction. The registry
// holds no references: a tag leaves it before it goes.
class PriceTagSystem : public IGameEventReceiver {
 public:
  // Gold first, before the receivers of the default priority; the selection and the supplies
  // after them, once they have changed what is evaluated.
  static constexpr int kGoldPriority = -100;
  static constexpr int kSelectionPriority = 1000;

  // Nothing when one exists.
  static void create();
  static PriceTagSystem* getInstance() { return instance_; }
  static void purgeInstance();

  ~PriceTagSystem() override;

  void registerPriceTag(PriceTag* tag);
  void unregisterPriceTag(PriceTag* tag);
  void unregisterAll() { tagsByType_.clear(); }
  // How many registrations the type has; a tag registered twice counts twice.
  size_t countOf(PriceTagRessourceType type) const;

  void handleEvent(const Message& message) override;

  void updateGold(Player* player);
  void updateAmmo(Player* player, Unit* unit);
  void updateSupply(Player* player, Unit* unit);

 private:
  PriceTagSystem() = default;
  void registerEvents();
  void updateSelection();

  static PriceTagSystem* instance_;
  std::map<PriceTagRessourceType, std::list<PriceTag*>> tagsByType_;
};
