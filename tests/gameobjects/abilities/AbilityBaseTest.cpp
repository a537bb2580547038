// The global ability base and its manager on the map of level 90001: the player's store, the
// cost, the cool-down, the charge of a run, arming and the hotkeys.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "LogCapture.h"
#include "TestPlayer.h"
#include "UnitWorld.h"
#include "core/Context.h"
#include "gamedata/AbilityData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/player/AbilityDataStore.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/AbstractGlobalAbility.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"
#include "ui/NumberLabel.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/buttons/components/BlockGameButtonComponent.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"

namespace {

using dunefront::AbilityData;
using dunefront::Utility;

// The values matter only as distinct keys and by their order: `kDrop` is lower than `kSecondDrop`,
// and `kFree` is the lowest of all.
constexpr int kDrop = 82221529;
constexpr int kSecondDrop = 597123728;
constexpr int kAirstrike = 400017114;
constexpr int kRadar = 1390634067;
constexpr int kFree = 777;

class TestAbility : public AbstractGlobalAbility {
 public:
  // Counted in the constructor and destructor, so an ability that fails to initialise and is
  // deleted in `create` leaves the balance untouched.
  TestAbility() { ++live; }
  ~TestAbility() override { --live; }
  static TestAbility* create(int id, GlobalAbilityManager* manager) {
    auto* a = new TestAbility();
    if (!a->initAbility(id, manager)) {
      delete a;
      return nullptr;
    }
    a->autorelease();
    return a;
  }
  bool handleTargetSelection(HexTile*) override { return accept; }
  void abilityExecute() override {}
  void handleTask(const TaskData&) override {}
  void clearTarget() override { ++clears; }
  bool accept = true;
  int clears = 0;
  static int live;
};

int TestAbility::live = 0;

// The manager with the test ability for every record the fixture adds.
class TestManager : public GlobalAbilityManager {
 public:
  // Abilities have to be built during `initManager`, after construction: a virtual call made from
  // the base constructor would not reach the `createAbility` override below.
  static TestManager* create(GameScene* scene, GlobalAbilitiesMenu* menu) {
    auto* m = new TestManager();
    if (!m->initManager(scene, menu)) {
      delete m;
      return nullptr;
    }
    m->autorelease();
    return m;
  }
  // The cast holds because `createAbility` in this class builds nothing but test abilities; an
  // unknown id stays null through it.
  TestAbility* ability(int id) const { return static_cast<TestAbility*>(getAbilityById(id)); }

