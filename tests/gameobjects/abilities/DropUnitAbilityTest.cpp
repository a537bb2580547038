// The reinforcement drop on the map of level 90001: choosing a template, marking and confirming a
// tile, where the unit may land, what is paid, and the runs of scripts, replays and skips, each
// ending with one finish and the UI handed back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../units/ShippedTemplates.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "UnitWorld.h"
#include "core/Context.h"
#include "gamedata/AbilityData.h"
#include "gamedata/GameMode.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/GlobalAbilityMessage.h"
#include "gameobjects/player/AbilityDataStore.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/DropUnitAbility.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/Language.h"
#include "qzutil/Rand.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"
#include "ui/buttons/unitShop/ShopUnitButton.h"
#include "ui/SubtitleManager.h"
#include "spine/CCSpineSkeletonNode.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"
#include "util/GlobalHudHandler.h"
#include "util/InteractionButtonHandler.h"

namespace {

using dunefront::Utility;
using namespace shipped;

// Drives the drop through its buttons, through taps and through direct starts, on a manager built
// from one record in the global ability table. A template has to be selected before a tile can be
// marked; a second tap on the marked tile confirms, draws the landing tile nearby and starts the
// run. Results are read from the recorded events, the player's gold and counters, and the UI block
// count. The table, the global HUD pointer and the active player are shared state that tests
// change and have to put back.
constexpr int kDrop = 82221529;
// Added to the unit's price whenever the unit is paid for. With an ability cost of 0, a drop costs
// the price plus 50.
constexpr int kSurcharge = 50;
// Simulated seconds that have to outlast fly-over and parachute at speed 1, because tests expect
// the finish right after them.
constexpr float kWholeDrop = 12.0f;

// Records the fields the drop's checks need. The unit pointer is borrowed and not retained, so it
// is good only while the unit lives.
class Events : public IGameEventReceiver {
 public:
  struct Seen {
    int event, ability, arg1, arg4;
    Unit* unit;
  };
  void handleEvent(const Message& m) override {
    // Not every recorded event is an ability message. For the others the cast gives null, and the
    // entry gets -1 for ability and player and no unit.
    const auto* g = dynamic_cast<const GlobalAbilityMessage*>(&m);
    seen.push_back({m.getEventID(), g != nullptr ? g->getAbilityID() : -1, m.getArg1(),
                    g != nullptr ? g->getArg4() : -1, g != nullptr ? g->getUnit() : nullptr});
  }
  int count(int event) const {
    return static_cast<int>(
        std::count_if(seen.begin(), seen.end(), [event](const Seen& s) { return s.event == event; }));
  }
  // Searches from the newest entry back and returns null when the event never came, so tests
  // assert the count before using the result. The pointer leads into the vector and may dangle
  // once another event is recorded.
  const Seen* last(int event) const {
    for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
      if (it->event == event) return &*it;
    }
    return nullptr;
  }
  std::vector<Seen> seen;
};

