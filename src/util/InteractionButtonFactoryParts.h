#pragma once

// Shared pieces of the order-button builders: the button body, its icon, price tags and the
// lookups every rule makes. Internal to the factory's sources.

#include <functional>
#include <memory>
#include <string>

#include "util/pricetag/PriceTagData.h"

class GlobalHud;
class GlobalHudHandler;
class InteractionButton;
class MenuButton;
class PriceTag;
class SpriteFrameComponent;
class Unit;

namespace orderbuttons {

constexpr int kUnitDeselected = 17;
// The component tag of a button's main icon.
constexpr int kIconTag = 1;

Unit* selectedUnit();
// Gold of the unit's player; a unit without player reads as unlimited.
bool canAfford(Unit* unit, int price);
void showShopPopup(const std::weak_ptr<GlobalHudHandler>& handler, const std::string& key);
void showSubtitle(GlobalHud* hud, const std::string& key);

MenuButton* createPlainBody(int tag);
MenuButton* createToggleBody(int tag);
// The icon's default and selected frames are the inactive name, its hover frame the active one.
SpriteFrameComponent* addIcon(MenuButton* button, const std::string& inactive, const std::string& active,
                              bool toggleIcon, int componentTag = kIconTag);
PriceTag* addPriceTag(MenuButton* button, PriceTagRessourceType type, int value);
void showPrice(PriceTag* tag, bool visible, int value);
void markAffordable(PriceTag* tag, Unit* unit, int price);
// Blocking component and wrapper.
std::shared_ptr<InteractionButton> finish(MenuButton* button);
using ShowRule = std::function<bool(InteractionButton*, Unit*)>;
// The bar is also shown without a unit (a global ability's offers): no unit, no order.
void showWhen(const std::shared_ptr<InteractionButton>& button, ShowRule rule);

}  // namespace orderbuttons
