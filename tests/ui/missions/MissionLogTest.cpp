/*
 * Checks the mission boxes through their child nodes: the tests create missions in the shared
 * MissionManager, build a list or a single box from them, and look pieces up by tag. A piece's tag
 * is an offset plus the mission id, while the status icon carries the bare id. Table tests purge
 * the manager before each row, so missions have to be made anew after that. Animations are checked
 * by adding the box to the stage's scene and stepping time. A second fixture puts a scripted
 * backend under the sound system and reads its journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "MissionStage.h"
#include "ScriptedSoundBackend.h"
#include "TestPlayer.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "qzutil/Framework.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptMission.h"
#include "sound/SoundSystem.h"
#include "ui/MissionLog.h"

// The mission boxes: what the pause list shows, how a box is sized from its text and counter,
// its sounds, and the reveal and shine its users stage.

namespace missiontest {
namespace {

using MissionLogTest = MissionStage;

// Null when the tag is absent and also when the child is no label; the tests use this to tell
// whether a mission is listed or a counter exists.
cocos2d::Label* labelAt(MissionLog* log, int tag) { return dynamic_cast<cocos2d::Label*>(log->getChildByTag(tag)); }

// Returns a copy of the map with raw pointers in it, so it is fetched anew for each box instead of
// being kept across a purge.
std::map<int, ScriptMission*> allMissions() { return MissionManager::sharedInstance()->getMissions(); }

TEST_F(MissionLogTest, ThePauseListShowsWhatThePlayerCanSee) {
  mission(1, true, 1);                     // every faction
  mission(2, true, 3, "Hold", 1);          // the player's faction
  mission(3, true, 1, "Hold", 2);          // another faction
  mission(4, false, 1, "");                // no text
  mission(5, false, ScriptMission::kNotStarted);
  mission(6, false, 2);                    // secondary, failed
  struct Case {
    int faction;
    std::vector<int> listed;
  };
  // Faction 1 gets its own mission 2 and faction 2 gets mission 3, while faction 0 gets neither.
  // Missions 1 and 6 are open to all three, and 4 and 5 appear for nobody.
  const Case cases[] = {{1, {1, 2, 6}}, {2, {1, 3, 6}}, {0, {1, 6}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faction);
    MissionLog* log = MissionLog::create(1.0f, battlefield::TestPlayer::create(c.faction, 0));
    ASSERT_NE(log, nullptr);
    std::vector<int> listed;
    // Probes each id the list can hold by its text tag, so listed comes out in ascending order
    // whatever the order of the children.
    for (int id = 0; id <= MissionLog::kMaxMissionId; ++id) {
      if (labelAt(log, id + MissionLog::kTextTag)) listed.push_back(id);
    }
    EXPECT_EQ(listed, c.listed);
    // The list spans its content: every child lies within (0, height].
    for (cocos2d::Node* child : log->getChildren()) EXPECT_LE(child->getPositionY(), log->getContentSize().height);
  }
}

// A mission that has not started is not listed, and the result is still a valid node with no size
// and no children, not null.
TEST_F(MissionLogTest, APlayerWithNothingToSeeGetsAnEmptyList) {
  mission(1, true, ScriptMission::kNotStarted);
  MissionLog* log = MissionLog::create(1.0f, battlefield::TestPlayer::create(0, 0));
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->getContentSize(), cocos2d::Size::ZERO);
  EXPECT_EQ(log->getChildrenCount(), 0);
}

TEST_F(MissionLogTest, TheCounterShowsProgressAsTheMissionCounts) {
  struct Case {
    int maxProgress;
    bool reverse;
    bool infinite;
    const char* counter;  // null: no counter
  };
  // With a progress of 3, a maximum of 5 shows both numbers and counting in reverse shows the bare
  // 3. A maximum of -1 shows a counter just for the infinite mission. The row without one must
  // stay last, because it is compared with the text width kept from the row before.
  const Case cases[] = {
      {5, false, false, "3 / 5"}, {5, true, false, "3"}, {-1, false, true, "3"}, {-1, false, false, nullptr}};
  float textWithCounter = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxProgress);
    MissionManager::purgeInstance();
    ScriptMission* m = mission(7, true, 1);
    m->setMaxProgress(c.maxProgress);
    m->setProgress(3);
    m->setIsReverseCount(c.reverse);
    m->setIsInfinitCount(c.infinite);
    MissionLog* box = MissionLog::createSingleMissionBox(m, allMissions(), false);
    ASSERT_NE(box, nullptr);
    cocos2d::Label* counter = labelAt(box, 7 + MissionLog::kCounterTag);
    // Stops the test on a mismatch, so below a present counter always has an expected string to
    // compare with.
    ASSERT_EQ(counter != nullptr, c.counter != nullptr);
    const float textWidth = labelAt(box, 7 + MissionLog::kTextTag)->getDimensions().width;
    if (counter) {
      EXPECT_EQ(counter->getString(), c.counter);
      textWithCounter = textWidth;
    } else {
      EXPECT_GT(textWidth, textWithCounter) << "the text takes the counter's room";
    }
  }
}

TEST_F(MissionLogTest, TheFrameFollowsTheStatusAndStretchesOnlyForTallTexts) {
  struct Case {
    bool primary;
    int status;
    // Null selects the long text: the sentence once plus six repeats.
    const char* text;
    const char* top;
    bool stretched;
  };
  const std::string words = "Hold the oasis and the pass, then take the fort in the north before the storm";
  // Primary missions get the gold frame and secondary ones the silver. Status 3 takes the frame
  // ending in 1, statuses 1 and 2 the one ending in 2.
  const Case cases[] = {
      {true, 3, "Hold", "MissionFrameGoldTop1", false},
      {true, 2, "Hold", "MissionFrameGoldTop2", false},
      {false, 1, "Hold", "MissionFrameSilverTop2", false},
      {false, 3, nullptr, "MissionFrameSilverTop1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    MissionManager::purgeInstance();
    std::string text = c.text ? c.text : words;
    for (int i = 0; c.text == nullptr && i < 6; ++i) text += " " + words;
    ScriptMission* m = mission(3, c.primary, c.status, text);
    MissionLog* box = MissionLog::createSingleMissionBox(m, allMissions(), false);
    ASSERT_NE(box, nullptr);
    auto* top = dynamic_cast<cocos2d::Sprite*>(box->getChildByTag(3 + MissionLog::kTopTag));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getSpriteFrame(), cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.top));
    cocos2d::Node* middle = box->getChildByTag(3 + MissionLog::kMiddleTag);
    cocos2d::Node* bottom = box->getChildByTag(3 + MissionLog::kBottomTag);
    const float topHeight = top->getContentSize().height;
    const float textHeight = labelAt(box, 3 + MissionLog::kTextTag)->getContentSize().height;
    // Checks the row's premise: whether the text really exceeds the 1.8 top heights that fit
    // without stretching.
    EXPECT_EQ(textHeight > 1.8f * topHeight, c.stretched);
    // In cocos2d the content size ignores the node's own scale, so the height on screen is the
    // product of the two.
    const float stretch = middle->getContentSize().height * middle->getScaleY();
    if (c.stretched) {
      // The middle piece fills just the excess. Say the top is 50 high and the text 120: then 120
      // - 90 leaves a stretch of 30.
      EXPECT_FLOAT_EQ(stretch, textHeight - 1.8f * topHeight);
    } else {
      EXPECT_EQ(middle->getScaleY(), 0.0f);
    }
    // The three pieces stack without gap or overlap. With a top and a bottom of 50 each and a
    // stretch of 30, the box is 130 high.
    EXPECT_FLOAT_EQ(box->getContentSize().height, topHeight + stretch + bottom->getContentSize().height);
    // The bottom piece is placed by its upper edge, so a y equal to its own height puts its lower
    // edge at 0.
    EXPECT_FLOAT_EQ(bottom->getPositionY(), bottom->getContentSize().height) << "the box spans from y 0";
  }
}

TEST_F(MissionLogTest, TheMedalNarrowsAPrimaryTextBoxOnly) {
  // Measured from the sprite itself, so the expected difference follows the artwork.
  const float medal = cocos2d::Sprite::createWithSpriteFrameName("Medal")->getContentSize().width;
  // A box made from plain text has no mission id, so its label sits at the bare text tag. The
  // checks inside are EXPECT because gtest's ASSERT needs a function that returns void.
  auto textWidth = [](bool primary, bool medalFlag) {
    MissionLog* box = MissionLog::createSingleMissionBox("Well done", primary, medalFlag, {});
    EXPECT_FALSE(box->isMission());
    EXPECT_EQ(box->getChildByTag(0), nullptr) << "a text box shows no icon";
    return labelAt(box, MissionLog::kTextTag)->getDimensions().width;
  };
  // The medal takes exactly its own width from the primary text; on a secondary box the flag
  // changes nothing.
  EXPECT_FLOAT_EQ(textWidth(true, false) - textWidth(true, true), medal);
  EXPECT_FLOAT_EQ(textWidth(false, true), textWidth(false, false));
}

// An id that is too large would push a piece's tag into the range of another piece, so such a
// mission is refused with a log line. Id 0 is the other end: its icon has tag 0 and its frame the
// bare offset.
TEST_F(MissionLogTest, MissionIdsBeyondTheTagRangeGetNoBox) {
  dftest::LogCapture log;
  ScriptMission* m = mission(50, true, 1);
  EXPECT_EQ(MissionLog::createSingleMissionBox(m, allMissions(), false), nullptr);
  EXPECT_TRUE(log.contains("mission 50"));
  mission(0, true, 1);
  // Mission 50 is still in the manager here, so the list has to be built in its presence.
  MissionLog* list = MissionLog::create(1.0f, battlefield::TestPlayer::create(0, 0));
  ASSERT_NE(list, nullptr);
  EXPECT_NE(list->getChildByTag(0), nullptr) << "mission 0 keeps its own icon";
  EXPECT_NE(list->getChildByTag(MissionLog::kTopTag), nullptr);
  EXPECT_EQ(dynamic_cast<cocos2d::Sprite*>(list->getChildByTag(MissionLog::kTopTag))->getSpriteFrame(),
            cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("MissionFrameGoldTop2"));
}

TEST_F(MissionLogTest, TheTextShinesInThroughItsOutline) {
  ScriptMission* m = mission(2, true, ScriptMission::kCompleted);
  MissionLog* box = MissionLog::createSingleMissionBox(m, allMissions(), false);
  // Scheduled callbacks and actions run for nodes in the running scene, so the box has to be added
  // before time is stepped.
  stage_->scene()->addChild(box);
  box->hideMissionStatus();
  box->primaryBoxShine();
  cocos2d::Label* text = labelAt(box, 2 + MissionLog::kTextTag);
  std::vector<int> alphas;
  for (int frame = 0; frame < 60; ++frame) {
    // The effect colour holds alpha as a float from 0 to 1; adding a half rounds it to the nearest
    // step of 255. The sample is taken before the step, so the first entry is the value right
    // after the shine was started.
    alphas.push_back(static_cast<int>(text->getEffectColor().a * 255.0f + 0.5f));
    stage_->step();
  }
  EXPECT_EQ(alphas.front(), 0);
  // The engine starts a per-frame callback one frame after it is scheduled.
  size_t first = 1;
  while (first < alphas.size() && alphas[first] == 0) ++first;
  // Also fails if the alpha never rises, since the search then runs to the end of the list.
  ASSERT_LE(first, 2u);
  for (size_t i = first; i < alphas.size(); ++i) {
    // Each frame adds 5 until 250 is reached, then the value holds. That takes 50 steps, so even a
    // start at index 2 arrives at index 51, within the 60 samples.
    EXPECT_EQ(alphas[i] - alphas[i - 1], alphas[i - 1] < 250 ? 5 : 0) << "frame " << i;
  }
  EXPECT_EQ(alphas.back(), 250);
  // The shine works on the outline colour alone; the label's own opacity stays full.
  EXPECT_EQ(text->getOpacity(), 255);
}

TEST_F(MissionLogTest, AFadeLeavesTheGlowToItsOwnFade) {
  ScriptMission* m = mission(2, false, ScriptMission::kCompleted);
  MissionLog* box = MissionLog::createSingleMissionBox(m, allMissions(), false);
  stage_->scene()->addChild(box);
  box->secondaryBoxShine();
  cocos2d::Node* glow = box->getChildByTag(MissionLog::kGlowTag);
  ASSERT_NE(glow, nullptr);
  // Gives the glow time to become visible. At an opacity of 0 the comparison after setOpacity(0)
  // could not tell an untouched glow from a faded one.
  seconds(0.5f);
  const int glowOpacity = glow->getOpacity();
  ASSERT_GT(glowOpacity, 0);
  box->setOpacity(0);
  // The box passes its opacity on to the frame and the text but leaves out the glow, whose own
  // action is still running.
  EXPECT_EQ(glow->getOpacity(), glowOpacity);
  EXPECT_EQ(box->getChildByTag(2 + MissionLog::kTopTag)->getOpacity(), 0);
  EXPECT_EQ(labelAt(box, 2 + MissionLog::kTextTag)->getOpacity(), 0);
  seconds(1.5f);
  // Looked up by tag again, because the earlier pointer may refer to a destroyed node by now.
  EXPECT_EQ(box->getChildByTag(MissionLog::kGlowTag), nullptr) << "the glow removes itself";
}

TEST_F(MissionLogTest, TheStatusRevealActsOnlyOnAHiddenIcon) {
  ScriptMission* m = mission(4, true, ScriptMission::kCompleted);
  MissionLog* box = MissionLog::createSingleMissionBox(m, allMissions(), false);
  stage_->scene()->addChild(box);
  cocos2d::Node* icon = box->getChildByTag(4);
  ASSERT_NE(icon, nullptr);
  // The icon is still visible, so the call must start no action and leave the opacity alone.
  box->showMissionStatusAnimation();
  EXPECT_EQ(icon->getNumberOfRunningActions(), 0) << "already visible: nothing to do";
  EXPECT_EQ(icon->getOpacity(), 255);
  box->hideMissionStatus();
  EXPECT_TRUE(box->missionIsHidden(4));
  box->showMissionStatusAnimation();
  EXPECT_TRUE(icon->isVisible());
  // No frame has run since the call, so these are the start values: visible, fully transparent and
  // four times its size.
  EXPECT_EQ(icon->getOpacity(), 0);
  EXPECT_FLOAT_EQ(icon->getScale(), 4.0f) << "a completed mission's mark drops in";
  // Long enough for the drop to finish at normal size and full opacity.
  seconds(0.35f);
  EXPECT_FLOAT_EQ(icon->getScale(), 1.0f);
  EXPECT_EQ(icon->getOpacity(), 255);
}

class MissionLogSoundTest : public MissionStage {
 public:
  // The scripted backend goes in before the game sounds are allocated, so the sound system works
  // on it from the start. The hook lets the framework's updates run with the director.
  void SetUp() override {
    MissionStage::SetUp();
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    dftest::ScriptedSoundBackend::install();
    velmora::SoundSystem::sharedInstance()->allocateGameSounds();
  }
  // The sound system goes while its backend is still installed. Two more frames run with the
  // update hook in place before it is cleared, and the stage itself goes last.
  void TearDown() override {
    velmora::SoundSystem::purgeInstance();
    dftest::ScriptedSoundBackend::uninstall();
    stage_->step(2);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    MissionStage::TearDown();
  }
  // Keeps the order of the journal but reduces each play entry to one of three known names; any
  // other sound is dropped and does not affect the result.
  static std::vector<std::string> played() {
    std::vector<std::string> sounds;
    for (const std::string& entry : dftest::ScriptedSoundBackend::journal()) {
      // rfind with position 0 matches at the start alone, so this is a prefix test.
      if (entry.rfind("play ", 0) != 0) continue;
      for (const char* name : {"music_mission_failed", "music_mission_accomplished", "sfx_mission_objective"}) {
        if (entry.find(name) != std::string::npos) sounds.push_back(name);
      }
    }
    return sounds;
  }
};

TEST_F(MissionLogSoundTest, ABoxSoundsOnlyInARunningMatchAndWhenAsked) {
  struct Case {
    const char* name;
    int gameState;
    bool playSound;
    int status;
    bool otherPrimaryOpen;
    const char* sound;  // null: silence
  };
  // Completing a primary mission is silent when no other primary is open, but failing one still
  // sounds in the same situation. The last two rows each take away one condition, the request and
  // the running match.
  const Case cases[] = {
      {"objective", 1, true, 1, true, "sfx_mission_objective"},
      {"accomplished", 1, true, 3, true, "music_mission_accomplished"},
      {"the last primary", 1, true, 3, false, nullptr},
      {"failed", 1, true, 2, false, "music_mission_failed"},
      {"not asked", 1, false, 2, true, nullptr},
      {"not running", 0, true, 1, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MissionManager::purgeInstance();
    dunefront::Utility::getApplicationContext()->setInt("game.state", c.gameState);
    // Mission 9 is the other open primary, which separates "accomplished" from "the last primary".
    if (c.otherPrimaryOpen) mission(9, true, 1);
    ScriptMission* m = mission(1, true, ScriptMission::kNotStarted);
    // The status without its announcement and jingles, as the box reads it.
    m->setStatus(c.status);
    // Cleared after the missions are set up, so the journal holds what the box itself plays.
    dftest::ScriptedSoundBackend::journal().clear();
    ASSERT_NE(MissionLog::createSingleMissionBox(m, allMissions(), c.playSound), nullptr);
    // A null sound becomes an empty list here, because a std::string must not be built from a null
    // pointer.
    const std::vector<std::string> expected = c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{};
    EXPECT_EQ(played(), expected);
  }
}

}  // namespace
}  // namespace missiontest