 protected:
  AbstractGlobalAbility* createAbility(const AbilityData& record) override {
    static const std::set<int> ours = {kDrop, kSecondDrop, kAirstrike, kRadar, kFree};
    return ours.count(record.id) ? TestAbility::create(record.id, this) : nullptr;
  }
};

class Receiver : public IGameEventReceiver {
 public:
  // Copies the numbers out, because the message is a temporary of the sender and is gone once the
  // dispatch ends.
  void handleEvent(const Message& m) override { seen.push_back({m.getEventID(), m.getArg1(), m.getArg2()}); }
  struct Seen {
    int event, arg1, arg2;
  };
  std::vector<Seen> seen;
};

class AbilityBaseTest : public battlefield::UnitWorld {
 protected:
  void SetUp() override {
    UnitWorld::SetUp();
    // The shipped table holds these ids too; the cases need records of their own.
    savedAbilities_ = dunefront::sAbilityData;
    // The table must be filled before the manager is created, since the manager builds its
    // abilities from the records it finds.
    dunefront::sAbilityData.clear();
    addRecord(kDrop, 100, -1, 1.5f, true);
    addRecord(kSecondDrop, 100, -1, 1.0f, false);
    addRecord(kAirstrike, 100, 500, 2.0f, true);
    addRecord(kRadar, 150, -1, 1.0f, true);
    addRecord(kFree, 0, -1, 1.0f, false);
    scene_ = GameScene::create();
    scene_->retain();
    hud_ = GlobalHud::createWithScene(context(), scene_);
    hud_->retain();
    menu_ = GlobalAbilitiesMenu::create();
    hud_->setGlobalAbilityMenu(menu_);
    // The HUD is also reachable through this static pointer, which does not belong to the fixture
    // alone; `TearDown` clears it before releasing the HUD.
    GameScene::globalHud_ = hud_;
    manager_ = TestManager::create(scene_, menu_);
    manager_->retain();
    for (GameEvent e : {EVENT_TILE_SELECTED, EVENT_INTERACTION_BUTTON_SELECTED, EVENT_INTERACTION_BUTTON_DESELECTED}) {
      GameEventDispatcher::sharedInstance()->registerEventReceiver(&receiver_, e, 0);
    }
    // The balance behind the gold checks: one radar run at 150 leaves 850.
    player(0)->addLocalGold(1000);
    // Starts the match for the abilities. The first turn start after this holds cool-downs instead
    // of counting them down, and the cool-down cases depend on that.
    send(EVENT_GAME_STARTED);
  }
  void TearDown() override {
    // The receiver is a plain member without a reference count, so the dispatcher must forget it
    // before the fixture is destroyed.
    GameEventDispatcher::sharedInstance()->unregisterEventReceiver(&receiver_);
    // Null when a test has already released the manager itself.
    if (manager_ != nullptr) manager_->release();
    GameScene::globalHud_ = nullptr;
    hud_->release();
    scene_->release();
    // The recorder, the application context and the ability table are shared by the whole process,
    // so whatever a case changed there is put back before the base class tears down.
    ActionRecorder::sharedInstance()->setReplaying(false);
    ActionRecorder::sharedInstance()->setSkipping(false);
    appContext()->setInt("cutscene.mode", 0);
    appContext()->setInt("game.tutorial", 0);
    appContext()->set("active.player", player(0));
    dunefront::sAbilityData = savedAbilities_;
    UnitWorld::TearDown();
  }
  static Context* appContext() { return Utility::getApplicationContext(); }
  // A `maxCost` of -1 means no cap, and `cooldown` becomes 1 or 0, so a run of such an ability
  // costs either one counted turn start or none.
  static void addRecord(int id, int cost, int maxCost, float rate, bool cooldown) {
    AbilityData r;
    r.id = id;
    r.cost = cost;
    r.maxCost = maxCost;
    r.costGrowRate = rate;
    r.maxCooldown = cooldown;
    // A type no manager builds an ability for: the menu's own manager then holds none, and only
    // the test abilities share the players' stores.
    r.type = 99;
    r.enabled = true;
    r.buttonFrame = "iconRadarInactive";
    r.tooltipKey = "T_TIP";
    dunefront::sAbilityData.push_back(r);
  }
  static void send(GameEvent event) { GameEventDispatcher::sharedInstance()->sendMessage(Message(event, 0, 0)); }
  void startTurnOf(int index) {
    // The player is set before the message goes out, because abilities pick their player's store
    // while handling the turn start.
    appContext()->set("active.player", player(index));
    send(EVENT_TURN_STARTED);
  }
  // A run the human confirmed, from the start to its finish.
  static void humanRun(AbstractGlobalAbility* a) {
    // Set ahead of the start, so that the run counts as the player's own from its first step; the
    // script cases below leave it out.
    a->setStartedByHuman(true);
    a->abilityStart();
    a->abilityFinish();
  }
  int eventsOf(GameEvent e) const {
    // The comparison adds 1 for a match and 0 otherwise.
    int n = 0;
    for (const auto& s : receiver_.seen) n += s.event == e;
    return n;
  }

