// The airstrike on the map of level 90001: its damage formula, the preview, and strikes run by a
// script, by two taps and by a skip, each ending with one finish and the UI handed back.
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
#include "gamedata/TileCategoryData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/player/AbilityDataStore.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/AirstrikeAbility.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "gamedata/UnitData.h"
#include "qzutil/Rand.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"
#include "spine/CCSpineSkeletonNode.h"

namespace {

using dunefront::Utility;
using namespace shipped;

// Starts strikes on a manager built from the global ability table and judges them by unit health,
// gold, the UI block count and the finish events that a receiver collects. The fixture writes the
// table first, creates the manager from it, then sends the game and turn messages that the new
// manager has to hear. A strike is started directly or through taps; simulated time is then
// stepped and queued events are drained before the results are read. The table, block count,
// replay flag and current map are shared global state, so teardown has to put them back.
constexpr int kStrike = 400017114;
// Simulated seconds given to one strike. It has to outlast the whole animation at speed 1, since
// the finish count and the returned UI block are checked straight after it.
constexpr float kWholeStrike = 6.0f;

// Copies the id and two arguments out of each message, so the entries stay readable after the
// message itself is gone.
class Events : public IGameEventReceiver {
 public:
  void handleEvent(const Message& m) override { seen.push_back({m.getEventID(), m.getArg1(), m.getArg2()}); }
  // Counts from the start of the test and is never reset. A case with several runs has to compare
  // with a count taken before the run.
  int count(int event) const {
    return static_cast<int>(
        std::count_if(seen.begin(), seen.end(), [event](const Seen& s) { return s.event == event; }));
  }
  struct Seen {
    int event, arg1, arg2;
  };
  std::vector<Seen> seen;
};

// The strike pointer is borrowed from the manager: it is valid only while that manager lives and
// has to be fetched again whenever the manager is replaced.
class AirstrikeAbilityTest : public battlefield::UnitWorld {
 protected:
  void SetUp() override {
    UnitWorld::SetUp();
    // The table is global and useRecord overwrites it. The copy is restored in teardown and also
    // serves the last test, which needs the shipped records.
    saved_ = dunefront::sAbilityData;
    centre_ = map()->getTile(6, 5);
    // One defence modifier on every ground, so the cases need not care where units stand.
    for (dunefront::TileCategoryData& category : dunefront::sTileCategoryData) category.defenceMod = 0.8f;
    useRecord(record("AirstrikeFlyOver.json"));
    // Covers the strike cost of 100 several times over, so no case here fails for lack of gold.
    player(0)->addLocalGold(1000);
    for (int e : {EVENT_GLOBAL_ABILITY_FINISHED, EVENT_GLOBAL_ABILITY_TARGETED, EVENT_UNIT_MARKED_AS_TARGET}) {
      GameEventDispatcher::sharedInstance()->registerEventReceiver(&events_, static_cast<GameEvent>(e), 0);
    }
  }
  void TearDown() override {
    // The dispatcher holds a raw pointer to a member of this fixture, so the receiver has to leave
    // before the fixture is destroyed.
    GameEventDispatcher::sharedInstance()->unregisterEventReceiver(&events_);
    // Null when a test has already let go of the manager itself; releasing again would drop a
    // reference the fixture no longer owns.
    if (manager_ != nullptr) manager_->release();
    ActionRecorder::sharedInstance()->setReplaying(false);
    dunefront::sAbilityData = saved_;
    Utility::resetBlockCount();
    UnitWorld::TearDown();
  }
  // Damage 100 and a strength of 0.5 against every category.
  static dunefront::AbilityData record(const std::string& flyOver) {
    dunefront::AbilityData r;
    r.id = kStrike;
    r.type = dunefront::ABILITY_AIRSTRIKE;
    r.cost = 100;
    r.costGrowRate = 1.0f;
    r.enabled = true;
    r.airstrikeData.text1 = flyOver;
    r.airstrikeData.damage = 100;
    r.airstrikeData.text2 = "ImpactAreaShell.json";
    r.airstrikeData.text3 = "ImpactWater.json";
    r.airstrikeData.areaDamage = true;
    // Tiles around the centre take half: a tank hit for 40 in the centre is hit for 20 next to it.
    r.airstrikeData.areaDamageFactor = 0.5f;
    r.airstrikeData.aoeImpactSound = "sfx_imp_big";
    // One factor for each of ten categories. A case that overwrites an entry by category index
    // relies on that index being below ten.
    r.airstrikeData.strongAgainst.assign(10, 0.5f);
    return r;
  }
  // Replaces table and manager together. The table has to be written before the manager is
  // created, and the two messages have to follow the creation, because a manager that does not
  // exist yet cannot receive them. Earlier strike pointers are stale afterwards.
  void useRecord(const dunefront::AbilityData& r) {
    if (manager_ != nullptr) manager_->release();
    dunefront::sAbilityData = {r};
    manager_ = GlobalAbilityManager::create(nullptr, nullptr);
    // The fixture's own reference, balanced by the release at the next useRecord or in teardown.
    manager_->retain();
    // The cast gives null when the id is absent or belongs to another kind of ability, which is
    // why tests assert the pointer before using it.
    strike_ = dynamic_cast<AirstrikeAbility*>(manager_->getAbilityById(kStrike));
    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_STARTED, 0, 0));
    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_TURN_STARTED, 0, 0));
  }
  void setSpeed(float speed) { Utility::getApplicationContext()->setFloat("animation.speed", speed); }
  // Bypasses the tap selection: target tile and striker index are set by hand before the start.
  // The target is whatever centre_ holds at the call, so a test moves the strike by changing that
  // member first.
  void scriptRun(int striker) {
    strike_->setTargetTile(centre_);
    strike_->setParam3(striker);
    strike_->abilityStart();
  }
  HexTile* around(int direction) const { return centre_->getNeighbour(direction); }
  // Drains after stepping, so that a finish still queued at the last step is delivered before the
  // test counts it.
  void finishStrike() {
    stepSeconds(kWholeStrike);
    drainEvents();
  }

  std::vector<dunefront::AbilityData> saved_;
  GlobalAbilityManager* manager_ = nullptr;
  AirstrikeAbility* strike_ = nullptr;
  HexTile* centre_ = nullptr;
  Events events_;
};

