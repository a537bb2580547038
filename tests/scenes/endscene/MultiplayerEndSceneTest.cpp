// The online result screen: what it pays into the profile, what it shows of both sides, the
// open-games badge, the rematch offer and where its buttons lead.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Transition.h"
#include "MultiplayerEndSceneStage.h"
#include "base/EventKeyboard.h"
#include "math/AffineTransform.h"
#include "platforms/mobile/ui/InfoBar.h"
#include "qzutil/Language.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/LoadingSceneMenu.h"
#include "ui/NumberLabel.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/MenuButtonSpriteWithLabel.h"
#include "ui/popups/nodes/EndSceneBackgroundLayer.h"

namespace mpend {
namespace {

// The caption's text for one case; the table is put back afterwards.
class CaptionText {
 public:
  // The copy into saved_ is made in the initializer, before the body replaces the shared table.
  // The fresh table then gets just the won caption, so the text under test cannot mix with a
  // loaded language.
  explicit CaptionText(const std::string& text) : saved_(qzutil::Language::sharedInstance) {
    qzutil::Language::sharedInstance = qzutil::Language();
    qzutil::Language::sharedInstance.parserCallback("T_MULTIPLAYER_ENDSCREEN_WON", text);
  }
  ~CaptionText() { qzutil::Language::sharedInstance = saved_; }

 private:
  qzutil::Language saved_;
};

// Each case calls build() alone and reads the results straight after it, with no frames run, so a
// payout moved into the intro would fail here. A new Stage per case keeps one payout out of the
// next balance.
TEST(MultiplayerEndSceneTest, ThePrizeOrTheRefundIsPaidOnceWhileTheScreenIsBuilt) {
  struct Case {
    const char* what;
    Show show;
    int paid;
    int prizeShown;
    bool refund;
    bool saved;
    int balanceShownFirst;
  };
  // Argument order is outcome, pool, claimed flag, participant state, gold spent; the fields not
  // named here keep the defaults of Show.
  const auto with = [](bool won, float pool, bool claimed, int state, int spent) {
    Show show;
    show.won = won;
    show.prizePool = pool;
    show.claimed = claimed;
    show.participantState = state;
    show.localSpent = spent;
    return show;
  };
  // A win pays the pool rounded to the nearest whole: 99.5 gives 100, 0.4 gives 0, and that zero
  // payout still writes the profile. State 3 turns a win into a refund, so 40 spent comes back and
  // the prize reads 0. The claimed flag blocks payment and saving in both forms. In the lost row
  // state 3 has no such effect: no refund, and the prize figure stays at 100.
  const Case cases[] = {
      {"a pool of 99.5 rounds to 100", with(true, 99.5f, false, 1, 40), 100, 100, false, true, kStartGold},
      {"a pool of 0.4 pays nothing but saves", with(true, 0.4f, false, 1, 40), 0, 0, false, true, kStartGold},
      {"a side left: the spent gold comes back", with(true, 99.5f, false, 3, 40), 40, 0, true, true, kStartGold},
      {"claimed before: nothing, not saved", with(true, 99.5f, true, 1, 40), 0, 100, false, false, kStartGold},
      {"claimed, a side left: shows 0", with(true, 99.5f, true, 3, 40), 0, 0, false, false, kStartGold},
      {"lost: nothing paid or saved", with(false, 99.5f, false, 3, 40), 0, 100, false, false, kStartGold},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage stage;
    MultiplayerEndScene* scene = stage.build(c.show);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Stage::gold(), kStartGold + c.paid);
    EXPECT_EQ(scene->getPrizeGold(), c.prizeShown);
    EXPECT_EQ(scene->isRefund(), c.refund);
    EXPECT_EQ(stage.profileWritten(), c.saved);
    // The label starts from kStartGold even where the profile already holds 100 more, so the
    // profile and the displayed balance differ on purpose at this point.
    EXPECT_EQ(scene->getGoldLabel()->getCurrentValue(), c.balanceShownFirst) << "the balance before the payout";
    EXPECT_EQ(scene->getResourceBar()->isVisible(), c.show.won);
  }
}

TEST(MultiplayerEndSceneTest, ALostMatchSplitsLowerAndCaptionsItsDefeat) {
  Stage stage_;
  Show lost;
  lost.won = false;
  MultiplayerEndScene* scene = stage_.show(lost);
  stage_.seconds(0.5f);
  const float h = stage_.window().height;
  // The split between the panels is a share of the window height less one: at a height of 320 that
  // is 182.4 - 1 = 181.4.
  EXPECT_NEAR(scene->getBackgroundLayer()->getTopBackground()->getPositionY(), h * 0.57f - 1, 0.01f);
  // The caption is looked up by tag under the title node, and the cast gives null both for a
  // missing child and for one of another type, so the assert covers both.
  auto* caption = dynamic_cast<cocos2d::Label*>(scene->getTitle()->getChildByTag(MultiplayerEndScene::kTitleWhite));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->getString(), qzutil::Language::getString("T_MULTIPLAYER_ENDSCREEN_LOST"));
  // A defeat builds neither pot nor prize label, and their getters return null. Code that touches
  // them has to check for that first.
  EXPECT_EQ(scene->getGoldPot(), nullptr);
  EXPECT_EQ(scene->getPrizeLabel(), nullptr);
  // The winner is taken from the result, not from the local side: with the match lost it is the
  // opponent, Borek.
  EXPECT_EQ(scene->getWinner()->getUnitName(), "Borek");
}

