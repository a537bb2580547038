/*
 * Tests the faction choice from its way in to its way out: tiles, taps, labels, sounds and the
 * continue button. FactionStage sets up the stage, the scripted sound engine and the faction
 * record, and makes the node with an Owner as its target. A tap travels through the stage to a
 * button of the node, which calls the Owner, and the Owner writes the choice down for the test to
 * compare. The interface's block count, the sound system and the faction record are shared state,
 * so FactionStage puts them back when it goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "CampaignStage.h"
#include "ScriptedSoundBackend.h"
#include "SharedData.h"
#include "base/Director.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/menulevelselection/factionselection/FactionButton.h"
#include "platforms/mobile/menulevelselection/factionselection/FactionSelectionNode.h"
#include "qzutil/AudioType.h"
#include "qzutil/Framework.h"
#include "sound/SoundSystem.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "util/LanguageConfig.h"

namespace {

using campaignstage::CAMPAIGN_FIVE;
using campaignstage::CampaignStage;
using campaignstage::factionRecord;
using campaignstage::level;

dunefront::PlayerProfile* profile() { return dunefront::PlayerProfile::sharedInstance(); }

// The level selection that owns the node: writes down each choice, and what the sound engine had
// played by then.
class Owner : public cocos2d::Ref {
 public:
  void onTutorial() { choose("tutorial"); }
  void onSecond() { choose("second"); }
  void onFirst() { choose("first"); }
  void onContinue() { choose("continue"); }
  // Copies the last journal line at the moment of the call. Read later, the journal could not tell
  // whether the click was played before or after the owner was called.
  void choose(const char* what) {
    choices.push_back(what);
    const std::vector<std::string>& journal = dftest::ScriptedSoundBackend::journal();
    lastSoundAtChoice = journal.empty() ? "" : journal.back();
  }
  std::vector<std::string> choices;
  std::string lastSoundAtChoice;
};

// The faction selection on the stepped stage with the scripted sound engine.
class FactionStage {
 public:
  FactionStage(float width, float height) : stage(width, height) {
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    // The stage's scene has already started the sound system for its music, on the engine that
    // was installed then; the scripted one only hears a system made after it.
    velmora::SoundSystem::purgeInstance();
    dftest::ScriptedSoundBackend::install();
    dftest::ScriptedSoundBackend::journal().clear();
    velmora::SoundSystem::sharedInstance()->allocateGlobalSounds();
    velmora::SoundSystem::sharedInstance()->allocateMenuSounds();
    // Has to be set before make(), because the node takes the names on its tiles from this record.
    // A test that wants other names sets them between the two.
    corvanta::SharedData::sharedInstance()->setFactionData(factionRecord());
  }
  // The node leaves first, while the sound system and its engine still exist, and two frames
  // follow. The block count is reset because a test may end during the way in, before the node has
  // lowered it.
  ~FactionStage() {
    if (node != nullptr) node->removeFromParent();
    stage.ui().step(2);
    velmora::SoundSystem::purgeInstance();
    dftest::ScriptedSoundBackend::uninstall();
    corvanta::SharedData::purgeInstance();
    dunefront::Utility::resetBlockCount();
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  }

  FactionSelectionNode* make() {
    const float height = cocos2d::Director::getInstance()->getWinSize().height;
    // The node gets the height that the level selector leaves free. The callbacks go in the order
    // tutorial, second, first, continue; they share one type, so a swapped pair would compile and
    // show up only in the recorded choices.
    node = FactionSelectionNode::createFactionSelection(
        height - AbstractLevelSelectionScene::getPreferredLevelSelectorHeight(), &owner,
        static_cast<FactionSelectionNode::Selector>(&Owner::onTutorial),
        static_cast<FactionSelectionNode::Selector>(&Owner::onSecond),
        static_cast<FactionSelectionNode::Selector>(&Owner::onFirst),
        static_cast<FactionSelectionNode::Selector>(&Owner::onContinue));
    if (node != nullptr) stage.scene()->addChild(node);
    return node;
  }
  // As the owner does it: the interface blocked, then the way in.
  FactionSelectionNode* enter() {
    if (make() == nullptr) return nullptr;
    // The way in lowers the count by one when it ends, so it has to be raised before the animation
    // starts.
    dunefront::Utility::incrementBlockCount();
    node->startEnterAnimation();
    return node;
  }
  void tap(const cocos2d::Node* button) { stage.tap(button); }

  CampaignStage stage;
  Owner owner;
  // A plain pointer, kept alive by the parent in the scene. A test that removes the node itself
  // must set this to null, or the destructor would use it after it is gone.
  FactionSelectionNode* node = nullptr;
};

// Each TEST_P on this fixture runs once for each frame size listed in the instantiation below.
class FactionSelectionTest : public ::testing::TestWithParam<dftest::FrameSize> {
 protected:
  FactionSelectionTest() : f(GetParam().width, GetParam().height) {}
  FactionStage f;
};

TEST_P(FactionSelectionTest, ContinueShowsOnlyWithASavegameOrANextLevelOfTheLastPlayedOne) {
  struct Case {
    const char* what;
    int lastPlayed;
    bool savegame;
    bool shown;
  };
  // Level index 4 is the last of its campaign, so no next level can bring the button up and the
  // savegame alone decides. Index 0 has a next level and needs no savegame.
  const int last = level(CAMPAIGN_FIVE, 4);
  const Case cases[] = {
      {"fresh profile", 0, false, false},
      {"a next level follows", level(CAMPAIGN_FIVE, 0), false, true},
      {"last level, nothing saved", last, false, false},
      {"last level with its savegame", last, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    profile()->setLastPlayedLevel(c.lastPlayed);
    if (c.savegame) f.stage.level().writeSavegame(c.lastPlayed);
    FactionSelectionNode* node = f.enter();
    ASSERT_NE(node, nullptr);
    f.stage.seconds(1.0f);
    EXPECT_EQ(node->getTutorialButton()->getOpacity(), 255);
    // The button exists in each case; opacity 0 is what hides it. The tap below is therefore sent
    // to the hidden button too, and must not reach the owner.
    EXPECT_EQ(node->getContinueButton()->getOpacity(), c.shown ? 255 : 0);
    f.owner.choices.clear();
    f.tap(node->getContinueButton());
    EXPECT_EQ(f.owner.choices, c.shown ? std::vector<std::string>{"continue"} : std::vector<std::string>{});
    node->removeFromParent();
    // The node was removed by the test, so the destructor and the next case must not find it here.
    f.node = nullptr;
    // Taken away again, since the case with nothing saved asks about the same level.
    if (c.savegame) dunefront::Utility::removeSavegame(c.lastPlayed, 0);
  }
}

TEST_P(FactionSelectionTest, TheTilesSlideInAndTapsWaitForTheEndOfTheWayInAndTheBlock) {
  FactionSelectionNode* node = f.enter();
  ASSERT_NE(node, nullptr);
  const cocos2d::Size size = node->getContentSize();
  FactionButton* first = node->getFirstButton();
  FactionButton* second = node->getSecondButton();
  // Both tiles start half a width beyond their edge of the node, the first on the left and the
  // second on the right.
  EXPECT_FLOAT_EQ(first->getPositionX(), -0.5f * first->getContentSize().width);
  EXPECT_FLOAT_EQ(second->getPositionX(), size.width + 0.5f * second->getContentSize().width);

  // The way in is still running after 0.7 seconds and over after 1.0. Taps made in between are
  // dropped, not kept for later: choices holds just the three taps made at the end.
  f.stage.seconds(0.7f);
  f.tap(node->getTutorialButton());
  f.tap(first);
  EXPECT_TRUE(f.owner.choices.empty()) << "during the way in";
  f.stage.seconds(0.3f);
  EXPECT_FLOAT_EQ(first->getPositionX(), 0.25f * size.width);
  EXPECT_FLOAT_EQ(second->getPositionX(), 0.75f * size.width);
  EXPECT_FLOAT_EQ(first->getPositionY(), 0.11f * size.height);
  EXPECT_FALSE(dunefront::Utility::isUIBlocked());

  // Someone else blocks the interface: the tiles wait, and the way in does not lower it again.
  dunefront::Utility::incrementBlockCount();
  f.stage.seconds(1.0f);
  f.tap(second);
  EXPECT_TRUE(f.owner.choices.empty()) << "while blocked";
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 1);
  dunefront::Utility::decrementBlockCount();
  f.tap(second);
  f.tap(node->getTutorialButton());
  f.tap(first);
  EXPECT_EQ(f.owner.choices, (std::vector<std::string>{"second", "tutorial", "first"}));
}

TEST_P(FactionSelectionTest, AClickSoundsBeforeTheOwnerHearsOfIt) {
  FactionSelectionNode* node = f.enter();
  ASSERT_NE(node, nullptr);
  f.stage.seconds(1.0f);
  // Cleared once the way in is over, so that its sound cannot be taken for the click.
  dftest::ScriptedSoundBackend::journal().clear();
  f.tap(node->getFirstButton());
  ASSERT_EQ(f.owner.choices, std::vector<std::string>{"first"});
  EXPECT_NE(f.owner.lastSoundAtChoice.find("sfx_button_small_1"), std::string::npos) << f.owner.lastSoundAtChoice;
}

TEST_P(FactionSelectionTest, TheTouchIsTestedInWindowCoordinatesNotMirrored) {
  FactionSelectionNode* node = f.enter();
  ASSERT_NE(node, nullptr);
  f.stage.seconds(1.0f);
  FactionButton* first = node->getFirstButton();
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  // Low on the tile: its mirror image across the window's middle is empty sky.
  const cocos2d::Vec2 low(first->getPositionX(), first->getPositionY() + 10.0f);
  // The point has to lie in the lower half, or its mirror image would not fall in the upper one.
  // In a window 320 high, a y of 45 mirrors to 275.
  ASSERT_LT(low.y, window.height / 2.0f);
  // The mirrored point is tapped first and must do nothing; a tile that answered it would be
  // testing the touch with y counted from the wrong edge.
  f.stage.ui().tap(f.stage.scene(), cocos2d::Vec2(low.x, window.height - low.y));
  EXPECT_TRUE(f.owner.choices.empty());
  f.stage.ui().tap(f.stage.scene(), low);
  EXPECT_EQ(f.owner.choices, std::vector<std::string>{"first"});
}

TEST_P(FactionSelectionTest, LongNamesShrinkToTheirShareOfTheTile) {
  // Works on a copy of the stage's record and sets it before make(), which is when the labels are
  // built.
  corvanta::FactionData data = factionRecord();
  data.firstNameKey = "T_MULTIPLAYER_ARMY_X_STARTS";
  data.tutorialNameKey = "T_MULTIPLAYER_ARMY_X_STARTS";
  corvanta::SharedData::sharedInstance()->setFactionData(data);
  FactionSelectionNode* node = f.make();
  ASSERT_NE(node, nullptr);
  const float tile = node->getFirstButton()->getContentSize().width;
  const float middle = node->getTutorialButton()->getContentSize().width;
  // Glyphs are drawn at whole sizes, so the fit may land a little below the share, never above.
  const std::pair<cocos2d::Label*, float> fits[] = {{node->getFirstLabel(), 0.75f * tile},
                                                    {node->getTutorialLabel(), 0.73f * middle}};
  for (const auto& [label, share] : fits) {
    EXPECT_LE(label->getContentSize().width, share);
    // The lower bound catches a name shrunk too far: for a share of 100 points the label has to be
    // wider than 85 and at most 100.
    EXPECT_GT(label->getContentSize().width, 0.85f * share);
  }
  // A short name keeps its size.
  cocos2d::Label* second = node->getSecondLabel();
  EXPECT_LT(second->getContentSize().width, 0.75f * tile);
  // A label keeps its size in a different place depending on whether it uses a TTF font or a
  // system font, so the type is asked first.
  const float size = second->getLabelType() == cocos2d::Label::LabelType::TTF ? second->getTTFConfig().fontSize
                                                                               : second->getSystemFontSize();
  EXPECT_FLOAT_EQ(size, static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_1)));
}

TEST_P(FactionSelectionTest, TheSecondTileIsMirroredButNotItsPictureAndLooksReachThePicture) {
  // make() without enter() leaves the way in unstarted, so no animation changes the opacity while
  // it is checked.
  FactionSelectionNode* node = f.make();
  ASSERT_NE(node, nullptr);
  FactionButton* second = node->getSecondButton();
  EXPECT_TRUE(second->getTileSprite()->isFlippedX());
  EXPECT_FALSE(second->getOverlay()->isFlippedX());
  EXPECT_FALSE(node->getFirstButton()->getTileSprite()->isFlippedX());

  // Created hidden; the picture and the name follow the button without cascading.
  EXPECT_EQ(node->getTutorialButton()->getOverlay()->getDisplayedOpacity(), 0);
  // 77 is neither hidden nor full, so a part that shows it must have got it from the button.
  // Cascading is off, as checked below, so the button has to pass the value on itself.
  second->setOpacity(77);
  EXPECT_EQ(second->getOverlay()->getDisplayedOpacity(), 77);
  EXPECT_EQ(second->getTileSprite()->getDisplayedOpacity(), 77);
  EXPECT_EQ(node->getSecondLabel()->getDisplayedOpacity(), 77);
  EXPECT_FALSE(second->isCascadeOpacityEnabled());
  second->setColor(cocos2d::Color3B(10, 20, 30));
  EXPECT_EQ(second->getOverlay()->getDisplayedColor(), cocos2d::Color3B(10, 20, 30));
}

TEST_P(FactionSelectionTest, OneSoundAtATimeAtTheProfilesVolumeAndUnknownSoundsAreSkipped) {
  profile()->setSoundVolume(0.4f);
  FactionSelectionNode* node = f.enter();
  ASSERT_NE(node, nullptr);
  // The cast gives null for a player of another kind, so the assertion also shows that the
  // scripted engine is in use.
  auto* enter = dynamic_cast<dftest::ScriptedAudioPlayer*>(node->getSoundPlayer());
  ASSERT_NE(enter, nullptr);
  EXPECT_NE(enter->getSoundFile().find("sfx_faction_selection_enter"), std::string::npos);
  EXPECT_FLOAT_EQ(enter->getVolume(), 0.4f);
  // The node lets go of this player when the next sound starts. The extra reference keeps it alive
  // for the state check, and keeps its address from being reused, which would spoil the comparison
  // with the exit player.
  enter->retain();
  f.stage.seconds(1.0f);
  node->startExitAnimation();
  auto* exit = dynamic_cast<dftest::ScriptedAudioPlayer*>(node->getSoundPlayer());
  ASSERT_NE(exit, nullptr);
  EXPECT_NE(exit, enter);
  EXPECT_EQ(enter->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED) << "the way in's sound ends";
  enter->release();
  // The scripted player ends when told to. Two frames then give the node time to notice and drop
  // it.
  exit->finish();
  f.stage.ui().step(2);
  EXPECT_EQ(node->getSoundPlayer(), nullptr) << "let go when it ended";

  // The log is cleared so that the name found in it can only come from this call. An unknown sound
  // leaves no player behind.
  f.stage.ui().driver().clearLog();
  node->playSound("sfx_no_such_sound");
  EXPECT_EQ(node->getSoundPlayer(), nullptr);
  EXPECT_TRUE(f.stage.ui().driver().logContains("sfx_no_such_sound"));
}

TEST_P(FactionSelectionTest, TheWayOutSlidesTheTilesOffAndFadesTheRest) {
  // With a next level to play, the continue button is visible after the way in, so its opacity of
  // 0 at the end shows that it faded.
  profile()->setLastPlayedLevel(level(CAMPAIGN_FIVE, 0));
  FactionSelectionNode* node = f.enter();
  ASSERT_NE(node, nullptr);
  f.stage.seconds(1.0f);
  node->startExitAnimation();
  // The tile is disabled as soon as the way out starts, before any time has passed, so no choice
  // can be made while it slides.
  EXPECT_FALSE(node->getFirstButton()->getIsEnabled());
  f.stage.seconds(0.5f);
  const float w = node->getContentSize().width;
  EXPECT_FLOAT_EQ(node->getFirstButton()->getPositionX(), -0.5f * node->getFirstButton()->getContentSize().width);
  EXPECT_FLOAT_EQ(node->getSecondButton()->getPositionX(), w + 0.5f * node->getSecondButton()->getContentSize().width);
  EXPECT_EQ(node->getTutorialButton()->getOpacity(), 0);
  EXPECT_EQ(node->getContinueButton()->getOpacity(), 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, FactionSelectionTest,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640}),
                         dftest::FrameSizeName());

// The tile scale depends on the window's width in points, so it runs at sizes of its own.
TEST(FactionSelectionScaleTest, TilesShrinkTogetherBelowTwoAndAHalfTileWidths) {
  struct Case {
    float width, height;
    float fixtureTile;  // 0: the shipped tile.
    float scale;
  };
  // Two and a half tiles have to fit into the width. Tiles of 200 need 500 points, so a window of
  // 480 gives 480 / 500 = 0.96, while 1280 has room to spare and the scale stays at 1. The shipped
  // tile is expected to fit at both widths.
  const Case cases[] = {{480, 320, 200, 480.0f / 500.0f}, {480, 320, 0, 1.0f}, {1280, 640, 0, 1.0f},
                        {1280, 640, 200, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", tile " << c.fixtureTile);
    // Each case gets a stage of its own, gone at the end of the turn, because the window size is
    // fixed when it is built.
    FactionStage f(c.width, c.height);
    // The frame has to be replaced before make(), which builds the tiles from it.
    if (c.fixtureTile > 0) f.stage.ui().addFixtureFrame("FactionTileLeft", cocos2d::Size(c.fixtureTile, 180));
    FactionSelectionNode* node = f.make();
    ASSERT_NE(node, nullptr);
    EXPECT_FLOAT_EQ(node->getFirstButton()->getScale(), c.scale);
    EXPECT_FLOAT_EQ(node->getSecondButton()->getScale(), c.scale);
    // The middle button does not take part in the shrinking: it stays at 0.95 in each case, also
    // where the tiles go down to 0.96.
    EXPECT_FLOAT_EQ(node->getTutorialButton()->getScale(), 0.95f);
  }
}

}  // namespace