  std::vector<AbilityData> savedAbilities_;
  GameScene* scene_ = nullptr;
  GlobalHud* hud_ = nullptr;
  GlobalAbilitiesMenu* menu_ = nullptr;
  TestManager* manager_ = nullptr;
  Receiver receiver_;
};

// Each case sets its price anew, so the growth left by an earlier run of the same ability does not
// matter. In the last row 300 doubles to 600 and is cut to the cap of 500. The runs take 500, 100,
// 0 and 300, which the fixture's 1000 gold covers.
TEST_F(AbilityBaseTest, CostIsCappedAndGrowsAfterEachRun) {
  const struct {
    int id;
    int requested;
    int stored;
    int afterRun;
  } cases[] = {
      {kAirstrike, 800, 500, 500},  // cap 500; doubling 500 is capped again
      {kDrop, 100, 100, 150},       // no cap, rate 1.5
      {kDrop, 0, 0, 0},             // a free ability stays free
      {kAirstrike, 300, 300, 500},
  };
  for (const auto& c : cases) {
    startTurnOf(0);
    AbstractGlobalAbility* a = manager_->getAbilityById(c.id);
    a->setCost(c.requested);
    EXPECT_EQ(player(0)->getAbilityDataStore(c.id)->getCost(), c.stored) << c.id << " " << c.requested;
    EXPECT_EQ(a->getCostLabel()->getCurrentValue(), c.stored);
    humanRun(a);
    EXPECT_EQ(a->getAbilityCost(), c.afterRun) << c.id << " " << c.requested;
  }
}

// Up to three digits the scale stays at 0.4, then each further digit takes off 0.12: 1000 gives
// 0.28 and 10000 gives 0.16. The pairs sit on both sides of each step, and zero counts as a short
// number.
TEST_F(AbilityBaseTest, CostLabelShrinksPerDigitBeyondTheThird) {
  const struct {
    int value;
    float scale;
  } cases[] = {{0, 0.4f}, {999, 0.4f}, {1000, 0.28f}, {9999, 0.28f}, {10000, 0.16f}, {99999, 0.16f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(AbstractGlobalAbility::costLabelScale(c.value, 2.0f), c.scale, 1e-5f) << c.value;
  }
}

TEST_F(AbilityBaseTest, ButtonFramesAndPriceBadge) {
  MenuButtonToggleSprite* priced = manager_->getAbilityById(kRadar)->getToggleButton();
  EXPECT_NE(priced->getChildByTag(AbstractGlobalAbility::kCostBadgeTag), nullptr);
  EXPECT_NE(priced->getChildByTag(AbstractGlobalAbility::kCostLabelTag), nullptr);
  EXPECT_EQ(priced->getTag(), kRadar);
  AbstractGlobalAbility* free = manager_->getAbilityById(kFree);
  // An ability whose record costs nothing gets neither badge nor label, so setting a price later
  // has to work without a label to update.
  EXPECT_EQ(free->getCostLabel(), nullptr);
  EXPECT_EQ(free->getToggleButton()->getChildByTag(AbstractGlobalAbility::kCostBadgeTag), nullptr);
  startTurnOf(0);
  free->setCost(40);  // only the store changes
  EXPECT_EQ(player(0)->getAbilityDataStore(kFree)->getCost(), 40);
  EXPECT_EQ(AbstractGlobalAbility::activeFrameName("iconRadarInactive"), "iconRadarActive");
  // A name shorter than the "Inactive" ending has nothing left in front, so only the new ending
  // remains.
  EXPECT_EQ(AbstractGlobalAbility::activeFrameName("short"), "Active");
}

TEST_F(AbilityBaseTest, StoreFollowsTheHumanPlayerOnTurn) {
  AbstractGlobalAbility* a = manager_->getAbilityById(kRadar);
  startTurnOf(1);
  EXPECT_EQ(a->getAbilityStore(), player(1)->getAbilityDataStore(kRadar));
  EXPECT_EQ(a->getCurrentPlayer(), player(1));
  player(1)->setIsAI(true);
  // The store is chosen at a turn start, so the turn is started again for the change to a computer
  // player to take hold.
  startTurnOf(1);
  EXPECT_EQ(a->getAbilityStore(), nullptr);
  EXPECT_EQ(a->getCurrentPlayer(), nullptr);
  // Without a store: the record's start cost, and setters touch only the ability.
  EXPECT_EQ(a->getAbilityCost(), 150);
  // With no store bound, these values must not end up in the store of the other player, which the
  // checks below read.
  a->setUseCnt(5);
  a->setCurrentCooldown(3);
  a->setEnabled(false);
  EXPECT_FALSE(a->isEnabled());
  EXPECT_EQ(player(0)->getAbilityDataStore(kRadar)->getuseCnt(), 0);
  EXPECT_EQ(player(0)->getAbilityDataStore(kRadar)->getCurrentCooldown(), 0);
  // A computer player's turn charges nothing.
  const int gold = player(1)->getCombinedGold();
  a->abilityStart();
  EXPECT_EQ(player(1)->getCombinedGold(), gold);
}

TEST_F(AbilityBaseTest, CooldownCountsDownFromTheSecondTurnStartAndStopsAtZero) {
  AbstractGlobalAbility* a = manager_->getAbilityById(kRadar);
  AbilityDataStore* store = player(0)->getAbilityDataStore(kRadar);
  // Written to the store directly, so the ability has to pick the value up at the turn start and
  // show it on the button.
  store->setCurrentCooldown(2);
  startTurnOf(0);  // first turn start after the game start: held
  EXPECT_EQ(store->getCurrentCooldown(), 2);
  // The held turn start leaves the number alone but still brings the button up to date: blocked
  // and grey while the count is above zero.
  EXPECT_TRUE(a->getToggleButton()->getBlockButtonComponent()->isBlocked());
  EXPECT_EQ(a->getToggleButton()->getColor(), cocos2d::Color3B(150, 150, 150));
  // From 2 the count goes to 1 and then 0, and the two extra turns check that it does not fall
  // below zero.
  const int expected[] = {1, 0, 0, 0};
  for (int e : expected) {
    startTurnOf(0);
    EXPECT_EQ(store->getCurrentCooldown(), e);
  }
  EXPECT_FALSE(a->getToggleButton()->getBlockButtonComponent()->isBlocked());
  EXPECT_EQ(a->getToggleButton()->getColor(), cocos2d::Color3B(255, 255, 255));
}

TEST_F(AbilityBaseTest, RunWithCooldownOneIsGreyForTheRestOfTheTurn) {
  // This turn start uses up the one on which cool-downs are held. The next one of this player,
  // after the opponent's turn, therefore really counts 1 down to 0.
  startTurnOf(0);
  AbstractGlobalAbility* a = manager_->getAbilityById(kRadar);
  const int gold = player(0)->getCombinedGold();
  humanRun(a);
  AbilityDataStore* store = player(0)->getAbilityDataStore(kRadar);
  EXPECT_EQ(player(0)->getCombinedGold(), gold - 150);
  EXPECT_EQ(store->getuseCnt(), 1);
  EXPECT_EQ(store->getCurrentCooldown(), 1);
  EXPECT_EQ(a->getToggleButton()->getColor(), cocos2d::Color3B(150, 150, 150));
  EXPECT_TRUE(a->getToggleButton()->getBlockButtonComponent()->isBlocked());
  // Finishing a run also puts its parameters back to their resting values, so the next run does
  // not inherit a target from this one.
  EXPECT_EQ(a->getParam3(), 0);
  EXPECT_EQ(a->getParam2(), -1);
  startTurnOf(1);
  startTurnOf(0);
  EXPECT_EQ(store->getCurrentCooldown(), 0);
  EXPECT_FALSE(a->getToggleButton()->getBlockButtonComponent()->isBlocked());
}

TEST_F(AbilityBaseTest, ScriptRunsInCutsceneOrReplayAreNotBooked) {
  startTurnOf(0);
  AbstractGlobalAbility* a = manager_->getAbilityById(kRadar);
  AbilityDataStore* store = player(0)->getAbilityDataStore(kRadar);
  const int gold = player(0)->getCombinedGold();
  // One condition at a time: the second row switches the cutscene off again, so the replay alone
  // has to keep the run off the books.
  const struct { bool cutscene, replay; } cases[] = {{true, false}, {false, true}};
  for (const auto& c : cases) {
    appContext()->setInt("cutscene.mode", c.cutscene ? 1 : 0);
    ActionRecorder::sharedInstance()->setReplaying(c.replay);
    a->abilityStart();
    a->abilityFinish();
    EXPECT_EQ(player(0)->getCombinedGold(), gold);
    EXPECT_EQ(store->getCost(), 150);
    EXPECT_EQ(store->getuseCnt(), 0);
    EXPECT_EQ(store->getCurrentCooldown(), 0);
  }
}

TEST_F(AbilityBaseTest, OnlineRunFeedsThePrizePool) {
  scene_->setGameMode(3);
  startTurnOf(0);
  humanRun(manager_->getAbilityById(kRadar));
  // Nine tenths of the 150 paid go into the pool in this mode. The second run, in mode 0, is paid
  // for as well but adds nothing.
  EXPECT_FLOAT_EQ(scene_->getPrizePool(), 135.0f);
  scene_->setGameMode(0);
  humanRun(manager_->getAbilityById(kDrop));
  EXPECT_FLOAT_EQ(scene_->getPrizePool(), 135.0f);
}

TEST_F(AbilityBaseTest, OutOfGoldTogglesBackOff) {
  startTurnOf(0);
  // Takes away exactly what the player has, so even the cheapest priced ability is out of reach.
  player(0)->addLocalGold(-player(0)->getCombinedGold());
  TestAbility* a = manager_->ability(kRadar);
  a->getToggleButton()->onClicked();
  EXPECT_FALSE(a->getToggleButton()->isActive());
  EXPECT_EQ(manager_->getActiveAbility(), nullptr);
  // The refused click must stay silent: listeners are not told of a selection that is immediately
  // withdrawn.
  EXPECT_EQ(eventsOf(EVENT_INTERACTION_BUTTON_SELECTED), 0);
}

TEST_F(AbilityBaseTest, ArmedAbilityTakesOrRefusesTaps) {
  startTurnOf(0);
  TestAbility* a = manager_->ability(kRadar);
  HexTile* tile = HexMap::currentMap->getTile(2, 3);
  ASSERT_NE(tile, nullptr);
  a->getToggleButton()->onClicked();
  EXPECT_EQ(manager_->getActiveAbility(), a);
  // The armed ability's id is also published in the application context, and -1 there means that
  // none is armed.
  EXPECT_EQ(appContext()->getInt("global.ability.current"), kRadar);
  EXPECT_EQ(eventsOf(EVENT_INTERACTION_BUTTON_SELECTED), 1);

  // Arming another disarms the first.
  TestAbility* b = manager_->ability(kDrop);
  b->getToggleButton()->onClicked();
  EXPECT_EQ(manager_->getActiveAbility(), b);
  EXPECT_FALSE(a->getToggleButton()->isActive());

  EXPECT_TRUE(manager_->handleTargetSelection(tile));
  ASSERT_EQ(eventsOf(EVENT_TILE_SELECTED), 1);
  // The event carries the tile's column and row, the same 2 and 3 it was fetched with.
  EXPECT_EQ(receiver_.seen.back().arg1, 2);
  EXPECT_EQ(receiver_.seen.back().arg2, 3);

  // A refused target disarms the ability and sends no tile event, so the count stays at the one
  // from the accepted tap.
  b->accept = false;
  EXPECT_FALSE(manager_->handleTargetSelection(tile));
  EXPECT_EQ(manager_->getActiveAbility(), nullptr);
  EXPECT_EQ(appContext()->getInt("global.ability.current"), -1);
  EXPECT_EQ(eventsOf(EVENT_TILE_SELECTED), 1);
}

TEST_F(AbilityBaseTest, RightClickTurnEndAndSelectionDisarmExceptInTutorial) {
  startTurnOf(0);
  TestAbility* a = manager_->ability(kRadar);
  for (GameEvent e : {EVENT_RIGHT_CLICK, EVENT_TURN_ENDED, EVENT_UNIT_SELECTED}) {
    for (bool tutorial : {false, true}) {
      scene_->setIsTutorial(tutorial);
      // Clicking an active toggle would switch it off, so it is clicked only when the previous
      // round has disarmed it.
      if (!a->getToggleButton()->isActive()) a->getToggleButton()->onClicked();
      ASSERT_EQ(manager_->getActiveAbility(), a);
      send(e);
      // Outside the tutorial each of these events disarms the ability; in the tutorial it must
      // stay armed.
      EXPECT_EQ(manager_->getActiveAbility() == a, tutorial) << e;
    }
    // The tutorial round ends with the ability still armed, so the tutorial is lifted and a right
    // click puts it down before the next event is tried.
    scene_->setIsTutorial(false);
    send(EVENT_RIGHT_CLICK);
  }
}

TEST_F(AbilityBaseTest, OnlyEnablingRearrangesTheMenu) {
  manager_->setAbilityEnabled(kDrop, true);
  MenuButtonToggleSprite* radar = manager_->getAbilityById(kRadar)->getToggleButton();
  ASSERT_EQ(radar->getParent(), menu_->getPanel());
  const cocos2d::Vec2 laidOut = radar->getPosition();
  // Moved by hand: only a change of what the menu holds lays it out again.
  radar->setPosition(5.0f, 5.0f);
  // Disabling on the ability itself, blocking and pricing leave the layout alone. The manager's
  // own call further down does rearrange the menu, even though the ability is already disabled by
  // then.
  manager_->getAbilityById(kDrop)->setEnabled(false);
  manager_->setAbilityBlocked(kDrop, true);
  manager_->setAbilityCost(kDrop, 3);
  EXPECT_EQ(radar->getPosition(), cocos2d::Vec2(5.0f, 5.0f));
  manager_->setAbilityEnabled(kDrop, false);
  EXPECT_GT(radar->getPositionY(), laidOut.y) << "moved up, as the drop above it left";
  EXPECT_EQ(radar->getPositionX(), laidOut.x);
}

TEST_F(AbilityBaseTest, UnknownIdIsLoggedAndIgnored) {
  dftest::LogCapture log;
  EXPECT_EQ(manager_->getAbilityById(12345), nullptr);
  manager_->setAbilityEnabled(12345, false);
  manager_->setAbilityCost(12345, 1);
  EXPECT_TRUE(log.contains("12345"));
  EXPECT_EQ(manager_->getGlobalAbilities().size(), 5u);
  // The order follows the records as they were added, not the ids: `kFree` has the lowest id but
  // was added last.
  EXPECT_EQ(manager_->getGlobalAbilitiesOrder().front(), kDrop);
}

TEST_F(AbilityBaseTest, HotkeysObeyCheckAllowed) {
  startTurnOf(0);
  ASSERT_TRUE(manager_->checkAllowed());
  manager_->runKeyAction(11);  // both drops, in ascending id: the second one armed last
  EXPECT_TRUE(manager_->ability(kDrop)->getToggleButton()->isActive() ||
              manager_->ability(kSecondDrop)->getToggleButton()->isActive());
  // Both drops were armed one after the other, so there are two selections although only one
  // ability can stay active.
  EXPECT_EQ(eventsOf(EVENT_INTERACTION_BUTTON_SELECTED), 2);
  manager_->runKeyAction(12);
  EXPECT_EQ(manager_->getActiveAbility(), manager_->ability(kAirstrike));
  manager_->runKeyAction(13);
  EXPECT_EQ(manager_->getActiveAbility(), manager_->ability(kRadar));
  // The same key again works like a second click on the button and disarms the ability.
  manager_->runKeyAction(13);
  EXPECT_EQ(manager_->getActiveAbility(), nullptr);

  manager_->setAbilityBlocked(kAirstrike, true);
  manager_->runKeyAction(12);
  EXPECT_EQ(manager_->getActiveAbility(), nullptr) << "a blocked button";
  manager_->setAbilityBlocked(kAirstrike, false);

  // Called with nothing armed, so an ability that is active afterwards can only come from this key
  // press. Every reason but the last is undone before the next is set, so each refusal has a
  // single cause.
  const auto refused = [&](const char* why) {
    manager_->runKeyAction(12);
    EXPECT_EQ(manager_->getActiveAbility(), nullptr) << why;
  };
  appContext()->setInt("game.tutorial", 1);
  refused("tutorial");
  appContext()->setInt("game.tutorial", 0);
  menu_->setEnabled(false, false);
  refused("menu disabled");
  menu_->setEnabled(true, false);
  appContext()->setInt("cutscene.mode", 1);
  refused("cutscene");
  appContext()->setInt("cutscene.mode", 0);
  // No new turn is started here, so the key press itself has to check who is playing.
  player(0)->setIsAI(true);
  refused("computer player");
}

// The manager owns its abilities and they only point back at it: when the manager's last holder
// lets go, every ability goes with it and stops answering the match's events, while an ability
// something else still holds outlives the manager without reaching for it.
TEST_F(AbilityBaseTest, ReleasingTheManagerFreesItsAbilities) {
  ASSERT_EQ(TestAbility::live, 5);
  TestAbility* held = manager_->ability(kRadar);
  // Without this reference the ability would go with the manager and there would be nothing left
  // to inspect.
  held->retain();
  manager_->release();
  manager_ = nullptr;
  // The factories left references in the autorelease pool; a frame is run so that these are gone
  // before the survivors are counted.
  stepSeconds(kFrameSeconds);
  EXPECT_EQ(TestAbility::live, 1);
  // The ability holds no reference to its manager, so this pointer has to be cleared when the
  // manager goes or it would dangle.
  EXPECT_EQ(held->getManager(), nullptr);

  // Binds the player's store to the held ability and uses up the turn start on which cool-downs
  // are held.
  startTurnOf(0);
  // Arming and running must work without a manager: the selection is still announced, and the run
  // is still booked and paid for.
  held->getAbilityButton()->activate(false);
  EXPECT_EQ(eventsOf(EVENT_INTERACTION_BUTTON_SELECTED), 1);
  humanRun(held);
  EXPECT_EQ(player(0)->getAbilityDataStore(kRadar)->getuseCnt(), 1);
  EXPECT_EQ(player(0)->getLocalGold(), 850);

  // The freed ones no longer take part: a later turn start touches only the held ability's store.
  player(0)->getAbilityDataStore(kDrop)->setCurrentCooldown(3);
  // Cool-downs count down by now, so a freed drop that still listened would turn the 3 into a 2.
  startTurnOf(0);
  EXPECT_EQ(player(0)->getAbilityDataStore(kDrop)->getCurrentCooldown(), 3);
  held->release();
  EXPECT_EQ(TestAbility::live, 0);
}

}  // namespace
