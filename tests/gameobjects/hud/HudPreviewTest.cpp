/*
 * Checks the previews a HUD shows before an action takes place: damage, fuel, supplies and
 * ammunition. Each is started by a task sent to the unit and read from the HUD's bars. Damage and
 * fuel previews are closed by an end task of their own, supply and ammunition previews by the same
 * task with zero parameters, after which the real values must be back. While a damage or fuel
 * preview runs, the main bar drops to what would be left and a second bar keeps the present value,
 * so the gap between the two is the cost. The expected numbers also fix where the arithmetic
 * truncates and where it keeps fractions.
 */
#include <gtest/gtest.h>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "HudWorld.h"
#include "cocos2dextensions/CCColoredProgressTimer.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/TaskData3.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"

namespace hudtest {
namespace {

// The colour a preview bar must have again once its preview has ended.
const cocos2d::Color3B kRed(255, 0, 0);

class HudPreviewTest : public HudWorld {
 protected:
  // A damage other than 0 is taken as given, and the attacker may then be null. With 0 the HUD
  // works the damage out from attacker and target.
  static void preview(Unit* target, Unit* attacker, int damage) {
    target->scheduleTask(CombatTaskData(TASK_HUD_COMBAT_PREVIEW, attacker, target, false, damage));
  }
  static void endPreview(Unit* target) { target->scheduleTask(TaskData(TASK_HUD_COMBAT_PREVIEW_END, 0, 0)); }
  // Asks for exactly one action, so a second pulse stacked on the first fails just as a missing
  // one does.
  static bool pulsing(CCColoredProgressTimer* bar) { return bar->isVisible() && bar->getNumberOfRunningActions() == 1; }
};

TEST_F(HudPreviewTest, TheDamagePreviewShowsWhatIsLeftAndPulsesWhatGoes) {
  Unit* infantry = makeHudUnit(kInfantry, 0, 5, 5);
  HUDComponent* hud = hudOf(infantry);
  // Changing the health alone is not enough: the refresh task brings the bars to 30 of 100, from
  // which the preview of 18 leaves 12.
  infantry->setCurrentHealth(30, false);
  infantry->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));

  preview(infantry, nullptr, 18);
  EXPECT_TRUE(hud->isCombatPreviewAnimation());
  EXPECT_FLOAT_EQ(hud->getBigHealthBar()->getPercentage(), 12.0f);
  EXPECT_FLOAT_EQ(hud->getSmallHealthBar()->getPercentage(), 12.0f);
  EXPECT_FLOAT_EQ(hud->getBigHealthPreviewBar()->getPercentage(), 30.0f) << "the part the attack takes pulses";
  EXPECT_TRUE(pulsing(hud->getBigHealthPreviewBar()));
  EXPECT_FALSE(hud->getSmallHealthPreviewBar()->isVisible()) << "only the current form's bar pulses";
  stepSeconds(1.0f);
  EXPECT_NE(hud->getBigHealthPreviewBar()->getColor(), kRed) << "tinted towards black";

  endPreview(infantry);
  EXPECT_FALSE(hud->isCombatPreviewAnimation());
  EXPECT_FLOAT_EQ(hud->getBigHealthBar()->getPercentage(), 30.0f);
  EXPECT_FLOAT_EQ(hud->getSmallHealthBar()->getPercentage(), 30.0f);
  EXPECT_FALSE(hud->getBigHealthPreviewBar()->isVisible());
  // Stopping the tint halfway would leave the bar some shade between red and black, so both the
  // action and the colour are checked.
  EXPECT_EQ(hud->getBigHealthPreviewBar()->getNumberOfRunningActions(), 0);
  EXPECT_EQ(hud->getBigHealthPreviewBar()->getColor(), kRed);

  // A killing blow leaves -5 %: drawn as an empty bar.
  preview(infantry, nullptr, 35);
  EXPECT_FLOAT_EQ(hud->getBigHealthBar()->getPercentage(), 0.0f);
  endPreview(infantry);

