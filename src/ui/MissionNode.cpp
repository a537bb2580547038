/*
 * Turns game events into short-lived mission boxes. handleEvent passes a mission message to
 * notify, which shows a box at once, queues it when the screen is full, or keeps the mission for
 * later while the computer moves. present gives a box one action sequence that calls
 * missionBoxShine and finally missionBoxRemove. That removal frees the place and, once the last
 * box has gone, pulls in the queue, so boxCount_ must rise once for a box added and fall once for
 * a box removed.
 */
#include "ui/MissionNode.h"

#include <algorithm>

#include "actions/ActionEase.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "core/Context.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/MissionMessage.h"
#include "gameobjects/player/Player.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptMission.h"
#include "ui/MissionLog.h"

namespace {

// Left alone, a box lasts kScaleIn + kStay + kFadeOut = 0.3 + 2 + 1.5 = 3.8 seconds.
constexpr float kMargin = 5.0f;
constexpr float kScaleIn = 0.3f;
constexpr float kStay = 2.0f;
constexpr float kFadeOut = 1.5f;
constexpr float kPopupFade = 0.3f;
constexpr int kMaxOnScreen = 2;

// init registers the node for exactly these events, so a new case in handleEvent needs an entry
// here as well.
const GameEvent kEvents[] = {EVENT_GAME_OVER,   EVENT_TURN_STARTED,    EVENT_MISSION_UPDATED, EVENT_MISSION_STATUS_CHANGED,
                             EVENT_POPUP_SHOWN, EVENT_POPUP_DISMISSED, EVENT_GAME_STARTED};

Player* activePlayer() {
  Context* root = dunefront::Utility::getApplicationContext();
  return root ? dynamic_cast<Player*>(root->get("active.player")) : nullptr;
}

// False when there is no context or active player, so notify then shows the mission instead of
// holding it back.
bool computerActive() {
  Player* player = activePlayer();
  return player != nullptr && player->getIsAI();
}

void appendOnce(std::vector<MissionLog*>& boxes, MissionLog* box) {
  if (std::find(boxes.begin(), boxes.end(), box) == boxes.end()) boxes.push_back(box);
}

}  // namespace

MissionNode* MissionNode::create() {
  auto* node = new MissionNode();
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool MissionNode::init() {
  if (!Node::init()) return false;
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (GameEvent event : kEvents) dispatcher->registerEventReceiver(this, event, 0);
  return true;
}

MissionNode::~MissionNode() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  // The boxes' sequences call back into the node.
  for (cocos2d::Node* child : getChildren()) child->stopAllActions();
  for (MissionLog* box : heldBoxes_) box->release();
}

void MissionNode::handleEvent(const Message& message) {
  switch (message.getEventID()) {
    case EVENT_GAME_STARTED:
      gameRunning_ = true;
      break;
    case EVENT_GAME_OVER:
      gameRunning_ = false;
      break;
    case EVENT_POPUP_SHOWN: {
      popupOpen_ = true;
      const std::vector<MissionLog*> shown = shownBoxes_;
      for (MissionLog* box : shown) {
        // This also drops the box's pending missionBoxRemove, so the replacement sequence has to
        // end with that call itself. popupOpen_ is already set by then, which keeps the last
        // removal from bringing up queued boxes.
        box->stopAllActions();
        box->runAction(cocos2d::Sequence::createWithTwoActions(
            cocos2d::EaseSineInOut::create(cocos2d::FadeTo::create(kPopupFade, 0)),
            cocos2d::CallFunc::create([this, box] { missionBoxRemove(box); })));
      }
      break;
    }
    case EVENT_POPUP_DISMISSED:
      popupOpen_ = false;
      break;
    case EVENT_TURN_STARTED: {
      Player* player = activePlayer();
      Context* root = dunefront::Utility::getApplicationContext();
      if (player && !player->getIsAI() && root && root->getInt("game.mode") == dunefront::GAME_MODE_SINGLE_PLAYER) {
        showMissedMissions();
      }
      break;
    }
    case EVENT_MISSION_STATUS_CHANGED:
    case EVENT_MISSION_UPDATED: {
      const auto* missionMessage = dynamic_cast<const MissionMessage*>(&message);
      if (missionMessage) notify(missionMessage->getMission());
      break;
    }
    default:
      break;
  }
}

