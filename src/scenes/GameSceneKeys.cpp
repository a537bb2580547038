/*
 * Turns keys into actions through the profile's bindings. Pressing sets flags for camera and zoom,
 * releasing clears them, and update moves the map every frame while they are set. Selection, end
 * of turn, grid and the back key act on release. Cutscenes, replays, a blocked UI, a pause and the
 * computer's turn hold back many actions, though not the clearing of the flags.
 */
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/KeyBindings.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/NotificationManager.h"
#include "util/GlobalHudHandler.h"

namespace {

// Camera steps in points per frame, before the profile's camera speed scales them.
constexpr float kCameraBaseStep = 5.0f;
// The profile's camera speed times this is added to the base step: a speed of 0.5 gives 5 + 10 *
// 0.5 = 10 points per frame.
constexpr float kCameraSpeedStep = 10.0f;
// A held zoom key scales the map by this share per frame.
constexpr float kKeyZoomStep = 0.02f;

// Null when nothing is selected and also when the selected object is not a unit.
Unit* selectedUnit() {
  return dynamic_cast<Unit*>(dunefront::Utility::getApplicationContext()->get("active.selection"));
}

// The player whose turn it is, as the HUD's context sees it.
bool computerHasTheTurn() {
  GlobalHud* hud = GameScene::getGlobalHud();
  Context* context = hud != nullptr ? hud->getContext() : dunefront::Utility::getApplicationContext();
  auto* player = dynamic_cast<Player*>(context->get("active.player"));
  return player != nullptr && player->getIsAI();
}

bool cutSceneOrReplay() {
  GlobalHud* hud = GameScene::getGlobalHud();
  return hud != nullptr && (hud->isCutScene() || hud->isReplay());
}

}  // namespace

// Asked for presses only. Releases go through even when this is true, or a key let go during a
// cutscene would leave its camera flag set.
bool GameScene::keysHeldBack() const {
  return paused_ || cutSceneOrReplay() || dunefront::Utility::isUIBlocked() || computerHasTheTurn();
}

void GameScene::onKeyPressed(cocos2d::EventKeyboard::KeyCode code, cocos2d::Event*) {
  if (keysHeldBack()) return;
  const int action = dunefront::PlayerProfile::sharedInstance()->getKeyBindings().getActionFor(static_cast<int>(code));
  // Each pair is held together: pressing one side lets go of the other.
  switch (action) {
    case dunefront::KEY_ACTION_SHOW_ATTACK_RANGE:
      // The range shown here is taken away by the release of the same key in releaseAction.
      if (Unit* unit = selectedUnit(); unit != nullptr && !tutorial_) {
        unit->scheduleTask(TaskData(TASK_SHOW_FIRE_RANGE, 0, 0));
      }
      return;
    case dunefront::KEY_ACTION_CAMERA_UP:
      cameraUpHeld_ = true;
      cameraDownHeld_ = false;
      return;
    case dunefront::KEY_ACTION_CAMERA_DOWN:
      cameraDownHeld_ = true;
      cameraUpHeld_ = false;
      return;
    case dunefront::KEY_ACTION_CAMERA_LEFT:
      cameraLeftHeld_ = true;
      cameraRightHeld_ = false;
      return;
    case dunefront::KEY_ACTION_CAMERA_RIGHT:
      cameraRightHeld_ = true;
      cameraLeftHeld_ = false;
      return;
    case dunefront::KEY_ACTION_ZOOM_IN:
      zoomInHeld_ = true;
      zoomOutHeld_ = false;
      return;
    case dunefront::KEY_ACTION_ZOOM_OUT:
      zoomOutHeld_ = true;
      zoomInHeld_ = false;
      return;
    default:
      return;
  }
}

void GameScene::onKeyReleased(cocos2d::EventKeyboard::KeyCode code, cocos2d::Event*) {
  // An open popup takes Enter before the end-turn key does.
  if (NotificationManager::sharedInstance()->handleConfirmKey(code)) return;
  const int keyCode = static_cast<int>(code);
  const int action = dunefront::PlayerProfile::sharedInstance()->getKeyBindings().getActionFor(keyCode);
  // A key that has just pressed a skip button does not also open the pause menu.
  if (action == dunefront::KEY_ACTION_END_TURN && endTurnOrSkip()) return;
  releaseAction(action);
  GlobalHud* hud = getGlobalHud();
  // With a HUD present, the back key waits until its popup has finished displaying.
  if (code == cocos2d::EventKeyboard::KeyCode::KEY_BACK && (hud == nullptr || hud->getPopupFinishedDisplaying())) {
    keyBackClicked();
  }
}

// Tries the cutscene's skip button first, then the replay's, and only then touches the turn
// itself. Tutorials and a paused match leave the key without effect here.
bool GameScene::endTurnOrSkip() {
  GlobalHud* hud = getGlobalHud();
  if (tutorial_ || paused_ || hud == nullptr) return false;
  if (hud->isSkipCutsceneButtonEnabled()) {
    hud->performSkipCutsceneButtonClick();
    return true;
  }
  if (ActionRecorder::sharedInstance()->isReplaying()) {
    hud->performSkipReplayButtonClick();
    return true;
  }
  if (globalHudHandler_ == nullptr) return false;
  // The same key skips a computer's turn or ends a person's. Only the person's case asks whether
  // the UI is blocked.
  if (computerHasTheTurn()) {
    globalHudHandler_->onSkipAiTurnClicked(nullptr);
  } else if (!dunefront::Utility::isUIBlocked()) {
    globalHudHandler_->onEndTurnClicked(nullptr);
  }
  return false;
}

