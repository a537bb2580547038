// A person gives orders through the interaction bar on the shipped level First Contact: the
// headquarters opens its infantry shop with the level's reinforcements (grey tags for what the
// purse cannot pay), a rifle squad beside an empty nest shows its attack, and the reinforcement
// drop offers its units as shop buttons; every order of the headquarters, an engineer and a truck
// is in view or one tap on the bar's arrow away.
//
// Headless in the suite. With DF_BAR_CAPTURE naming a folder the same input plays in a window
// (480x320, or 960x640 with DF_BAR_CAPTURE_HD=1) and each bar is saved there as a PNG:
//   DF_BAR_CAPTURE=/tmp/bar match_e2e_tests --gtest_filter='OrderBar*'
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "MissionPlay.h"
#include "WatchWindow.h"
#include "2d/SpriteFrameCache.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/LevelData.h"
#include "gamedata/UnitData.h"
#include "gamedata/UnitUtils.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/DealerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/DropUnitAbility.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "headless/HeadlessDriver.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"
#include "ui/IconScrollLayer.h"
#include "ui/IconSelectionBar.h"
#include "ui/InteractionBar.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"
#include "ui/buttons/unitShop/ShopUnitButton.h"
#include "util/pricetag/PriceTag.h"

namespace {

constexpr int kLevel = 90001;
constexpr int kHeadquarters = 1;
constexpr int kRifles = 3;
constexpr int kInfantryCategory = 123;
constexpr int kVehicleCategory = 124;
constexpr int kAttack = 16;
constexpr int kEmptyNest = 68;
constexpr int kDropAbility = 82221529;
constexpr int kEngineer = 8;
constexpr int kInfantryTruck = 18;
constexpr int kRiflesTemplate = 4;

// In English, as after the game's start-up.
class OrderBarTest : public MissionPlay {
 protected:
  void SetUp() override { ASSERT_TRUE(startPersonsTurn(kLevel, watch_, "order bar")); }
  void TearDown() override { run_.reset(); }

  void capture(const std::string& what) { EXPECT_TRUE(watch_.capture(what)); }
  static InteractionBar* bar() { return GameScene::getGlobalHud()->getInteractionBar(); }
  static std::vector<int> shownTags() {
    std::vector<int> tags;
    for (const cocos2d::Node* icon : barButtons()) tags.push_back(icon->getTag());
    return tags;
  }
  static bool greyTag(const cocos2d::Node* button) {
    for (const cocos2d::Node* child : button->getChildren()) {
      if (const auto* tag = dynamic_cast<const PriceTag*>(child)) {
        return tag->getSpriteFrame() ==
               cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(tag->getData().grayFrameName);
      }
    }
    ADD_FAILURE() << "button " << button->getTag() << " has no price tag";
    return false;
  }
  static Player* me() {
    return dynamic_cast<Player*>(dunefront::Utility::getApplicationContext()->get(Context::CONTEXT_KEY_ACTIVE_PLAYER));
  }