// Keeps the shop offers the abilities make instead of opening the popup.
class ShopOffers : public GlobalHudHandler {
 public:
  // Called in place of opening the popup, so a test can compare both the number of offers and
  // their text.
  void showShopPopup(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

// Unlike the manager, the scene lives through the whole test. The drop pointer is borrowed from
// the manager and is fetched again with each new record.
class DropUnitAbilityTest : public battlefield::UnitWorld {
 protected:
  void SetUp() override {
    UnitWorld::SetUp();
    saved_ = dunefront::sAbilityData;
    // Has to exist before useRecord, which passes it to the manager.
    scene_ = GameScene::create();
    scene_->retain();
    useRecord(record({kInfantry}, 0));
    // Enough for the drops paid here. Tests about missing gold set the exact amount themselves.
    player(0)->addLocalGold(2000);
    for (GameEvent e : {EVENT_GLOBAL_ABILITY_FINISHED, EVENT_GLOBAL_ABILITY_TARGETED, EVENT_INTERACTION_BUTTONS_UPDATE,
                        EVENT_INTERACTION_BAR_HIDE, EVENT_MINE_TRIGGERED}) {
      GameEventDispatcher::sharedInstance()->registerEventReceiver(&events_, e, 0);
    }
    centre_ = map()->getTile(6, 5);
  }
  void TearDown() override {
    GameEventDispatcher::sharedInstance()->unregisterEventReceiver(&events_);
    // The manager was created with the scene, so it is let go first. There is no null check: a
    // test that swaps the manager has to leave a retained one behind.
    manager_->release();
    scene_->release();
    ActionRecorder::sharedInstance()->setReplaying(false);
    dunefront::sAbilityData = saved_;
    Utility::resetBlockCount();
    UnitWorld::TearDown();
  }
  // The two arguments choose the case. One offer is preselected, several need a choice; a cost of
  // 0 makes the player pay for the unit, a higher cost makes the unit free.
  static dunefront::AbilityData record(const std::vector<int>& offers, int cost) {
    dunefront::AbilityData r;
    r.id = kDrop;
    r.type = dunefront::ABILITY_UNIT_DROP;
    r.cost = cost;
    r.costGrowRate = 1.0f;
    r.enabled = true;
    r.buttonFrame = "iconParatrooperInactive";
    r.dropUnitData.text1 = "DropFlyOver.json";
    r.dropUnitData.extraCost = kSurcharge;
    r.dropUnitData.dropUnits = offers;
    return r;
  }
  // The table has to be filled before the manager reads it, and the messages have to come after
  // the manager exists. Buttons and drop pointers taken earlier belong to the old manager and must
  // not be used afterwards.
  void useRecord(const dunefront::AbilityData& r) {
    if (manager_ != nullptr) manager_->release();
    dunefront::sAbilityData = {r};
    manager_ = GlobalAbilityManager::create(scene_, nullptr);
    manager_->retain();
    drop_ = dynamic_cast<DropUnitAbility*>(manager_->getAbilityById(kDrop));
    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_STARTED, 0, 0));
    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_TURN_STARTED, 0, 0));
  }
  void setSpeed(float speed) { Utility::getApplicationContext()->setFloat("animation.speed", speed); }
  // The replay's and the scripts' way in: landing tile, template, unit id, player, start.
  void scriptRun(int templateId, HexTile* landing, int playerIndex = 0) {
    drop_->setTargetTile(landing);
    // Template, unit id and player index travel in three numbered parameters, and the landing tile
    // is used as given, without a random draw.
    drop_->setParam1(templateId);
    // No unit id is prescribed, so the drop takes the next one itself; the skip test checks which
    // one that is.
    drop_->setParam2(-1);
    drop_->setParam3(playerIndex);
    drop_->abilityStart();
  }
  // Steps first and drains after, so that a finish queued at the very end still counts.
  void finishDrop() {
    stepSeconds(kWholeDrop);
    drainEvents();
  }
  static int priceOf(int templateId) { return dunefront::UnitData::get(templateId)->price; }
  // A HUD for the refusal notices, as the match has one.
  void installHud() {
    // Only tests that read a notice or need the global HUD install one, and each has to call
    // removeHud, since teardown does not.
    hud_ = GlobalHud::createWithScene(context(), scene_);
    hud_->retain();
    GameScene::globalHud_ = hud_;
  }
  void removeHud() {
    // The global pointer goes first, so that nothing can follow it to a HUD being released.
    GameScene::globalHud_ = nullptr;
    hud_->release();
    hud_ = nullptr;
  }
  // The text of the HUD's current notice, "" for none.
  std::string notice() const {
    // Needs an installed HUD. The empty string stands for no notice, so a comparison with an
    // expected text also fails when none was shown.
    Subtitle* current = hud_->getSubtitleManager()->getCurrentSubtitle();
    if (current == nullptr) return "";
    EXPECT_EQ(current->getType(), SUBTITLE_TYPE_DEFAULT);
    return current->getString();
  }

  std::vector<dunefront::AbilityData> saved_;
  GameScene* scene_ = nullptr;
  GlobalAbilityManager* manager_ = nullptr;
  DropUnitAbility* drop_ = nullptr;
  HexTile* centre_ = nullptr;
  GlobalHud* hud_ = nullptr;
  Events events_;
};

