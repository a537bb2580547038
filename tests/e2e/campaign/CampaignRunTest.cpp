// The campaign as a new player meets it, on the real scenes and the shipped resource tree with a
// fresh data directory: the splash, the main menu, the campaign's first side, its first level's
// popup and Play, the loading scene's button, the mission's briefing and guide answered on
// screen, the debriefing, and what it leads to. Every step the player takes is a tap in frame
// pixels on what the screen shows; only the battle's outcome (the enemy headquarters or the
// player's own falling) is brought about directly, since a whole battle by taps is not what this
// run is about.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "LogCapture.h"
#include "MatchStateHash.h"
#include "RealGameTest.h"
#include "MenuRoad.h"
#include "SharedData.h"
#include "TempDir.h"
#include "UiStage.h"
#include "BackgroundMap/HexMap.h"
#include "base/Director.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileEnvironment.h"
#include "gamedata/Utility.h"
#include "core/Context.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "lua/LuaEngine.h"
#include "platform/FileUtils.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectorNode.h"
#include "platforms/mobile/menulevelselection/levelselection/CampaignBox.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelButton.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "platforms/mobile/scenes/EndScene.h"
#include "platforms/mobile/scenes/EndSceneProgress.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "qzutil/Locale.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/MainMenu.h"
#include "scenes/SplashScene.h"
#include "ui/GlobalHud.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptMission.h"
#include "scripts/ScriptPopup.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/popups/Popup.h"

namespace {

using dunefront::PlayerProfile;

constexpr int kFirstContact = 90001;
constexpr int kOpenDesert = 90002;
// The mission's objectives (town, enemy headquarters, the leader tank kept alive), each paid
// once for itself and once more as the medal's bonus when all are done.
constexpr int kTank = 5;
constexpr int kNest = 16;
constexpr int kObjectivesXp = 100 + 200 + 50;
// The headquarters' templates, the player's and the computer's.
constexpr int kHumanHq = 32;
constexpr int kComputerHq = 62;

class CampaignRunTest : public e2e::RealGameTest {
 protected:
  // From the splash on a fresh profile to the first mission's match.
  GameScene* startFirstMission() { return playFirstCampaignLevel() == kFirstContact ? enterMatch() : nullptr; }

  // The mission's popup as the player sees it, answered with its confirm button (on the left)
  // or its cancel (on the right); false when none came.
  bool answerPopup(bool ok, int frames = 900) {
    const auto shown = [] {
      ScriptManager* host = ScriptManager::sharedInstance();
      return host != nullptr && host->getCurrentPopup() != nullptr &&
             !host->getCurrentPopup()->getPopup()->getRightButtons().empty();
    };
    if (!stepUntil(shown, frames)) return false;
    // Its buttons slide in before they take taps.
    seconds(1.0f);
    Popup* popup = ScriptManager::sharedInstance()->getCurrentPopup()->getPopup();
    const std::vector<MenuButton*>& side = ok ? popup->getLeftButtons() : popup->getRightButtons();
    if (side.empty()) return false;
    tap(side.front());
    seconds(1.0f);
    return true;
  }

  // The briefing taken, then the guide's first step declined, as a player who knows the game does.
  void throughTheOpening() {
    ASSERT_TRUE(answerPopup(true)) << "no briefing";
    ASSERT_TRUE(answerPopup(false)) << "no guide";
    EXPECT_EQ(ScriptManager::sharedInstance()->getValue("ml.guide.done"), 1);
    EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
  }

  // Orders go through the interaction bar; the test gives the one its button would, as a
  // scripted unit action (the same unit task).
  void order(const std::string& call) {
    cocos2d::LuaEngine::getInstance()->executeString("ScriptManager:" + call);
    seconds(3.0f);
  }
  static int objectiveStatus(int id) {
    const auto& missions = MissionManager::sharedInstance()->getMissions();
    const auto found = missions.find(id);
    return found == missions.end() ? -1 : found->second->getStatus();
  }
  static Unit* headquarters(int templateId) {
    for (const auto& entry : Unit::getUnitList()) {
      if (entry.second != nullptr && entry.second->getTemplateID() == templateId) return entry.second;
    }
    return nullptr;
  }
  void destroy(Unit* unit) {
    ASSERT_NE(unit, nullptr);
    UnitFactory::sharedInstance()->destroyUnit(unit);
    seconds(0.5f);
  }

