/*
 * Drives a lone MissionNode through mission status changes and game events, and reads back which
 * boxes it shows, queues or holds for later. The tests do not tell the node to announce: they call
 * setStatus() on a mission or send an event through the dispatcher, then inspect the node's
 * children. The outcome depends on state shared through the application context, namely the game
 * mode and the active player, and on whether the match has started. Time moves only through
 * seconds(), so a check sees the box animations at a fixed moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MissionStage.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptMission.h"
#include "ui/MissionLog.h"
#include "ui/MissionNode.h"

// The HUD's mission notifications: two boxes at a time, the rest queued; computer turns
// collected for the human; popups; the match's start and end.

namespace missiontest {
namespace {

class MissionNodeTest : public MissionStage {
 public:
  void SetUp() override {
    // Comes first because it builds the stage and the application context that the next lines use.
    MissionStage::SetUp();
    node_ = MissionNode::create();
    stage_->scene()->addChild(node_);
    // Starts on a human's turn, so that announcements show at once instead of being held back.
    setActive(false);
  }
  void TearDown() override {
    // The node leaves the scene while the mission manager, the context and the stage still exist.
    node_->removeFromParent();
    MissionStage::TearDown();
  }
  void setActive(bool computer) {
    // Only swaps the active player and sends no event. A test that moves on to a human's turn must
    // send EVENT_TURN_STARTED itself to have the collected boxes shown.
    dunefront::Utility::getApplicationContext()->set("active.player", battlefield::TestPlayer::create(0, 0, computer));
  }
  static void send(GameEvent event) { GameEventDispatcher::sharedInstance()->sendMessage(Message(event, 0, 0)); }
  // Counts boxes attached to the node, so queued ones are missing. The order is that of the child
  // list; use indexOf() for the place on screen. The pointers go stale once seconds() lets a box
  // finish.
  std::vector<MissionLog*> boxes() const {
    std::vector<MissionLog*> shown;
    for (cocos2d::Node* child : node_->getChildren()) {
      if (auto* box = dynamic_cast<MissionLog*>(child)) shown.push_back(box);
    }
    return shown;
  }
  // The stacking index of a box on screen.
  static int indexOf(MissionLog* box) {
    // Boxes stack downwards from y = -5, one box height apart. With a height of 40, y = -5 gives 0
    // and y = -45 gives 1. Rounding absorbs small float errors, but the boxes must share one
    // height.
    return static_cast<int>(std::lround((-5.0f - box->getPositionY()) / box->getContentSize().height));
  }
  // The id of the mission a box shows.
  static int idOf(MissionLog* box) {
    // Probes the ids upwards and takes the lowest one that has a text child; -1 means the box has
    // none in the range.
    for (int id = 0; id <= MissionLog::kMaxMissionId; ++id) {
      if (box->getChildByTag(id + MissionLog::kTextTag)) return id;
    }
    return -1;
  }

  // Not owned here: the scene holds it from SetUp until TearDown removes it.
  MissionNode* node_ = nullptr;
};

TEST_F(MissionNodeTest, TwoBoxesAtATimeTheRestWaitInTurn) {
  ScriptMission* a = mission(1, true, 0);
  ScriptMission* b = mission(2, false, 0);
  ScriptMission* c = mission(3, false, 0);
  send(EVENT_GAME_STARTED);
  a->setStatus(1);
  b->setStatus(1);
  // Both places are taken by now, so this third announcement goes to the queue.
  c->setStatus(3);
  std::vector<MissionLog*> shown = boxes();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(indexOf(shown[0]), 0);
  EXPECT_EQ(indexOf(shown[1]), 1);
  EXPECT_EQ(node_->getQueuedBoxes().size(), 1u);
  EXPECT_EQ(idOf(node_->getQueuedBoxes().front()), 3);
  // The same span is used twice: after the first the pair has gone and the queued box is up, after
  // the second nothing is left.
  seconds(3.9f);
  shown = boxes();
  ASSERT_EQ(shown.size(), 1u) << "the queued box once both have gone";
  EXPECT_EQ(idOf(shown[0]), 3);
  EXPECT_EQ(indexOf(shown[0]), 0);
  seconds(3.9f);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(node_->getBoxCount(), 0);
  EXPECT_TRUE(node_->getQueuedBoxes().empty());
}

TEST_F(MissionNodeTest, ComputerTurnsAreCollectedForTheNextHumanTurnOfASinglePlayerGame) {
  struct Case {
    int mode;
    // Mission ids by stacking index: {3, 2, 1} puts mission 3 at index 0. An empty list means that
    // announcements made in the computer's turn are dropped.
    std::vector<int> shownTopDown;
  };
  const Case cases[] = {{dunefront::GAME_MODE_SINGLE_PLAYER, {3, 2, 1}}, {dunefront::GAME_MODE_PASS_AND_PLAY, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    dunefront::Utility::getApplicationContext()->setInt("game.mode", c.mode);
    std::vector<ScriptMission*> missions = {mission(1, true, 0), mission(2, true, 0), mission(3, false, 0)};
    send(EVENT_GAME_STARTED);
    setActive(true);
    for (ScriptMission* m : missions) m->setStatus(1);
    EXPECT_TRUE(boxes().empty());
    setActive(false);
    send(EVENT_TURN_STARTED);
    // Turns child order into screen order: the box at index 0 fills shown[0], whichever child it
    // is. Three boxes are expected here, so the limit of two does not hold for collected ones.
    std::vector<int> shown(boxes().size());
    for (MissionLog* box : boxes()) shown[static_cast<size_t>(indexOf(box))] = idOf(box);
    EXPECT_EQ(shown, c.shownTopDown) << "all at once, the last announced on top";
    // Lets this round's boxes finish, since the next round begins by expecting none.
    seconds(4.0f);
    // The next round adds missions with the same three ids again.
    for (int id : {1, 2, 3}) MissionManager::sharedInstance()->removeMission(id);
  }
}

// A script removes an objective while its box is on its way in, or while it waits for the
// human's turn: the box keeps what it shows until it has gone (the sanitizer build watches).
TEST_F(MissionNodeTest, AnObjectiveRemovedWhileItsBoxIsOutShinesAndGoesSafely) {
  dunefront::Utility::getApplicationContext()->setInt("game.mode", dunefront::GAME_MODE_SINGLE_PLAYER);
  mission(1, true, 0, "Hold the pass");
  mission(2, false, 0, "Keep the tank");
  send(EVENT_GAME_STARTED);
  MissionManager::sharedInstance()->getMissionById(1)->setStatus(ScriptMission::kCompleted);
  ASSERT_EQ(boxes().size(), 1u);
  MissionLog* box = boxes().front();
  // No frame passes between the announcement and the removal, so the box has only just begun to
  // come in.
  MissionManager::sharedInstance()->removeMission(1);
  seconds(1.0f);
  // Asks the box and not the manager, which has dropped mission 1 by now.
  EXPECT_EQ(box->getMissionById(1)->getStatus(), ScriptMission::kCompleted) << "the box lost what it shows";

  setActive(true);
  MissionManager::sharedInstance()->getMissionById(2)->setStatus(ScriptMission::kCompleted);
  // This time the removal comes before the box is on screen at all; it appears only with the
  // human's turn below.
  MissionManager::sharedInstance()->removeMission(2);
  setActive(false);
  send(EVENT_TURN_STARTED);
  // The box of mission 1 is still up, so the newer one is looked for at the end of the child list.
  ASSERT_EQ(idOf(boxes().back()), 2) << "the missed objective was not shown";
  // A little over twice the 3.9 seconds that outlast a box above, which is enough even if the two
  // go one after the other.
  seconds(8.0f);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(MissionNodeTest, APopupFadesOnlyBoxesAlreadyShone) {
  ScriptMission* a = mission(1, true, 0);
  send(EVENT_GAME_STARTED);
  a->setStatus(1);
  // Short enough that the box is still scaling in when the popup arrives.
  seconds(0.1f);
  send(EVENT_POPUP_SHOWN);
  seconds(0.5f);
  ASSERT_EQ(boxes().size(), 1u) << "still scaling in when the popup came";
  EXPECT_EQ(boxes()[0]->getOpacity(), 255);
  send(EVENT_POPUP_DISMISSED);
  // Setting the status it already has still announces, which gives the second box.
  a->setStatus(1);
  seconds(0.4f);
  // The first box is now 1.0 second old (0.1 + 0.5 + 0.4) and the second 0.4. Both count as shown,
  // so the next popup takes both.
  ASSERT_EQ(node_->getShownBoxes().size(), 2u);
  send(EVENT_POPUP_SHOWN);
  seconds(0.35f);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(node_->getBoxCount(), 0);
}

TEST_F(MissionNodeTest, OnlyAStartedMatchAnnouncesAndTheSameMissionTwiceGivesTwoBoxes) {
  ScriptMission* a = mission(1, true, 0);
  // An empty text makes the mission silent, even though its status changes like that of the
  // others.
  ScriptMission* silent = mission(2, true, 0, "");
  a->setStatus(1);
  EXPECT_TRUE(boxes().empty()) << "before the match started";
  send(EVENT_GAME_STARTED);
  silent->setStatus(1);
  EXPECT_TRUE(boxes().empty()) << "a mission without text";
  a->setStatus(1);
  a->setStatus(3);
  EXPECT_EQ(boxes().size(), 2u);
  send(EVENT_GAME_OVER);
  a->setStatus(1);
  EXPECT_EQ(boxes().size(), 2u) << "after the game is over";
}

}  // namespace
}  // namespace missiontest
