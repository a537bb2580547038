// The radar on the map of level 90001: what it marks, how long its beam turns, and that every
// run, however it ends, sends one finish and hands the UI back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../units/ShippedTemplates.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/TileMarkerSlot.h"
#include "TestPlayer.h"
#include "UnitWorld.h"
#include "core/Context.h"
#include "gamedata/AbilityData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/RadarAbility.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "2d/Sprite.h"

namespace {

using dunefront::Utility;
using namespace shipped;

// The last test looks this id up in the shipped ability table as well, so it has to match the
// shipped radar and is not a free choice.
constexpr int kRadar = 1390634067;
constexpr uint8_t kHiddenByFog = 2;
// 24 beam steps, one a frame, then the last lit tiles fade for up to a second.
constexpr float kScanAtSpeedZero = 2.5f;
constexpr uint8_t kHiddenByCamouflage = 1;

// Keeps the first argument of each finish message, which is the number of units the scan reported.
// The length of the list then tells how many finishes were sent, and the entries tell what each
// one found.
class Finishes : public IGameEventReceiver {
 public:
  void handleEvent(const Message& m) override { detected.push_back(m.getArg1()); }
  std::vector<int> detected;
};

class RadarAbilityTest : public battlefield::UnitWorld {
 protected:
  // The shared ability table is saved and cut down to one radar before the manager is created. The
  // receiver is registered before any run starts, so no finish can be missed. The two messages
  // then bring the manager into a started game and turn, and speed 0 is the default that single
  // tests override.
  void SetUp() override {
    UnitWorld::SetUp();
    saved_ = dunefront::sAbilityData;
    dunefront::sAbilityData.clear();
    dunefront::AbilityData r;
    r.id = kRadar;
    r.type = dunefront::ABILITY_RADAR;
    r.cost = 100;
    r.costGrowRate = 1.0f;
    r.enabled = true;
    r.buttonFrame = "iconRadarInactive";
    dunefront::sAbilityData.push_back(r);
    manager_ = GlobalAbilityManager::create(nullptr, nullptr);
    manager_->retain();
    radar_ = dynamic_cast<RadarAbility*>(manager_->getAbilityById(kRadar));
    GameEventDispatcher::sharedInstance()->registerEventReceiver(&finishes_, EVENT_GLOBAL_ABILITY_FINISHED, 0);
    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_STARTED, 0, 0));
    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_TURN_STARTED, 0, 0));
    setSpeed(0.0f);
    centre_ = map()->getTile(4, 4);
  }
  // The dispatcher is shared and was given a pointer to a member of this fixture, so the receiver
  // must leave before the fixture dies. The replay flag, ability table and block count are global
  // too; without the resets a test that stops halfway would pass its state on to the next one.
  void TearDown() override {
    GameEventDispatcher::sharedInstance()->unregisterEventReceiver(&finishes_);
    manager_->release();
    ActionRecorder::sharedInstance()->setReplaying(false);
    dunefront::sAbilityData = saved_;
    Utility::resetBlockCount();
    UnitWorld::TearDown();
  }
  void setSpeed(float speed) { Utility::getApplicationContext()->setFloat("animation.speed", speed); }
  // A script's run: the target and the scanning player set, then the start.
  void scriptRun() {
    radar_->setTargetTile(centre_);
    radar_->setParam3(0);
    radar_->abilityStart();
  }
  HexTile* around(int direction) const { return centre_->getNeighbour(direction); }
  // A faded mark may still be attached to the tile as a sprite, so its presence alone proves
  // nothing. A tile counts as marked only when the sprite exists, is visible and has an opacity
  // above 0.
  bool marked(HexTile* tile) const {
    cocos2d::Sprite* mark = tile->getMarker(kMarkerRadarDetected);
    return mark != nullptr && mark->isVisible() && mark->getOpacity() > 0;
  }

  std::vector<dunefront::AbilityData> saved_;
  GlobalAbilityManager* manager_ = nullptr;
  RadarAbility* radar_ = nullptr;
  HexTile* centre_ = nullptr;
  Finishes finishes_;
};