  // A small form pulses its own bar.
  hud->changeToSmall(0.0f);
  preview(infantry, nullptr, 18);
  EXPECT_TRUE(pulsing(hud->getSmallHealthPreviewBar()));
  EXPECT_FALSE(hud->getBigHealthPreviewBar()->isVisible());
}

TEST_F(HudPreviewTest, ADamagePreviewUsesTheAveragedRollAndNeverDraws) {
  Unit* attacker = makeHudUnit(kTank, 0, 5, 5);
  Unit* target = makeHudUnit(kInfantry, 1, 6, 5);
  HUDComponent* hud = hudOf(target);
  // An attack that is not allowed previews nothing, which would make the comparison below
  // meaningless.
  ASSERT_TRUE(dunefront::Utility::canAttack(attacker, target, false, false, nullptr, false));
  dunefront::Utility::setRandomSeed(4242);
  // Read before the expected damage is calculated, so that call and both previews must all leave
  // the generator alone for the last check to hold.
  const uint64_t seed = dunefront::Utility::getRandomSeed();
  const int expected =
      dunefront::Utility::calculateDamage(attacker, target, dunefront::CalcDmgData(false, false, false, 0, true));
  ASSERT_GT(expected, 0);
  // The division is done in integers before the cast: 53 health left of 80 gives 5300 / 80 = 66,
  // not 66.25.
  const float percent = static_cast<float>((target->getCurrentHealth() - expected) * 100 / target->getMaxHealth());

  preview(target, attacker, 0);
  const float first = hud->getSmallHealthBar()->getPercentage();
  endPreview(target);
  preview(target, attacker, 0);
  EXPECT_FLOAT_EQ(hud->getSmallHealthBar()->getPercentage(), first) << "the same preview twice";
  EXPECT_FLOAT_EQ(first, std::max(0.0f, percent));
  EXPECT_EQ(dunefront::Utility::getRandomSeed(), seed) << "the preview advanced the game's generator";
}

TEST_F(HudPreviewTest, APreviewThatCannotHappenShowsNothing) {
  Unit* own = makeHudUnit(kTank, 0, 5, 5);
  Unit* other = makeHudUnit(kTank, 0, 6, 5);
  HUDComponent* hud = hudOf(other);
  const float before = hud->getBigHealthBar()->getPercentage();
  preview(other, own, 0);  // no attack between units of one player
  EXPECT_FLOAT_EQ(hud->getBigHealthBar()->getPercentage(), before);
  EXPECT_FALSE(hud->getBigHealthPreviewBar()->isVisible());
  // The preview state is entered although no bar moved, so this flag alone does not tell that
  // something is shown.
  EXPECT_TRUE(hud->isCombatPreviewAnimation());
}

