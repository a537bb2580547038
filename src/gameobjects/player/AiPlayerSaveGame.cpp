/*
 * Writes and reads the AI part of a savegame: the open orders with the three attack priority maps,
 * and the squads' counts. Reading mirrors writing field for field, and both readers parse into
 * local containers before they touch the match, so a refused stream leaves it as it was. Orders
 * attach only to squads that already exist, whereas readSquadData creates the ones it names.
 */
#include <map>
#include <vector>

#include "base/Log.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/components/ai/SerializableOrder.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"

namespace {

// The fixed fields of one order record plus its two empty list counts.
size_t smallestOrderRecordBytes(int version) { return version >= 4 ? 44 : 42; }

// The count goes first, then key and value as two 32-bit integers, eight bytes an entry.
void writePriorities(DataOutputStream& out, const AttackOrder::PriorityMap& map) {
  out.writeInt32(static_cast<int>(map.size()));
  for (const auto& [key, value] : map) {
    out.writeInt32(key);
    out.writeInt32(value);
  }
}

bool readPriorities(DataInputStream& in, AttackOrder::PriorityMap& map, const char* what) {
  const int count = in.readInt32();
  // Dividing the bytes left avoids the overflow that multiplying a huge count could cause; with 20
  // bytes left, at most 2 entries pass.
  if (in.hasFailed() || count < 0 || static_cast<size_t>(count) > in.getRemaining() / 8) {
    cocos2d::log("AI order data refused: %d %s priorities cannot fit the %zu bytes left", count, what,
                 in.getRemaining());
    return false;
  }
  for (int i = 0; i < count; ++i) {
    const int key = in.readInt32();
    map[key] = in.readInt32();
  }
  // Single reads in the loop are not checked, so a stream that fails midway is caught here.
  return !in.hasFailed();
}

}  // namespace

void AiPlayer::writOrderData(DataOutputStream& out, int version) const {
  // Collected first because the count has to precede the records, and the skipped orders leave it
  // unknown until the walk is done.
  std::vector<SerializableOrder> records;
  if (aiData_) {
    for (const auto& entry : aiData_->getSquads()) {
      for (Order* order : entry.second.getMainOrders()) {
        if (order->hasParent() || order->IsCompleted()) continue;
        records.push_back(order->getSerializableOrder());
      }
    }
  }
  out.writeInt32(static_cast<int>(records.size()));
  out.writeInt32(Order::getNextOrderId());
  for (const SerializableOrder& record : records) record.write(out, version);
  writePriorities(out, AttackOrder::getPriorityMapTemplateId());
  writePriorities(out, AttackOrder::getPriorityMapUnitId());
  writePriorities(out, AttackOrder::getPriorityMapUnitIdOrder());
}

void AiPlayer::writeSquadData(DataOutputStream& out, int /*version*/) const {
  if (!aiData_) {
    // A zero count keeps the record readable: the reader then simply finds no squads.
    out.writeInt16(0);
    return;
  }
  const auto& squads = aiData_->getSquads();
  out.writeInt16(static_cast<int>(squads.size()));
  for (const auto& [id, squad] : squads) {
    out.writeInt16(id);
    out.writeInt16(squad.getCamouflageCount());
    out.writeInt16(squad.getFortifyCount());
  }
}

bool AiPlayer::readOrderData(DataInputStream& in, int version) {
  const int count = in.readInt32();
  const int nextId = in.readInt32();
  if (in.hasFailed() || count < 0 ||
      static_cast<size_t>(count) > in.getRemaining() / smallestOrderRecordBytes(version)) {
    cocos2d::log("AI order data refused: %d order records cannot fit the %zu bytes left", count, in.getRemaining());
    return false;
  }
  // The count was bounded by the bytes left, so a damaged one cannot demand a huge allocation
  // here.
  std::vector<SerializableOrder> records(static_cast<size_t>(count));
  for (SerializableOrder& record : records) {
    if (!record.read(in, version)) {
      cocos2d::log("AI order data refused: order record %zu of %d is damaged",
                   static_cast<size_t>(&record - records.data()), count);
      return false;
    }
  }
  AttackOrder::PriorityMap byTemplate, byUnit, byOrder;
  if (!readPriorities(in, byTemplate, "template") || !readPriorities(in, byUnit, "unit") ||
      !readPriorities(in, byOrder, "order")) {
    return false;
  }

  // Everything is read: only now does the running match change.
  Order::resetOrders();
  for (const SerializableOrder& record : records) {
    SquadData* squad = aiData_ ? aiData_->getSquadData(record.squadId) : nullptr;
    if (!squad) {
      cocos2d::log("AI order data: order %d of missing squad %d dropped", record.id, record.squadId);
      continue;
    }
    Order* order = Order::createOrderFromSerializable(record);
    if (!order || !squad->addMainOrder(order)) {
      cocos2d::log("AI order data: order %d of squad %d cannot be restored", record.id, record.squadId);
    }
  }
  AttackOrder::clearPriorities();
  AttackOrder::clearPrioritiesOrder();
  // The flag tells the two kinds of key apart: true for template ids, false for unit ids.
  for (const auto& [key, value] : byTemplate) AttackOrder::setPriority(key, value, true);
  for (const auto& [key, value] : byUnit) AttackOrder::setPriority(key, value, false);
  for (const auto& [key, value] : byOrder) AttackOrder::setPriorityOrder(key, value);
  // Comes last so that the saved counter stands, whatever recreating the orders did to it.
  Order::setNextOrderId(nextId);
  return true;
}

bool AiPlayer::readSquadData(DataInputStream& in, int /*version*/) {
  const int count = in.readInt16();
  // A squad takes three 16-bit values, 6 bytes, so 20 bytes left allow 3 squads.
  if (in.hasFailed() || count < 0 || static_cast<size_t>(count) > in.getRemaining() / 6) {
    cocos2d::log("AI squad data refused: %d squads cannot fit the %zu bytes left", count, in.getRemaining());
    return false;
  }
  std::vector<int> values(static_cast<size_t>(count) * 3);
  for (int& value : values) value = in.readInt16();
  if (in.hasFailed()) {
    cocos2d::log("AI squad data refused: the stream is cut short");
    return false;
  }
  // The values were consumed all the same, so the stream stands at the end of this record.
  if (!aiData_) return true;
  // The values come in threes, id, camouflage count and fortify count: the second squad's are at
  // 3, 4 and 5.
  for (size_t i = 0; i < values.size(); i += 3) {
    SquadData* squad = aiData_->getOrCreateSquadData(values[i]);
    squad->setCamouflageCount(values[i + 1]);
    squad->setFortifyCount(values[i + 2]);
  }
  return true;
}