MissionLog* MissionNode::buildBox(ScriptMission* mission) const {
  return MissionLog::createSingleMissionBox(mission, MissionManager::sharedInstance()->getMissions(), true);
}

void MissionNode::notify(ScriptMission* mission) {
  // Missions reported outside a running game, or with an empty string, are dropped for good:
  // neither queued nor kept as missed.
  if (!gameRunning_ || !mission || mission->getMissionString(false).empty()) return;
  if (computerActive()) {
    missedMissions_.pushBack(mission);
    return;
  }
  MissionLog* box = buildBox(mission);
  if (!box) return;
  if (boxCount_ >= kMaxOnScreen) {
    // The box has no parent while it waits, so this reference keeps it alive until
    // showMissionsQueued adds it.
    box->retain();
    heldBoxes_.push_back(box);
    queuedBoxes_.push_back(box);
    return;
  }
  addChild(box);
  present(box, boxCount_);
  ++boxCount_;
}

void MissionNode::present(MissionLog* box, int index) {
  box->hideMissionStatus();
  box->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  box->setScale(0.0f);
  const cocos2d::Size size = box->getContentSize();
  // The position is the box's centre. A box of 200 by 60 at index 1 goes to x = 5 + 100 = 105 and
  // y = -5 - 60 = -65.
  box->setPosition(cocos2d::Vec2(kMargin + size.width / 2.0f, -kMargin - size.height * static_cast<float>(index)));
  box->runAction(cocos2d::Sequence::create(
      cocos2d::EaseSineOut::create(cocos2d::ScaleTo::create(kScaleIn, 1.0f)),
      cocos2d::CallFunc::create([this, box] { missionBoxShine(box); }), cocos2d::DelayTime::create(kStay),
      cocos2d::EaseSineInOut::create(cocos2d::FadeTo::create(kFadeOut, 0)),
      cocos2d::CallFunc::create([this, box] { missionBoxRemove(box); }), nullptr));
}

void MissionNode::missionBoxShine(cocos2d::Ref* ref) {
  auto* box = dynamic_cast<MissionLog*>(ref);
  if (!box) return;
  box->showMissionStatusAnimation();
  box->primaryBoxShine();
  box->secondaryBoxShine();
  // A box from the queue was listed when it was presented, hence the check for duplicates.
  appendOnce(shownBoxes_, box);
}

void MissionNode::missionBoxRemove(cocos2d::Ref* ref) {
  auto* box = dynamic_cast<MissionLog*>(ref);
  // A box already gone must not count twice.
  if (!box || box->getParent() != this) return;
  // Taken off the queue wherever it stands: a presented box left behind would dangle.
  queuedBoxes_.erase(std::remove(queuedBoxes_.begin(), queuedBoxes_.end(), box), queuedBoxes_.end());
  shownBoxes_.clear();
  box->stopAllActions();
  box->removeFromParentAndCleanup(true);
  --boxCount_;
  // With four missions in a row, two are shown and two wait. The first removal leaves a count of 1
  // and changes nothing; the second reaches 0 and brings up both waiting boxes.
  if (boxCount_ == 0 && !queuedBoxes_.empty() && !popupOpen_) showMissionsQueued();
}

void MissionNode::showMissionsQueued() {
  for (MissionLog* box : std::vector<MissionLog*>(queuedBoxes_)) {
    if (boxCount_ >= kMaxOnScreen) break;
    // A presented box stays in the queue until missionBoxRemove, so it is skipped here.
    if (box->getParent() == this) continue;
    addChild(box);
    appendOnce(shownBoxes_, box);
    present(box, boxCount_);
    // addChild has taken its own reference by now, so giving up the queue's cannot free the box.
    auto held = std::find(heldBoxes_.begin(), heldBoxes_.end(), box);
    if (held != heldBoxes_.end()) {
      heldBoxes_.erase(held);
      box->release();
    }
    ++boxCount_;
  }
}

void MissionNode::showMissedMissions() {
  // The copy holds its own references, so the missions outlive the clear below.
  const cocos2d::Vector<ScriptMission*> missed = missedMissions_;
  missedMissions_.clear();
  // Newest first: if A and then B were missed and no box is up, B gets index 0 and A sits below it
  // at index 1.
  for (auto it = missed.rbegin(); it != missed.rend(); ++it) {
    MissionLog* box = buildBox(*it);
    if (!box) continue;
    addChild(box);
    present(box, boxCount_);
    ++boxCount_;
  }
}
