/*
 * Turns cocos2d touch and mouse input into tasks on the target object, such as taps, drags,
 * scrolls and zooms, and counts game events that block the UI. A lone finger is claimed when it
 * goes down; only the claiming component moves and finishes it. A second finger drops the claims
 * and starts a pinch or pan. TouchTimer runs alongside for long presses, so its receiver must be
 * told of a release before it is unregistered.
 */
#include "gameobjects/components/PlayerTouchInputComponent.h"

#include <algorithm>
#include <cmath>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerMouse.h"
#include "base/EventListenerTouchAllAtOnce.h"
#include "base/EventMouse.h"
#include "base/Touch.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/ZoomTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/GameObject.h"
#include "gameobjects/components/TouchTimer.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "scenes/GameScene.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"
#include "ui/NotificationManager.h"

using dunefront::Utility;

namespace {

// Each entry has its counterpart at the same position in kLoweringEvents. An event added to one
// list needs a partner in the other, or the block count no longer returns to where it started.
constexpr GameEvent kRaisingEvents[] = {EVENT_REPLAY_START,
                                        EVENT_CUTSCENE_STARTED,
                                        EVENT_POPUP_SHOWN,
                                        EVENT_ATTACK_STARTED,
                                        EVENT_AOE_ATTACK_STARTED,
                                        EVENT_UNIT_DYING,
                                        EVENT_MOVEMENT_STARTED,
                                        EVENT_SUPPLY_STARTED,
                                        EVENT_CAPTURE_STARTED,
                                        EVENT_LOADING_STARTED,
                                        EVENT_UNLOADING_STARTED,
                                        EVENT_BRIDGE_REPAIR_STARTED,
                                        EVENT_BRIDGE_DETONATION_STARTED,
                                        EVENT_SMOKE_STARTED};
constexpr GameEvent kLoweringEvents[] = {EVENT_REPLAY_FINISHED,   EVENT_CUTSCENE_STOPPED,    EVENT_POPUP_DISMISSED,
                                         EVENT_COMBAT_FINISHED,   EVENT_AOE_COMBAT_FINISHED, EVENT_UNIT_DEATH_FINISHED,
                                         EVENT_MOVEMENT_FINISHED, EVENT_SUPPLY_FINISHED,     EVENT_CAPTURE_FINISHED,
                                         EVENT_LOADING_FINISHED,  EVENT_UNLOADING_FINISHED,  EVENT_BRIDGE_REPAIRED,
                                         EVENT_BRIDGE_DETONATED,  EVENT_SMOKE_FINISHED};

// Compared with a squared distance, so a drag starts 10 units from the start point: a move of 6, 8
// gives 36 + 64 = 100 and counts, while 6, 7 gives 85 and does not.
constexpr float kDragDistanceSquared = 100.0f;
constexpr double kPanAngleDegrees = 30.0;
constexpr double kDegreesPerRadian = 57.29578;
// A second finger clears the claims of ids 0 to 4.
constexpr int kKnownTouchIds = 5;

bool popupShown() { return NotificationManager::sharedInstance()->isActive(); }

// The HUD's context holds the match's keys; without a HUD the application context stands in.
Context* matchContext() {
  if (GlobalHud* hud = GameScene::getGlobalHud()) return hud->getContext();
  return Utility::getApplicationContext();
}

Player* activePlayer() {
  Context* context = matchContext();
  return context ? dynamic_cast<Player*>(context->get(Context::CONTEXT_KEY_ACTIVE_PLAYER)) : nullptr;
}

// A missing context reads as 0, which the mouse handlers take as no tutorial running.
int applicationInt(const char* key) {
  Context* context = Utility::getApplicationContext();
  return context ? context->getInt(key) : 0;
}

cocos2d::Vec2 locationOf(cocos2d::Touch* touch) { return touch->getLocation(); }

}  // namespace

PlayerTouchInputComponent::~PlayerTouchInputComponent() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  TouchTimer::sharedInstance()->forgetTouchReceiver(this);
  forgetClaims();
  // Must run before the releases below, because it still hands both listeners to the dispatcher
  // for removal. Their callbacks hold a bare pointer to this object, so they may not outlive it
  // there.
  disableComponent();
  if (touchListener != nullptr) touchListener->release();
  if (mouseListener != nullptr) mouseListener->release();
}