// Calls the formula without starting a strike. Several units share the centre tile, so the cases
// there differ only by the unit's own state and category.
TEST_F(AirstrikeAbilityTest, DamageFollowsStrengthDefenceFortificationAndDistance) {
  ASSERT_NE(strike_, nullptr);
  strike_->setTargetTile(centre_);
  Unit* centre = makeUnit(kTank, 1, 6, 5);
  Unit* fortified = makeUnit(kInfantry, 1, 6, 5);
  fortified->setIsFortified(true);
  Unit* neighbour = makeUnit(kTank, 1, around(0)->getMapPositionX(), around(0)->getMapPositionY());
  Unit* flying = makeUnit(kFighter, 1, around(3)->getMapPositionX(), around(3)->getMapPositionY());
  Unit* landed = makeUnit(kFighter, 1, 6, 5);
  ASSERT_NE(landed->getAirplaneComp(), nullptr);
  landed->getAirplaneComp()->land();
  Unit* unattackable = makeUnit(kTank, 1, 6, 5);
  unattackable->setIsAttackable(false);

  // Strength of the landed category 1.0, of the flying one 0.25: aircraft ignore the tile.
  dunefront::AirstrikeAbilityData& data = dunefront::sAbilityData[0].airstrikeData;
  // Written through a reference into the live table after the manager was made, so the formula has
  // to read the table at the call. Landed: 1.0 x 100 = 100. Flying on a neighbour tile: 0.25 x 100
  // = 25, halved to 12.5, cut to 12. Had the fighter one category for both states, the second
  // write would undo the first.
  data.strongAgainst[static_cast<size_t>(landed->getAirplaneComp()->getLandedCat())] = 1.0f;
  data.strongAgainst[static_cast<size_t>(flying->getCategory())] = 0.25f;
  const struct {
    Unit* unit;
    int damage;
    const char* what;
  } cases[] = {
      {centre, 40, "int(0.5 x 100 x 0.8)"},
      {fortified, 32, "0.8 of 40"},
      {neighbour, 20, "off-centre half of 40"},
      {flying, 12, "int(0.25 x 100) off-centre, no tile defence"},
      {landed, 100, "landed category, no tile defence"},
      {unattackable, 0, "not attackable"},
  };
  for (const auto& c : cases) EXPECT_EQ(strike_->calculateDamage(c.unit, false), c.damage) << c.what;
  // No strike ran that would clear the target, so the test takes it back itself.
  strike_->setTargetTile(nullptr);
}

