// The boot camp's lessons played by a person through injected input: each popup answered, a tap
// where the finger points, the highlighted button pressed. Orders the interaction bar gives are
// issued as the unit task its button would schedule. A lesson ends won with the interface free,
// and the tutorial rules hold: nothing saved, 1000 gold, damage without spread, no achievement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "MissionPlay.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/Utility.h"
#include "gamedata/achievements/Achievements.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/logic/MapControlComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/AbstractGlobalAbility.h"
#include "gameobjects/units/Unit.h"
#include "headless/HeadlessDriver.h"
#include "lua/LuaEngine.h"
#include "platform/FileUtils.h"
#include "scenes/GameScene.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptMission.h"
#include "scripts/ScriptPopup.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/popups/Popup.h"

namespace {

// Key for getAbilityById in both advanced-training tests, which reach the ability's toggle button
// and its highlight through it.
constexpr int kRadar = 1390634067;

// The helpers share run_, which comes from MissionPlay. An ASSERT inside a helper leaves only that
// helper, not the test, so the test bodies check guideStep() again after acting.
class TutorialLessonTest : public MissionPlay {
 protected:
  void SetUp() override {
    // A fresh table: what earlier matches of this run counted is not the lesson's.
    dunefront::AchievementManager::purgeInstance();
  }

  static ScriptManager* host() { return ScriptManager::sharedInstance(); }
  // The lesson's progress as its script keeps it: 1 for the first step, one more for each step
  // done, and -1 once the lesson is over.
  static int guideStep() { return host()->getValue("ml.guide"); }

  // Looks before each step, so a popup already up costs no frame, and looks once more after the
  // loop to catch one that came on the last frame.
  bool waitForPopup(int frames = 300) {
    for (int i = 0; i < frames && host()->getCurrentPopup() == nullptr; ++i) step(1, false);
    return host()->getCurrentPopup() != nullptr;
  }

  void answer() {
    ASSERT_TRUE(waitForPopup()) << "no popup at step " << guideStep();
    // Calls the OK handler itself, so unlike answerByTap it needs no wait for the opening
    // animation.
    host()->getCurrentPopup()->getPopup()->onOkClicked(nullptr);
    // The popup's closing animation takes touches until it is gone.
    step(60, false);
  }

  // As answer, by a tap on the popup's OK button once its opening has played; the next step's
  // popup may follow at once.
  void answerByTap() {
    ASSERT_TRUE(waitForPopup()) << "no popup at step " << guideStep();
    step(60, false);
    // Looked up again because 60 frames have passed since the wait, and the popup is dereferenced
    // next.
    ASSERT_NE(host()->getCurrentPopup(), nullptr);
    const std::vector<MenuButton*>& ok = host()->getCurrentPopup()->getPopup()->getLeftButtons();
    ASSERT_FALSE(ok.empty()) << "a popup without an OK button at step " << guideStep();
    tapNode(ok.front());
    step(60, false);
  }