// Clearing the camera and zoom flags and hiding the fire range do not depend on selectionHeldBack;
// only the three selection actions do.
void GameScene::releaseAction(int action) {
  // In the computer's turn a selection would tap the computer's units as the person's touch.
  const bool selectionHeldBack =
      tutorial_ || cutSceneOrReplay() || paused_ || dunefront::Utility::isUIBlocked() || computerHasTheTurn();
  switch (action) {
    case dunefront::KEY_ACTION_SHOW_ATTACK_RANGE:
      if (Unit* unit = selectedUnit(); unit != nullptr && !tutorial_) {
        unit->scheduleTask(TaskData(TASK_HIDE_FIRE_RANGE, 0, 0));
      }
      return;
    case dunefront::KEY_ACTION_SELECT_ACTIVE:
      if (!selectionHeldBack) selectNextUnitWithAttack();
      return;
    case dunefront::KEY_ACTION_SELECT_COMMANDER: {
      if (selectionHeldBack) return;
      auto* player = dynamic_cast<Player*>(dunefront::Utility::getApplicationContext()->get("active.player"));
      // Takes the first leader in the list; a player without leaders leaves the selection as it
      // is.
      if (player != nullptr && !player->getLeaderUnits().empty()) selectUnit(player->getLeaderUnits().front());
      return;
    }
    case dunefront::KEY_ACTION_SELECT_BUILDING:
      if (!selectionHeldBack) selectNextBuilding();
      return;
    case dunefront::KEY_ACTION_CAMERA_UP:
      cameraUpHeld_ = false;
      return;
    case dunefront::KEY_ACTION_CAMERA_DOWN:
      cameraDownHeld_ = false;
      return;
    case dunefront::KEY_ACTION_CAMERA_LEFT:
      cameraLeftHeld_ = false;
      return;
    case dunefront::KEY_ACTION_CAMERA_RIGHT:
      cameraRightHeld_ = false;
      return;
    case dunefront::KEY_ACTION_ZOOM_IN:
      zoomInHeld_ = false;
      return;
    case dunefront::KEY_ACTION_ZOOM_OUT:
      zoomOutHeld_ = false;
      return;
    case dunefront::KEY_ACTION_GRID: {
      dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
      // The setting is stored in the profile first, so it changes even when there is no map to
      // draw it on.
      profile->setShowGrid(!profile->getShowGrid());
      if (map_ != nullptr) map_->showGrid(profile->getShowGrid());
      return;
    }
    default:
      return;
  }
}

// A popup takes the back key first. With the UI blocked and the profile's player not watching, the
// key can only skip a cutscene or a replay; otherwise it opens the pause menu, except in a
// computer's turn.
void GameScene::keyBackClicked() {
  if (!isRunning()) return;
  if (NotificationManager::sharedInstance()->handleBackKey()) return;
  GlobalHud* hud = getGlobalHud();
  if (hud == nullptr) return;
  if (dunefront::Utility::isUIBlocked() && !dunefront::Utility::profilePlayerWatching()) {
    if (hud->isSkipCutsceneButtonEnabled()) {
      hud->performSkipCutsceneButtonClick();
    } else if (ActionRecorder::sharedInstance()->isReplaying()) {
      hud->performSkipReplayButtonClick();
    }
    return;
  }
  if (!computerHasTheTurn() && globalHudHandler_ != nullptr) globalHudHandler_->onPauseClicked(hud->getMenuButton());
}

void GameScene::update(float) {
  // A fixed step per frame, whatever the frame took.
  cocos2d::Vec2 direction;
  // The map moves against the camera: looking left pushes the map to the right, looking up pushes
  // it down.
  if (cameraLeftHeld_) direction.x = 1;
  if (cameraRightHeld_) direction.x = -1;
  if (cameraUpHeld_) direction.y = -1;
  if (cameraDownHeld_) direction.y = 1;
  // The direction is not normalised, so two held keys give each axis the full step: at 10 points
  // per frame a diagonal covers about 14.
  if (direction != cocos2d::Vec2::ZERO) moveArrowInDirection(direction);
  if (globalHudHandler_ == nullptr) return;
  // Presses keep the two zoom flags from being set together, so the order of these branches does
  // not decide anything.
  if (zoomInHeld_) {
    globalHudHandler_->zoomIn(kKeyZoomStep);
  } else if (zoomOutHeld_) {
    globalHudHandler_->zoomOut(kKeyZoomStep);
  }
}

void GameScene::moveArrowInDirection(const cocos2d::Vec2& direction) {
  if (map_ == nullptr) return;
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  // The middle of the window in the map's own coordinates, so it shifts with the map's position
  // and scale.
  const cocos2d::Vec2 centre = map_->convertToNodeSpace(cocos2d::Vec2(win.width / 2, win.height / 2));
  const float step = kCameraBaseStep + kCameraSpeedStep * dunefront::PlayerProfile::sharedInstance()->getCameraSpeed();
  const cocos2d::Vec2 scroll = direction * step;
  // The drag is scheduled before the scroll and gives the map the point at the centre of the
  // window; the scroll carries the offset. Both pack their floats with floatToParam.
  map_->scheduleTask(TaskData(TASK_MAP_DRAG, TaskData::floatToParam(centre.x), TaskData::floatToParam(centre.y)));
  map_->scheduleTask(TaskData(TASK_MAP_SCROLL, TaskData::floatToParam(scroll.x), TaskData::floatToParam(scroll.y)));
}