// Clears the owner but keeps the entry, so a later lookup of that touch finds no claim instead of
// a destroyed component.
void PlayerTouchInputComponent::forgetClaims() {
  for (auto& claim : claimedTouches) {
    if (claim.second == this) claim.second = nullptr;
  }
}

bool PlayerTouchInputComponent::initInputComponentforObject(GameObject* owner, int priority, const char* name,
                                                            int touchPriorityValue, bool onlyInside, bool multiTouch) {
  enterKnownTouchIds();
  if (!BaseInputComponent::initInputComponentforObject(owner, priority, name, touchPriorityValue, onlyInside,
                                                       multiTouch)) {
    return false;
  }
  target = owner;
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  // Registration happens here and not in enableComponent, so the block count follows the game even
  // while this component does not listen for input.
  for (GameEvent event : kRaisingEvents) dispatcher->registerEventReceiver(this, event, 0);
  for (GameEvent event : kLoweringEvents) dispatcher->registerEventReceiver(this, event, 0);
  lastPinchCenter = cocos2d::Vec2::ZERO;

  touchListener = cocos2d::EventListenerTouchAllAtOnce::create();
  // create returns an autoreleased object. The extra reference keeps the listener alive while it
  // is disabled and in no dispatcher; the destructor gives it back.
  touchListener->retain();
  touchListener->onTouchesBegan = [this](const std::vector<cocos2d::Touch*>& t, cocos2d::Event* e) {
    onTouchesBegan(t, e);
  };
  touchListener->onTouchesMoved = [this](const std::vector<cocos2d::Touch*>& t, cocos2d::Event* e) {
    onTouchesMoved(t, e);
  };
  touchListener->onTouchesEnded = [this](const std::vector<cocos2d::Touch*>& t, cocos2d::Event* e) {
    onTouchesEnded(t, e);
  };
  touchListener->onTouchesCancelled = [this](const std::vector<cocos2d::Touch*>& t, cocos2d::Event* e) {
    onTouchesCancelled(t, e);
  };
  mouseListener = cocos2d::EventListenerMouse::create();
  mouseListener->retain();
  mouseListener->onMouseDown = [this](cocos2d::EventMouse* e) { onMouseDown(e); };
  mouseListener->onMouseUp = [this](cocos2d::EventMouse* e) { onMouseUp(e); };
  mouseListener->onMouseScroll = [this](cocos2d::EventMouse* e) { onMouseScroll(e); };
  disableComponent();
  return true;
}

void PlayerTouchInputComponent::enableComponent() {
  // Covers a second enable, which would add the listeners twice, and a call made before
  // initialisation has created them.
  if (listening_ || touchListener == nullptr) return;
  listening_ = true;
  // The dispatcher is remembered and retained so that disableComponent removes the listeners from
  // the one they were added to, even if the Director has been given another since.
  listeningDispatcher_ = cocos2d::Director::getInstance()->getEventDispatcher();
  listeningDispatcher_->retain();
  listeningDispatcher_->addEventListenerWithFixedPriority(touchListener, touchPriority);
  listeningDispatcher_->addEventListenerWithFixedPriority(mouseListener, touchPriority);
}

void PlayerTouchInputComponent::disableComponent() {
  if (!listening_) return;
  listening_ = false;
  listeningDispatcher_->removeEventListener(touchListener);
  listeningDispatcher_->removeEventListener(mouseListener);
  listeningDispatcher_->release();
  listeningDispatcher_ = nullptr;
}

// Ends only the counting of game events. The input listeners stay until disableComponent or the
// destructor takes them off.
void PlayerTouchInputComponent::removeThisComponent() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
}

void PlayerTouchInputComponent::handleEvent(const Message& message) {
  // Skips raising and lowering alike, so the count balances only if the answer is the same at an
  // action's start and at its end.
  if (Utility::profilePlayerWatching()) return;
  const GameEvent event = message.getEventID();
  if (std::find(std::begin(kRaisingEvents), std::end(kRaisingEvents), event) != std::end(kRaisingEvents)) {
    Utility::incrementBlockCount();
  } else if (std::find(std::begin(kLoweringEvents), std::end(kLoweringEvents), event) != std::end(kLoweringEvents)) {
    Utility::decrementBlockCount();
  }
}

