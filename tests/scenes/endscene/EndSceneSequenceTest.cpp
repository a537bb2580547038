// The debriefing as a player watches it, on a stepped clock with the sounds recorded: the
// plates' order, the count-ups towards the saved values, skip, the shake and the way on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LevelTestSupport.h"
#include "ScriptedSoundBackend.h"
#include "UiStage.h"
#include "WritableDir.h"
#include "base/Director.h"
#include "gamedata/CampaignData.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/scenes/EndScene.h"
#include "qzutil/Framework.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/LoadingSceneMenu.h"
#include "scripts/ScriptMission.h"
#include "sound/SoundSystem.h"
#include "ui/MissionLog.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButton.h"

namespace {

using dunefront::CampaignData;
using dunefront::LevelData;
using dunefront::PlayerProfile;
using dunefront::Utility;

constexpr int kFirst = 701;
constexpr int kLast = 702;
// No row exists for this id, so neither a campaign nor a next level can be found from it.
constexpr int kNoData = 799;

// In the cases below status 3 is a completed objective and 2 a failed one.
struct Objective {
  int id;
  bool primary;
  int status;
  int xp;
};

// Plays the real scene under the director, so it sets up, and puts back, the global state the
// scene uses: profile, tables, sound and the running scene.
class EndSceneSequenceTest : public ::testing::TestWithParam<dftest::FrameSize> {
 protected:
  void SetUp() override {
    stage_ = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height);
    // Held: the debriefing replaces it, and the stage's tear-down wants it back.
    stage_->scene()->retain();
    for (const char* sheet : {"gfx/hud_Global", "gfx/hud_Menu", "gfx/LoadingScreen"})
      ASSERT_TRUE(stage_->loadSheet(sheet));
    // Lets the director drive the framework's updates as frames are stepped; TearDown takes the
    // hook out again.
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    // The scripted backend goes in before the game sounds are allocated. The journal is cleared
    // after that, so that it starts with the sounds of the debriefing.
    dftest::ScriptedSoundBackend::install();
    velmora::SoundSystem::sharedInstance()->allocateGameSounds();
    dftest::ScriptedSoundBackend::journal().clear();
    battlefield::resetTables();
    CampaignData campaign;
    campaign.id = 7;
    campaign.isActive = true;
    // The order makes kLast the level after kFirst. No other campaign is added, so kLast has
    // nothing after it.
    campaign.levelIds = {kFirst, kLast};
    dunefront::sCampaignData.push_back(std::move(campaign));
    for (int id : {kFirst, kLast}) {
      auto level = std::make_unique<LevelData>();
      level->id = id;
      level->campaignId = 7;
      LevelData::levelData.push_back(std::move(level));
    }
    // The scene writes to the shared profile, so a copy is kept here and put back in TearDown.
    savedProfile_ = std::make_unique<PlayerProfile>(*PlayerProfile::sharedInstance());
  }
  void TearDown() override {
    // The stage's own scene comes back first and two frames are stepped, so the debriefing is off
    // the director before its objectives, sounds and tables go.
    cocos2d::Director::getInstance()->replaceScene(stage_->scene());
    stage_->step(2);
    stage_->scene()->release();
    for (ScriptMission* m : held_) m->release();
    *PlayerProfile::sharedInstance() = *savedProfile_;
    // The sound system goes before the backend it plays through.
    velmora::SoundSystem::purgeInstance();
    dftest::ScriptedSoundBackend::uninstall();
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    battlefield::resetTables();
    stage_.reset();
  }