TEST_F(DropUnitAbilityTest, SwitchingOnPreselectsASingleOffer) {
  ASSERT_NE(drop_, nullptr);
  MenuButtonToggleSprite* button = drop_->getToggleButton();
  // With a single offer there is nothing to choose: the click selects the template at once and no
  // sub-buttons are announced.
  button->onClicked();
  EXPECT_EQ(drop_->getParam1(), kInfantry);
  EXPECT_EQ(events_.count(EVENT_INTERACTION_BUTTONS_UPDATE), 0);
  // The second click switches the ability off and hides the interaction bar.
  button->onClicked();
  EXPECT_EQ(events_.count(EVENT_INTERACTION_BAR_HIDE), 1);

  // Several offers open the sub-buttons instead; each chosen one selects its template.
  useRecord(record({kInfantry, kSpotter}, 0));
  ASSERT_EQ(drop_->getReinforcementButtons().size(), 2u);
  drop_->getToggleButton()->onClicked();
  // Nothing is selected until a sub-button is clicked; -1 means no template.
  EXPECT_EQ(drop_->getParam1(), -1);
  EXPECT_EQ(events_.count(EVENT_INTERACTION_BUTTONS_UPDATE), 1);
  // The buttons keep the order of the record's offers, so index 1 is the spotter.
  auto* spotter = static_cast<MenuButtonToggleSprite*>(drop_->getReinforcementButtons()[1]->getButton());
  // The tag carries the template id shifted by a fixed offset, so the template can be worked out
  // from the button.
  EXPECT_EQ(spotter->getTag(), kSpotter + DropUnitAbility::kButtonTagOffset);
  spotter->onClicked();
  EXPECT_EQ(drop_->getParam1(), kSpotter);
  // Choosing the other one switches the first off.
  drop_->getReinforcementButtons()[0]->getButton()->onClicked();
  EXPECT_EQ(drop_->getParam1(), kInfantry);
  // The offers exclude each other: one selected template, one active button.
  EXPECT_FALSE(spotter->isActive());
}

TEST_F(DropUnitAbilityTest, ReinforcementRefusedOverTheUnitLimitOrWithoutGold) {
  useRecord(record({kInfantry, kSpotter}, 0));
  auto* infantry = static_cast<MenuButtonToggleSprite*>(drop_->getReinforcementButtons()[0]->getButton());
  // Takes away all gold, then gives back one less than the price. With a price of 200, for
  // example, the player would hold 200 + 50 - 1 = 249.
  player(0)->addLocalGold(-player(0)->getCombinedGold() + priceOf(kInfantry) + kSurcharge - 1);
  infantry->onClicked();
  EXPECT_FALSE(infantry->isActive()) << "one gold short";
  EXPECT_EQ(drop_->getParam1(), -1);
  // Exactly the price is enough; the comparison has to let equality through.
  player(0)->addLocalGold(1);
  infantry->onClicked();
  EXPECT_EQ(drop_->getParam1(), kInfantry);
  // Switches the choice off again, so that the next click is another attempt to switch it on.
  infantry->onClicked();

  // Placed off the map at -1, -1: they count towards the player's limit without occupying tiles.
  for (int i = 0; i < DropUnitAbility::kUnitLimit; ++i) makeUnit(kInfantry, 0, -1, -1);
  infantry->onClicked();
  EXPECT_EQ(drop_->getParam1(), kInfantry) << "no limit in single player";
  infantry->onClicked();
  // The limit applies in this mode and not in single player. The gold has not changed since the
  // accepted click, so the refusal can only come from the number of units.
  scene_->setGameMode(dunefront::GAME_MODE_PASS_AND_PLAY);
  // Installed before the click, because the refusal shows its notice on the global HUD.
  installHud();
  infantry->onClicked();
  EXPECT_FALSE(infantry->isActive());
  EXPECT_EQ(drop_->getParam1(), -1);
  EXPECT_EQ(notice(), qzutil::Language::getString("T_MULTIPLAYER_LIMIT_REACHED"));
  removeHud();
}

