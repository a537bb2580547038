// The status refresh: health, action points, the strip's rows, attacks and the alert.
#include <algorithm>

#include "2d/LabelAtlas.h"
#include "2d/Sprite.h"
#include "actions/ColorActions.h"
#include "cocos2dextensions/CCColoredProgressTimer.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

namespace {

// Also the number of slotIcons_ entries refreshSlots indexes, so raising it needs as many sprites.
constexpr int kMaxSlotIcons = 3;

}  // namespace

// Sets both forms and their preview bars to one value, so a later switch between big and small
// shows the same health. With a floor of 4, a unit at 1 of 50 health shows 4 percent instead of 2.
void HUDComponent::setHealthBars(float floor) {
  const float p = hud_layout::healthPercent(unit_->getCurrentHealth(), unit_->getMaxHealth(), floor);
  for (CCColoredProgressTimer* bar : {bigHealthBar_, bigHealthPreviewBar_, smallHealthBar_, smallHealthPreviewBar_}) {
    bar->setPercentage(p);
  }
}

// The label's text has to be set before this call, since its length picks the x: in slot 0 of the
// narrow strip one character puts the icon at 23, two put it at 17. Without a label the shorter
// offset is used.
void HUDComponent::repositionIcon(cocos2d::LabelAtlas* label, cocos2d::Node* icon, int slot, bool wide) {
  const bool oneCharacter = label && label->getString().size() == 1;
  const float x = hud_layout::iconX(slot, wide, oneCharacter);
  icon->setPositionX(x);
  if (label) label->setPositionX(hud_layout::labelX(x, icon->getContentSize().width));
}

// Reads the icon's position, so repositionIcon has to run first: an icon at 11 and 10 wide puts
// the bars at 24. The preview bar gets the same percentage as the bar; a later preview lowers just
// the bar, and the difference between the two is the cost.
void HUDComponent::placeBars(cocos2d::Node* icon, CCColoredProgressTimer* background, CCColoredProgressTimer* bar,
                             CCColoredProgressTimer* preview, float ratioPercent) {
  const float x = hud_layout::barX(icon->getPositionX(), icon->getContentSize().width);
  background->setPositionX(x);
  bar->setPositionX(x);
  preview->setPositionX(x);
  background->setPercentage(100.0f);
  bar->setPercentage(ratioPercent);
  preview->setPercentage(ratioPercent);
}

// Uses the fuel nodes unchecked; refreshStatus calls it after testing fuelIcon_.
void HUDComponent::refreshFuel(const hud_layout::Rows& rows) {
  fuelBackground_->setColor(hud_layout::kEmpty);
  fuelBar_->setColor(hud_layout::fuelColor(unit_->getCurrentFuel(), unit_->getMaxFuel()));
  repositionIcon(nullptr, fuelIcon_, rows.fuelSlot(), rows.wide());
  placeBars(fuelIcon_, fuelBackground_, fuelBar_, fuelPreviewBar_,
            hud_layout::percent(unit_->getCurrentFuel(), unit_->getMaxFuel()));
}

// Also called for units without a countdown row, so that an icon and number shown earlier are
// cleared.
void HUDComponent::refreshCountdown(const hud_layout::Rows& rows) {
  AirplaneComponent* airplane = unit_->getAirplaneComp();
  if (!airplane || !countdownIcon_ || !countdownLabel_) return;
  if (rows.countdown) {
    const int turns = airplane->getTurnsLeft();
    countdownIcon_->setVisible(true);
    // Set before repositionIcon, which measures the text.
    countdownLabel_->setString(std::to_string(turns));
    countdownLabel_->setColor(hud_layout::countdownColor(turns));
    repositionIcon(countdownLabel_, countdownIcon_, rows.countdownSlot(), rows.wide());
  } else {
    countdownIcon_->setVisible(false);
    countdownLabel_->setString("");
  }
}

void HUDComponent::refreshAmmo(const hud_layout::Rows& rows) {
  AttackHandlerComponent* weapons = unit_->getAttackHandlerComp();
  if (!weapons || !ammoIcon_) return;
  ammoBackground_->setColor(hud_layout::kEmpty);
  ammoBar_->setColor(hud_layout::countColor(weapons->getCurrentAmmunition()));
  repositionIcon(nullptr, ammoIcon_, rows.ammoSlot(), rows.wide());
  placeBars(ammoIcon_, ammoBackground_, ammoBar_, ammoPreviewBar_,
            hud_layout::percent(weapons->getCurrentAmmunition(), weapons->getMaxAmmunition()));
}