  void tapTile(int x, int y) {
    HexMap* map = HexMap::currentMap;
    // Tile to map pixels, then to world, then to frame pixels for the driver. World y counts from
    // the bottom and view y from the top, hence the flip: with a window height of 320, world y 100
    // becomes view y 220.
    const cocos2d::Vec2 world =
        map->convertToWorldSpace(map->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y)));
    const float height = cocos2d::Director::getInstance()->getWinSize().height;
    const cocos2d::Vec2 frame = run_->driver()->viewToFrame(cocos2d::Vec2(world.x, height - world.y));
    run_->driver()->tap(frame.x, frame.y);
    step(30, false);
  }

  void tapUnit(int id) {
    Unit* unit = Unit::getUnitByID(id);
    ASSERT_NE(unit, nullptr) << "unit " << id;
    // The position is read at the time of the tap, so a unit that has moved is tapped where it
    // stands now.
    tapTile(unit->getMapPositionX(), unit->getMapPositionY());
  }

  void order(const std::string& call) {
    // For example "captureUnitEx(2, 3, false)" runs as "ScriptManager:captureUnitEx(2, 3, false)".
    // The result is not looked at, so a call that does nothing shows only in a guide step that
    // stays put.
    cocos2d::LuaEngine::getInstance()->executeString("ScriptManager:" + call);
    step(240, false);
  }

  void endTurn() {
    // The cast gives null when no player is active, and the assertion then stops before a message
    // without a sender goes out.
    auto* player = dynamic_cast<Player*>(dunefront::Utility::getApplicationContext()->get("active.player"));
    ASSERT_NE(player, nullptr);
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_END_TURN_REQUESTED, 0, 0, player));
    step(120, false);
  }

  // Through the opening to the first step's popup; the person's side as it starts.
  void begin(int level, bool byTap = false) {
    ASSERT_TRUE(startMission(level));
    // Read before the first popup is answered, so nothing the lesson does later can have changed
    // the gold.
    ASSERT_EQ(dunefront::Utility::getProfilePlayer()->getGold(), 1000) << "the lesson's start gold";
    ASSERT_TRUE(waitForPopup(900)) << "no briefing";
    if (byTap) {
      answerByTap();
    } else {
      answer();
    }
    // The briefing has no step of its own: answering it leads to step 1, whose popup is still to
    // be answered by the test.
    ASSERT_EQ(guideStep(), 1);
  }

  void expectWonAndTheRulesKept(int level) {
    // Stops at the first frame that reports the end, and gives up after 300.
    for (int i = 0; i < 300 && !run_->gameOver(); ++i) step(1, false);
    EXPECT_TRUE(run_->gameOver()) << "the lesson did not end after step " << guideStep();
    EXPECT_EQ(guideStep(), -1);
    EXPECT_EQ(MissionManager::sharedInstance()->getMissionById(1)->getStatus(), ScriptMission::kCompleted);
    // A block left over here, or a blocking tile below, would mean that some step never gave the
    // interface back.
    EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
    EXPECT_EQ(HexMap::currentMap->getMapControlComponent()->getAnzBlockingTiles(), 0);
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    for (int slot : {0, 1}) {
      EXPECT_FALSE(files->isFileExist(GameScene::getSavegamePath(level, slot))) << "slot " << slot << " was saved";
    }
    EXPECT_FALSE(dunefront::Achievements::trackAchievement());
    for (const dunefront::BaseAchievementData* entry :
         dunefront::AchievementManager::sharedInstance()->getAchievementData()) {
      EXPECT_FALSE(entry->isUnlocked()) << entry->getId();
      // Only incremental achievements carry a counter. It must still be 0, which holds only
      // because SetUp threw away the table of earlier matches.
      if (const auto* counted = dynamic_cast<const dunefront::IncrementalAchievementData*>(entry)) {
        EXPECT_EQ(counted->getCurrentValue(), 0) << entry->getId();
      }
    }
    const std::vector<std::string> errors = run_->errorLines();
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.size() << " lines, the first: " << errors.front();
  }
};

TEST_F(TutorialLessonTest, BasicTrainingIsWonBySelectingMovingAttackingAndEndingTheTurn) {
  constexpr int kTank = 2, kTarget = 5;
  begin(91001);

  // begin() has answered the briefing; this answers the popup of step 1.
  answer();
  tapTile(5, 5);
  EXPECT_EQ(guideStep(), 1) << "a tap off the finger moved the lesson on";
  tapUnit(kTank);
  ASSERT_EQ(guideStep(), 2) << "the tank was not selected";

  answer();
  // The marked tile is tapped twice, like the attack's target further down, and the 180 frames
  // give the drive time to end before the step is read.
  tapTile(4, 3);
  tapTile(4, 3);
  step(180, false);
  ASSERT_EQ(guideStep(), 3) << "the tank did not reach the marked tile";

  answer();
  Unit* tank = Unit::getUnitByID(kTank);
  Unit* target = Unit::getUnitByID(kTarget);
  ASSERT_NE(target, nullptr);
  // Health and expected damage are both taken before the attack, since the hit changes the health
  // they start from.
  const int before = target->getCurrentHealth();
  const int spreadFree = dunefront::Utility::calculateDamage(tank, target, dunefront::CalcDmgData(false, false, false));
  tapUnit(kTarget);
  tapUnit(kTarget);
  step(240, false);
  ASSERT_EQ(guideStep(), 4) << "the tank did not attack";
  // Without this, an expected damage of 0 would let the next check pass on an attack that did
  // nothing.
  ASSERT_GT(spreadFree, 0);
  // Exact equality is what shows that no spread was applied: from 100 health and a computed 30,
  // exactly 70 must remain.
  EXPECT_EQ(before - target->getCurrentHealth(), spreadFree);

  answer();
  endTurn();
  expectWonAndTheRulesKept(91001);
}

