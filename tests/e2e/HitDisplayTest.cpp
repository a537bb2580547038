// What a person sees of a hit on the shipped level First Contact: an attack's target shows the
// health it keeps on its bar before, while and after the shot, and an airstrike flies its planes
// over the target on screen and shows its impacts before the damage lands; the drawer it is
// called from holds every ability the level enables.
//
// Headless in the suite. With DF_HIT_CAPTURE naming a folder the same input plays in a window
// (480x320, or 960x640 with DF_HIT_CAPTURE_HD=1) and each moment is saved there as a PNG:
//   DF_HIT_CAPTURE=/tmp/hit match_e2e_tests --gtest_filter='HitDisplay*'
#include <gtest/gtest.h>

#include <string>

#include "MissionPlay.h"
#include "WatchWindow.h"
#include "BackgroundMap/HexMap.h"
#include "2d/Sprite.h"
#include "base/Director.h"
#include "cocos2dextensions/CCColoredProgressTimer.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/AirstrikeAbility.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "headless/HeadlessDriver.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "spine/CCSpineSkeletonNode.h"
#include "ui/GlobalHud.h"
#include "ui/buttons/MenuButtonToggleSprite.h"

namespace {

constexpr int kLevel = 90001;
constexpr int kTank = 5;
constexpr int kEnemyRifles = 34;
constexpr int kAirstrike = 400017114;

bool shown(const cocos2d::Node* node) {
  for (; node != nullptr; node = node->getParent()) {
    if (!node->isVisible() || node->getScaleX() <= 0.0f) return false;
  }
  return true;
}

bool onScreen(const cocos2d::Node* node) {
  const cocos2d::Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  return at.x >= 0.0f && at.y >= 0.0f && at.x <= window.width && at.y <= window.height;
}

float healthShare(const Unit* unit) {
  return 100.0f * static_cast<float>(unit->getCurrentHealth()) / static_cast<float>(unit->getMaxHealth());
}

class HitDisplayTest : public MissionPlay {
 protected:
  void SetUp() override { ASSERT_TRUE(startPersonsTurn(kLevel, watch_, "hit")); }
  void TearDown() override { run_.reset(); }

  void capture(const std::string& what) { EXPECT_TRUE(watch_.capture(what)); }
  void tapUnit(const Unit* unit) { tapTile(unit->getMapPositionX(), unit->getMapPositionY()); }
  // An enemy rifle squad `dx` tiles east of the tank.
  static Unit* enemyBesideTheTank(int dx) {
    const Unit* tank = Unit::getUnitByID(kTank);
    return UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(
        Unit::getNextUnitID(), kEnemyRifles, 1, tank->getMapPositionX() + dx, tank->getMapPositionY(), -1, nullptr);
  }

