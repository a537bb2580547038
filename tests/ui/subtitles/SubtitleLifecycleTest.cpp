/*
 * Shows subtitles through the stage's manager, advances time with seconds() and reads back their
 * opacity, parent and place in the manager's list. Subtitles made with held() stay referenced by
 * the test, so they can still be examined after the manager has let go of them. The layout tests
 * mostly skip the manager: they create a Subtitle directly and recompute its geometry from the
 * measured label and the bubble's constants.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SubtitleStage.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "gamedata/GameMode.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/SubtitleManager.h"

// How a subtitle lives on screen, how the bubble is laid out around its text, and that the list
// of shown subtitles keeps only what can still come back.

namespace subtitletest {
namespace {

using SubtitleLifecycle = SubtitleStage;

TEST_F(SubtitleLifecycle, FadesInStaysAndLeavesByItsShowTime) {
  // Times count from the call to showSubtitle, not from the previous point, so a case must list
  // its points in ascending order.
  struct Point {
    float at;  // seconds after the show
    bool current;
    int opacity;  // -1: not checked
  };
  struct Case {
    const char* name;
    float showTime;
    float delay;
    int mode;
    std::vector<Point> points;
  };
  // Removal falls 0.4 to 0.6 seconds after delay plus show time: between 2.4 and 2.6 for "timed",
  // between 1.9 and 2.1 for the delayed one. A show time of -1 sets no end.
  const Case cases[] = {
      {"timed", 2.0f, 0.0f, dunefront::GAME_MODE_SINGLE_PLAYER,
       {{0.0f, true, 0}, {0.3f, true, 255}, {2.2f, true, 255}, {2.4f, true, -1}, {2.6f, false, -1}}},
      {"after a delay", 1.0f, 0.5f, dunefront::GAME_MODE_SINGLE_PLAYER,
       {{0.4f, true, 0}, {0.8f, true, 255}, {1.9f, true, -1}, {2.1f, false, -1}}},
      {"lasting", -1.0f, 0.0f, dunefront::GAME_MODE_SINGLE_PLAYER, {{0.6f, true, 255}, {30.0f, true, 255}}},
      // A lobby match blinks its timed notices: out after the show time, in again, never removed.
      {"lobby", 1.0f, 0.5f, dunefront::GAME_MODE_LOBBY_MULTIPLAYER,
       {{0.4f, true, 0}, {1.1f, true, 255}, {2.4f, true, 0}, {3.4f, true, 255}, {60.0f, true, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gameScene()->setGameMode(c.mode);
    Subtitle* subtitle = held("line", SUBTITLE_TYPE_DEFAULT);
    manager()->showSubtitle(subtitle, c.showTime, c.delay);
    float now = 0.0f;
    for (const Point& p : c.points) {
      // Only the difference to the last point is stepped; the lobby case moves on by 0.4, 0.7,
      // 1.3, 1.0 and 56.6 seconds.
      seconds(p.at - now);
      now = p.at;
      // Being current and hanging on the HUD must end together, so both are compared with the same
      // flag.
      EXPECT_EQ(manager()->getCurrentSubtitle() == subtitle, p.current) << "at " << p.at;
      EXPECT_EQ(subtitle->getParent() == static_cast<cocos2d::Node*>(hud()), p.current) << "at " << p.at;
      if (p.opacity >= 0) {
        EXPECT_EQ(subtitle->getOpacity(), p.opacity) << "at " << p.at;
      }
    }
    // The lasting and lobby subtitles do not leave by themselves and would still be current when
    // the next case starts.
    manager()->removeSubtitle();
  }
}

TEST_F(SubtitleLifecycle, AnEmptyTextIsInvisibleButStillReplacesTheCurrentOne) {
  Subtitle* first = held("first", SUBTITLE_TYPE_SCRIPT);
  manager()->showSubtitle(first, -1.0f, 0.0f);
  manager()->showSubtitle("", SUBTITLE_TYPE_DEFAULT, 2.0f, 0.0f);
  ASSERT_NE(manager()->getCurrentSubtitle(), nullptr);
  EXPECT_FALSE(manager()->getCurrentSubtitle()->isVisible());
  // The first subtitle had no time limit, so only the replacement can have taken it off the HUD.
  EXPECT_EQ(first->getParent(), nullptr);
}

TEST_F(SubtitleLifecycle, FadingTheSubtitleFadesEveryPartAndNoParentReachesIn) {
  Subtitle* warning = Subtitle::createWithWarning("mind the mines", 9.0f, 0.0f);
  ASSERT_NE(warning, nullptr);
  hud()->addChild(warning);
  warning->setOpacity(40);
  for (int tag : {Subtitle::kLeftHalfTag, Subtitle::kRightHalfTag, Subtitle::kLabelTag}) {
    EXPECT_EQ(warning->getChildByTag(tag)->getOpacity(), 40) << tag;
  }
  ASSERT_NE(warning->getWarningIcon(), nullptr);
  EXPECT_EQ(warning->getWarningIcon()->getOpacity(), 40);
  EXPECT_EQ(warning->getDisplayedOpacity(), 40);
  warning->setColor(cocos2d::Color3B(10, 20, 30));
  EXPECT_EQ(warning->getTextLabel()->getColor(), cocos2d::Color3B(10, 20, 30));
  // The request must be refused, because setOpacity already gives each part the full value. With
  // cascading on, a part set to 40 under a parent at 40 would be displayed at 40 * 40 / 255, about
  // 6.
  warning->setCascadeOpacityEnabled(true);
  EXPECT_FALSE(warning->isCascadeOpacityEnabled());
}

TEST_F(SubtitleLifecycle, TheBubbleIsSizedFromItsText) {
  struct Case {
    const char* text;
    bool centred;
  };
  const Case cases[] = {{"Go", true}, {"A much longer line that has to wrap inside the bubble", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Subtitle* subtitle = Subtitle::createWithText(c.text, SUBTITLE_TYPE_DEFAULT, c.centred, 9.0f, true, 0.0f);
    ASSERT_NE(subtitle, nullptr);
    const cocos2d::Size label = subtitle->getTextLabel()->getContentSize();
    // The limit is 2.2 * 0.8 = 1.76 bubble widths; the extra 0.01 absorbs float rounding.
    EXPECT_LE(label.width, kBubbleWidth * 2.2f * 0.8f + 0.01f) << "wraps at the bubble's width";
    // The box is the label plus 10 points each way, cut to whole points: a label of 57.6 by 14.3
    // gives 67 by 24.
    const float a = std::trunc(label.width + 10.0f);
    const float b = std::trunc(label.height + 10.0f);
    EXPECT_EQ(subtitle->getContentSize(), cocos2d::Size(a, b));
    auto* left = subtitle->getChildByTag(Subtitle::kLeftHalfTag);
    EXPECT_EQ(left->getPosition(), cocos2d::Vec2(a / 2.0f, b / 2.0f));
    EXPECT_FLOAT_EQ(left->getScaleY(), b / kBubbleHeight * 0.85f);
    // The halves are not squeezed below their natural width. At the wrap limit the first term
    // reaches only 1.76 * 0.55 = 0.968, so the floor of 1 decides for both texts.
    EXPECT_FLOAT_EQ(left->getScaleX(), std::max(label.width * 0.55f / kBubbleWidth, 1.0f));
    EXPECT_EQ(subtitle->getTextLabel()->getPosition(), cocos2d::Vec2(std::trunc(a) * 0.5f, b - 3.5f));
    EXPECT_EQ(subtitle->getTextLabel()->getHorizontalAlignment(),
              c.centred ? cocos2d::TextHAlignment::CENTER : cocos2d::TextHAlignment::LEFT);
    EXPECT_EQ(subtitle->getPosition(), cocos2d::Vec2(240.0f, 320.0f * 0.23f));
  }
}

TEST_F(SubtitleLifecycle, AWarningTakesItsWidthAndShrinksAnIconAsTallAsItsBox) {
  // Measures the box height for this text and width first, since the icon heights below are chosen
  // relative to it.
  Subtitle* probe = Subtitle::createWithWarning("Turn data lost", 9.0f, 200.0f);
  ASSERT_NE(probe, nullptr);
  const float box = probe->getContentSize().height;
  EXPECT_EQ(probe->getContentSize().width, 200.0f);
  EXPECT_EQ(probe->getType(), SUBTITLE_TYPE_WARNING);
  struct Case {
    float width;
    float iconHeight;
    float scale;
  };
  // An icon counts as being as tall as the box when the heights are close: 9 points off either way
  // shrinks it to 0.7, while 11 above or 12 below leaves it at full size.
  const Case cases[] = {
      {200.0f, box - 9.0f, 0.7f}, {200.0f, box + 9.0f, 0.7f}, {200.0f, box + 11.0f, 1.0f}, {200.0f, box - 12.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iconHeight - box);
    // The frame has to be in place before the warning is created, since the warning's icon is then
    // built at this height.
    stage_.addFixtureFrame("Warning", cocos2d::Size(20.0f, c.iconHeight));
    Subtitle* warning = Subtitle::createWithWarning("Turn data lost", 9.0f, c.width);
    ASSERT_NE(warning, nullptr);
    const float width = c.width;
    EXPECT_EQ(warning->getContentSize().width, width);
    ASSERT_NE(warning->getWarningIcon(), nullptr);
    EXPECT_FLOAT_EQ(warning->getWarningIcon()->getScale(), c.scale);
    EXPECT_EQ(warning->getWarningIcon()->getPosition(), cocos2d::Vec2(width * 0.175f, box * 0.48f));
    // At a width of 200 the text may take (200 - 10) * 0.6 = 114 points, which leaves the left
    // part to the icon at x = 35.
    EXPECT_LE(warning->getTextLabel()->getContentSize().width, (width - 10.0f) * 0.6f + 0.01f);
  }
  Subtitle* narrow = Subtitle::createWithWarning("Turn data lost", 9.0f, 0.0f);
  ASSERT_NE(narrow, nullptr);
  EXPECT_EQ(narrow->getContentSize().width, kBubbleWidth * 2.0f) << "without a width, twice the bubble half";
}

TEST_F(SubtitleLifecycle, EachNewSubtitleLiftsTheListedNotice) {
  Subtitle* notice = held("waiting", SUBTITLE_TYPE_WAITING_FOR_TURN);
  manager()->showSubtitle(notice, -1.0f, 0.0f);
  const float y = notice->getPositionY();
  // A notice 20 points tall rises by 22 for each subtitle shown after it, so by 44 after two,
  // although it is no longer the current one.
  const float rise = notice->getContentSize().height * 1.1f;
  manager()->showSubtitle("next", SUBTITLE_TYPE_DEFAULT, 2.0f, 0.0f);
  EXPECT_FLOAT_EQ(notice->getPositionY(), y + rise);
  manager()->showSubtitle("after", SUBTITLE_TYPE_DEFAULT, 2.0f, 0.0f);
  EXPECT_FLOAT_EQ(notice->getPositionY(), y + 2.0f * rise);
}

TEST_F(SubtitleLifecycle, TheListKeepsOnlyTheCurrentSubtitleAndTheNewestNotice) {
  Subtitle* oldNotice = held("old notice", SUBTITLE_TYPE_WAITING_FOR_TURN);
  Subtitle* notice = held("notice", SUBTITLE_TYPE_WAITING_FOR_TURN);
  manager()->showSubtitle(oldNotice, -1.0f, 0.5f);
  manager()->showSubtitle(notice, -1.0f, 0.5f);
  for (int i = 0; i < 200; ++i) {
    // The cast runs through the first three subtitle types. None of them may be the waiting
    // notice, or the notice held above would no longer be the newest.
    manager()->showSubtitle("notice " + std::to_string(i), static_cast<SubtitleType>(i % 3), 2.0f, 0.0f);
    // Only 29 of the 200 subtitles get any time, and then too little to finish; the others are
    // replaced before a single frame has passed.
    if (i % 7 == 0) seconds(0.2f);
  }
  const std::vector<Subtitle*>& listed = manager()->getSubtitles();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed.front(), notice) << "the newest notice stays, showSubtitleType can bring it back";
  EXPECT_EQ(listed.back(), manager()->getCurrentSubtitle());
  EXPECT_EQ(oldNotice->getReferenceCount(), 1u) << "only the test holds the older notice";
  EXPECT_EQ(notice->getParent(), nullptr);
  // The notice was shown with a delay; an action still running would go on changing it while it
  // waits in the list.
  EXPECT_EQ(notice->getNumberOfRunningActions(), 0);
  manager()->showSubtitleType(SUBTITLE_TYPE_WAITING_FOR_TURN);
  EXPECT_TRUE(notice->isVisible());
}

}  // namespace
}  // namespace subtitletest