  // The turn ended by its button, as a player taps it until it takes the tap.
  void endTurnByButton() {
    MenuButton* endTurn = GameScene::getGlobalHud()->getEndTurnButton();
    ASSERT_NE(endTurn, nullptr);
    for (int tries = 0; tries < 10 && endTurn->getIsEnabled(); ++tries) {
      tap(endTurn);
      seconds(1.0f);
    }
    ASSERT_FALSE(endTurn->getIsEnabled()) << "the end-turn button never took a tap";
  }
  // Through the computer's turn (and the player's look at it) to the player's next one, once
  // its start has reached the mission and the end-turn button takes taps again.
  bool awaitTheNextTurn(GameScene* match, int turnCount) {
    return stepUntil(
        [match, turnCount] {
          Player* player = dynamic_cast<Player*>(activePlayer());
          MenuButton* endTurn = GameScene::getGlobalHud()->getEndTurnButton();
          return match->getTurnHandler()->getTurnCount() > turnCount && player != nullptr && !player->getIsAI() &&
                 ScriptManager::sharedInstance()->getValue("ml.side") == 0 && !ActionRecorder::sharedInstance()->isReplaying() &&
                 !dunefront::Utility::isUIBlocked() && endTurn != nullptr && endTurn->getIsEnabled();
        },
        60 * 120);
  }

  EndScene* waitForDebriefing() { return waitFor<EndScene>(60 * 20); }
  bool waitForTheSequence(EndScene* scene) {
    return stepUntil(
        [scene] {
          return scene->isFinishShown() && scene->isCountUpIdle() && scene->getPendingXp() == 0 &&
                 scene->getGoldToCount() == 0 && scene->getMenuButton()->getIsEnabled();
        },
        60 * 90);
  }

};

TEST_F(CampaignRunTest, AWonFirstMissionIsDebriefedByTheRulesAndOpensTheNextLevel) {
  ASSERT_NE(startFirstMission(), nullptr) << "the menus never led into the first mission";
  const PlayerProfile before = savedProfile();
  throughTheOpening();

  // The battle's outcome in the first turn: the machine-gun nest that watches the town and the
  // enemy's headquarters fall (objective 2). The leader tank the guide points at is tapped and
  // sent towards the town (the order the bar's move gives), and the turn ended by its button: a
  // side without its headquarters has lost, and the match ends as its turn would begin.
  Unit* tank = Unit::getUnitByID(kTank);
  ASSERT_NE(tank, nullptr);
  destroy(Unit::getUnitByID(kNest));
  destroy(headquarters(kComputerHq));
  ASSERT_EQ(objectiveStatus(2), ScriptMission::kCompleted) << "the headquarters' fall was not counted";
  tapTile(tank->getMapPositionX(), tank->getMapPositionY());
  ASSERT_EQ(dunefront::Utility::getApplicationContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION), tank)
      << "the tap on the tank's tile did not select it";
  order("moveUnitEx(5, 9, 5, false)");
  ASSERT_EQ(waitFor<EndScene>(60), nullptr) << "won before the turn ended";
  MenuButton* endTurn = GameScene::getGlobalHud()->getEndTurnButton();
  ASSERT_NE(endTurn, nullptr);
  // While the tank's drive and the camera settle the HUD takes no taps; the player taps again.
  for (int tries = 0; tries < 10 && endTurn->getIsEnabled(); ++tries) {
    tap(endTurn);
    seconds(1.0f);
  }

