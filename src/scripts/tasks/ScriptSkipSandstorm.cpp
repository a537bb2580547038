/*
 * Raises a sandstorm through the sandstorm handler and waits for the event that says this storm is
 * finished. Init checks the tile, makes the request, and only then stores the storm's values and
 * starts listening. The stored id and position pick the right event out of those that arrive, and
 * together with the size they also address the storm when the script skips its animation. The
 * matching event calls end().
 */
#include "scripts/tasks/ScriptSkipSandstorm.h"

#include <string>

#include "BackgroundMap/HexMap.h"
#include "gameevents/SandstormMessage.h"
#include "gameobjects/system/SandstormHandler.h"
#include "scripts/ScriptManager.h"

ScriptSkipSandstorm* ScriptSkipSandstorm::createWithUnitId(int sandstormId, int x, int y, int size,
                                                           ScriptManager* host, Report report,
                                                           const std::string& callbackName, int handle) {
  auto* task = new ScriptSkipSandstorm(host, callbackName, handle);
  return keepIf(task, task->initWithUnitId(sandstormId, x, y, size, report));
}

bool ScriptSkipSandstorm::initWithUnitId(int sandstormId, int x, int y, int size, Report report) {
  const std::string action = "spawnSandstorm " + std::to_string(sandstormId) + " at " + std::to_string(x) + "," +
                             std::to_string(y) + " size " + std::to_string(size);
  // The map pointer is tested first because getTile is called through it. A refusal here comes
  // before the handler is asked, so no storm has been raised.
  if (map_ == nullptr || map_->getTile(x, y) == nullptr) return refuse(action, "no tile there");
  // The handler refuses ids and radii its savegame cannot hold, with its own log line.
  if (!SandstormHandler::sharedInstance()->spawnSandstorm(x, y, size, sandstormId, true, true))
    return refuse(action, "the sandstorm handler refused it");
  report_ = report;
  sandstormId_ = sandstormId;
  x_ = x;
  y_ = y;
  size_ = size;
  listen({EVENT_SANDSTORM_FINISHED});
  return true;
}

void ScriptSkipSandstorm::handleEvent(const Message& message) {
  if (finished || message.getEventID() != EVENT_SANDSTORM_FINISHED) return;
  const auto* storm = dynamic_cast<const SandstormMessage*>(&message);
  // Id and position must all agree, so a task for storm 4 at 10,7 ignores storm 4 finishing at
  // 10,8. The size is not compared.
  if (storm != nullptr && storm->getPosX() == x_ && storm->getPosY() == y_ && storm->getSandstormId() == sandstormId_)
    end();
}

void ScriptSkipSandstorm::skipAction() { SandstormHandler::sharedInstance()->skipAnimation(sandstormId_, x_, y_, size_); }

void ScriptSkipSandstorm::report() { (host_->*report_)(sandstormId_, x_, y_); }
