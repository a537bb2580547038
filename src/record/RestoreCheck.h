#pragma once

#include <set>
#include <string>
#include <vector>

#include "record/RecordTransformData.h"
#include "record/SerializableUnit.h"

// What a turn-start snapshot claims, checked against the live match before the restore applies
// any of it. The section may come from a damaged savegame or from another player's turn data;
// one bad claim would otherwise leave the match half restored: every unit destroyed by a created
// count past the snapshot's ids, two units stacked on one tile, a unit on no tile, or a computer
// squad keeping a unit that went away.
class RestoreCheck {
 public:
  RestoreCheck(const std::vector<SerializableUnit>& snapshot, const std::vector<RecordTransformData>& transforms,
               int createdUnitsCount);

  // Why the restore would break the match, naming the field; "" when it may go ahead.
  std::string fault() const;

  // The highest id handed out: the counter's, or a higher one a replay re-created by its id.
  int idCount() const { return issuedIds_; }
  // Ids above this one were handed out during the turn: the restore destroys their units.
  int lastTurnStartId() const { return lastTurnStartId_; }
  // The records the restore brings back: living units of the snapshot.
  bool restores(int unitId) const { return restored_.count(unitId) != 0; }

 private:
  std::string countFault() const;
  std::string recordFault(size_t index) const;
  std::string carrierFault(size_t index) const;
  std::string transformFault(size_t index) const;
  std::string tileFault() const;
  const SerializableUnit* livingRecord(int unitId) const;

  const std::vector<SerializableUnit>& snapshot_;
  const std::vector<RecordTransformData>& transforms_;
  int createdUnitsCount_ = 0;
  int issuedIds_ = 0;
  int lastTurnStartId_ = 0;
  std::set<int> restored_;
};