void HUDComponent::refreshAttacks() {
  AttackHandlerComponent* weapons = unit_->getAttackHandlerComp();
  if (!weapons) return;
  if (weapons->getCurrentNumAttacks() != 0) {
    if (attacksLeftMarker_) attacksLeftMarker_->setVisible(true);
    // Ends a fade-in that may still be running before the marker is hidden.
    noAttackMarker_->stopAllActions();
    noAttackMarker_->setVisible(false);
    return;
  }
  // A refresh can come many times while no attack is left; starting the fade just for a hidden
  // marker keeps it from flickering back to transparent each time.
  if (!noAttackMarker_->isVisible()) {
    noAttackMarker_->setOpacity(0);
    noAttackMarker_->setVisible(true);
    noAttackMarker_->runAction(cocos2d::FadeTo::create(0.5f, 255));
  }
  if (attacksLeftMarker_) attacksLeftMarker_->setVisible(false);
}

void HUDComponent::refreshSupplies(const hud_layout::Rows& rows) {
  SupplyComponent* supply = unit_->getSupplyComp();
  if (!supply || !suppliesIcon_) return;
  suppliesBackground_->setColor(hud_layout::kEmpty);
  suppliesBar_->setColor(hud_layout::countColor(supply->getCurrentSupplyLoad()));
  repositionIcon(nullptr, suppliesIcon_, rows.supplySlot(), rows.wide());
  placeBars(suppliesIcon_, suppliesBackground_, suppliesBar_, suppliesPreviewBar_,
            hud_layout::percent(supply->getCurrentSupplyLoad(), supply->getMaxSupplyLoad()));
}

void HUDComponent::refreshSlots(const hud_layout::Rows& rows) {
  TransportComponent* transport = unit_->getTransportComp();
  // The first icon stands for the whole set; the loop below uses three icons without testing them.
  if (!transport || !slotIcons_[0]) return;
  const int loaded = static_cast<int>(transport->getLoadedUnits().size());
  for (int i = 0; i < kMaxSlotIcons; ++i) {
    // Filled from the first icon on: with two units loaded, icons 0 and 1 are light and icon 2 is
    // black.
    slotIcons_[static_cast<size_t>(i)]->setColor(i < loaded ? hud_layout::kLight : hud_layout::kEmpty);
  }
  // A transport taking more than the three icons shows the first three.
  const int count = std::min(transport->getMaxLoad(), kMaxSlotIcons);
  const std::vector<float> xs =
      hud_layout::iconSetX(count, rows.slotSetSlot(), rows.wide(), slotIcons_[0]->getContentSize().width);
  // xs holds at most kMaxSlotIcons entries and is empty for a maximum load below 1, so the index
  // stays in range and no icon moves in that case.
  for (size_t i = 0; i < xs.size(); ++i) slotIcons_[i]->setPositionX(xs[i]);
}

// The off task is sent just when the icon is showing, which spares a task on every refresh of a
// unit without an alert.
void HUDComponent::refreshAlert() {
  if (unit_->checkForAlert()) {
    unit_->scheduleTask(TaskData(TASK_AIRPLANE_WARNING_ON, 0, 0));
  } else if (actionIcons_[HUD_ICON_ALERT]->isVisible()) {
    unit_->scheduleTask(TaskData(TASK_AIRPLANE_WARNING_OFF, 0, 0));
  }
}

// Answers OBJECT_TASK_CHANGE_VALUES. The rows are worked out once and handed to each refresh, so
// that the icons agree on their slots and on the strip's width. The form and the fade come last
// because they depend on who is watching and on where the unit is, not on its values.
void HUDComponent::refreshStatus() {
  setHealthBars(4.0f);
  if (actionPointsLabel_) {
    // A unit whose maximum is below 1 gets an empty label rather than a 0.
    actionPointsLabel_->setString(unit_->getMaxActionPoints() >= 1 ? std::to_string(unit_->getCurrentActionPoints())
                                                                   : std::string());
  }
  const hud_layout::Rows rows = currentRows();
  // Fuel and countdown share the left part of the strip, so a unit with a fuel row never has its
  // countdown refreshed here.
  if (rows.fuel && fuelIcon_) {
    refreshFuel(rows);
  } else {
    refreshCountdown(rows);
  }
  if (rows.ammo) refreshAmmo(rows);
  refreshAttacks();
  // Supplies take precedence: a unit with both rows has its slot icons left as they are.
  if (rows.supply) {
    refreshSupplies(rows);
  } else if (rows.slots) {
    refreshSlots(rows);
  }
  refreshAlert();
  // Units of players other than the watching one are kept in the small form. The cast makes both
  // sides Ref pointers for the comparison.
  if (static_cast<cocos2d::Ref*>(unit_->getPlayer()) !=
      unit_->getContext()->get(Context::CONTEXT_KEY_WATCHING_PLAYER)) {
    changeToSmall(0.0f);
  }
  if (unit_->getTransportingUnit() || unit_->getIsHiddenBy(HIDDEN_BY_FOG)) fadeOut(0.0f);
}