  e2e::WatchedCaptures watch_{"DF_HIT_CAPTURE", "90"};
};

TEST_F(HitDisplayTest, TheTargetsBarShowsWhatItKeepsBeforeDuringAndAfterTheShot) {
  Unit* tank = Unit::getUnitByID(kTank);
  ASSERT_NE(tank, nullptr);
  Unit* enemy = enemyBesideTheTank(1);
  ASSERT_NE(enemy, nullptr);
  seconds(0.5f);
  HUDComponent* hud = enemy->getHudComp();
  ASSERT_NE(hud, nullptr);
  // An enemy wears the small form: its bar and the red of what a shot would take.
  CCColoredProgressTimer* bar = hud->getSmallHealthBar();
  CCColoredProgressTimer* preview = hud->getSmallHealthPreviewBar();

  tapUnit(tank);
  tapUnit(enemy);
  ASSERT_TRUE(hud->isMarkedAsAttackTarget());
  EXPECT_TRUE(shown(bar) && shown(preview));
  EXPECT_FLOAT_EQ(preview->getPercentage(), 100.0f);
  EXPECT_LT(bar->getPercentage(), 100.0f) << "the preview leaves what the shot would not take";
  capture("attack-before");

  tapUnit(enemy);
  ASSERT_LT(enemy->getCurrentHealth(), enemy->getMaxHealth());
  EXPECT_TRUE(shown(bar));
  EXPECT_NEAR(bar->getPercentage(), healthShare(enemy), 0.01f);
  EXPECT_FALSE(shown(preview));
  capture("attack-during");

  // With the attacker still chosen the target's mark folds away once the shot is over; with the
  // choice let go every unit shows its bar again, the target's at what it has left.
  seconds(2.0f);
  tapUnit(tank);
  seconds(0.5f);
  EXPECT_TRUE(shown(bar));
  EXPECT_NEAR(bar->getPercentage(), healthShare(enemy), 0.01f);
  capture("attack-after");
}

TEST_F(HitDisplayTest, AnAirstrikeFliesItsPlanesOnScreenAndShowsItsImpactsBeforeTheDamage) {
  GlobalAbilitiesMenu* menu = GameScene::getGlobalHud()->getGlobalAbilityMenu();
  ASSERT_NE(menu, nullptr);
  auto* strike = dynamic_cast<AirstrikeAbility*>(menu->getGlobalAbilityManager()->getAbilityById(kAirstrike));
  ASSERT_NE(strike, nullptr);
  auto* player =
      dynamic_cast<Player*>(dunefront::Utility::getApplicationContext()->get(Context::CONTEXT_KEY_ACTIVE_PLAYER));
  ASSERT_NE(player, nullptr);
  player->setGoldSilent(5000);
  Unit* enemy = enemyBesideTheTank(2);
  ASSERT_NE(enemy, nullptr);
  seconds(0.5f);
  MenuButtonToggleSprite* button = strike->getToggleButton();
  ASSERT_NE(button, nullptr);
  if (!menu->isShown()) menu->showGlobalAbilitesMenu();
  seconds(0.6f);
  // The person opens the drawer by its tab; every ability the level enables sits inside it.
  const cocos2d::Rect tab = menu->getTabRect();
  tapWorld(menu->convertToWorldSpace({tab.getMidX(), tab.getMidY()}));
  seconds(0.5f);
  ASSERT_TRUE(menu->isActive());
  const cocos2d::Sprite* panel = menu->getPanel();
  int inside = 0;
  for (const cocos2d::Node* child : panel->getChildren()) {
    if (dynamic_cast<const MenuButtonToggleSprite*>(child) == nullptr || !child->isVisible()) continue;
    const cocos2d::Rect box = child->getBoundingBox();
    EXPECT_TRUE(box.getMinX() >= 0.0f && box.getMinY() >= 0.0f && box.getMaxX() <= panel->getContentSize().width &&
                box.getMaxY() <= panel->getContentSize().height)
        << "ability button " << child->getTag() << " leaves the drawer";
    ++inside;
  }
  EXPECT_GE(inside, 4);
  capture("drawer-open");
  tapNode(button);
  ASSERT_TRUE(button->isActive());
  tapUnit(enemy);
  capture("strike-before");

  tapUnit(enemy);
  spine::CCSpineSkeletonNode* lead = strike->getLeadAircraft();
  ASSERT_NE(lead, nullptr);
  ASSERT_NE(lead->getParent(), nullptr) << "no plane on the map";
  EXPECT_TRUE(shown(lead));
  EXPECT_TRUE(onScreen(lead));
  EXPECT_EQ(enemy->getCurrentHealth(), enemy->getMaxHealth()) << "the damage waits for the bombs";
  bool impactSeen = false;
  for (int frame = 0; frame < 600 && enemy->getCurrentHealth() == enemy->getMaxHealth(); ++frame) {
    for (const spine::CCSpineSkeletonNode* impact : strike->getImpacts().getNodes()) {
      if (!impactSeen && impact->getParent() != nullptr && shown(impact)) {
        impactSeen = true;
        seconds(0.25f);
        capture("strike-during");
      }
    }
    driver()->step(1);
  }
  EXPECT_TRUE(impactSeen) << "no explosion before the damage";
  EXPECT_LT(enemy->getCurrentHealth(), enemy->getMaxHealth());
  seconds(1.0f);
  capture("strike-after");
}

}  // namespace