TEST(MultiplayerEndSceneTest, BothSidesShowTheirNamesFiguresAndPictures) {
  Stage stage_;
  MultiplayerEndScene* scene = stage_.show(Show{});
  ASSERT_EQ(scene->getStatisticRows().size(), 4u);
  // One pair per statistic row, local figure first and opponent's second, in the order the rows
  // are built. Reordering the rows means reordering this list.
  const std::vector<std::pair<int, int>> figures = {{7, 3}, {1, 0}, {0, 2}, {0, 0}};
  for (size_t i = 0; i < figures.size(); ++i) {
    cocos2d::Node* row = scene->getStatisticRows()[i];
    EXPECT_EQ(static_cast<NumberLabel*>(row->getChildByTag(MultiplayerEndScene::kRowLocalValue))->getCurrentValue(),
              figures[i].first)
        << "row " << i;
    EXPECT_EQ(static_cast<NumberLabel*>(row->getChildByTag(MultiplayerEndScene::kRowOpponentValue))->getCurrentValue(),
              figures[i].second)
        << "row " << i;
  }
  // A banner's name label is its first child; another child added ahead of it would break this
  // cast.
  auto name = [](cocos2d::Node* banner) { return static_cast<cocos2d::Label*>(banner->getChildren().at(0))->getString(); };
  EXPECT_EQ(name(scene->getBanners()[0]), "Ayla");
  EXPECT_EQ(name(scene->getBanners()[1]), "Borek");
  for (cocos2d::Node* frame : scene->getAvatarFrames()) {
    // Null here means that no plain Sprite stands under the avatar tag. That tag carries a Sprite
    // when the default avatar is used, as the test with unknown participants checks.
    EXPECT_EQ(dynamic_cast<cocos2d::Sprite*>(frame->getChildByTag(MultiplayerEndScene::kAvatarTag)), nullptr)
        << "a participant the service knows gets its picture's holder";
  }
}

