/*
 * Reads and edits the member list and the main orders of one computer player's squad. An order
 * enters either end of the list through takeOrder, which retains it and stamps it with the squad
 * id, and it leaves through removeMainOrder, which resets the id to -1 and drops that reference.
 * The clear, the removal by id and the destructor all use that one exit, so retains and releases
 * stay balanced.
 */
#include "gameobjects/player/SquadData.h"

#include <algorithm>

#include "gameobjects/components/ai/Orders/Order.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

std::vector<Unit*> SquadData::getMembersOf(Unit* unit) {
  Player* player = unit ? unit->getPlayer() : nullptr;
  if (!player || !player->getIsAI()) return {};
  AiData* aiData = AiData::getFromPlayer(player);
  SquadData* squad = aiData ? aiData->getSquadData(unit->getSquadId()) : nullptr;
  return squad ? squad->getSquadMembers() : std::vector<Unit*>();
}

SquadData::~SquadData() { clearMainOrders(); }

void SquadData::addSquadMember(Unit* unit) {
  if (!unit || std::find(members_.begin(), members_.end(), unit) != members_.end()) return;
  members_.push_back(unit);
}

void SquadData::removeSquadMember(Unit* unit) {
  auto found = std::find(members_.begin(), members_.end(), unit);
  if (found != members_.end()) members_.erase(found);
}

bool SquadData::takeOrder(Order* order) {
  if (!order || members_.empty()) return false;
  order->retain();
  // The squad does not know its own id and reads it from a member, which is why an empty squad
  // refuses orders.
  order->setSquadId(members_.front()->getSquadId());
  return true;
}

bool SquadData::addMainOrder(Order* order) {
  if (!takeOrder(order)) return false;
  mainOrders_.push_back(order);
  return true;
}

bool SquadData::addMainOrderAtFront(Order* order) {
  if (!takeOrder(order)) return false;
  mainOrders_.insert(mainOrders_.begin(), order);
  return true;
}

void SquadData::removeMainOrder(Order* order) {
  auto found = std::find(mainOrders_.begin(), mainOrders_.end(), order);
  if (found == mainOrders_.end()) return;
  // Leaves the list before the release, which may destroy the order.
  mainOrders_.erase(found);
  order->setSquadId(-1);
  order->release();
}

void SquadData::removeMainOrderById(int id) {
  for (Order* order : mainOrders_) {
    if (order->getID() == id) {
      removeMainOrder(order);
      // Must return here: the removal has erased from the vector this loop walks, so its iterators
      // are no longer valid.
      return;
    }
  }
}

void SquadData::clearMainOrders() {
  while (!mainOrders_.empty()) removeMainOrder(mainOrders_.front());
}