  // Also resets the shared profile to the match's start, so it is called before show(); changes a
  // case wants in the profile come after it. The level is kFirst unless the caller sets another.
  EndSceneMatch match(int startXp, int matchXp, const std::vector<Objective>& objectives, bool surrendered = false) {
    EndSceneMatch m;
    m.levelId = kFirst;
    m.surrendered = surrendered;
    m.startXp = startXp;
    m.startGold = 500;
    m.matchXp = matchXp;
    m.localGold = 120;
    m.kills = 4;
    for (const Objective& o : objectives) {
      ScriptMission* mission =
          ScriptMission::createByFactory(o.id, o.primary, "T_OBJECTIVE_" + std::to_string(o.id), {}, -1);
      mission->setXp(o.xp);
      mission->setStatus(o.status);
      // The match carries bare pointers, so held_ keeps the objectives alive until TearDown.
      mission->retain();
      held_.push_back(mission);
      m.missions[o.id] = mission;
    }
    // Each case starts from a fresh install's record.
    *PlayerProfile::sharedInstance() = PlayerProfile(dunefront::ProfileEnvironment::systemDefaults());
    // The profile has to agree with the start values in the match, as the counts are compared with
    // it at the end.
    PlayerProfile::sharedInstance()->setGold(m.startGold);
    PlayerProfile::sharedInstance()->setXp(startXp);
    // The like-for-reward prompt would take the back key; its own case asks for it.
    PlayerProfile::sharedInstance()->setReceivedFacebookLikeReward();
    return m;
  }
  // Creates the debriefing and makes it the running scene. The result is null if the scene could
  // not be created, so callers check it. The director holds the scene; a caller that needs it
  // after a scene change retains it.
  EndScene* show(const EndSceneMatch& m, bool tutorial = false) {
    EndSceneMatch copy = m;
    copy.tutorial = tutorial;
    StartSettings settings;
    settings.mode = 0;
    settings.faction = 1;
    // The gold, text and flag differ from a default StartSettings, so a later check can tell a
    // kept setting from a dropped one.
    settings.startGold = 77;
    settings.text = "match-7";
    settings.settingsFlag = 1;
    EndScene* scene = EndScene::createWithMatch(copy, settings, 0);
    if (scene) cocos2d::Director::getInstance()->replaceScene(scene);
    // replaceScene takes effect with the next frame, so one is stepped before the scene is handed
    // out.
    stage_->step(1);
    return scene;
  }
  // Rounded to the nearest frame at 60 a second: 2.5 s is 150 frames, 0.7 s is 42.
  void runFor(float seconds) { stage_->step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // Runs until the count-ups and the sequence are over.
  void runToEnd(EndScene* scene) {
    stage_->driver().runUntil(
        [scene] {
          // An idle count-up is not enough, since it may rest between plates while XP or gold is
          // still due. The limit of 7200 frames stops a sequence that never ends.
          return scene->isFinishShown() && scene->isCountUpIdle() && scene->getPendingXp() == 0 &&
                 scene->getGoldToCount() == 0;
        },
        60 * 120);
    runFor(1.5f);
  }
  // Entries of exactly that text.
  static int journalCount(const std::string& text) {
    // Compares whole entries, so a start or another sound with a similar name is not counted.
    const auto& journal = dftest::ScriptedSoundBackend::journal();
    return static_cast<int>(std::count(journal.begin(), journal.end(), text));
  }
  // Plates are told apart by their XP, which is why the cases give their paying objectives
  // different amounts.
  static std::vector<int> plateXps(EndScene* scene) {
    std::vector<int> xps;
    for (MissionLog* plate : scene->getShownItems()) xps.push_back(plate->getXp());
    return xps;
  }

  std::unique_ptr<dftest::UiStage> stage_;
  std::vector<ScriptMission*> held_;
  dftest::WritableDir dir_;
  std::unique_ptr<PlayerProfile> savedProfile_;
};

TEST_P(EndSceneSequenceTest, PlatesDropInTheirOrderAndTheCountUpsEndAtTheSavedValues) {
  struct Case {
    const char* name;
    std::vector<Objective> objectives;
    bool surrendered;
    // The medal plate is worth the sum of the objectives, 50 + 30 + 70 + 20 = 170. Failed
    // primaries still get a plate, worth 0, and a defeat has no medal plate.
    std::vector<int> order;  // the plates' XP as they appear
  } cases[] = {
      // Kills, secondaries by descending id, primaries by ascending id, the medal plate last.
      {"victory",
       {{1, true, 3, 50}, {2, false, 3, 30}, {3, true, 3, 70}, {4, false, 3, 20}},
       false,
       {40, 20, 30, 50, 70, 170}},
      // After a defeat the failed primaries come last.
      {"defeat", {{1, true, 3, 50}, {2, false, 3, 30}, {3, true, 2, 70}, {5, true, 2, 90}}, false, {40, 30, 50, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EndScene* scene = show(match(1510, 40, c.objectives, c.surrendered));
    ASSERT_NE(scene, nullptr);
    runToEnd(scene);
    EXPECT_EQ(plateXps(scene), c.order);
    // The plates' XP has to add up to the saved value: 1510 + 40 + 170 + 170 = 1890 for the
    // victory, 1510 + 40 + 30 + 50 = 1630 for the defeat.
    EXPECT_EQ(scene->getShownXp(), PlayerProfile::sharedInstance()->getXp());
    EXPECT_EQ(scene->getShownGold(), PlayerProfile::sharedInstance()->getGold());
    EXPECT_TRUE(scene->getNextButton()->getIsEnabled());
    EXPECT_TRUE(scene->getMenuButton()->getIsEnabled());
    // The buttons change over at the end: skip goes off as the two ways out come on.
    EXPECT_FALSE(scene->getSkipButton()->getIsEnabled());
    EXPECT_EQ(scene->getMedal() != nullptr, !scene->getResults().defeat);
  }
}

TEST_P(EndSceneSequenceTest, CountUpsSoundOnlyWhileTheyCount) {
  struct Case {
    const char* name;
    int startXp;
    int matchXp;
    bool surrendered;
    int stars;  // shown at the end
    // Each star splits the count-up: from 90 to star 1, on to star 2, and on to 290 makes three
    // loops. The star gold is counted in a single run.
    int xpCounters;
    int goldCounters;
  } cases[] = {
      // Every plate is worth nothing: each count-up ends at once, silently.
      {"nothing to count", 1510, 0, true, 2, 0, 0},
      // One plate crossing two stars pauses at each and counts on.
      {"two stars from one plate", 90, 200, true, 2, 3, 1},
      // At the top rank's last star nothing is celebrated or paid.
      {"the top", 110000, 1000, true, 4, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The journal runs on across cases, so it is emptied for the totals to belong to this one.
    dftest::ScriptedSoundBackend::journal().clear();
    EndScene* scene = show(match(c.startXp, c.matchXp, {}, c.surrendered));
    ASSERT_NE(scene, nullptr);
    runToEnd(scene);
    // The scripted pools refuse plays once their tracks are taken, so the loops are counted by
    // their stops: each loop is stopped exactly once, when its count-up pauses or ends.
    EXPECT_EQ(journalCount("stop sfx_xp_counter"), c.xpCounters);
    EXPECT_EQ(journalCount("stop sfx_endscreen_gold_counter"), c.goldCounters);
    EXPECT_EQ(scene->getStars(), c.stars);
    EXPECT_EQ(scene->getShownXp(), c.startXp + c.matchXp);
    EXPECT_EQ(scene->getShownGold(), PlayerProfile::sharedInstance()->getGold());
    // Ties the table's literal star count to the game's own formula as well.
    EXPECT_EQ(scene->getStars(), Utility::getStars(c.startXp + c.matchXp));
  }
}

TEST_P(EndSceneSequenceTest, SkipLeavesOnlyTheLastPlateBeforeTheEndAndNoneAfter) {
  const std::vector<Objective> objectives = {{1, true, 3, 50}, {2, false, 3, 30}};
  // The moments differ in what is on screen and what is still to come, which decides how many
  // plates a skip leaves visible.
  enum class When { BetweenPlates, WhileAPlateDrops, AfterTheLastPlate };
  const struct Case {
    const char* name;
    When when;
    int visible;
  } cases[] = {
      {"between the plates", When::BetweenPlates, 1},
      // The flash's fade-in ends before the plate lands: its XP is not in the count-up yet.
      {"while a plate drops in", When::WhileAPlateDrops, 1},
      {"after the last plate", When::AfterTheLastPlate, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EndScene* scene = show(match(90, 300, objectives));
    ASSERT_NE(scene, nullptr);
    if (c.when == When::AfterTheLastPlate) {
      stage_->driver().runUntil([scene] { return scene->getPendingItemCount() == 0; }, 60 * 60);
      // No plate is pending once the last has been brought in; the extra second gives it time to
      // land.
      runFor(1.0f);
    } else if (c.when == When::WhileAPlateDrops) {
      // The second plate joins the list as it starts to drop, so the condition holds while it is
      // still in the air.
      stage_->driver().runUntil([scene] { return scene->getShownItems().size() == 2; }, 60 * 60);
    } else {
      // Goes by the sequence's timing: if the delays between plates change, 2.5 s may fall into
      // another phase.
      runFor(2.5f);
    }
    scene->onSkipClicked();
    runFor(0.5f);
    int visible = 0;
    // Plates can stay in the list after fading out, so they are counted by opacity and not by the
    // list's length.
    for (MissionLog* plate : scene->getShownItems()) visible += plate->getOpacity() > 0 ? 1 : 0;
    EXPECT_EQ(visible, c.visible);
    EXPECT_TRUE(scene->isFinishShown());
    // The XP has to be final half a second after the skip. The gold is compared after runToEnd, as
    // it may still be counting here.
    EXPECT_EQ(scene->getShownXp(), PlayerProfile::sharedInstance()->getXp());
    runToEnd(scene);
    EXPECT_EQ(scene->getShownGold(), PlayerProfile::sharedInstance()->getGold());
  }
}

TEST_P(EndSceneSequenceTest, AShakeDuringAShakeAddsOneStepAndEndsAtRest) {
  EndScene* scene = show(match(1510, 0, {}));
  ASSERT_NE(scene, nullptr);
  // With no XP and no objectives there is little to show; the wait lets the containers settle, so
  // that the positions read next are the resting ones.
  runFor(3.0f);
  const std::vector<cocos2d::Node*> containers = scene->getContainers();
  std::vector<cocos2d::Vec2> rest;
  for (cocos2d::Node* node : containers) rest.push_back(node->getPosition());
  scene->shakeHorizontal();
  ASSERT_TRUE(scene->getShake().isShaking());
  const cocos2d::Vec2 before = scene->getShake().offset();
  // Called while the horizontal shake runs. It moves on at once, without a frame in between, so
  // the offset can be read straight before and after.
  scene->startShake();
  const cocos2d::Vec2 after = scene->getShake().offset();
  EXPECT_EQ(after.y, before.y) << "only the horizontal direction moves";
  // The offset is applied to the container's resting position and does not add up from step to
  // step.
  EXPECT_EQ(containers[0]->getPosition() - rest[0], after);
  runFor(0.2f);
  EXPECT_FALSE(scene->getShake().isShaking());
  // After the shake both directions are enabled again, so the horizontal limit does not carry over
  // into the next one.
  EXPECT_TRUE(scene->getShake().isVertical() && scene->getShake().isHorizontal());
  for (size_t i = 0; i < containers.size(); ++i) EXPECT_EQ(containers[i]->getPosition(), rest[i]) << i;
}

TEST_P(EndSceneSequenceTest, EscapeSkipsThenLeadsOnButNeverToTheMenu) {
  struct Case {
    const char* name;
    int level;
    bool surrendered;
    int expectLevel;  // of the loading scene into a match; -1: the menu loading scene
  } cases[] = {
      {"next level", kFirst, false, kLast},
      {"restart", kFirst, true, kFirst},
      {"last level of the campaign", kLast, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EndSceneMatch m = match(1510, 40, {{1, true, 3, 50}}, c.surrendered);
    // Set after match(), which fills in kFirst. The victory on kLast has no next level to lead to.
    m.levelId = c.level;
    EndScene* scene = show(m);
    ASSERT_NE(scene, nullptr);
    // The director drops the debriefing when the loading scene takes over, but it is still read
    // and compared below.
    scene->retain();
    runFor(2.5f);
    // The same key does two things: during the sequence it skips, and once the finish is shown it
    // takes the way the next button would.
    stage_->driver().keyPress(cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE);
    runFor(0.5f);
    EXPECT_TRUE(scene->isFinishShown()) << "escape acted as skip";
    EXPECT_EQ(cocos2d::Director::getInstance()->getRunningScene(), scene);
    runToEnd(scene);
    stage_->driver().keyPress(cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE);
    stage_->step(1);
    EXPECT_FALSE(scene->getMenuButton()->getIsEnabled()) << "every button goes off first";
    // The menu loading scene moves on once it has loaded, so it is caught as it runs.
    cocos2d::Scene* running = cocos2d::Director::getInstance()->getRunningScene();
    // Stops at the first loading scene of either kind, or after 180 frames, when the checks below
    // fail.
    for (int frame = 0; frame < 180 && dynamic_cast<LoadingSceneGame*>(running) == nullptr &&
                        dynamic_cast<LoadingSceneMenu*>(running) == nullptr;
         ++frame) {
      stage_->step(1);
      running = cocos2d::Director::getInstance()->getRunningScene();
    }
    if (c.expectLevel >= 0) {
      auto* loading = dynamic_cast<LoadingSceneGame*>(running);
      ASSERT_NE(loading, nullptr);
      EXPECT_EQ(loading->getLevelId(), c.expectLevel);
      const StartSettings& s = loading->getStartSettings();
      EXPECT_EQ(s.faction, 1);
      // A restart keeps every setting, the next level only mode and faction.
      EXPECT_EQ(s.startGold, c.surrendered ? 77 : 0);
      EXPECT_EQ(s.text, c.surrendered ? "match-7" : "");
      EXPECT_EQ(s.settingsFlag, c.surrendered ? 1 : 0);
    } else {
      auto* menu = dynamic_cast<LoadingSceneMenu*>(running);
      ASSERT_NE(menu, nullptr);
      EXPECT_EQ(menu->getGameMode(), 0);
      // The menu's faction number is not the match's faction id: it follows from the suffix, 3 for
      // "X", 2 for "L" and 0 for any other.
      EXPECT_EQ(menu->getSelectedFaction(), Utility::getFactionSuffix(1) == "X"   ? 3
                                            : Utility::getFactionSuffix(1) == "L" ? 2
                                                                                  : 0);
    }
    scene->release();
  }
}

TEST_P(EndSceneSequenceTest, TheLikePromptAfterTheGoldCountTakesTheBackKey) {
  EndScene* scene = show(match(1510, 40, {{1, true, 3, 50}}));
  ASSERT_NE(scene, nullptr);
  PlayerProfile* profile = PlayerProfile::sharedInstance();
  *profile = PlayerProfile(dunefront::ProfileEnvironment::systemDefaults());
  // match() marked the reward as received, so the profile was replaced once the scene was up; a
  // timeout of 0 then makes the prompt due. This also drops the settled XP and gold, so no totals
  // are compared here.
  profile->setFacebookLikeTimeout(0);
  ASSERT_TRUE(profile->showFacebookLikePopup());
  scene->onSkipClicked();
  runToEnd(scene);
  ASSERT_TRUE(NotificationManager::sharedInstance()->hasActivePopups()) << "the prompt is due after a victory";
  stage_->driver().keyPress(cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE);
  stage_->step(1);
  // Had the scene received the key, its buttons would be off by now, as on the way to the next
  // level.
  EXPECT_TRUE(scene->getNextButton()->getIsEnabled()) << "the popup took the key";
  runFor(1.0f);
  EXPECT_EQ(cocos2d::Director::getInstance()->getRunningScene(), scene);
  // The prompt blocks the interface while it is open; a count left above 0 would keep it blocked.
  EXPECT_EQ(Utility::getUIBlockCount(), 0) << "the back key cancelled the prompt and lifted its block";
}

TEST_P(EndSceneSequenceTest, ATutorialReturnsToTheFactionChoiceByNextAndToItsPageByMenu) {
  for (bool byNext : {true, false}) {
    SCOPED_TRACE(byNext ? "next" : "menu");
    // The tutorial flag is not set here but by show(), in its own copy of the match.
    EndSceneMatch m = match(1510, 40, {{1, true, 3, 50}});
    m.levelId = kLast;
    EndScene* scene = show(m, true);
    ASSERT_NE(scene, nullptr);
    scene->onSkipClicked();
    runToEnd(scene);
    if (byNext) {
      scene->onNextLevelClicked();
    } else {
      scene->onBackToMainMenuClicked();
    }
    // Long enough for the change of scene, and short enough to catch the menu's loading scene
    // before it moves on.
    runFor(0.7f);
    auto* menu = dynamic_cast<LoadingSceneMenu*>(cocos2d::Director::getInstance()->getRunningScene());
    ASSERT_NE(menu, nullptr);
    // By next no faction is chosen, so 0; by menu it is the match's own faction, 1.
    EXPECT_EQ(menu->getSelectedFaction(), byNext ? 0 : 1);
  }
}

TEST_P(EndSceneSequenceTest, ANextLevelWithoutDataGoesToTheMenu) {
  EndSceneMatch m = match(1510, 40, {{1, true, 3, 50}});
  // The match is won, so next would lead onwards, but with no row for the level there is no next
  // one to find.
  m.levelId = kNoData;
  EndScene* scene = show(m);
  ASSERT_NE(scene, nullptr);
  scene->onSkipClicked();
  runToEnd(scene);
  scene->onNextLevelClicked();
  runFor(0.7f);
  EXPECT_NE(dynamic_cast<LoadingSceneMenu*>(cocos2d::Director::getInstance()->getRunningScene()), nullptr);
}

// Each test above runs once per frame size, so its waits and positions have to hold at both.
INSTANTIATE_TEST_SUITE_P(Frames, EndSceneSequenceTest,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
