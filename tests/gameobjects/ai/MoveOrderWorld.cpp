/*
 * Builds the small world the order cases run in and tears it down again. useMap empties the
 * running world, puts a new map into the scene and makes a fresh computer side; run() holds an
 * order, hooks its callback to reports_ and starts it. Held orders are released in TearDown,
 * before the base class takes the world down.
 */
#include "MoveOrderWorld.h"

#include <gtest/gtest.h>

#include "2d/Scene.h"
#include "BackgroundMap/HexMap.h"
#include "gameobjects/components/ai/Orders/Order.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

void MoveOrderWorld::SetUp() {
  AttackOrderWorld::SetUp();
  if (HasFatalFailure()) return;
  usePlainMap(9, 7);
}

void MoveOrderWorld::TearDown() {
  reports_.clear();
  for (Order* order : held_) order->release();
  held_.clear();
  AttackOrderWorld::TearDown();
}

void MoveOrderWorld::useMap(const std::vector<std::vector<int>>& rows) {
  dropComputerSide();
  drainEvents();
  // Collected first, so that removing units does not disturb the loop over the shared list.
  std::vector<Unit*> left;
  for (const auto& entry : Unit::getUnitList()) {
    if (entry.second) left.push_back(entry.second);
  }
  for (Unit* unit : left) removeUnit(unit);
  if (map()) map()->removeFromParent();
  const int height = static_cast<int>(rows.size());
  // The first row sets the width, so the rows are expected to be equally long; no rows give width
  // 0.
  const int width = height > 0 ? static_cast<int>(rows.front().size()) : 0;
  HexMap* built = buildTinyMap(width, height, rows);
  ASSERT_NE(built, nullptr);
  scene()->addChild(built);
  makeComputerSide();
  ASSERT_NE(ai(), nullptr);
  ai()->setSkipping(true);
  stepSeconds(kFrameSeconds);
}

void MoveOrderWorld::usePlainMap(int width, int height) {
  useMap(std::vector<std::vector<int>>(static_cast<size_t>(height), std::vector<int>(static_cast<size_t>(width), 0)));
}

Unit* MoveOrderWorld::spawn(int templateId, int playerIndex, int x, int y, int squadId) {
  // squadId counts only for player 1; any other index makes an enemy without it.
  return playerIndex == 1 ? member(templateId, x, y, squadId) : enemy(templateId, x, y);
}

void MoveOrderWorld::recordReports(Order* order) {
  order->setCompletionCallback([this](bool skip, Unit* unit, Order* done) {
    reports_.push_back(Report{skip, unit, done});
  });
}

void MoveOrderWorld::hold(Order* order) {
  order->retain();
  held_.push_back(order);
}

void MoveOrderWorld::run(Order* order, Unit* unit) {
  hold(order);
  recordReports(order);
  order->preOrderExecutionCalculation(unit);
  order->execute(unit);
}

bool MoveOrderWorld::stepUntilReported(size_t count, float seconds) {
  // Steps no frame when the count is already reached, so old reports must be cleared before a new
  // wait.
  for (float t = 0; t < seconds && reports_.size() < count; t += kFrameSeconds) stepSeconds(kFrameSeconds);
  return reports_.size() >= count;
}

SquadData* MoveOrderWorld::squad(int squadId) { return ai()->getAiData()->getSquadData(squadId); }

std::vector<int> MoveOrderWorld::position(const Unit* unit) {
  return {unit->getMapPositionX(), unit->getMapPositionY()};
}

int MoveOrderWorld::distance(const Unit* unit, int x, int y) {
  return PathFinder::getDistance(unit->getMapPositionX(), unit->getMapPositionY(), x, y);
}
