/*
 * Checks what a HUD displays of its unit's state: health, fuel, ammunition, supplies, transport
 * slots, flight countdown, action points and attack markers. The tests change the unit or one of
 * its components and then send the change-values task, since that refresh is what carries the new
 * values into the bars, labels and icons. Where a test needs certain maxima, it edits the unit's
 * template first and makes the unit afterwards. Small tables of cases sit on both sides of the
 * limits at which a colour or a minimum width changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "2d/LabelAtlas.h"
#include "2d/Sprite.h"
#include "HudWorld.h"
#include "cocos2dextensions/CCColoredProgressTimer.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"

namespace hudtest {
namespace {

// Three colours carry the state: light for a sufficient value or an occupied slot, warning for a
// low one, black for an empty bar, a free slot or a bar's background.
const cocos2d::Color3B kLight(255, 255, 213);
const cocos2d::Color3B kWarning(200, 85, 43);
const cocos2d::Color3B kBlack(0, 0, 0);

// The channels are bytes; std::to_string promotes them to int, whereas streaming them directly
// would print characters.
std::string colour(const cocos2d::Color3B& c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

class HudStatusTest : public HudWorld {
 protected:
  static void refresh(Unit* unit) { unit->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0)); }

  // Outside a preview the two preview bars must match the main bars, so that no gap shows;
  // therefore all four are held to one value.
  static void expectHealth(HUDComponent* hud, float percent, const std::string& what) {
    for (CCColoredProgressTimer* bar : {hud->getBigHealthBar(), hud->getBigHealthPreviewBar(), hud->getSmallHealthBar(),
                                        hud->getSmallHealthPreviewBar()}) {
      EXPECT_FLOAT_EQ(bar->getPercentage(), percent) << what;
    }
  }
};

TEST_F(HudStatusTest, HealthBarsKeepALivingUnitVisible) {
  Unit* infantry = makeUnit(kInfantry, 0, 5, 5);
  ASSERT_EQ(infantry->getMaxHealth(), 100);
  // Set before the HUD exists, so the first check sees what enabling alone draws, without any
  // refresh.
  infantry->setCurrentHealth(1, false);
  HUDComponent* hud = HUDComponent::createHUDComponentForUnit(infantry, 0, "hud");
  ASSERT_NE(hud, nullptr);
  infantry->addObjectComponent(hud);
  // Enabling and refreshing use different minimums: the same 1 health is drawn as 2 % here and as
  // 4 % after the refresh below.
  expectHealth(hud, 2.0f, "1 of 100 right after enabling");

  struct Case {
    int health;
    float percent;
  };
  // Values below 4 % are raised to 4, so 1 and 3 look alike, but 0 stays 0: only a unit with
  // health left gets the minimum. The case of 3 comes after 100, so its bar has to shrink to the
  // minimum.
  for (const Case& c : {Case{1, 4.0f}, Case{35, 35.0f}, Case{0, 0.0f}, Case{100, 100.0f}, Case{3, 4.0f}}) {
    infantry->setCurrentHealth(c.health, false);
    refresh(infantry);
    expectHealth(hud, c.percent, std::to_string(c.health) + " of 100 after a refresh");
  }
}

TEST_F(HudStatusTest, TheStripShowsTheRowsOfTheUnit) {
  // Infantry: a weapon only, the narrow strip with ammunition in the middle.
  Unit* infantry = makeHudUnit(kInfantry, 0, 5, 5);
  HUDComponent* hud = hudOf(infantry);
  refresh(infantry);
  EXPECT_EQ(hud->getExtension()->getSpriteFrame(),
            cocos2d::Sprite::createWithSpriteFrameName("triangleExtention1")->getSpriteFrame());
  ASSERT_NE(hud->getAmmoIcon(), nullptr);
  // The only row sits in the middle of the narrow strip; with two rows, as for the truck below,
  // the icons move to 9 and 33.
  EXPECT_FLOAT_EQ(hud->getAmmoIcon()->getPositionX(), 17.0f);
  EXPECT_EQ(hud->getFuelIcon(), nullptr);
  EXPECT_EQ(hud->getSuppliesIcon(), nullptr);
  EXPECT_EQ(hud->getSlotIcon(0), nullptr);

  // Supply truck: supplies and fuel, the wide strip, fuel left and supplies right, bars beside.
  Unit* truck = makeHudUnit(kSupplyTruck, 0, 6, 5);
  HUDComponent* truckHud = hudOf(truck);
  refresh(truck);
  EXPECT_EQ(truckHud->getExtension()->getSpriteFrame(),
            cocos2d::Sprite::createWithSpriteFrameName("triangleExtention2")->getSpriteFrame());
  ASSERT_NE(truckHud->getFuelIcon(), nullptr);
  ASSERT_NE(truckHud->getSuppliesIcon(), nullptr);
  EXPECT_FLOAT_EQ(truckHud->getFuelIcon()->getPositionX(), 9.0f);
  EXPECT_FLOAT_EQ(truckHud->getSuppliesIcon()->getPositionX(), 33.0f);
  // The fuel icon's width sets the offset of both columns: at a width of 10, the fuel bar is at 9
  // + 13 = 22 and the supplies bar at 33 + 13 = 46.
  const float width = truckHud->getFuelIcon()->getContentSize().width;
  EXPECT_FLOAT_EQ(truckHud->getFuelBar()->getPositionX(), 9.0f + width * 1.3f);
  EXPECT_FLOAT_EQ(truckHud->getFuelBackground()->getPositionX(), 9.0f + width * 1.3f);
  EXPECT_FLOAT_EQ(truckHud->getSuppliesBar()->getPositionX(), 33.0f + width * 1.3f);
  EXPECT_FLOAT_EQ(truckHud->getSuppliesBar()->getPercentage(), 100.0f);
  // The background is a full black bar, so the used-up part of the bar in front of it appears
  // black.
  EXPECT_FLOAT_EQ(truckHud->getSuppliesBackground()->getPercentage(), 100.0f);
  EXPECT_EQ(truckHud->getSuppliesBackground()->getColor(), kBlack);
}

TEST_F(HudStatusTest, FuelColoursFollowTheRatio) {
  // With a maximum of 100 the fuel value is also the percentage, so the cases can be read as
  // either.
  editTemplate(kTank)->movementData.front().maxFuel = 100;
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  HUDComponent* hud = hudOf(tank);
  struct Case {
    int fuel;
    cocos2d::Color3B colour;
  };
  // The limit belongs to the warning: 20 % still warns and 21 % no longer does. An empty tank is
  // black rather than in the warning colour.
  for (const Case& c : {Case{20, kWarning}, Case{21, kLight}, Case{0, kBlack}, Case{100, kLight}}) {
    tank->setCurrentFuel(c.fuel);
    refresh(tank);
    EXPECT_EQ(hud->getFuelBar()->getColor(), c.colour)
        << c.fuel << " % fuel: " << colour(hud->getFuelBar()->getColor());
    EXPECT_FLOAT_EQ(hud->getFuelBar()->getPercentage(), static_cast<float>(c.fuel));
    EXPECT_FLOAT_EQ(hud->getFuelPreviewBar()->getPercentage(), static_cast<float>(c.fuel));
  }
}

TEST_F(HudStatusTest, AmmunitionColoursWarnOfTheLastShot) {
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  HUDComponent* hud = hudOf(tank);
  AttackHandlerComponent* weapons = tank->getAttackHandlerComp();
  struct Case {
    int left;
    cocos2d::Color3B colour;
  };
  // The cases are shots left, not percentages, while the bar length is a share of the maximum:
  // with a maximum of 6, one shot left draws about 16.67 %.
  for (const Case& c : {Case{1, kWarning}, Case{2, kLight}, Case{0, kBlack}}) {
    weapons->setCurrentAmmunition(c.left);
    refresh(tank);
    EXPECT_EQ(hud->getAmmoBar()->getColor(), c.colour) << c.left << " left: " << colour(hud->getAmmoBar()->getColor());
    EXPECT_FLOAT_EQ(hud->getAmmoBar()->getPercentage(),
                    static_cast<float>(c.left) * 100.0f / static_cast<float>(weapons->getMaxAmmunition()));
  }
}

TEST_F(HudStatusTest, SlotIconsShowTheLoadOfATransport) {
  editTemplate(kTruck)->transportData.front().maxLoad = 2;
  Unit* truck = makeHudUnit(kTruck, 0, 5, 5);
  HUDComponent* hud = hudOf(truck);
  // The third icon exists although the transport takes two units; surplus slots are hidden, not
  // left out, so testing for null does not tell the capacity.
  ASSERT_NE(hud->getSlotIcon(2), nullptr);
  EXPECT_TRUE(hud->getSlotIcon(0)->isVisible());
  EXPECT_TRUE(hud->getSlotIcon(1)->isVisible());
  EXPECT_FALSE(hud->getSlotIcon(2)->isVisible()) << "only as many slots as the transport takes";

  Unit* cargo = makeUnit(kInfantry, 0, -1, -1);
  load(truck, cargo);
  refresh(truck);
  EXPECT_EQ(hud->getSlotIcon(0)->getColor(), kLight);
  EXPECT_EQ(hud->getSlotIcon(1)->getColor(), kBlack);
  // Fuel at slot -1, so the slots run leftwards from slot 1's place.
  const float width = hud->getSlotIcon(0)->getContentSize().width;
  // At an icon width of 10, slot 0 is at 55 and slot 1 at 44.5, one width and a gap of half a
  // point further left.
  EXPECT_FLOAT_EQ(hud->getSlotIcon(0)->getPositionX(), 33.0f + 12.0f + width);
  EXPECT_FLOAT_EQ(hud->getSlotIcon(1)->getPositionX(), 33.0f + 12.0f + width - (width + 0.5f));
}

TEST_F(HudStatusTest, TheFlightCountdownWarnsOnTheLastTurn) {
  // An airplane that counts turns instead of fuel.
  editTemplate(kFighter)->movementData.front().consumesFuel = false;
  Unit* plane = makeHudUnit(kFighter, 0, 5, 5);
  HUDComponent* hud = hudOf(plane);
  ASSERT_NE(hud->getCountdownLabel(), nullptr);
  AirplaneComponent* airplane = plane->getAirplaneComp();

  // Zero is a real countdown value that is displayed and warns; only the negative value further
  // down switches the display off.
  airplane->setTurnsLeft(0);
  refresh(plane);
  EXPECT_EQ(hud->getCountdownLabel()->getString(), "0");
  EXPECT_EQ(hud->getCountdownLabel()->getColor(), kWarning);
  EXPECT_TRUE(hud->getCountdownIcon()->isVisible());
  EXPECT_FLOAT_EQ(hud->getCountdownIcon()->getPositionX(), 11.0f) << "slot -1 of the narrow strip";

  airplane->setTurnsLeft(2);
  refresh(plane);
  EXPECT_EQ(hud->getCountdownLabel()->getString(), "2");
  EXPECT_EQ(hud->getCountdownLabel()->getColor(), kLight);

  airplane->setTurnsLeft(-1);
  refresh(plane);
  // Without a countdown the label is emptied and the icon hidden, so both have to be checked.
  EXPECT_EQ(hud->getCountdownLabel()->getString(), "");
  EXPECT_FALSE(hud->getCountdownIcon()->isVisible());
}

TEST_F(HudStatusTest, ActionPointsAndAttacksLeft) {
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  HUDComponent* hud = hudOf(tank);
  tank->setCurrentActionPoints(3);
  refresh(tank);
  EXPECT_EQ(hud->getActionPointsLabel()->getString(), "3");
  EXPECT_TRUE(hud->getAttacksLeftMarker()->isVisible());
  EXPECT_FALSE(hud->getNoAttackMarker()->isVisible());

  tank->getAttackHandlerComp()->setCurrentNumAttacks(0);
  refresh(tank);
  EXPECT_FALSE(hud->getAttacksLeftMarker()->isVisible());
  EXPECT_TRUE(hud->getNoAttackMarker()->isVisible());
  // No time has passed since the refresh, so the marker is already visible but fully transparent;
  // settling lets the fade finish.
  EXPECT_EQ(hud->getNoAttackMarker()->getOpacity(), 0) << "it fades in";
  settle();
  EXPECT_EQ(hud->getNoAttackMarker()->getOpacity(), 255);
}

TEST_F(HudStatusTest, AnotherPlayersUnitTurnsSmallAndACarriedOneDisappears) {
  Unit* enemy = makeHudUnit(kTank, 1, 8, 8);
  HUDComponent* hud = hudOf(enemy);
  // A new HUD starts big whoever owns the unit; it is the first refresh that compares the owner
  // and shrinks it.
  EXPECT_FALSE(hud->isSmall());
  refresh(enemy);
  EXPECT_TRUE(hud->isSmall());
  EXPECT_TRUE(hud->getSmallSubContainer()->isVisible());
  EXPECT_FALSE(hud->getBigSubContainer()->isVisible());

  Unit* truck = makeHudUnit(kTruck, 0, 5, 5);
  Unit* cargo = makeHudUnit(kInfantry, 0, 6, 5);
  load(truck, cargo);
  // The cargo has a HUD of its own, which is refreshed separately from the transport's.
  refresh(cargo);
  EXPECT_FALSE(hudOf(cargo)->getBigSubContainer()->isVisible());
}

// Templates whose maxima are 0 gave infinite or NaN bars.
TEST_F(HudStatusTest, AMaximumOfZeroShowsAnEmptyBar) {
  dunefront::UnitData* data = editTemplate(kSupplyTruck);
  data->maxHealth = 0;
  data->movementData.front().maxFuel = 0;
  for (auto& record : data->supplyData) record.maxSupplyLoad = 0;
  Unit* truck = makeHudUnit(kSupplyTruck, 0, 5, 5);
  HUDComponent* hud = hudOf(truck);
  // A health of 5 over a maximum of 0 would divide to infinity, and 0 over 0 to NaN, so a nonzero
  // current value covers the first of the two.
  truck->setCurrentHealth(5, false);
  refresh(truck);
  for (CCColoredProgressTimer* bar : {hud->getBigHealthBar(), hud->getSmallHealthBar(), hud->getFuelBar(),
                                      hud->getSuppliesBar(), hud->getFuelPreviewBar()}) {
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.0f);
  }

  editTemplate(kInfantry)->combatData.front().maxAmmunition = 0;
  Unit* infantry = makeHudUnit(kInfantry, 0, 6, 5);
  ASSERT_NE(hudOf(infantry)->getAmmoIcon(), nullptr) << "a maximum of 0 still counts as having ammunition";
  refresh(infantry);
  EXPECT_FLOAT_EQ(hudOf(infantry)->getAmmoBar()->getPercentage(), 0.0f);
  // The preview calculates its own share of the maximum, here 3 supplies taken from a maximum of
  // 0, so it needs the check as well as the refresh.
  truck->scheduleTask(TaskData(TASK_HUD_SUPPLY_PREVIEW, 1, 3));
  EXPECT_FLOAT_EQ(hud->getSuppliesBar()->getPercentage(), 0.0f);
}

}  // namespace
}  // namespace hudtest