// On the shipped frames the header is one banner high: the pictures once stood above it, out of
// the window, and the lower panel ended short of the bottom edge, over a strip of black.
TEST(MultiplayerEndSceneTest, ThePicturesSitInTheHeaderAndThePanelsCoverTheWindow) {
  // Frames, banners and panels hang under different parents, so their own positions cannot be
  // compared. Each content rectangle is taken from its node's origin and carried into world space,
  // which also applies the scales of its parents.
  auto box = [](const cocos2d::Node* node) {
    return cocos2d::RectApplyTransform(cocos2d::Rect(cocos2d::Vec2::ZERO, node->getContentSize()),
                                       node->getNodeToWorldTransform());
  };
  // Both outcomes are measured because the panels split at a different height after a defeat.
  for (bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    Stage stage_;
    Show show;
    show.won = won;
    MultiplayerEndScene* scene = stage_.show(show);
    // By 3.7 s the intro is over and the nodes are at rest; measured earlier, the boxes could be
    // those of nodes still sliding.
    stage_.seconds(3.7f);
    const cocos2d::Rect header = box(scene->getBackgroundLayer()->getHeader());
    ASSERT_EQ(scene->getAvatarFrames().size(), 2u);
    for (cocos2d::Node* frame : scene->getAvatarFrames()) {
      const cocos2d::Rect picture = box(frame);
      EXPECT_GT(picture.size.height, 0.5f * header.size.height) << "big enough to see";
      EXPECT_GE(picture.getMinY(), header.getMinY() - 0.01f);
      // The lower of the two edges is the limit, so a header that reached past the top of the
      // window could not excuse a picture doing the same.
      EXPECT_LE(picture.getMaxY(), std::min(header.getMaxY(), stage_.window().height) + 0.01f);
      for (cocos2d::Node* banner : scene->getBanners()) {
        const cocos2d::Rect name = box(banner);
        // Two spans overlap when each starts before the other ends. The 0.01 margin lets edges
        // touch: a picture ending at 50 beside a name starting at 50 passes, since 50 is not
        // greater than 50.01.
        EXPECT_FALSE(picture.getMaxX() > name.getMinX() + 0.01f && picture.getMinX() < name.getMaxX() - 0.01f)
            << "beside the banners, not over a name";
      }
    }
    EXPECT_LE(box(scene->getBackgroundLayer()->getBottomBackground()).getMinY(), 0.01f)
        << "the lower panel reaches the bottom edge";
  }
}

TEST(MultiplayerEndSceneTest, AMissingOpponentIsUnknownWithZeroFiguresAndAMissingParticipantKeepsTheAvatar) {
  {
    // The inner block ends this stage's life before the second one is made, so the two never exist
    // together.
    Stage stage;
    Show alone;
    alone.withOpponent = false;
    MultiplayerEndScene* scene = stage.build(alone);
    auto name = [](cocos2d::Node* banner) {
      return static_cast<cocos2d::Label*>(banner->getChildren().at(0))->getString();
    };
    // Without an opponent the second banner is still built, with the placeholder text, and the
    // rows still carry an opponent label that reads 0.
    EXPECT_EQ(name(scene->getBanners()[1]), qzutil::Language::getString("T_MULTIPLAYER_PLAYER_UNKNOWN"));
    for (cocos2d::Node* row : scene->getStatisticRows()) {
      auto* value = static_cast<NumberLabel*>(row->getChildByTag(MultiplayerEndScene::kRowOpponentValue));
      EXPECT_EQ(value->getCurrentValue(), 0);
    }
  }

  // A match whose participants the service never described.
  Stage bare;
  // This makes the players without building a screen; the scene is created by hand below with a
  // match of its own.
  Player* local = bare.makePlayers(Show{});
  // The match enters the manager by the same callback that reports a created match, which is what
  // lets getMatch("stranger") find it in the next statement.
  qzutil::MultiplayerManager::sharedInstance()->onNativeCallback(
      qzutil::MultiplayerManager::kCreateTurnbasedMatch, kModule, {"stranger", "0", "1", "0", "x", "y"}, 0, nullptr);
  MultiplayerEndScene* strangers = MultiplayerEndScene::create(
      nullptr, qzutil::MultiplayerManager::sharedInstance()->getMatch("stranger"), true, local, kLevel, {}, 0, true);
  cocos2d::SpriteFrame* avatar = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("Avatar");
  for (cocos2d::Node* frame : strangers->getAvatarFrames()) {
    auto* picture = dynamic_cast<cocos2d::Sprite*>(frame->getChildByTag(MultiplayerEndScene::kAvatarTag));
    ASSERT_NE(picture, nullptr);
    // Comparing frame pointers shows that the picture uses the cached "Avatar" frame itself, not
    // merely some sprite of the same size.
    EXPECT_EQ(picture->getSpriteFrame(), avatar);
  }
}

