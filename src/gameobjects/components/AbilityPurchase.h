#pragma once

class Unit;

// What pressing a paid ability button costs: the unit's player pays the price at once, and in a
// match most of it goes into the prize pool and the ability use is logged. The interaction bar
// has already checked that the player can afford it.
namespace AbilityPurchase {

constexpr int kPrice = 100;
constexpr float kPrizePoolShare = 90.0f;

void pay(Unit* unit, const char* abilityName);

}  // namespace AbilityPurchase