  EndScene* scene = waitForDebriefing();
  ASSERT_NE(scene, nullptr) << "the won mission never reached the debriefing";
  scene->retain();
  const EndSceneResults& results = scene->getResults();
  EXPECT_FALSE(results.defeat);
  EXPECT_TRUE(results.allObjectivesDone);
  EXPECT_EQ(results.levelId, kFirstContact);
  EXPECT_EQ(results.startXp, before.getXp());
  EXPECT_EQ(results.totalXp, results.startXp + results.matchXp + 2 * kObjectivesXp);
  EXPECT_EQ(results.unlockedLevelId, kOpenDesert);
  ASSERT_TRUE(waitForTheSequence(scene)) << "the debriefing's sequence never ended";
  EXPECT_NE(scene->getMedal(), nullptr) << "every objective done shows the medal";

  // What the screen counted up to is what the profile holds: XP, the gold of every star the XP
  // climbed, the rank and star it reached, the level finished perfectly and the next one open.
  const PlayerProfile saved = savedProfile();
  EndSceneProgress climbed = EndSceneProgress::fromXp(results.startXp);
  const int starGold = climbed.climbTo(results.totalXp);
  const EndSceneProgress reached = EndSceneProgress::fromXp(saved.getXp());
  EXPECT_EQ(saved.getXp(), results.totalXp);
  EXPECT_EQ(scene->getShownXp(), saved.getXp());
  EXPECT_EQ(saved.getGold(), before.getGold() + starGold + results.localGold);
  EXPECT_EQ(scene->getShownGold(), saved.getGold());
  EXPECT_EQ(reached.rank, climbed.rank);
  EXPECT_EQ(reached.stars, climbed.stars);
  EXPECT_TRUE(saved.hasPerfectlyFinishedLevel(kFirstContact));
  EXPECT_TRUE(saved.hasUnlockedLevel(kOpenDesert));

  // Menu: the campaign's selection comes back on the page of the level just opened, its lock
  // opens before the player's eyes and the button is the one pointed out.
  tap(scene->getMenuButton());
  scene->release();
  auto* campaign = waitFor<LevelSelectionSceneSP>(60 * 10);
  ASSERT_NE(campaign, nullptr) << "menu did not lead back to the campaign";
  seconds(3.0f);
  AbstractLevelSelectorNode* carousel = campaign->getLevelSelectorNode();
  ASSERT_NE(carousel, nullptr);
  auto* page = dynamic_cast<CampaignBox*>(carousel->getCurrentCampaignBox());
  ASSERT_NE(page, nullptr);
  LevelButton* next = nullptr;
  for (LevelButton* button : page->getLevelButtons()) {
    if (button->getLevelId() == kOpenDesert) next = button;
  }
  ASSERT_NE(next, nullptr) << "the shown page does not hold the opened level";
  EXPECT_TRUE(next->isUnlocking()) << "the selection does not show the level opening";
  EXPECT_TRUE(stepUntil([next] { return !next->isLocked(); }, 60 * 15)) << "the opened level stays locked";
  EXPECT_TRUE(next->isWobbling()) << "the opened level is not the one pointed out";
  EXPECT_EQ(failureLines(), std::vector<std::string>{});
}