TEST(MultiplayerEndSceneTest, TheCaptionNeverStandsWiderThanItsWordAndStopsShrinkingAtATenth) {
  struct Case {
    std::string text;
    float minScale;
    float maxScale;
  };
  // The three bounds pin the rule: a short caption stays at exactly 1 and is not enlarged, one
  // that is too wide lands strictly between the limits, and 400 letters stop at exactly 0.1. The
  // bounds 0.1001 and 0.999 keep the middle case off both ends.
  const Case cases[] = {
      {"WIN", 1.0f, 1.0f},
      {"A VICTORY WIDER THAN THE WORD", 0.1001f, 0.999f},
      {std::string(400, 'W'), 0.1f, 0.1f},
  };
  for (const Case& c : cases) {
    // Declared before the stage, so the replaced text is in place when the title is built and is
    // put back after the stage is gone.
    CaptionText caption(c.text);
    Stage stage;
    MultiplayerEndScene* scene = stage.build(Show{});
    EXPECT_GE(scene->getTitle()->getScale(), c.minScale) << c.text.size();
    EXPECT_LE(scene->getTitle()->getScale(), c.maxScale) << c.text.size();
  }
}

TEST(MultiplayerEndSceneTest, TheOpenGamesCountMovesByOneAndTheBadgeShowsOnlyAfterTheIntro) {
  Stage stage_;
  MultiplayerEndScene* scene = stage_.show(Show{});
  // The count starts at 0, so a loaded total of 0 is no change and must not start a fade on the
  // badge.
  scene->onResumableMatchesLoaded(kModule, 0);
  EXPECT_EQ(scene->getOpenGamesBadge()->getNumberOfRunningActions(), 0) << "the same count changes nothing";
  // The two arrivals carry no match object and each still adds one, taking the count from 0 to 2.
  scene->onTurnbasedMatchReceived(kModule, nullptr);
  scene->onInvitationReceived(kModule, nullptr);
  EXPECT_EQ(scene->getOpenGames(), 2);
  EXPECT_EQ(scene->getOpenGamesLabel()->getString(), "2");
  EXPECT_FALSE(scene->getOpenGamesBadge()->isVisible()) << "before the intro ends only the text changes";

  stage_.seconds(3.7f);
  ASSERT_TRUE(scene->getOpenGamesBadge()->isVisible());
  // The badge becomes visible first and fades in after that, so full opacity is expected a moment
  // later and not in the same frame.
  stage_.seconds(0.2f);
  EXPECT_EQ(scene->getOpenGamesBadge()->getOpacity(), 255) << "shown at the intro's end";

  // Three removals from 2 give -1. The count is not clamped; the badge simply fades out when
  // nothing is open.
  for (int i = 0; i < 3; ++i) scene->onTurnbasedMatchRemoved(kModule, "gone");
  EXPECT_EQ(scene->getOpenGames(), -1) << "removals are counted even below zero";
  stage_.seconds(0.2f);
  EXPECT_EQ(scene->getOpenGamesBadge()->getOpacity(), 0);
  scene->onInvitationRemoved(kModule, "gone");
  // A loaded total replaces the count instead of adding to it: the removal above leaves -2, and
  // adding 4 would show 2, not the expected 4.
  scene->onResumableMatchesLoaded(kModule, 4);
  stage_.seconds(0.2f);
  EXPECT_EQ(scene->getOpenGamesLabel()->getString(), "4");
  EXPECT_EQ(scene->getOpenGamesBadge()->getOpacity(), 255);
}

