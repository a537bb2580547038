/*
 * Runs a scripted mission's opening from the script call through to the HUD, then draws the same
 * opening into picture files. The match fixture starts a game, binds the script's objects and
 * calls startMission(); its test then finds the notification box among the HUD's nested children
 * and asks the subtitle manager for the briefing. The capture test has no match: it builds a HUD
 * of its own and makes the announcements by hand. Both resolve their texts through the same two
 * language keys, and both purge the MissionManager singleton when done, so its missions do not
 * reach the next test.
 */
#include <gtest/gtest.h>

#include <string>

#include "../OverlayJournal.h"
#include "MissionStage.h"
#include "ScriptMatch.h"
#include "2d/Label.h"
#include "base/Director.h"
#include "qzutil/Language.h"
#include "scenes/GameScene.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "scripts/MissionManager.h"
#include "scripts/PopupManager.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptMission.h"
#include "ui/GlobalHud.h"
#include "ui/MissionLog.h"
#include "ui/MissionNode.h"
#include "ui/SubtitleManager.h"

// A mission script's opening on the HUD: the first objective's box below the menu button and
// the briefing line in the subtitle bubble.

namespace {

const char* const kObjective = "Take the oasis of Siwa";
const char* const kBriefing = "The enemy holds the wells. Move before the storm comes.";

// Has to run before anything resolves the two keys: the match fixture calls it ahead of
// startMatch(), the capture ahead of building its HUD.
void addTexts() {
  qzutil::Language::sharedInstance.parserCallback("T_TEST_UI_OBJECTIVE", kObjective);
  qzutil::Language::sharedInstance.parserCallback("T_TEST_UI_BRIEFING", kBriefing);
}

// Looks at direct children only and gives the first match, or null. Check the result before
// passing it to firstBox(), which dereferences its argument.
MissionNode* missionNodeOf(GlobalHud* hud) {
  for (cocos2d::Node* child : hud->getChildren()) {
    if (auto* node = dynamic_cast<MissionNode*>(child)) return node;
  }
  return nullptr;
}

// The child list decides which box is first, not the place on screen, so the result is unambiguous
// only while a single box is up.
MissionLog* firstBox(MissionNode* node) {
  for (cocos2d::Node* child : node->getChildren()) {
    if (auto* box = dynamic_cast<MissionLog*>(child)) return box;
  }
  return nullptr;
}

class MissionScriptMatch : public ScriptMatch {
 protected:
  void SetUp() override {
    addTexts();
    // A failed ASSERT here leaves SetUp at once; googletest then skips the test body but still
    // runs TearDown.
    ASSERT_TRUE(startMatch("first_objective.lua"));
    ASSERT_TRUE(hostReady());
    step(1);
    // As the scene does on entering: the host binds the game's objects for the script.
    ScriptManager::sharedInstance()->onEnter();
  }
  void TearDown() override {
    // The missions go before the base class takes its match down.
    MissionManager::purgeInstance();
    ScriptMatch::TearDown();
  }
};

TEST_F(MissionScriptMatch, TheFirstObjectiveSlidesInBelowTheMenuButtonAndTheBriefingShows) {
  // Remembered so that a failure message quotes only the lines startMission() itself added to the
  // log.
  const size_t before = logSize();
  // The streamed lambda is evaluated only when the assertion fails, so a passing run never builds
  // the text.
  ASSERT_TRUE(start("startMission()")) << [&] {
    std::string lines;
    for (size_t i = before; i < run_->logLines().size(); ++i) lines += run_->logLines()[i] + "\n";
    return lines;
  }();
  GlobalHud* hud = GameScene::getGlobalHud();
  ASSERT_NE(hud, nullptr);
  MissionNode* node = missionNodeOf(hud);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->getPositionX(), 0.0f);
  // In a window 320 high, for instance, the node's y has to be under 289.
  EXPECT_LT(node->getPositionY(), cocos2d::Director::getInstance()->getWinSize().height - 31.0f)
      << "below the menu button";
  MissionLog* box = firstBox(node);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(node->getBoxCount(), 1);
  // Must be read before step(40) below, which takes the scale to 1.
  EXPECT_FLOAT_EQ(box->getScale(), 0.0f) << "it starts to slide in";
  // A text child's tag is the mission id plus kTextTag, so the 1 here is the id of the script's
  // first objective.
  auto* text = dynamic_cast<cocos2d::Label*>(box->getChildByTag(1 + MissionLog::kTextTag));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getString(), kObjective);

  Subtitle* briefing = hud->getSubtitleManager()->getCurrentSubtitle();
  ASSERT_NE(briefing, nullptr);
  EXPECT_EQ(briefing->getType(), SUBTITLE_TYPE_SCRIPT);
  EXPECT_EQ(briefing->getString(), kBriefing);
  EXPECT_EQ(briefing->getParent(), static_cast<cocos2d::Node*>(hud));
  // box and briefing are plain pointers read again afterwards: the steps must be enough to finish
  // the slide-in, yet few enough that neither has left the HUD.
  step(40);
  EXPECT_FLOAT_EQ(box->getScale(), 1.0f);
  EXPECT_EQ(briefing->getOpacity(), 255);
  EXPECT_FALSE(box->missionIsHidden(1)) << "its mark is revealed once it has slid in";
}

