/*
 * Stores and loads a trace in a fixed layout of 14 bytes, so write and read must keep the same
 * field order and widths. Template ids have 16 bits there: 40000 makes write return false.
 */
#include "record/RecordTransformData.h"

#include "core/DataInputStream.h"
#include "record/RecordStreamWriter.h"

bool RecordTransformData::write(DataOutputStream& out, int) const {
  RecordStreamWriter w(out, "transform record");
  w.i32("unit id", unitId);
  w.i16("old template id", oldTemplateId);
  w.i16("new template id", newTemplateId);
  w.i8("switch parameter", switchParameter);
  w.i32("created unit id", createdUnitId);
  w.flag("created-unit flag", createdUnit);
  return w.ok();
}

bool RecordTransformData::read(DataInputStream& in, int) {
  unitId = in.readInt32();
  oldTemplateId = in.readInt16();
  newTemplateId = in.readInt16();
  switchParameter = in.readInt8();
  createdUnitId = in.readInt32();
  createdUnit = in.readInt8() == 1;
  return !in.hasFailed();
}
