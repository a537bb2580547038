#pragma once

#include "gameobjects/components/ObjectComponent.h"

class Unit;

// The three star ratings of a template (health, damage, mobility); nothing in the game makes one,
// the type exists for the data.
class StarsComponent : public ObjectComponent {
 public:
  // Autoreleased; null without a unit.
  static StarsComponent* createStarsComponent(Unit* unit, int priority, const char* name, int unitDataIndex);

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void enableComponent() override;
  void disableComponent() override;

  // 0 with a log line for an index beyond the template's records.
  int getHpStars() const;
  int getDamageStars() const;
  int getMobilityStars() const;

 private:
  Unit* unit_ = nullptr;
};