TEST(MultiplayerEndSceneTest, TheRematchIsOfferedWhereTheServiceAllowsIt) {
  struct Case {
    bool won;
    bool canRematch;
    bool replay;
    bool rematch;
  };
  // Columns are won, canRematch, replay button, rematch button. The service's permission decides
  // whether a button exists and the outcome decides which one, so no case has both.
  const Case cases[] = {
      {true, true, true, false}, {true, false, false, false}, {false, true, false, true}, {false, false, false, false}};
  for (const Case& c : cases) {
    Stage stage;
    Show show;
    show.won = c.won;
    show.canRematch = c.canRematch;
    MultiplayerEndScene* scene = stage.build(show);
    EXPECT_EQ(scene->getReplayButton() != nullptr, c.replay) << c.won << c.canRematch;
    EXPECT_EQ(scene->getRematchButton() != nullptr, c.rematch) << c.won << c.canRematch;
  }
}

TEST(MultiplayerEndSceneTest, AFinishedMatchReportBringsTheReplayInEvenWithoutTheServicesYes) {
  Stage stage_;
  MultiplayerEndScene* scene = stage_.show(Show{});
  ASSERT_EQ(scene->getReplayButton(), nullptr);
  stage_.seconds(1.0f);
  // The report alone is enough to create the button, though it was not there when the screen was
  // shown.
  scene->onFinishedMatch(kModule, scene->getMatch());
  MenuButtonSprite* replay = scene->getReplayButton();
  ASSERT_NE(replay, nullptr);
  const float startX = replay->getPositionX();
  stage_.seconds(2.0f);
  // This second report comes 2 s after the first, while the button is still waiting to slide. It
  // has to find the existing button and leave its timing alone.
  scene->onFinishedMatch(kModule, scene->getMatch());
  EXPECT_EQ(scene->getReplayButton(), replay) << "one button";
  stage_.seconds(1.0f);
  // Now 3.0 s after the first report, just short of the 3.077 s wait, so the button has not moved
  // yet.
  EXPECT_EQ(replay->getPositionX(), startX) << "a second check does not restart the slide";
  stage_.seconds(0.65f);
  // At 3.65 s the slide, due to end at 3.577 s, is complete. Had the second report restarted the
  // wait, the slide would begin only at 5.077 s and the button would still stand at startX.
  EXPECT_FLOAT_EQ(replay->getPositionX(), stage_.window().width - replay->getContentSize().width)
      << "in 3.077 + 0.5 s after the first check";
}

TEST(MultiplayerEndSceneTest, TheMenuButtonAndTheBackKeyLeadThroughTheMenuLoadingScene) {
  for (bool key : {false, true}) {
    Stage stage;
    MultiplayerEndScene* scene = stage.show(Show{});
    if (key) {
      // The back key works from the start, while the menu button is tapped only once the intro is
      // over and it is enabled.
      stage.seconds(0.5f);  // during the intro
      stage.ui().driver().keyPress(cocos2d::EventKeyboard::KeyCode::KEY_BACK);
    } else {
      stage.seconds(3.7f);
      ASSERT_TRUE(scene->getMenuButton()->getIsEnabled());
      stage.tap(scene->getMenuButton());
    }
    // The way out plays over several frames, so the test steps until the loading scene itself is
    // running; the limit makes a lost transition fail instead of hang.
    ASSERT_TRUE(stage.ui().driver().runUntil([&] { return dynamic_cast<LoadingSceneMenu*>(stage.running()); }, 120))
        << (key ? "back key" : "menu button");
    auto* loading = static_cast<LoadingSceneMenu*>(stage.running());
    EXPECT_TRUE(loading->isFromMultiplayerEndScene());
    EXPECT_EQ(stage.played("sfx_popup_switch"), 1);
  }
}