TEST_F(HudPreviewTest, TheFuelPreviewTruncatesAndCountsOverchargedSteps) {
  // The template is edited before the unit is made from it. With a maximum of 40, a fuel of 10 is
  // 25 %, and a cost of 3 leaves 17.5 %, which shows the truncation.
  editTemplate(kTank)->movementData.front().maxFuel = 40;
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  HUDComponent* hud = hudOf(tank);
  tank->setCurrentFuel(10);
  tank->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));

  tank->scheduleTask(TaskData3(TASK_HUD_FUEL_PREVIEW, 6, 5, 3));
  EXPECT_FLOAT_EQ(hud->getFuelBar()->getPercentage(), 17.0f) << "(10 - 3) x 100 / 40 in integers";
  EXPECT_TRUE(pulsing(hud->getFuelPreviewBar()));
  EXPECT_FLOAT_EQ(hud->getFuelPreviewBar()->getPercentage(), 25.0f);

  tank->scheduleTask(TaskData(TASK_HUD_FUEL_PREVIEW_END, 0, 0));
  EXPECT_FLOAT_EQ(hud->getFuelBar()->getPercentage(), 25.0f);
  EXPECT_FALSE(hud->getFuelPreviewBar()->isVisible());
  EXPECT_EQ(hud->getFuelPreviewBar()->getColor(), kRed);

  // On an overcharge tile a move costs int(multiplier x cost).
  dunefront::ChargeComponentData record;
  record.costMultiplier = 1.5f;
  record.additionalRange = 1;
  editTemplate(kTank)->chargeData.assign(1, record);
  ChargeComponent* charge = ChargeComponent::createChargeComponent(tank, -1, "charge", 0);
  ASSERT_NE(charge, nullptr);
  tank->addObjectComponent(charge);
  tank->setChargeComp(charge);
  HexTile* far = map()->getTile(6, 5);
  charge->setOverchargeTiles({far});
  // The same task as before, but the target tile is now overcharged: int(4.5) = 4 fuel is used
  // instead of 3, so 6 of 40 remain, which is 15 %.
  tank->scheduleTask(TaskData3(TASK_HUD_FUEL_PREVIEW, 6, 5, 3));
  EXPECT_FLOAT_EQ(hud->getFuelBar()->getPercentage(), 15.0f) << "(10 - int(1.5 x 3)) x 100 / 40";
  // Without a cost the tile's own cost is multiplied.
  const int tileCost = far->getCost(tank);
  tank->scheduleTask(TaskData3(TASK_HUD_FUEL_PREVIEW, 6, 5, 0));
  EXPECT_FLOAT_EQ(hud->getFuelBar()->getPercentage(),
                  static_cast<float>((10 - static_cast<int>(1.5f * static_cast<float>(tileCost))) * 100 / 40));
}

TEST_F(HudPreviewTest, SupplyAndAmmunitionPreviewsShowWhatIsLeft) {
  Unit* truck = makeHudUnit(kSupplyTruck, 0, 5, 5);
  HUDComponent* hud = hudOf(truck);
  SupplyComponent* supply = truck->getSupplyComp();
  // The load is filled up first, so the preview counts down from the maximum.
  supply->setCurrentSupplyLoad(supply->getMaxSupplyLoad(), true);
  const int max = supply->getMaxSupplyLoad();
  truck->scheduleTask(TaskData(TASK_HUD_SUPPLY_PREVIEW, 1, 2));
  // Unlike fuel, this percentage keeps its fraction: 5 of 7 would be about 71.43. The first task
  // parameter switches the preview on, the second is the amount used.
  EXPECT_FLOAT_EQ(hud->getSuppliesBar()->getPercentage(),
                  static_cast<float>(max - 2) / static_cast<float>(max) * 100.0f);
  EXPECT_TRUE(pulsing(hud->getSuppliesPreviewBar()));
  truck->scheduleTask(TaskData(TASK_HUD_SUPPLY_PREVIEW, 0, 0));
  EXPECT_FLOAT_EQ(hud->getSuppliesBar()->getPercentage(), 100.0f);
  EXPECT_FALSE(hud->getSuppliesPreviewBar()->isVisible());

  Unit* tank = makeHudUnit(kTank, 0, 6, 5);
  HUDComponent* tankHud = hudOf(tank);
  const int ammo = tank->getAttackHandlerComp()->getMaxAmmunition();
  tank->scheduleTask(TaskData(TASK_HUD_AMMO_PREVIEW, 1, 1));
  // One shot is taken off the full ammunition the tank starts with; ending the preview must
  // therefore return the bar to 100.
  EXPECT_FLOAT_EQ(tankHud->getAmmoBar()->getPercentage(),
                  static_cast<float>(ammo - 1) / static_cast<float>(ammo) * 100.0f);
  EXPECT_TRUE(tankHud->getAmmoPreviewBar()->isVisible());
  EXPECT_EQ(tankHud->getAmmoPreviewBar()->getNumberOfRunningActions(), 0) << "the ammunition preview does not pulse";
  tank->scheduleTask(TaskData(TASK_HUD_AMMO_PREVIEW, 0, 0));
  EXPECT_FLOAT_EQ(tankHud->getAmmoBar()->getPercentage(), 100.0f);
  EXPECT_FALSE(tankHud->getAmmoPreviewBar()->isVisible());
}

}  // namespace
}  // namespace hudtest