TEST_F(DropUnitAbilityTest, AReinforcementWithoutGoldOffersTheShop) {
  useRecord(record({kInfantry, kSpotter}, 0));
  auto offers = std::make_shared<ShopOffers>();
  // Built with the test's own handler, which installHud cannot pass, so the offer ends up in the
  // list and not in a popup.
  hud_ = GlobalHud::createWithContext(scene_, context(), offers);
  ASSERT_NE(hud_, nullptr);
  hud_->retain();
  GameScene::globalHud_ = hud_;
  auto* infantry = static_cast<MenuButtonToggleSprite*>(drop_->getReinforcementButtons()[0]->getButton());
  player(0)->addLocalGold(-player(0)->getCombinedGold() + priceOf(kInfantry) + kSurcharge - 1);
  infantry->onClicked();
  EXPECT_FALSE(infantry->isActive());
  // Comparing the whole list also proves that one click makes one offer.
  EXPECT_EQ(offers->texts, std::vector<std::string>{qzutil::Language::getString("T_POPUP_OUT_OF_GOLD_PURCHASEZERO")});
  // The full HUD made the match's button handler; it goes with the HUD.
  InteractionButtonHandler::purgeInstance();
  removeHud();
}

TEST_F(DropUnitAbilityTest, TapAThenBThenBConfirmsAndPaysUnitAndSurcharge) {
  setSpeed(0.0f);
  HexTile* a = map()->getTile(4, 4);
  HexTile* b = centre_;
  // Both tiles have to be seen by the player, or the taps would be refused.
  for (HexTile* t : {a, b}) player(0)->seeTile(t);
  drop_->getToggleButton()->onClicked();
  // Read after switching on, so the difference below covers only what the confirmation and the
  // drop take.
  const int gold = player(0)->getCombinedGold();
  EXPECT_TRUE(drop_->handleTargetSelection(a));
  EXPECT_EQ(drop_->getMarkedTile(), a);
  EXPECT_TRUE(drop_->handleTargetSelection(b));
  EXPECT_EQ(drop_->getMarkedTile(), b);
  // Two taps on different tiles only move the mark; nothing has been confirmed yet.
  EXPECT_EQ(events_.count(EVENT_GLOBAL_ABILITY_TARGETED), 0);
  EXPECT_TRUE(drop_->handleTargetSelection(b));
  ASSERT_EQ(events_.count(EVENT_GLOBAL_ABILITY_TARGETED), 1);
  EXPECT_EQ(events_.last(EVENT_GLOBAL_ABILITY_TARGETED)->ability, kDrop);
  // The confirmation carries the template that was chosen, not the tile.
  EXPECT_EQ(events_.last(EVENT_GLOBAL_ABILITY_TARGETED)->arg1, kInfantry);
  EXPECT_TRUE(drop_->isRunning());
  EXPECT_EQ(Utility::getUIBlockCount(), 1);
  finishDrop();
  ASSERT_EQ(events_.count(EVENT_GLOBAL_ABILITY_FINISHED), 1);
  Unit* unit = events_.last(EVENT_GLOBAL_ABILITY_FINISHED)->unit;
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->getTemplateID(), kInfantry);
  EXPECT_EQ(unit->getPlayer(), player(0));
  HexTile* landing = map()->getTile(unit->getMapPositionX(), unit->getMapPositionY());
  // The unit need not land on the tapped tile. The landing tile is drawn within radius 2 of it, so
  // the test checks membership in that area.
  const std::vector<HexTile*> area = map()->getTilesInRadius(b, 2, true);
  EXPECT_NE(std::find(area.begin(), area.end(), landing), area.end());
  EXPECT_EQ(player(0)->getCombinedGold(), gold - priceOf(kInfantry) - kSurcharge) << "the ability itself costs 0";
  // The selection is spent with the drop: the next one needs a new choice of template.
  EXPECT_EQ(drop_->getParam1(), -1);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
  EXPECT_EQ(player(0)->getAbilityDataStore(kDrop)->getuseCnt(), 1);
  EXPECT_EQ(player(0)->getBoughtUnits(), 1);
}