  // The window x range the bar's scrolling row draws into: its layer's view, cut by the clip.
  static std::pair<float, float> scrollingView() {
    const IconScrollLayer* layer = bar()->getScrollingRow()->getLayer();
    if (layer == nullptr) return {0.0f, 0.0f};
    const float left = layer->convertToWorldSpace(cocos2d::Vec2::ZERO).x;
    return {left, left + layer->getContentSize().width};
  }
  static std::pair<float, float> worldSpan(const cocos2d::Node* node) {
    const cocos2d::Rect box = node->getBoundingBox();
    return {node->getParent()->convertToWorldSpace({box.getMinX(), 0.0f}).x,
            node->getParent()->convertToWorldSpace({box.getMaxX(), 0.0f}).x};
  }
  // Tags of the scrolling row's icons that stand wholly in its view.
  static std::vector<int> scrollingTagsInView() {
    std::vector<int> tags;
    const auto view = scrollingView();
    const IconScrollLayer* layer = bar()->getScrollingRow()->getLayer();
    if (layer == nullptr) return tags;
    for (const cocos2d::Node* icon : layer->getItems()) {
      const auto span = worldSpan(icon);
      if (span.first >= view.first - 0.5f && span.second <= view.second + 0.5f) tags.push_back(icon->getTag());
    }
    return tags;
  }
  // Every order the bar shows is in view, or in view after one tap on the right arrow.
  void expectEveryOrderInViewOrOneTapAway(const std::string& what) {
    const float window = cocos2d::Director::getInstance()->getWinSize().width;
    const IconScrollLayer* layer = bar()->getScrollingRow()->getLayer();
    for (const cocos2d::Node* icon : barButtons()) {
      const auto span = worldSpan(icon);
      if (layer == nullptr || icon->getParent() != layer->getContentNode()) {
        EXPECT_TRUE(span.first >= 0.0f && span.second <= window) << what << ": static " << icon->getTag();
      }
    }
    if (layer == nullptr) return;
    std::vector<int> hidden;
    const std::vector<int> before = scrollingTagsInView();
    for (const cocos2d::Node* icon : layer->getItems()) {
      if (std::find(before.begin(), before.end(), icon->getTag()) == before.end()) hidden.push_back(icon->getTag());
    }
    const auto view = scrollingView();
    EXPECT_TRUE(view.first >= 0.0f && view.second <= window) << what;
    if (hidden.empty()) {
      EXPECT_FALSE(bar()->getScrollingRow()->getRightArrow()->isVisible()) << what;
      return;
    }
    MenuButton* arrow = bar()->getScrollingRow()->getRightArrow();
    ASSERT_TRUE(arrow->isVisible()) << what << ": " << hidden.size() << " orders out of view and no arrow";
    capture(what + "-before-arrow");
    tapNode(arrow);
    const std::vector<int> after = scrollingTagsInView();
    for (int tag : hidden) {
      EXPECT_NE(std::find(after.begin(), after.end(), tag), after.end()) << what << ": order " << tag;
    }
    EXPECT_TRUE(bar()->getScrollingRow()->getLeftArrow()->isVisible()) << what;
    capture(what + "-after-arrow");
  }