// The same opening drawn: the HUD of a scene without a match, given what the script's calls
// give it. The pictures go to the build's gallery.
class MissionCapture : public testing::TestWithParam<dftest::FrameSize> {};

TEST_P(MissionCapture, TheOpeningAsDrawn) {
  dftest::UiStage stage(GetParam().width, GetParam().height, true);
  // The skip returns at once, so it stands ahead of the context, scene and HUD, whose release is
  // at the end of the body.
  if (!stage.hasGL()) GTEST_SKIP() << "no offscreen GL here";
  ASSERT_TRUE(stage.loadSheet("gfx/hud_Global"));
  addTexts();
  GameScene::setupContext();
  MissionManager::purgeInstance();
  GameScene* scene = GameScene::create();
  // By cocos2d convention create() returns an autoreleased object, and this scene is never put on
  // the stage. The extra reference keeps it alive through the stepped frames until the release()
  // below.
  scene->retain();
  GlobalHud* hud = GlobalHud::createWithScene(dunefront::Utility::getApplicationContext(), scene);
  ASSERT_NE(hud, nullptr);
  stage.scene()->addChild(hud);
  // A mission node ignores status changes until the match has started, so this has to precede
  // setStatus().
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_STARTED, 0, 0));

  ASSERT_TRUE(MissionManager::sharedInstance()->createAndAddMission(1, true, "T_TEST_UI_OBJECTIVE", -1));
  // Adding the mission is not the announcement; the change of status brings the box.
  MissionManager::sharedInstance()->getMissionById(1)->setStatus(1);
  hud->getSubtitleManager()->showSubtitle(PopupManager::sharedInstance()->createSubtitle("T_TEST_UI_BRIEFING", 2),
                                          -1.0f, 0.0f);
  stage.step(50);
  // The width alone names the file: 480 gives mission-480.png. Two frame sizes of equal width
  // would write the same picture.
  const std::string size = std::to_string(static_cast<int>(GetParam().width));
  EXPECT_TRUE(stage.saveLastFrame(uitest::galleryFile("mission-" + size + ".png")));
  ASSERT_NE(firstBox(missionNodeOf(hud)), nullptr);

  // The HUD was created with the scene, so it leaves the stage before the scene's reference is
  // given up; the context goes last.
  hud->removeFromParent();
  scene->release();
  MissionManager::purgeInstance();
  dunefront::Utility::purgeApplicationContext();
}

INSTANTIATE_TEST_SUITE_P(Frames, MissionCapture,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