TEST_F(AirstrikeAbilityTest, PreviewShowsVisibleDamagedEnemiesOnce) {
  Unit* enemy = makeUnit(kTank, 1, 6, 5);
  Unit* own = makeUnit(kTank, 0, around(1)->getMapPositionX(), around(1)->getMapPositionY());
  Unit* hidden = makeUnit(kTank, 1, around(2)->getMapPositionX(), around(2)->getMapPositionY());
  hidden->setIsHiddenBy(1, true, 0.0f);
  Unit* neutral = makeUnit(kTank, -1, around(4)->getMapPositionX(), around(4)->getMapPositionY());
  // A unit standing on one tile of the area and reaching into another.
  around(5)->addUnitOccupyingTile(enemy);
  // The enemy is now registered on two tiles of the area, so a plain walk over the tiles would
  // meet it twice.
  strike_->markTargetTiles(centre_);
  // Held by value, so clearing the target below cannot empty the list being compared.
  const std::vector<Unit*> marked = strike_->getHitUnits();
  // The comparison includes the order: the centre's unit comes before the one on the ring. The
  // striker's own tank and the hidden one are absent, while the neutral tank counts as a target.
  EXPECT_EQ(marked, (std::vector<Unit*>{enemy, neutral}));
  EXPECT_EQ(events_.count(EVENT_UNIT_MARKED_AS_TARGET), 2);
  strike_->clearTarget();
  EXPECT_TRUE(strike_->getHitUnits().empty());
  // Takes back the extra occupancy set by hand, so teardown finds the enemy only where it was
  // placed.
  around(5)->removeUnitOccupyingTile(enemy);
  (void)own;
}

TEST_F(AirstrikeAbilityTest, ScriptStrikeHitsAllButTheStrikersUnits) {
  // Each speed strikes its own area, away from the other's units.
  const struct {
    float speed;
    int x, y;
  } runs[] = {{0.0f, 6, 5}, {1.0f, 12, 5}};
  // Both runs share one match, so event counts and the sound counter carry over from the first to
  // the second.
  for (const auto& run : runs) {
    const float speed = run.speed;
    setSpeed(speed);
    centre_ = map()->getTile(run.x, run.y);
    ASSERT_NE(centre_, nullptr);
    const int before = events_.count(EVENT_GLOBAL_ABILITY_FINISHED);
    Unit* enemy = makeUnit(kTank, 1, run.x, run.y);
    Unit* own = makeUnit(kTank, 0, around(0)->getMapPositionX(), around(0)->getMapPositionY());
    Unit* neutral = makeUnit(kTank, -1, around(3)->getMapPositionX(), around(3)->getMapPositionY());
    const int enemyHealth = enemy->getCurrentHealth();
    const int ownHealth = own->getCurrentHealth();
    const int neutralHealth = neutral->getCurrentHealth();
    // The generator is shared by the game. A strike that took a value from it would shift the
    // random results that follow.
    const uint64_t seed = Utility::getRandom()->getCurrentSeed();
    scriptRun(0);
    // State values seen in these tests: -1 idle, 0 a tile is marked, 1 the fly-over is under way,
    // 2 the bombs are falling.
    EXPECT_EQ(strike_->getStrikeState(), 1) << speed;
    EXPECT_EQ(Utility::getUIBlockCount(), 1);
    finishStrike();
    EXPECT_EQ(events_.count(EVENT_GLOBAL_ABILITY_FINISHED), before + 1) << speed;
    // The finish has to be the last of the three recorded event kinds, and it carries the
    // striker's index, 0.
    EXPECT_EQ(events_.seen.back().arg1, 0);
    EXPECT_EQ(strike_->getStrikeState(), -1);
    // Centre tile: 0.5 x 100 x 0.8 = 40. The neutral tank on the ring gets half of that, 20, and
    // the striker's own tank, also on the ring, loses nothing.
    EXPECT_EQ(enemy->getCurrentHealth(), enemyHealth - 40) << speed;
    EXPECT_EQ(neutral->getCurrentHealth(), neutralHealth - 20) << speed;
    EXPECT_EQ(own->getCurrentHealth(), ownHealth) << speed;
    EXPECT_EQ(Utility::getUIBlockCount(), 0) << speed;
    EXPECT_EQ(Utility::getRandom()->getCurrentSeed(), seed) << "the strike draws nothing";
    // Seven impacts a strike; the sound variant counter runs on over the match.
    EXPECT_EQ(strike_->getImpacts().getSoundCounter(), speed > 0 ? 14 : 7);
  }
}

