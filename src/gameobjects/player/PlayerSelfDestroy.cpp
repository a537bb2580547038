/*
 * Destroys the marked units one after another, in the order they were marked. selfDestroyList_
 * holds a retain on each entry, which is released when the entry leaves the list. For a human
 * player the front unit stays listed during a short delay, and startSelfDestroy() then takes it
 * off and schedules its task. The next unit follows when handleUnitEvent() sees a death finish and
 * calls letUnitsDestroyThemselves() again.
 */
#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "core/Context.h"
#include "gamedata/GameMode.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

void Player::markUnitForSelfdestroy(Unit* unit) {
  // Refusing duplicates keeps one retain per unit, so a single unmark balances it.
  if (!unit || std::find(selfDestroyList_.begin(), selfDestroyList_.end(), unit) != selfDestroyList_.end()) return;
  unit->retain();
  selfDestroyList_.push_back(unit);
}

void Player::unmarkUnitForSelfdestroy(Unit* unit) {
  const auto it = std::find(selfDestroyList_.begin(), selfDestroyList_.end(), unit);
  if (it == selfDestroyList_.end()) return;
  selfDestroyList_.erase(it);
  unit->release();
}

void Player::letUnitsDestroyThemselves() {
  // An empty list marks the end of the chain, so outside lobby games the cutscene that
  // handleTurnStarted() opened is closed here.
  if (selfDestroyList_.empty()) {
    if (gameMode() != dunefront::GAME_MODE_LOBBY_MULTIPLAYER) {
      GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_CUTSCENE_STOPPED, 1, 0));
    }
    return;
  }
  Unit* unit = selfDestroyList_.front();
  if (getIsAI()) {
    // Held until both tasks are through: the first one may take the unit off the list's owner.
    selfDestroyList_.erase(selfDestroyList_.begin());
    unit->scheduleTask(TaskData(TASK_SELF_DESTROY, 0, 0));
    unit->scheduleTask(TaskData(OBJECT_TASK_SKIP, 0, 0));
    unit->release();
    return;
  }
  unit->setCurrentHealth(0, false);
  HexTile* tile = unit->getCurrentTile();
  const bool hiddenInLobby = gameMode() == dunefront::GAME_MODE_LOBBY_MULTIPLAYER && unit->getIsHidden();
  if (!hiddenInLobby && tile && currentMap_) {
    if (cocos2d::Action* move = currentMap_->moveCameraToTile(tile, 1.0f)) currentMap_->runAction(move);
  }
  // The setting scales the delay: a value of 2 waits one second, and without a context there is no
  // wait.
  const float speed = getContext() ? getContext()->getFloat("animation.speed") : 0.0f;
  // The unit's actions stop when the player disposes of it, so the callback never outlives us.
  unit->runAction(cocos2d::Sequence::createWithTwoActions(cocos2d::DelayTime::create(0.5f * speed),
                                                          cocos2d::CallFunc::create([this] { startSelfDestroy(); })));
}

void Player::startSelfDestroy() {
  // The list may have changed during the delay, so the front is looked up again rather than
  // remembered.
  if (selfDestroyList_.empty()) return;
  Unit* unit = selfDestroyList_.front();
  selfDestroyList_.erase(selfDestroyList_.begin());
  unit->scheduleTask(TaskData(TASK_SELF_DESTROY, 0, 0));
  unit->release();
}