TEST_F(DropUnitAbilityTest, RefusedTapsClearTheMarking) {
  drop_->getToggleButton()->onClicked();
  HexTile* unseen = map()->getTile(1, 1);
  HexTile* occupied = map()->getTile(3, 3);
  HexTile* ownMine = map()->getTile(3, 4);
  HexTile* camouflaged = map()->getTile(4, 3);
  // All but the unseen tile, so that the other cases are decided by what stands on the tile.
  for (HexTile* t : {occupied, ownMine, camouflaged, centre_}) player(0)->seeTile(t);
  makeUnit(kTank, 1, 3, 3);
  makeUnit(kMine, 0, 3, 4);
  Unit* hiding = makeUnit(kInfantry, 1, 4, 3);
  // The player cannot know of this unit, so the tap is taken as on free ground. The landing rule
  // still keeps the drop off the tile.
  hiding->setIsCamouflaged(true);
  const struct {
    HexTile* tile;
    bool taken;
    const char* what;
  } cases[] = {
      {nullptr, false, "no tile"},    {unseen, false, "unseen"},          {occupied, false, "a known unit"},
      {ownMine, true, "an own mine"}, {camouflaged, true, "camouflaged"}, {centre_, true, "free"},
  };
  // Marking is more lenient than landing: own mines and camouflaged units pass here and are
  // excluded only when the landing tile is drawn.
  for (const auto& c : cases) {
    EXPECT_EQ(drop_->handleTargetSelection(c.tile), c.taken) << c.what;
    if (!c.taken) {
      EXPECT_EQ(drop_->getMarkedTile(), nullptr) << c.what;
    }
    // Removes the mark of an accepted case, so each case starts unmarked.
    drop_->clearTarget();
  }
  // Both values mean that no template is chosen, and then even a visible free tile is refused.
  for (int none : {-1, 0}) {
    drop_->setParam1(none);
    EXPECT_FALSE(drop_->handleTargetSelection(centre_)) << "template " << none;
  }
}

TEST_F(DropUnitAbilityTest, LandingTilesAvoidUnitsOwnMinesAndClosedGround) {
  // Whether a tile is eligible depends on the unit to be dropped, so the template has to be set
  // before asking.
  drop_->setParam1(kInfantry);
  makeUnit(kTank, 1, 3, 3);
  makeUnit(kMine, 0, 3, 4);
  makeUnit(kMine, 1, 4, 4);
  // The landing rule looks at what really stands there, not at what the player sees, so camouflage
  // does not open the tile.
  Unit* camouflaged = makeUnit(kInfantry, 1, 4, 3);
  camouflaged->setIsCamouflaged(true);
  HexTile* water = nullptr;
  // Takes the first water tile, row by row. The map may have none; the water case is then left
  // out.
  for (int y = 0; y < map()->getMapHeight() && water == nullptr; ++y) {
    for (int x = 0; x < map()->getMapWidth() && water == nullptr; ++x) {
      HexTile* t = map()->getTile(x, y);
      // A tile may have no category data, so the pointer is tested before it is read.
      if (t->getTileData() != nullptr && t->getTileData()->isWater) water = t;
    }
  }
  Player* dropper = player(0);
  const struct {
    HexTile* tile;
    bool eligible;
    const char* what;
  } cases[] = {
      {map()->getTile(3, 3), false, "a unit stands on it"},
      {map()->getTile(3, 4), false, "an own mine"},
      {map()->getTile(4, 4), true, "an enemy mine"},
      {map()->getTile(4, 3), false, "a camouflaged unit"},
      {centre_, true, "free ground"},
  };
  for (const auto& c : cases) EXPECT_EQ(drop_->isEligibleLanding(c.tile, dropper), c.eligible) << c.what;
  if (water != nullptr) {
    // The barrier cannot move, so it could never leave the water it was dropped into.
    drop_->setParam1(kBarrier);
    EXPECT_FALSE(drop_->isEligibleLanding(water, dropper)) << "water, for a unit that cannot move";
  }
  // Listed categories are excluded, not required. The list is written into the live table, and the
  // same tile was eligible a moment ago.
  dunefront::sAbilityData[0].targetTileList = {centre_->getTileIndex()};
  // Back to the infantry used in the cases above, so that the list alone explains the refusal.
  drop_->setParam1(kInfantry);
  EXPECT_FALSE(drop_->isEligibleLanding(centre_, dropper)) << "an excluded category";
}