TEST_F(AirstrikeAbilityTest, SkipBeforeTheBombsStillDamagesAndFinishesOnce) {
  setSpeed(1.0f);
  Unit* enemy = makeUnit(kInfantry, 1, 6, 5);
  // Ten health against a hit of 40 makes the kill certain, which the gold check below depends on.
  enemy->setCurrentHealth(10, false);
  const int gold = player(0)->getCombinedGold();
  scriptRun(0);
  // No time is stepped between the skip and the checks, so damage, finish and UI release all have
  // to happen inside this call.
  strike_->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  EXPECT_EQ(enemy->getCurrentHealth(), 0);
  EXPECT_FALSE(enemy->getIsAttackable());
  EXPECT_EQ(events_.count(EVENT_GLOBAL_ABILITY_FINISHED), 1);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
  EXPECT_EQ(strike_->getLeadAircraft()->getParent(), nullptr);
  // The human striker pays the ability and is paid for the kill.
  EXPECT_EQ(player(0)->getCombinedGold(), gold - 100 + dunefront::UnitData::get(kInfantry)->goldDrop);
  // A second skip and the full running time must not finish again, nor give back a UI block that
  // was already returned.
  strike_->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  finishStrike();
  EXPECT_EQ(events_.count(EVENT_GLOBAL_ABILITY_FINISHED), 1);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

TEST_F(AirstrikeAbilityTest, MissingFlyOverDropsTheBombsAtOnce) {
  useRecord(record("NoSuchFlyOver.json"));
  ASSERT_NE(strike_, nullptr);
  Unit* enemy = makeUnit(kTank, 1, 6, 5);
  const int health = enemy->getCurrentHealth();
  scriptRun(0);
  // With no fly-over to wait for, the start itself moves on to the falling bombs and state 1 is
  // passed over.
  EXPECT_EQ(strike_->getStrikeState(), 2);
  finishStrike();
  EXPECT_EQ(enemy->getCurrentHealth(), health - 40);
  EXPECT_EQ(events_.count(EVENT_GLOBAL_ABILITY_FINISHED), 1);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

// A match may end while the bombs fall, and its teardown may let go of the map before or after the
// ability menu: the strike goes with its manager either way, and nothing calls back into it.
TEST_F(AirstrikeAbilityTest, AStrikeStillFallingGoesWithItsManagerWhateverGoesFirst) {
  setSpeed(1.0f);
  Unit* enemy = makeUnit(kTank, 1, 6, 5);
  const int health = enemy->getCurrentHealth();
  // The order of the passes matters: the second one gives up the map, and no further strike could
  // be set up after that.
  for (bool mapFirst : {false, true}) {
    useRecord(record("NoSuchFlyOver.json"));
    ASSERT_NE(strike_, nullptr);
    const int finishes = events_.count(EVENT_GLOBAL_ABILITY_FINISHED);
    scriptRun(0);
    ASSERT_EQ(strike_->getStrikeState(), 2) << mapFirst;
    if (mapFirst) {
      // As the match's teardown does: the map leaves the scene and its holder lets go.
      enemy->removeFromParent();
      UnitFactory::sharedInstance()->removeUnit(enemy, false);
      map()->removeFromParentAndCleanup(false);
      releaseMap();
      // The fixture has let go, so only a reference held by the running strike can keep the map
      // alive here.
      ASSERT_NE(HexMap::currentMap, nullptr) << "the falling strike still holds the map";
    }
    manager_->release();
    // Cleared at once, so that neither the next useRecord nor teardown releases the manager a
    // second time.
    manager_ = nullptr;
    strike_ = nullptr;
    // Lets the time pass in which the bombs would have landed. A callback still scheduled would
    // now run into a destroyed strike.
    finishStrike();
    EXPECT_EQ(events_.count(EVENT_GLOBAL_ABILITY_FINISHED), finishes) << mapFirst;
    if (!mapFirst) {
      // Checked only in the first pass; in the other one the enemy has been removed and may no
      // longer be read.
      EXPECT_EQ(enemy->getCurrentHealth(), health) << "no bomb fell for a strike that is gone";
    }
    // The cancelled strike sent no finish, so the count is set to zero by hand before the next
    // pass.
    Utility::resetBlockCount();
  }
  EXPECT_EQ(HexMap::currentMap, nullptr) << "the map goes with the last ability that held it";
}

TEST_F(AirstrikeAbilityTest, SecondTapOnTheMarkedTileStrikes) {
  setSpeed(0.0f);
  HexTile* unseen = map()->getTile(0, 0);
  // Only tiles the player has seen can be marked. The corner tile is left unseen on purpose, to be
  // refused first.
  player(0)->seeTile(centre_);
  player(0)->seeTile(around(0));
  EXPECT_FALSE(strike_->handleTargetSelection(unseen));
  EXPECT_TRUE(strike_->handleTargetSelection(around(0)));
  EXPECT_TRUE(strike_->handleTargetSelection(centre_));
  EXPECT_EQ(strike_->getStrikeState(), 0) << "the mark moved";
  // Confirming takes two taps in a row on one tile; the tap on another tile before this only moved
  // the mark.
  EXPECT_TRUE(strike_->handleTargetSelection(centre_));
  ASSERT_EQ(events_.count(EVENT_GLOBAL_ABILITY_TARGETED), 1);
  EXPECT_EQ(strike_->getStrikerIndex(), 0);
  finishStrike();
  EXPECT_EQ(events_.count(EVENT_GLOBAL_ABILITY_FINISHED), 1);
  EXPECT_EQ(player(0)->getAbilityDataStore(kStrike)->getuseCnt(), 1);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);

  // A point strike takes only a tile with a unit its factors can hit.
  dunefront::AbilityData point = record("AirstrikeFlyOver.json");
  point.airstrikeData.areaDamage = false;
  useRecord(point);
  player(0)->seeTile(centre_);
  EXPECT_FALSE(strike_->handleTargetSelection(centre_));
  makeUnit(kTank, 1, 6, 5);
  EXPECT_TRUE(strike_->handleTargetSelection(centre_));
  // This mark is never confirmed, so it is cleared before teardown.
  strike_->clearTarget();
}

TEST_F(AirstrikeAbilityTest, ShippedStrikeOnLevel90001AnswersItsHotkey) {
  // The shipped records, in the manager the HUD's menu makes, as a match builds it.
  if (manager_ != nullptr) manager_->release();
  // The shipped records have to be back in the table before the menu below builds its manager from
  // it.
  dunefront::sAbilityData = saved_;
  GameScene* scene = GameScene::create();
  scene->retain();
  GlobalHud* hud = GlobalHud::createWithScene(context(), scene);
  hud->retain();
  // Installed before the menu is created, in the order a match uses.
  GameScene::globalHud_ = hud;
  hud->setGlobalAbilityMenu(GlobalAbilitiesMenu::create());
  manager_ = hud->getGlobalAbilityMenu()->getGlobalAbilityManager();
  // The menu owns this manager. The extra reference keeps it alive past the HUD's release and pays
  // for the release in teardown.
  manager_->retain();
  strike_ = dynamic_cast<AirstrikeAbility*>(manager_->getAbilityById(kStrike));
  ASSERT_NE(strike_, nullptr);
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_STARTED, 0, 0));
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_TURN_STARTED, 0, 0));
  ASSERT_TRUE(manager_->checkAllowed());
  manager_->runKeyAction(12);
  EXPECT_EQ(manager_->getActiveAbility(), strike_);
  // The same key switches the ability on and, pressed again, off.
  manager_->runKeyAction(12);
  EXPECT_EQ(manager_->getActiveAbility(), nullptr);

  const std::vector<Unit*> units = placeLevelUnits();
  ASSERT_FALSE(units.empty());
  // The second run starts although the first has set the cooldown: a scripted start is not held
  // back by it, only the hotkey is.
  for (float speed : {0.0f, 1.0f}) {
    setSpeed(speed);
    const int finishes = events_.count(EVENT_GLOBAL_ABILITY_FINISHED);
    scriptRun(0);
    finishStrike();
    EXPECT_EQ(events_.count(EVENT_GLOBAL_ABILITY_FINISHED), finishes + 1) << speed;
    EXPECT_EQ(Utility::getUIBlockCount(), 0) << speed;
  }
  // The shipped strike cools down for a turn: its hotkey waits.
  manager_->runKeyAction(12);
  EXPECT_EQ(manager_->getActiveAbility(), nullptr);
  // The global pointer is cleared before the release, so nothing can reach a destroyed HUD through
  // it.
  GameScene::globalHud_ = nullptr;
  hud->release();
  scene->release();
}

}  // namespace
