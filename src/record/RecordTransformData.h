#pragma once

#include <cstddef>
#include <cstdint>

class DataInputStream;
class DataOutputStream;

// The trace of a unit that switched template during the recorded turn, so that the restore can
// give it back its old template (flag false) or remove a unit created by the switch (flag true,
// only ever met in data read from a stream).
class RecordTransformData {
 public:
  static constexpr size_t kBytes = 4 + 2 + 2 + 1 + 4 + 1;

  RecordTransformData() = default;
  RecordTransformData(int unitId, int oldTemplateId, int newTemplateId, int switchParameter, int createdUnitId,
                      bool createdUnit)
      : unitId(unitId),
        oldTemplateId(oldTemplateId),
        newTemplateId(newTemplateId),
        switchParameter(switchParameter),
        createdUnitId(createdUnitId),
        createdUnit(createdUnit) {}

  // False (logged) when a value does not fit its stream width.
  bool write(DataOutputStream& out, int version) const;
  // False when the stream ran short.
  bool read(DataInputStream& in, int version);

  bool operator==(const RecordTransformData& o) const {
    return unitId == o.unitId && oldTemplateId == o.oldTemplateId && newTemplateId == o.newTemplateId &&
           switchParameter == o.switchParameter && createdUnitId == o.createdUnitId && createdUnit == o.createdUnit;
  }

  int32_t unitId = 0;
  int32_t oldTemplateId = 0;
  int32_t newTemplateId = 0;
  int32_t switchParameter = 0;
  int32_t createdUnitId = 0;
  bool createdUnit = false;
};
