/*
 * Tests a turn-start snapshot against the running match and reports the first claim that does not
 * hold. The constructor works out the highest id that existed at turn start and collects the ids
 * of the living records. fault() then goes through the counts, the records, the transforms and the
 * tiles, and stops at the first problem. The tile step relies on the turn-start id, which the
 * count step has tested by then. Both vectors are held by reference, so they must stay alive and
 * unchanged while the object is in use.
 */
#include "record/RestoreCheck.h"

#include <algorithm>

#include "gamedata/UnitData.h"
#include "gameobjects/units/Unit.h"
#include "record/RecordTiles.h"
#include "record/TileSlots.h"

namespace {

// A transporter id is enough, even with a tile set. A record at (-1, -1) without a transporter
// counts too, so that carrierFault gets to refuse it.
bool isCarried(const SerializableUnit& record) {
  return record.transporterId != -1 || (record.mapX == -1 && record.mapY == -1);
}

std::string tileText(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace

RestoreCheck::RestoreCheck(const std::vector<SerializableUnit>& snapshot,
                           const std::vector<RecordTransformData>& transforms, int createdUnitsCount)
    : snapshot_(snapshot),
      transforms_(transforms),
      createdUnitsCount_(createdUnitsCount),
      issuedIds_(Unit::getCountUnitIDs()) {
  const Unit::UnitList& registry = Unit::getUnitList();
  // The counter can lag behind a unit that was created with a given id, so the registry's last key
  // is considered as well.
  if (!registry.empty()) issuedIds_ = std::max(issuedIds_, registry.rbegin()->first);
  int createdBySwitch = 0;
  for (const RecordTransformData& trace : transforms_) createdBySwitch += trace.createdUnit ? 1 : 0;
  // With 50 ids issued, 2 units created by switches and a created count of 8, the turn started at
  // id 40, and ids 41 to 50 belong to the turn.
  lastTurnStartId_ = issuedIds_ - createdBySwitch - createdUnitsCount_;
  for (const SerializableUnit& record : snapshot_) {
    // Health 0 and the -1 of a gone unit both stay out, so restores() is false for them.
    if (record.currentHealth >= 1) restored_.insert(record.unitId);
  }
}

const SerializableUnit* RestoreCheck::livingRecord(int unitId) const {
  for (const SerializableUnit& record : snapshot_) {
    if (record.unitId == unitId) return record.currentHealth >= 1 ? &record : nullptr;
  }
  return nullptr;
}

std::string RestoreCheck::fault() const {
  // Without records there is nothing to restore, and countFault must not call back() on an empty
  // vector.
  if (snapshot_.empty()) return "";
  std::string why = countFault();
  for (size_t i = 0; why.empty() && i < snapshot_.size(); ++i) why = recordFault(i);
  for (size_t i = 0; why.empty() && i < transforms_.size(); ++i) why = transformFault(i);
  if (why.empty()) why = tileFault();
  return why;
}

std::string RestoreCheck::countFault() const {
  // The last record has the highest id, provided the snapshot is in ascending order, as
  // RecorderSection::read demands. If the turn started at id 40 but the snapshot goes up to 42,
  // units 41 and 42 would count as created during the turn, so the claim is refused.
  const int highestId = snapshot_.back().unitId;
  if (createdUnitsCount_ >= 0 && lastTurnStartId_ >= highestId) return "";
  return "created-units count " + std::to_string(createdUnitsCount_) + " claims ids the snapshot holds (" +
         std::to_string(issuedIds_) + " ids issued, the snapshot names up to " + std::to_string(highestId) + ")";
}

std::string RestoreCheck::recordFault(size_t index) const {
  const SerializableUnit& record = snapshot_[index];
  // A record without health brings no unit back, so its fields need not hold.
  if (record.currentHealth < 1) return "";
  const std::string which = "unit record " + std::to_string(index) + " (unit " + std::to_string(record.unitId) + ")";
  // The limits check in the section reader covers just the range of ids; an id inside that range
  // may still have no data.
  if (!dunefront::UnitData::get(record.templateId)) {
    return which + " names template " + std::to_string(record.templateId) + ", which has no template";
  }
  if (record.playerIndex != -1 && !RecordTiles::playerWithIndex(record.playerIndex)) {
    return which + " names player " + std::to_string(record.playerIndex) + ", who is not in the match";
  }
  const std::string numbers = record.numberFault();
  if (!numbers.empty()) return which + ": " + numbers;
  // This has to come before the tile test, which a carried unit at (-1, -1) would fail.
  if (isCarried(record)) return carrierFault(index);
  if (!RecordTiles::tileAt(record.mapX, record.mapY)) {
    return which + " stands on tile " + tileText(record.mapX, record.mapY) + ", which is not on the map";
  }
  return "";
}

// A carried unit must end up inside a living carrier that can hold it and that itself ends up
// somewhere, or the restore would leave it on no tile.
std::string RestoreCheck::carrierFault(size_t index) const {
  const SerializableUnit& record = snapshot_[index];
  const std::string which = "unit record " + std::to_string(index) + " (unit " + std::to_string(record.unitId) + ")";
  if (record.transporterId == -1) return which + " stands at (-1, -1) and names no transporter";
  const SerializableUnit* carrier = &record;
  // Follows the chain of carriers outwards. The bound ends a loop that never returns to the
  // starting record: if 5 names 6, 6 names 7 and 7 names 6, the walk would otherwise go round
  // forever.
  for (size_t depth = 0; depth <= snapshot_.size(); ++depth) {
    const int carrierId = carrier->transporterId;
    carrier = livingRecord(carrierId);
    // Arriving back at the record's own id means that it carries itself, directly or through
    // others.
    if (!carrier || carrierId == record.unitId) {
      return which + " names transporter " + std::to_string(carrierId) + ", which is no other living unit";
    }
    const dunefront::UnitData* data = dunefront::UnitData::get(carrier->templateId);
    if (!data || data->transportData.empty()) {
      return which + " names transporter " + std::to_string(carrierId) + ", which cannot carry units";
    }
    // The chain ends at a carrier on the map; that carrier's tile is tested in its own recordFault
    // call.
    if (!isCarried(*carrier)) return "";
    // This carrier is at (-1, -1) and names no transporter, so everything inside it would end up
    // nowhere.
    if (carrier->transporterId == -1) break;
  }
  return which + " names transporter " + std::to_string(record.transporterId) + ", which stands on no tile";
}

std::string RestoreCheck::transformFault(size_t index) const {
  const RecordTransformData& trace = transforms_[index];
  // Such a trace is already accounted for in the constructor's count, and its old template is not
  // looked up.
  if (trace.createdUnit) return "";
  if (!dunefront::UnitData::get(trace.oldTemplateId)) {
    return "transform " + std::to_string(index) + " names old template " + std::to_string(trace.oldTemplateId) +
           ", which has no template";
  }
  return "";
}

std::string RestoreCheck::tileFault() const {
  // Where every unit left on the map stands after the restore: the snapshot's living units and
  // the turn-start units it has no record for, which stay where they stand.
  TileSlots slots;
  for (size_t i = 0; i < snapshot_.size(); ++i) {
    const SerializableUnit& record = snapshot_[i];
    if (record.currentHealth < 1 || isCarried(record)) continue;
    const std::string why = slots.claim(record.mapX, record.mapY, TileSlots::ofRecord(record),
                                        "unit record " + std::to_string(i) + " (unit " + std::to_string(record.unitId) + ")");
    if (!why.empty()) return why;
  }
  for (const auto& [id, unit] : Unit::getUnitList()) {
    // Units above the turn-start id are destroyed by the restore, and restored units have already
    // claimed their snapshot place, so neither may claim where it stands now. Units that are on no
    // tile take no place.
    if (!unit || id > lastTurnStartId_ || restores(id) || !RecordTiles::tileOf(unit)) continue;
    const std::string why = slots.claim(unit->getMapPositionX(), unit->getMapPositionY(), TileSlots::ofUnit(unit),
                                        "unit " + std::to_string(id) + " (not in the snapshot)");
    if (!why.empty()) return why;
  }
  return "";
}