TEST_F(TutorialLessonTest, AdvancedTrainingIsWonByCaptureSupplyUnloadAndRadar) {
  constexpr int kRiflemen = 2, kCrates = 3, kSupplyTruck = 4, kTank = 5, kLorry = 6;
  begin(91002);

  answer();
  tapUnit(kRiflemen);
  // Selection is by tap, the order by script, so this test covers the guide's reaction to the
  // order and not the bar's buttons.
  order("captureUnitEx(" + std::to_string(kRiflemen) + ", " + std::to_string(kCrates) + ", false)");
  ASSERT_EQ(guideStep(), 2) << "the crates were not captured";

  answer();
  tapUnit(kSupplyTruck);
  order("supplyUnitEx(" + std::to_string(kSupplyTruck) + ", " + std::to_string(kTank) + ", false)");
  ASSERT_EQ(guideStep(), 3) << "the tank was not supplied";

  answer();
  Unit* lorry = Unit::getUnitByID(kLorry);
  ASSERT_NE(lorry, nullptr);
  ASSERT_NE(lorry->getTransportComp(), nullptr);
  ASSERT_FALSE(lorry->getTransportComp()->getLoadedUnits().empty());
  // The cargo's id has to be read while the unit is still aboard, because the list of loaded units
  // is the source for it.
  const int cargo = lorry->getTransportComp()->getLoadedUnits().front()->getID();
  tapUnit(kLorry);
  order("unloadUnitFromTransporterEx(" + std::to_string(kLorry) + ", " + std::to_string(cargo) + ", 2, 7, false)");
  ASSERT_EQ(guideStep(), 4) << "the riflemen were not unloaded";

  answer();
  ASSERT_NE(GameScene::globalHud_, nullptr);
  ASSERT_NE(GameScene::globalHud_->getGlobalAbilityMenu(), nullptr);
  GlobalAbilityManager* abilities = GameScene::globalHud_->getGlobalAbilityMenu()->getGlobalAbilityManager();
  ASSERT_NE(abilities, nullptr);
  AbstractGlobalAbility* ability = abilities->getAbilityById(kRadar);
  ASSERT_NE(ability, nullptr);
  // The guide lights the ability for this step only; after its use the highlight must be gone
  // again.
  EXPECT_TRUE(ability->isHighlighted());
  ASSERT_NE(ability->getToggleButton(), nullptr);
  // Goes straight to the button's handler, where the test by taps alone sends a touch to the same
  // button.
  ability->getToggleButton()->onClicked();
  step(30, false);
  tapTile(7, 4);
  tapTile(7, 4);
  step(300, false);
  ASSERT_EQ(guideStep(), 5) << "the radar was not used";
  EXPECT_FALSE(ability->isHighlighted());

  answer();
  endTurn();
  expectWonAndTheRulesKept(91002);
}

// The second lesson as a person plays it, by taps where the finger points: the riflemen walk
// onto the crates and take them where they stand, the supply truck serves the tank, the lit
// unload button and the marked tile, the lit radar button and its tile, the end-turn button.
TEST_F(TutorialLessonTest, AdvancedTrainingIsWonByTheFingersTapsAlone) {
  constexpr int kRiflemen = 2, kCrates = 3, kSupplyTruck = 4, kTank = 5, kLorry = 6, kUnloadFirstCargo = 24;
  begin(91002, true);
  Unit* crates = Unit::getUnitByID(kCrates);
  ASSERT_NE(crates, nullptr);
  // Kept from before the capture, as the place where the riflemen are expected to end up.
  const int cratesX = crates->getMapPositionX(), cratesY = crates->getMapPositionY();

  answerByTap();
  tapUnit(kRiflemen);
  // Walking on and capturing may take several taps. The loop ends as soon as the guide leaves step
  // 1, so no spare tap falls into the next step, and after 4 taps it gives up.
  for (int tap = 0; tap < 4 && guideStep() == 1; ++tap) tapTile(cratesX, cratesY);
  step(120, false);
  Unit* riflemen = Unit::getUnitByID(kRiflemen);
  ASSERT_NE(riflemen, nullptr);
  EXPECT_EQ(riflemen->getMapPositionX(), cratesX) << "the riflemen did not walk onto the crates";
  EXPECT_EQ(riflemen->getMapPositionY(), cratesY);
  ASSERT_EQ(guideStep(), 2) << "the crates were not captured";
  // Capture is confirmed by ownership as well: the crates now belong to the riflemen's player.
  EXPECT_EQ(crates->getPlayer(), riflemen->getPlayer());

  answerByTap();
  tapUnit(kSupplyTruck);
  // With the truck selected, the taps on the tank stand for the supply order that the other test
  // gives by script.
  tapUnit(kTank);
  tapUnit(kTank);
  step(240, false);
  ASSERT_EQ(guideStep(), 3) << "the tank was not supplied";

  answerByTap();
  tapUnit(kLorry);
  // The cargo is chosen by its button in the bar, then the same tile 2, 7 is tapped that the
  // scripted unload names.
  tapNode(barButton(kUnloadFirstCargo));
  tapTile(2, 7);
  tapTile(2, 7);
  step(240, false);
  ASSERT_EQ(guideStep(), 4) << "the riflemen were not unloaded";

  answerByTap();
  GlobalAbilityManager* abilities = GameScene::globalHud_->getGlobalAbilityMenu()->getGlobalAbilityManager();
  ASSERT_NE(abilities, nullptr);
  AbstractGlobalAbility* ability = abilities->getAbilityById(kRadar);
  ASSERT_NE(ability, nullptr);
  tapNode(ability->getToggleButton());
  tapTile(7, 4);
  tapTile(7, 4);
  step(300, false);
  ASSERT_EQ(guideStep(), 5) << "the radar was not used";

  answerByTap();
  // The real button is pressed here, while endTurn() sends the request as a message.
  tapNode(GameScene::getGlobalHud()->getEndTurnButton());
  step(120, false);
  expectWonAndTheRulesKept(91002);
}

}  // namespace