bool PlayerTouchInputComponent::isTouchForMe(const cocos2d::Vec2& point) const {
  if (target == nullptr || !target->isVisible()) return false;
  if (auto* unit = dynamic_cast<Unit*>(target)) {
    if (!Utility::isUnitVisisble(unit)) return false;
  }
  // Testing in the target's own space takes its position, scale and rotation into account. The
  // edges belong to it: with a size of 100 by 50 the point 100, 50 is inside and 101, 50 is not.
  const cocos2d::Vec2 local = target->convertToNodeSpace(point);
  const cocos2d::Size size = target->getContentSize();
  return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

// Asks about the tile under the point on the current map, whatever the target is. No map or no
// tile at that place means false.
bool PlayerTouchInputComponent::isTouchForUnit(const cocos2d::Vec2& point) const {
  HexMap* map = HexMap::currentMap;
  if (map == nullptr) return false;
  const cocos2d::Vec2 local = map->convertToNodeSpace(point);
  const cocos2d::Vec2 coordinates = map->getTileCoordinates(local.x, local.y);
  HexTile* tile = map->getTile(static_cast<int>(coordinates.x), static_cast<int>(coordinates.y));
  return tile != nullptr && tile->hasUnits();
}

void PlayerTouchInputComponent::scheduleLongPress() {
  // The mouse registers with TouchTimer just as a finger does, but a held button must not become a
  // long press.
  if (mouseButtonDown) return;
  scheduleOnTarget(TASK_LONG_PRESS, touchStartLocation);
}

void PlayerTouchInputComponent::scheduleOnTarget(int task, const cocos2d::Vec2& point) {
  if (target == nullptr) return;
  // Task parameters carry the two floats in converted form. The pair is not always a position:
  // scroll tasks pass an offset through here.
  target->scheduleTask(
      TaskData(static_cast<TaskIdentifier>(task), TaskData::floatToParam(point.x), TaskData::floatToParam(point.y)));
}

void PlayerTouchInputComponent::releaseLongPressIfFired() {
  TouchTimer* timer = TouchTimer::sharedInstance();
  // Does nothing unless a long press has fired and its receiver is still known, so callers must
  // run it before unregisterTouchReceivers.
  if (!timer->isLongPressEventHandled() || timer->getDelegatedTouchReceiver() == nullptr) return;
  timer->scheduleLongReleased(TaskData::floatToParam(lastTouchLocation.x), TaskData::floatToParam(lastTouchLocation.y));
}

// Expects view coordinates, whose origin is at the top left, and not the bottom-left based
// location used for tasks.
bool PlayerTouchInputComponent::touchIsForGlobalAbilitiesMenu(const cocos2d::Vec2& pointInView) const {
  GlobalHud* hud = GameScene::getGlobalHud();
  GlobalAbilitiesMenu* menu = hud ? hud->getGlobalAbilityMenu() : nullptr;
  return menu != nullptr && menu->touchIsForGlobalAbilitiesMenu(pointInView);
}

// ---- touches ----

void PlayerTouchInputComponent::onTouchesBegan(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event*) {
  if (Utility::isUIBlocked() || popupShown()) return;
  lastPinchCenter = cocos2d::Vec2::ZERO;
  for (cocos2d::Touch* touch : touches) {
    // A touch that is already active is not counted again, which keeps activeTouches equal to the
    // number of set flags.
    if (isTouchActive(touch->getID())) continue;
    activeTouchesArray[touch->getID()] = true;
    ++activeTouches;
  }
  if (activeTouches <= 0 || touches.empty()) return;
  TouchTimer* timer = TouchTimer::sharedInstance();
  if (activeTouches > 1) {
    // A second finger ends any long press: its unit hears the release before the pinch starts.
    for (int id = 0; id < kKnownTouchIds; ++id) {
      claimedTouches[id] = nullptr;
      releaseLongPressIfFired();
      timer->unregisterTouchReceivers();
    }
    // Zero marks that no distance has been measured yet, so the first move of the pinch only
    // records one. Mode 0 likewise means undecided.
    lastPinchDistance = 0.0;
    gestureMode = 0;
    return;
  }
  cocos2d::Touch* touch = touches.front();
  BaseInputComponent* owner = getClaim(touch->getID());
  // Another component holds this finger, so it is neither tracked nor registered here.
  if (owner != nullptr && owner != this) return;
  touchStartLocation = locationOf(touch);
  // Returning here leaves the touch counted but unclaimed: its moves are ignored, and
  // finishTouches still counts it down.
  if (touchOnlyInside && !isTouchForMe(touchStartLocation)) return;
  lastTouchLocation = touchStartLocation;
  timer->registerTouchReceiver(this);
  dragging = false;
  claimedTouches[touch->getID()] = this;
}

void PlayerTouchInputComponent::onTouchesMoved(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event*) {
  if (Utility::isUIBlocked() || popupShown()) return;
  Player* active = activePlayer();
  // Moves are dropped during an AI player's turn, and also when there is no active player.
  if (active == nullptr || active->getIsAI()) return;
  if (touches.empty()) return;
  if (activeTouches == 2 && multiTouchEnabled) {
    moveTwoFingers(touches);
  } else if (activeTouches == 1) {
    moveOneFinger(touches.front());
  }
}

void PlayerTouchInputComponent::moveTwoFingers(const std::vector<cocos2d::Touch*>& touches) {
  // If the callback brings only one of the two touches, the step is skipped and the last distance
  // is kept for the next one.
  if (touches.size() < 2) return;
  const cocos2d::Vec2 now1 = touches[0]->getLocation();
  const cocos2d::Vec2 now2 = touches[1]->getLocation();
  const cocos2d::Vec2 move1 = now1 - touches[0]->getPreviousLocation();
  const cocos2d::Vec2 move2 = now2 - touches[1]->getPreviousLocation();
  const bool bothMoved = move1 != cocos2d::Vec2::ZERO && move2 != cocos2d::Vec2::ZERO;
  // With one finger at rest there is no angle to compare, so an undecided gesture becomes a zoom
  // and a decided one keeps its mode.
  if (!bothMoved) {
    if (gestureMode == 0) gestureMode = 2;
  } else {
    // Cross and dot product give the signed angle between the two moves. For 10, 0 and 10, 5 they
    // are 50 and 100, about 27 degrees, so mode 1 pans; for 10, 0 and -10, 0 the angle is 180
    // degrees and mode 2 zooms.
    const double angle = std::atan2(static_cast<double>(move1.x) * move2.y - static_cast<double>(move1.y) * move2.x,
                                    static_cast<double>(move1.x) * move2.x + static_cast<double>(move1.y) * move2.y) *
                         kDegreesPerRadian;
    gestureMode = std::fabs(angle) < kPanAngleDegrees ? 1 : 2;
  }
  const double distance = now1.distance(now2);
  const cocos2d::Vec2 center = (now1 + now2) * 0.5f;
  // Saved before it is overwritten, since the scroll after a zoom needs the shift between the two
  // centres.
  const cocos2d::Vec2 previousCenter = lastPinchCenter;
  lastPinchCenter = center;
  if (lastPinchDistance != 0.0) {
    if (gestureMode == 1) {
      // The map follows the mean of both moves: 10, 0 and 10, 5 scroll it by 10, 2.5.
      scheduleOnTarget(TASK_MAP_SCROLL, (move1 + move2) * 0.5f);
    } else if (target != nullptr) {
      // The factor is relative to the previous step, not to the start of the pinch: fingers going
      // from 200 to 220 apart send 1.1.
      target->scheduleTask(
          ZoomTaskData(TASK_MAP_ZOOM, static_cast<float>(distance / lastPinchDistance), center.x, center.y));
      // A zero centre means there is no earlier step, and scrolling from it would make the map
      // jump by the whole centre position.
      if (previousCenter != cocos2d::Vec2::ZERO) scheduleOnTarget(TASK_MAP_SCROLL, center - previousCenter);
    }
  }
  lastPinchDistance = distance;
}

void PlayerTouchInputComponent::moveOneFinger(cocos2d::Touch* touch) {
  if (getClaim(touch->getID()) != this) return;
  const cocos2d::Vec2 point = locationOf(touch);
  if (dragging) {
    scheduleOnTarget(TASK_MAP_DRAG, point);
    // The drag task carries the finger's position, this one only the distance since the last move.
    // The move that crosses the threshold sends neither but still updates lastTouchLocation, so
    // the map does not leap by the first 10 units.
    scheduleOnTarget(TASK_MAP_SCROLL, point - lastTouchLocation);
  } else if (touchStartLocation.distanceSquared(point) >= kDragDistanceSquared) {
    dragging = true;
    TouchTimer* timer = TouchTimer::sharedInstance();
    // Dragging calls off a long press that is still pending. One that has fired keeps its
    // receiver, which has yet to hear the release.
    if (!timer->isLongPressEventHandled()) timer->unregisterTouchReceivers();
  }
  lastTouchLocation = point;
}

void PlayerTouchInputComponent::onTouchesEnded(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event*) {
  finishTouches(touches, false);
}

void PlayerTouchInputComponent::onTouchesCancelled(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event*) {
  finishTouches(touches, true);
}

void PlayerTouchInputComponent::finishTouches(const std::vector<cocos2d::Touch*>& touches, bool cancelled) {
  TouchTimer* timer = TouchTimer::sharedInstance();
  // Only a lone, claimed finger can end as a tap or drag. After a pinch the claims are gone, so
  // its fingers skip this part and are merely counted down.
  if (activeTouches == 1 && !touches.empty() && getClaim(touches.front()->getID()) == this) {
    cocos2d::Touch* touch = touches.front();
    // A fired long press ends with its release, also when cancelled, and never as a tap.
    if (timer->isLongPressEventHandled()) {
      releaseLongPressIfFired();
    } else if (!cancelled && dragging) {
      scheduleOnTarget(TASK_TOUCHES_ENDED, cocos2d::Vec2::ZERO);
      scheduleOnTarget(TASK_MAP_SCROLL_ENDED, cocos2d::Vec2::ZERO);
    } else if (!cancelled && !touchIsForGlobalAbilitiesMenu(touch->getLocationInView()) && !Utility::isUIBlocked()) {
      // Uses the start point, so a finger that drifts by less than the drag distance still taps
      // where it went down.
      scheduleOnTarget(TASK_TAP, touchStartLocation);
    }
    // The loop below skips claimed touches, so the claim must go first. Otherwise activeTouches
    // would stay at 1 and the next finger would be taken for a second one.
    claimedTouches[touch->getID()] = nullptr;
  }
  for (cocos2d::Touch* touch : touches) {
    if (!isTouchActive(touch->getID()) || getClaim(touch->getID()) != nullptr) continue;
    activeTouchesArray[touch->getID()] = false;
    --activeTouches;
  }
  // Comes last because releaseLongPressIfFired above still needs the registered receiver.
  timer->unregisterTouchReceivers();
}

// ---- mouse ----

void PlayerTouchInputComponent::onMouseDown(cocos2d::EventMouse* event) {
  if (Utility::isUIBlocked() || popupShown() || applicationInt("game.tutorial") != 0) return;
  lastPinchCenter = cocos2d::Vec2::ZERO;
  // Only the right button is tracked here, and the mouse never claims a touch id.
  if (event->getMouseButton() != cocos2d::EventMouse::MouseButton::BUTTON_RIGHT) return;
  touchStartLocation = event->getLocation();
  if (touchOnlyInside && !isTouchForMe(touchStartLocation)) return;
  lastTouchLocation = touchStartLocation;
  TouchTimer::sharedInstance()->registerTouchReceiver(this);
  mouseButtonDown = true;
  dragging = false;
}

void PlayerTouchInputComponent::onMouseUp(cocos2d::EventMouse* event) {
  if (applicationInt("game.tutorial") != 0) return;
  if (event->getMouseButton() == cocos2d::EventMouse::MouseButton::BUTTON_RIGHT && !Utility::isUIBlocked()) {
    Context* context = Utility::getApplicationContext();
    auto* selected = context ? dynamic_cast<Unit*>(context->get(Context::CONTEXT_KEY_ACTIVE_SELECTION)) : nullptr;
    // The tap goes to the selected unit rather than the target, with -3 where a finger tap carries
    // its x coordinate. The right-click event below is sent even when nothing is selected.
    if (selected != nullptr) selected->scheduleTask(TaskData(TASK_TAP, -3, 0));
    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_RIGHT_CLICK, 0, 0));
  }
  // Reset even when the UI became blocked after the press, or scheduleLongPress would go on
  // refusing long presses from fingers.
  mouseButtonDown = false;
  TouchTimer::sharedInstance()->unregisterTouchReceivers();
}

void PlayerTouchInputComponent::onMouseScroll(cocos2d::EventMouse* event) {
  // The cast drops the fraction, so 0.4 becomes 0 and sends nothing, while -1.5 becomes -1 and
  // sends a wheel message with parameter 1.
  const int step = static_cast<int>(event->getScrollY());
  if (step == -1) {
    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_MOUSE_WHEEL, 1, 0));
  } else if (step == 1) {
    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_MOUSE_WHEEL, 0, 0));
  }
}