// A second way out before the panels open would hold the scene again and build a second menu
// background whose release never runs; the first way out wins.
TEST(MultiplayerEndSceneTest, TheFirstWayOutWinsAndTheSceneIsLetGo) {
  const struct {
    const char* what;
    bool buttonFirst;
    bool lobbyThen;
  } cases[] = {{"back key twice", false, false}, {"menu button, then back key", true, false},
               {"menu button, then lobby button", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Stage stage;
    MultiplayerEndScene* scene = stage.show(Show{});
    // This hold keeps the scene alive after it is replaced; without it the reference count read at
    // the end would belong to a freed object.
    scene->retain();
    stage.seconds(3.7f);
    if (c.buttonFirst) {
      stage.tap(scene->getMenuButton());
    } else {
      stage.ui().driver().keyPress(cocos2d::EventKeyboard::KeyCode::KEY_BACK);
    }
    // A short gap puts the second press inside the first one's exit, before the loading scene has
    // taken over.
    stage.seconds(0.1f);
    if (c.lobbyThen) {
      stage.tap(scene->getLobbyButton());
    } else {
      stage.ui().driver().keyPress(cocos2d::EventKeyboard::KeyCode::KEY_BACK);
    }
    ASSERT_TRUE(stage.ui().driver().runUntil([&] { return dynamic_cast<LoadingSceneMenu*>(stage.running()); }, 120));
    // Extra frames let the remaining holders of the old scene drop it before its count is read.
    stage.seconds(0.5f);
    EXPECT_EQ(stage.played("sfx_popup_switch"), 1);
    // A lobby press that got through would ask for a sign-in, so an empty log shows that it was
    // ignored.
    EXPECT_TRUE(stage.bridge.lines("SocialGamingManager_login").empty()) << "the lobby button came too late";
    EXPECT_EQ(scene->getReferenceCount(), 1u) << "only the test holds the scene it left";
    scene->release();
  }
}

TEST(MultiplayerEndSceneTest, TheRematchFadesIntoTheSameLevelWithTheMatchsId) {
  Stage stage_;
  Show lost;
  lost.won = false;
  lost.canRematch = true;
  MultiplayerEndScene* scene = stage_.show(lost);
  stage_.seconds(4.0f);
  MenuButtonSpriteWithLabel* rematch = scene->getRematchButton();
  ASSERT_TRUE(rematch->getIsEnabled());
  EXPECT_FLOAT_EQ(rematch->getScale(), 1);
  stage_.tap(rematch);
  // The wait ends at the first scene that differs, which is the fade and not yet its target. The
  // loading scene is therefore read out of the transition.
  ASSERT_TRUE(stage_.ui().driver().runUntil([&] { return stage_.running() != scene; }, 120));
  auto* fade = dynamic_cast<cocos2d::TransitionFade*>(stage_.running());
  ASSERT_NE(fade, nullptr) << "a 1 s fade";
  auto* loading = dynamic_cast<LoadingSceneGame*>(fade->getInScene());
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->getLevelId(), kLevel);
  // The match's id travels in the start settings' text, so the new game can be tied to the match
  // that was just played.
  EXPECT_EQ(loading->getStartSettings().text, kMatchId);
  EXPECT_EQ(loading->getStartSettings().mode, 3);
}

TEST(MultiplayerEndSceneTest, TheLobbyAsksForASignInFirstAndStays) {
  Stage stage_;
  MultiplayerEndScene* scene = stage_.show(Show{});
  stage_.seconds(3.7f);
  stage_.tap(scene->getLobbyButton());
  stage_.seconds(1.0f);
  // Without a sign-in the lobby button sends the login request and changes no scene, unlike the
  // menu button.
  EXPECT_EQ(stage_.running(), scene);
  EXPECT_FALSE(stage_.bridge.lines("SocialGamingManager_login").empty());
}

}  // namespace
}  // namespace mpend