TEST_F(CampaignRunTest, ALostFirstMissionsRetryStartsTheSameLevelFromTheSameState) {
  ASSERT_NE(startFirstMission(), nullptr) << "the menus never led into the first mission";
  const uint64_t firstStart = e2e::matchStateHash(HexMap::currentMap);
  const PlayerProfile before = savedProfile();
  throughTheOpening();
  destroy(headquarters(kHumanHq));

  EndScene* scene = waitForDebriefing();
  ASSERT_NE(scene, nullptr) << "the lost mission never reached the debriefing";
  scene->retain();
  EXPECT_TRUE(scene->getResults().defeat);
  EXPECT_EQ(scene->getResults().unlockedLevelId, -1);
  ASSERT_TRUE(waitForTheSequence(scene));
  EXPECT_FALSE(savedProfile().hasUnlockedLevel(kOpenDesert)) << "a defeat opened the next level";
  EXPECT_FALSE(savedProfile().hasFinishedLevel(kFirstContact));
  EXPECT_EQ(savedProfile().getGold(), before.getGold() + scene->getResults().localGold);

  // On a defeat the right-hand button is the retry.
  tap(scene->getNextButton());
  scene->release();
  GameScene* again = enterMatch();
  ASSERT_NE(again, nullptr) << "the retry never led into a match";
  EXPECT_EQ(again->getLevelId(), kFirstContact);
  EXPECT_EQ(e2e::matchStateHash(HexMap::currentMap), firstStart) << "the retry did not start where the first did";
  EXPECT_EQ(failureLines(), std::vector<std::string>{});
}

// A scripted move holds the interface only while the unit drives: once it has arrived, the
// player's tap on the end-turn button is taken on the next frame, not seconds later.
TEST_F(CampaignRunTest, TheEndTurnButtonAnswersAsSoonAsAScriptedMoveHasEnded) {
  ASSERT_NE(startFirstMission(), nullptr) << "the menus never led into the first mission";
  throughTheOpening();
  Unit* tank = Unit::getUnitByID(kTank);
  ASSERT_NE(tank, nullptr);
  tapTile(tank->getMapPositionX(), tank->getMapPositionY());
  cocos2d::LuaEngine::getInstance()->executeString("ScriptManager:moveUnitEx(5, 9, 5, false)");
  ASSERT_TRUE(stepUntil([] { return ScriptManager::sharedInstance()->isTaskIdAvailable("moveUnit_5"); }, 60 * 20))
      << "the move never ended";
  MenuButton* endTurn = GameScene::getGlobalHud()->getEndTurnButton();
  ASSERT_NE(endTurn, nullptr);
  ASSERT_TRUE(endTurn->getIsEnabled());
  const int heldAtTheEnd = dunefront::Utility::getUIBlockCount();
  int frames = 0;
  for (; frames < 60 * 5 && endTurn->getIsEnabled(); ++frames) tap(endTurn);
  EXPECT_FALSE(endTurn->getIsEnabled()) << "the button took no tap in five seconds";
  EXPECT_LE(frames, 2) << "the button ignored " << frames - 1 << " frames of taps after the move; "
                       << heldAtTheEnd << " interface blocks were held as it ended";
  EXPECT_EQ(failureLines(), std::vector<std::string>{});
}

// The enemy headquarters' fall completes its objective in whichever of the player's turns it
// comes: the turns before it are ended by the button, the computer plays its own in between.
class HeadquartersObjectiveTest : public CampaignRunTest, public testing::WithParamInterface<int> {};

TEST_P(HeadquartersObjectiveTest, TheEnemyHeadquartersFallCompletesItsObjective) {
  GameScene* match = startFirstMission();
  ASSERT_NE(match, nullptr) << "the menus never led into the first mission";
  throughTheOpening();
  for (int turn = 1; turn < GetParam(); ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    const int count = match->getTurnHandler()->getTurnCount();
    endTurnByButton();
    ASSERT_TRUE(awaitTheNextTurn(match, count))
        << "the player's next turn never came: turn " << match->getTurnHandler()->getTurnCount() << ", "
        << dunefront::Utility::getUIBlockCount() << " interface blocks, the computer's turn "
        << (activePlayer() != nullptr && dynamic_cast<Player*>(activePlayer())->getIsAI());
  }
  ASSERT_EQ(objectiveStatus(2), 1) << "the objective is not open before the fall";
  destroy(headquarters(kComputerHq));
  EXPECT_EQ(objectiveStatus(2), ScriptMission::kCompleted) << "the headquarters' fall was not counted";
  EXPECT_EQ(failureLines(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(InTurn, HeadquartersObjectiveTest, testing::Values(1, 2, 3));

}  // namespace