// Each offer is a shop button of its unit, tagged for the unit, and free while the ability costs.
TEST_F(DropUnitAbilityTest, OffersAreShopButtonsOfTheirUnits) {
  // The price on the button is the same under both costs: unit price plus 50.
  for (int cost : {0, 300}) {
    useRecord(record({kInfantry, kSpotter}, cost));
    ASSERT_EQ(drop_->getReinforcementButtons().size(), 2u);
    for (const auto& offer : drop_->getReinforcementButtons()) {
      auto* shop = dynamic_cast<ShopUnitButton*>(offer->getButton());
      ASSERT_NE(shop, nullptr);
      EXPECT_EQ(shop->getTag(), shop->getUnitButtonTag() + DropUnitAbility::kButtonTagOffset);
      EXPECT_EQ(shop->getPrice(), priceOf(shop->getUnitButtonTag()) + kSurcharge);
    }
  }
}

TEST_F(DropUnitAbilityTest, AbilityCostMakesTheUnitFree) {
  useRecord(record({kInfantry}, 300));
  // The store kept from the fixture's first record says what the player pays now.
  drop_->setCost(300);
  setSpeed(1.0f);
  const int gold = player(0)->getCombinedGold();
  // A direct start skips the button, so the test itself says that a human began the drop; the
  // ability's cost is then charged.
  drop_->setStartedByHuman(true);
  scriptRun(kInfantry, centre_);
  finishDrop();
  EXPECT_EQ(events_.count(EVENT_GLOBAL_ABILITY_FINISHED), 1);
  // Exactly the ability's cost is gone: neither the unit's price nor the surcharge of 50 comes on
  // top.
  EXPECT_EQ(player(0)->getCombinedGold(), gold - 300);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

TEST_F(DropUnitAbilityTest, MissingFlyOverStartsTheParachuteAtOnce) {
  dunefront::AbilityData r = record({kInfantry}, 0);
  r.dropUnitData.text1 = "NoSuchFlyOver.json";
  useRecord(r);
  setSpeed(1.0f);
  scriptRun(kInfantry, centre_);
  ASSERT_NE(drop_->getParachuteNode(), nullptr);
  // Checked before any time is stepped: the start itself has to put the parachute into the scene
  // when there is no fly-over to wait for.
  EXPECT_NE(drop_->getParachuteNode()->getParent(), nullptr);
  finishDrop();
  EXPECT_EQ(events_.count(EVENT_GLOBAL_ABILITY_FINISHED), 1);
  // The missing animation must not cost the player the unit.
  EXPECT_NE(events_.last(EVENT_GLOBAL_ABILITY_FINISHED)->unit, nullptr);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

TEST_F(DropUnitAbilityTest, TemplateTheFactoryRefusesIsNotPaidFor) {
  setSpeed(0.0f);
  const int gold = player(0)->getCombinedGold();
  // An id without a unit template. The run starts all the same, and the failure shows only when
  // the unit is to be created.
  scriptRun(9999, centre_);
  drop_->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  ASSERT_EQ(events_.count(EVENT_GLOBAL_ABILITY_FINISHED), 1);
  // The finish is sent even without a unit, since whoever waits for the drop and the UI block
  // depends on it. A receiver has to expect a null unit.
  EXPECT_EQ(events_.last(EVENT_GLOBAL_ABILITY_FINISHED)->unit, nullptr);
  EXPECT_EQ(player(0)->getCombinedGold(), gold);
  EXPECT_EQ(player(0)->getBoughtUnits(), 0);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

TEST_F(DropUnitAbilityTest, SkipCreatesTheUnitOnceAndFinishesOnce) {
  setSpeed(1.0f);
  // Worked out before the run, because creating the unit moves the id counter on.
  const int unitId = Unit::getNextUnitID() + 1;
  scriptRun(kInfantry, centre_);
  EXPECT_EQ(drop_->getDroppedUnit(), nullptr) << "still flying";
  // Creates the unit, removes the fly-over and finishes within this call; no time is stepped
  // before the checks.
  drop_->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  ASSERT_EQ(events_.count(EVENT_GLOBAL_ABILITY_FINISHED), 1);
  Unit* unit = events_.last(EVENT_GLOBAL_ABILITY_FINISHED)->unit;
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->getMapPositionX(), centre_->getMapPositionX());
  EXPECT_EQ(unit->getID(), unitId);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
  EXPECT_EQ(drop_->getFlyOverNode()->getParent(), nullptr);
  // A late skip and the full animation time must not create a second unit. The tile still holds
  // one, and the UI block is not given back twice.
  drop_->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  finishDrop();
  EXPECT_EQ(events_.count(EVENT_GLOBAL_ABILITY_FINISHED), 1);
  EXPECT_EQ(centre_->getUnits().size(), 1u) << "one unit";
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

TEST_F(DropUnitAbilityTest, ReplayPaysNothingAndSetsOffAnEnemyMine) {
  setSpeed(0.0f);
  // An enemy mine does not close the tile, so the drop lands on it and sets it off.
  Unit* mine = makeUnit(kMine, 1, 6, 5);
  ASSERT_NE(mine, nullptr);
  // Has to be set before the start, so that the whole run counts as a replay.
  ActionRecorder::sharedInstance()->setReplaying(true);
  const int gold = player(0)->getCombinedGold();
  scriptRun(kInfantry, centre_);
  finishDrop();
  ActionRecorder::sharedInstance()->setReplaying(false);
  ASSERT_EQ(events_.count(EVENT_GLOBAL_ABILITY_FINISHED), 1);
  EXPECT_NE(events_.last(EVENT_GLOBAL_ABILITY_FINISHED)->unit, nullptr);
  // A replay leaves gold and the use count alone, but it still creates the unit and triggers the
  // mine.
  EXPECT_EQ(player(0)->getCombinedGold(), gold);
  EXPECT_EQ(player(0)->getAbilityDataStore(kDrop)->getuseCnt(), 0);
  EXPECT_GE(events_.count(EVENT_MINE_TRIGGERED), 1);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

TEST_F(DropUnitAbilityTest, ScriptDropInAComputerTurnNamesItsOwnPlayer) {
  setSpeed(0.0f);
  player(1)->setIsAI(true);
  // The active player has to be changed before the turn message, which the drop answers by looking
  // at whose turn it is.
  Utility::getApplicationContext()->set("active.player", player(1));
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_TURN_STARTED, 0, 0));
  // In a computer turn the drop has no current player, so the owner can come only from the index
  // passed with the start.
  ASSERT_EQ(drop_->getCurrentPlayer(), nullptr);
  const int gold = player(1)->getCombinedGold();
  scriptRun(kInfantry, centre_, 1);
  drop_->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  ASSERT_EQ(events_.count(EVENT_GLOBAL_ABILITY_FINISHED), 1);
  EXPECT_EQ(events_.last(EVENT_GLOBAL_ABILITY_FINISHED)->unit->getPlayer(), player(1));
  // The finish names the player from the start parameters, which a receiver needs when the drop
  // knows no current player.
  EXPECT_EQ(events_.last(EVENT_GLOBAL_ABILITY_FINISHED)->arg4, 1) << "the drop's own player";
  EXPECT_EQ(player(1)->getCombinedGold(), gold);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
  // The context outlives this test's turn, so the human player is made active again.
  Utility::getApplicationContext()->set("active.player", player(0));
}

TEST_F(DropUnitAbilityTest, NoLandingTileOnTheMapRefusesTheConfirmation) {
  drop_->getToggleButton()->onClicked();
  player(0)->seeTile(centre_);
  std::vector<int> all;
  // Runs to the number of categories inclusive: with 3 categories the list is 0, 1, 2, 3. That
  // covers the tile indices whether they start at 0 or at 1.
  for (size_t i = 0; i < dunefront::sTileCategoryData.size() + 1; ++i) all.push_back(static_cast<int>(i));
  // Marked while the map is still open. The list is closed only afterwards, so that the second tap
  // reaches the search for a landing tile.
  EXPECT_TRUE(drop_->handleTargetSelection(centre_));
  dunefront::sAbilityData[0].targetTileList = all;
  const uint64_t seed = Utility::getRandom()->getCurrentSeed();
  const int gold = player(0)->getCombinedGold();
  installHud();
  // The tap counts as handled although the drop is refused. The player sees the notice, and the
  // mark is gone.
  EXPECT_TRUE(drop_->handleTargetSelection(centre_));
  EXPECT_EQ(notice(), qzutil::Language::getString("T_TILE_INVALID"));
  removeHud();
  EXPECT_FALSE(drop_->isRunning());
  EXPECT_EQ(drop_->getMarkedTile(), nullptr);
  EXPECT_EQ(events_.count(EVENT_GLOBAL_ABILITY_TARGETED), 0);
  EXPECT_EQ(player(0)->getCombinedGold(), gold);
  // With no tile to choose from, no random value may be used up.
  EXPECT_EQ(Utility::getRandom()->getCurrentSeed(), seed);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

TEST_F(DropUnitAbilityTest, ShippedDropOnLevel90001AnswersItsHotkey) {
  // The shipped records, in the manager the HUD's menu makes, as a match builds it.
  manager_->release();
  // Restored before the menu is created, because its manager is built from this table.
  dunefront::sAbilityData = saved_;
  GlobalHud* hud = GlobalHud::createWithScene(context(), scene_);
  hud->retain();
  GameScene::globalHud_ = hud;
  hud->setGlobalAbilityMenu(GlobalAbilitiesMenu::create());
  manager_ = hud->getGlobalAbilityMenu()->getGlobalAbilityManager();
  // The menu owns the manager. This reference outlasts the HUD and is the one teardown releases.
  manager_->retain();
  drop_ = dynamic_cast<DropUnitAbility*>(manager_->getAbilityById(kDrop));
  ASSERT_NE(drop_, nullptr);
  // useRecord is not used here, so the new manager gets the two opening messages by hand.
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_STARTED, 0, 0));
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_TURN_STARTED, 0, 0));
  placeLevelUnits();
  HexTile* landing = nullptr;
  for (HexTile* t : map()->getTilesInRadius(centre_, 3, true)) {
    // Keeps the first eligible tile. The level's units may occupy the centre, so no fixed tile can
    // be assumed.
    if (landing == nullptr && drop_->isEligibleLanding(t, player(0))) landing = t;
  }
  ASSERT_NE(landing, nullptr);
  for (float speed : {0.0f, 1.0f}) {
    setSpeed(speed);
    const int finishes = events_.count(EVENT_GLOBAL_ABILITY_FINISHED);
    // The template comes before the draw, which tests each tile for that very unit.
    drop_->setParam1(kInfantry);
    drop_->setTargetTile(landing);
    // Draws within radius 2 around the target and replaces it. In the second pass the first unit
    // occupies its tile, so the draw has to find another.
    drop_->calculateRandomTargetTile(2);
    scriptRun(kInfantry, drop_->getTargetTile());
    finishDrop();
    EXPECT_EQ(events_.count(EVENT_GLOBAL_ABILITY_FINISHED), finishes + 1) << speed;
    EXPECT_NE(events_.last(EVENT_GLOBAL_ABILITY_FINISHED)->unit, nullptr) << speed;
    EXPECT_EQ(Utility::getUIBlockCount(), 0) << speed;
  }
  // The earlier drops may have used up the gold, and an ability the player cannot pay for would
  // not answer its key.
  player(0)->addLocalGold(drop_->getAbilityCost());
  ASSERT_TRUE(manager_->checkAllowed());
  manager_->runKeyAction(11);
  EXPECT_EQ(manager_->getActiveAbility(), drop_);
  EXPECT_EQ(drop_->getParam1(), -1) << "four offers: the player picks one";
  // Cleared before the HUD is released. Manager and scene stay for teardown, which lets go of
  // both.
  GameScene::globalHud_ = nullptr;
  hud->release();
}

}  // namespace