// Puts six units of player 1 on the six neighbours of the centre and lets player 0 scan. Only the
// first two cases are to be marked: each of the other four changes one thing, the template, the
// hidden state or the fog, that rules a report out.
TEST_F(RadarAbilityTest, MarksOnlyFoggedHiddenUnitsItMayReport) {
  ASSERT_NE(radar_, nullptr);
  ASSERT_NE(centre_, nullptr);
  const struct {
    const char* what;
    int templateId;
    uint8_t hidden;
    bool seenTile;
    bool marked;
  } cases[] = {
      {"tank hidden by fog", kTank, kHiddenByFog, false, true},
      {"tank hidden by camouflage", kTank, kHiddenByCamouflage, false, true},
      {"barrier hidden by fog", kBarrier, kHiddenByFog, false, false},
      {"visible tank", kTank, 0, false, false},
      {"hidden mine", kMine, kHiddenByFog, false, false},
      {"hidden tank on a seen tile", kTank, kHiddenByCamouflage, true, false},
  };
  std::vector<HexTile*> tiles;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The case index doubles as the neighbour direction, 0 to 5. A seventh case would get no tile
    // and stop at the assertion below.
    HexTile* tile = i < 6 ? around(static_cast<int>(i)) : nullptr;
    ASSERT_NE(tile, nullptr);
    Unit* unit = makeUnit(cases[i].templateId, 1, tile->getMapPositionX(), tile->getMapPositionY());
    ASSERT_NE(unit, nullptr) << cases[i].what;
    unit->setHiddenState(cases[i].hidden);
    // The unit stays hidden by camouflage while player 0 loses the fog on its tile, so this case
    // shows that the fog on the tile counts as well as the unit's own state.
    if (cases[i].seenTile) tile->setHasFogOfWar(player(0), false, false);
    tiles.push_back(tile);
  }
  scriptRun();
  // At speed 0 the beam steps once a frame.
  stepSeconds(kScanAtSpeedZero);
  int expected = 0;
  for (size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_EQ(marked(tiles[i]), cases[i].marked) << cases[i].what;
    // A bool adds 0 or 1, so the sum over the table is 2, the count the finish message must carry.
    expected += cases[i].marked;
  }
  // This has to be fatal, because the next line reads the first entry and an empty list has none.
  ASSERT_EQ(finishes_.detected.size(), 1u);
  EXPECT_EQ(finishes_.detected[0], expected);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);

  // The turn end fades the marks; a replayed scan sets none.
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_TURN_ENDED, 0, 0));
  stepSeconds(1.0f);
  EXPECT_FALSE(marked(tiles[0]));
  // The first tile still holds its hidden tank and was marked in the first scan, so a missing mark
  // now can only come from the replay. The run must still send its finish, the second one, and
  // release the UI.
  ActionRecorder::sharedInstance()->setReplaying(true);
  scriptRun();
  stepSeconds(kScanAtSpeedZero);
  EXPECT_FALSE(marked(tiles[0]));
  EXPECT_EQ(finishes_.detected.size(), 2u);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

// At speed 1 the turn takes 2 seconds and the last tiles fade for up to 1 more. The checks sit on
// both sides of that: after 1.9 seconds the radar still runs, and after 1.9 + 1.6 = 3.5 seconds it
// must be done.
TEST_F(RadarAbilityTest, BeamTurnsOnceInTwoSecondsTimesTheSpeed) {
  setSpeed(1.0f);
  scriptRun();
  // A running scan holds two UI blocks, and both must be given back by the end of the run.
  EXPECT_EQ(Utility::getUIBlockCount(), 2);
  stepSeconds(1.9f);
  EXPECT_TRUE(radar_->isRunning()) << "the beam has not turned once yet";
  EXPECT_TRUE(finishes_.detected.empty());
  stepSeconds(1.6f);
  EXPECT_FALSE(radar_->isRunning());
  EXPECT_EQ(finishes_.detected.size(), 1u);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
  // Compares the number of tiles, not the tiles themselves: the scan covers radius 4 around the
  // target.
  EXPECT_EQ(radar_->getRangeTiles().size(), map()->getTilesInRadius(centre_, 4, true).size());
}

