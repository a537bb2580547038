#include "BackgroundMap/HexMap.h"
#include "gameobjects/components/ai/Orders/DefendOrder.h"
#include "gameobjects/components/ai/Orders/Order.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "scripts/ScriptAi.h"
#include "scripts/ScriptManager.h"

// The orders a mission script gives the computer opponent's squads. The computer carries them
// out; the host only creates them and sets what they hold.

int ScriptManager::addOrder(int squadId, int x, int y, int targetUnitId, int targetRadius, int orderType) {
  SquadData* squad = dunefront::ScriptAi::squad(squadId);
  if (squad == nullptr) return -1;
  HexMap* map = hexMap != nullptr ? hexMap : HexMap::currentMap;
  // A 0 in either coordinate stands for "no tile", not for the map's first column or row.
  HexTile* target = x != 0 && y != 0 && map != nullptr ? map->getTile(x, y) : nullptr;
  Order* order = Order::createOrder(target, targetUnitId, targetRadius, false, orderType);
  if (order == nullptr) return -1;
  // A squad without members does not take it; the order is autoreleased and goes at the frame's
  // end, but the script still learns the id it had.
  squad->addMainOrder(order);
  return order->getID();
}

void ScriptManager::enableOrderFlag(int orderId, int flag) {
  if (Order* order = Order::getOrderById(orderId)) order->enableFlag(flag);
}

void ScriptManager::disableOrderFlag(int orderId, int flag) {
  if (Order* order = Order::getOrderById(orderId)) order->disableFlag(flag);
}

void ScriptManager::setDefendOrderPreventCaptureUnitIds(int orderId, const std::vector<int>& unitIds) {
  if (auto* order = dynamic_cast<DefendOrder*>(Order::getOrderById(orderId))) order->setDefendUnitIdSequence(unitIds);
}

void ScriptManager::setPreventCaptureUnitCount(int orderId, int count) {
  if (auto* order = dynamic_cast<DefendOrder*>(Order::getOrderById(orderId))) order->setCountUnitsToMoveOn(count);
}

void ScriptManager::setSuppressionUsePerc(int orderId, float value) {
  if (Order* order = Order::getOrderById(orderId)) order->setUseSuppressionPerc(value);
}