  e2e::WatchedCaptures watch_{"DF_BAR_CAPTURE", "85"};
};

TEST_F(OrderBarTest, TheHeadquartersSellsTheLevelsInfantryAndASquadBesideANestAttacks) {
  Player* player = me();
  ASSERT_NE(player, nullptr);
  Unit* base = Unit::getUnitByID(kHeadquarters);
  ASSERT_NE(base, nullptr);
  ASSERT_NE(base->getDealerComp(), nullptr);
  // Enough for the cheapest rifle squad only.
  player->setGoldSilent(120);
  player->setLocalGold(0);

  tapTile(base->getMapPositionX(), base->getMapPositionY());
  std::vector<int> tags = shownTags();
  EXPECT_NE(std::find(tags.begin(), tags.end(), kInfantryCategory), tags.end()) << ::testing::PrintToString(tags);
  EXPECT_NE(std::find(tags.begin(), tags.end(), kVehicleCategory), tags.end()) << ::testing::PrintToString(tags);
  capture("headquarters");

  tapNode(barButton(kInfantryCategory));
  std::vector<int> expected;
  for (int id : dunefront::LevelData::getLevelDataById(kLevel)->reinforcementData) {
    if (dunefront::Utility::getUnitType(id) == 0 && base->getDealerComp()->canSellUnit(id)) expected.push_back(1000 + id);
  }
  ASSERT_FALSE(expected.empty());
  tags = shownTags();
  std::vector<int> offered;
  for (int tag : tags) {
    if (tag >= 1000 && tag < 2000) offered.push_back(tag);
  }
  EXPECT_EQ(offered, expected) << ::testing::PrintToString(tags);
  for (int tag : offered) {
    const cocos2d::Node* button = barButton(tag);
    EXPECT_EQ(greyTag(button), dunefront::UnitData::get(tag - 1000)->price > 120) << tag;
  }
  capture("infantry-shop");

  // Enemies in range are marked on selection and taken by a tap on them; the attack order is for
  // what a tap would not take: an empty machine-gun nest (as the level has one further east) that
  // the rifle squad beside it can storm.
  Unit* squad = Unit::getUnitByID(kRifles);
  ASSERT_NE(squad, nullptr);
  Unit* nest = UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(
      Unit::getNextUnitID(), kEmptyNest, -1, squad->getMapPositionX() + 1, squad->getMapPositionY(), -1, nullptr);
  ASSERT_NE(nest, nullptr);
  seconds(0.5f);
  tapTile(squad->getMapPositionX(), squad->getMapPositionY());
  ASSERT_EQ(bar()->getCurrentUnit(), squad);
  seconds(1.0f);
  tags = shownTags();
  EXPECT_NE(std::find(tags.begin(), tags.end(), kAttack), tags.end()) << ::testing::PrintToString(tags);
  capture("attack");
  const std::vector<std::string> errors = run_->errorLines();
  EXPECT_TRUE(errors.empty()) << errors.size() << " lines, the first: " << errors.front();
}

// The headquarters' infantry shop, an engineer and a loaded truck: each order the bar offers is in
// view or one tap on the bar's arrow away, and the arrow's page brings in all that was hidden.
TEST_F(OrderBarTest, EveryOrderIsInViewOrOneArrowTapAway) {
  Player* player = me();
  ASSERT_NE(player, nullptr);
  player->setGoldSilent(5000);
  Unit* base = Unit::getUnitByID(kHeadquarters);
  ASSERT_NE(base, nullptr);
  tapTile(base->getMapPositionX(), base->getMapPositionY());
  tapNode(barButton(kInfantryCategory));
  ASSERT_GT(barButtons().size(), 2u) << "a shop fuller than the bar";
  expectEveryOrderInViewOrOneTapAway("headquarters-shop");

  UnitFactory* factory = UnitFactory::sharedInstance();
  const int own = player->getPlayerIndex();
  Unit* engineer = factory->createPlayerUnitWithUnitTemplate(Unit::getNextUnitID(), kEngineer, own, 2, 4, -1, nullptr);
  ASSERT_NE(engineer, nullptr);
  const int cargoId = Unit::getNextUnitID() + 1;
  Unit* truck = factory->createPlayerUnitsWithinTransporter({cargoId, kRiflesTemplate}, Unit::getNextUnitID(),
                                                            kInfantryTruck, own, 4, 4, -1);
  ASSERT_NE(truck, nullptr);
  seconds(0.5f);
  for (const auto& unit : {std::make_pair(engineer, "engineer"), std::make_pair(truck, "transport")}) {
    tapTile(unit.first->getMapPositionX(), unit.first->getMapPositionY());
    seconds(0.5f);
    ASSERT_EQ(bar()->getCurrentUnit(), unit.first) << unit.second;
    EXPECT_FALSE(barButtons().empty()) << unit.second;
    capture(unit.second);
    expectEveryOrderInViewOrOneTapAway(unit.second);
  }
}

TEST_F(OrderBarTest, TheDropOffersItsUnitsAsShopButtons) {
  GlobalAbilitiesMenu* menu = GameScene::getGlobalHud()->getGlobalAbilityMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->getGlobalAbilityManager(), nullptr);
  auto* drop = dynamic_cast<DropUnitAbility*>(menu->getGlobalAbilityManager()->getAbilityById(kDropAbility));
  ASSERT_NE(drop, nullptr);
  Player* player = me();
  player->setGoldSilent(5000);
  MenuButtonToggleSprite* button = drop->getToggleButton();
  ASSERT_NE(button, nullptr);
  if (!button->isVisible() || !menu->isShown()) menu->showGlobalAbilitesMenu();
  seconds(0.6f);
  tapNode(button);
  ASSERT_TRUE(button->isActive());
  std::vector<int> expected;
  const std::vector<int> sold = dunefront::UnitUtils::getMultiplayerReinforcements(player->getFractionId());
  for (const auto& offer : drop->getReinforcementButtons()) {
    const int templateId = offer->getButton()->getTag() - 1000;
    if (std::find(sold.begin(), sold.end(), templateId) != sold.end()) expected.push_back(templateId + 1000);
  }
  ASSERT_FALSE(expected.empty());
  std::vector<int> offered;
  for (cocos2d::Node* shown : barButtons()) {
    if (auto* shop = dynamic_cast<ShopUnitButton*>(shown)) offered.push_back(shop->getTag());
  }
  EXPECT_EQ(offered, expected) << ::testing::PrintToString(shownTags());
  capture("drop-shop");

  // Choosing one shop button dresses it as chosen and leaves the others plain.
  ASSERT_FALSE(offered.empty());
  auto* first = dynamic_cast<ShopUnitButton*>(barButton(offered.front()));
  tapNode(first);
  EXPECT_TRUE(first->isActive());
  EXPECT_EQ(drop->getParam1(), offered.front() - 1000);
  ASSERT_NE(first->getOverlaySprite(), nullptr);
  EXPECT_TRUE(first->getOverlaySprite()->isVisible());
  capture("drop-chosen");
}

}  // namespace