TEST_F(RadarAbilityTest, SkipFinishesARunOnceAndIgnoresAnIdleRadar) {
  setSpeed(1.0f);
  scriptRun();
  stepSeconds(0.5f);
  // No frame is stepped between the skip and the checks, so the finish and the release of the UI
  // must happen inside this call.
  radar_->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  EXPECT_EQ(finishes_.detected.size(), 1u);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
  radar_->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  // 0.5 + 3.0 seconds is longer than a full run with its fade. A timer left over from the skipped
  // run would fire in this span and show up as a second finish.
  stepSeconds(3.0f);
  EXPECT_EQ(finishes_.detected.size(), 1u);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

// Follows the player's way in instead of the script's. The first tap on a tile previews it, a tap
// on another tile moves the preview there, and only a repeated tap on the same tile starts the
// scan.
TEST_F(RadarAbilityTest, SecondTapOnTheMarkedTileScans) {
  HexTile* other = map()->getTile(6, 6);
  EXPECT_TRUE(radar_->handleTargetSelection(other));
  EXPECT_TRUE(radar_->handleTargetSelection(centre_));
  EXPECT_EQ(radar_->getTargetTile(), centre_);
  EXPECT_FALSE(radar_->isRunning());
  EXPECT_TRUE(radar_->handleTargetSelection(centre_));
  stepSeconds(kScanAtSpeedZero);
  EXPECT_EQ(finishes_.detected.size(), 1u);
  EXPECT_EQ(player(0)->getAbilityDataStore(kRadar)->getuseCnt(), 1);
  // No tile cancels the preview and leaves no in-range flags behind.
  EXPECT_TRUE(radar_->handleTargetSelection(other));
  // The return value tells the two outcomes apart: true for a tile that was taken as target, false
  // for the cancel.
  EXPECT_FALSE(radar_->handleTargetSelection(nullptr));
  for (HexTile* t : map()->getTilesInRadius(other, 4, true)) {
    EXPECT_FALSE(t->getIsWithinCurrentInteractionRange()) << t->getMapPositionX() << "," << t->getMapPositionY();
  }
}

TEST_F(RadarAbilityTest, ShippedRadarAnswersItsHotkey) {
  // Brings back the full table that SetUp had set aside, so the manager created below is built on
  // shipped data and not on the test's single radar.
  dunefront::sAbilityData = saved_;
  GameScene* scene = GameScene::create();
  GlobalHud* hud = GlobalHud::createWithScene(context(), scene);
  hud->retain();
  hud->setGlobalAbilityMenu(GlobalAbilitiesMenu::create());
  GameScene::globalHud_ = hud;
  GlobalAbilityManager* shipped = GlobalAbilityManager::create(scene, hud->getGlobalAbilityMenu());
  ASSERT_NE(shipped, nullptr);
  // SetUp sent these messages before this second manager existed, so it needs its own start of
  // game and turn.
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_STARTED, 0, 0));
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_TURN_STARTED, 0, 0));
  auto* radar = dynamic_cast<RadarAbility*>(shipped->getAbilityById(kRadar));
  ASSERT_NE(radar, nullptr);
  EXPECT_EQ(radar->getToggleButton()->getName(), "iconRadarActive");
  // Gives the player exactly the price of one scan, so lack of gold cannot be what blocks the
  // hotkey.
  player(0)->addLocalGold(radar->getAbilityCost());
  ASSERT_TRUE(shipped->checkAllowed());
  // The key works as a toggle: the first press makes the radar the active ability and stores its
  // id in the context, the second press clears the active ability again.
  shipped->runKeyAction(13);
  EXPECT_EQ(shipped->getActiveAbility(), radar);
  EXPECT_EQ(Utility::getApplicationContext()->getInt("global.ability.current"), kRadar);
  shipped->runKeyAction(13);
  EXPECT_EQ(shipped->getActiveAbility(), nullptr);
  // The static pointer is cleared before the release, so nothing can reach the HUD through it
  // afterwards.
  GameScene::globalHud_ = nullptr;
  hud->release();
}

}  // namespace
