/*
 * Loads, stores and compares one recorded action. The reading constructor and write go through the
 * fields in the same order and widths, so a change to one needs the same change in the other.
 * Neither reports a problem at the field where it occurs: reading ends with readFailed_, and
 * writing ends with the writer's ok().
 */
#include "record/RecordActionData.h"

#include <tuple>

#include "core/DataInputStream.h"
#include "record/RecordStreamWriter.h"

RecordActionData::RecordActionData(DataInputStream& in, int) {
  actionType_ = in.readInt32();
  unitId_ = in.readInt32();
  templateId_ = in.readInt32();
  targetTemplateId_ = in.readInt32();
  targetUnitId_ = in.readInt32();
  targetPlayerId_ = in.readInt32();
  lastPlayerId_ = in.readInt32();
  targetTileX_ = in.readInt32();
  targetTileY_ = in.readInt32();
  reserved_ = in.readInt32();
  squadId_ = in.readInt32();
  aiState_ = in.readInt32();
  visible_ = in.readInt8() == 1;
  buildWithAmmo_ = in.readInt8() == 1;
  price_ = in.readInt16();
  const int count = in.readInt32();
  // Checked before allocating: a count from outside must fit the bytes that are left.
  if (count > 0 && static_cast<size_t>(count) <= in.getRemaining() / 4) {
    args_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) args_.push_back(in.readInt32());
  } else if (count != 0) {
    // A negative or oversized count leaves args_ empty and marks the record as failed.
    readFailed_ = true;
  }
  taskIdentifier_ = static_cast<TaskIdentifier>(in.readInt32());
  readFailed_ = readFailed_ || in.hasFailed();
}

bool RecordActionData::write(DataOutputStream& out) const {
  RecordStreamWriter w(out, "action record");
  w.i32("action type", actionType_);
  w.i32("unit id", unitId_);
  w.i32("template id", templateId_);
  w.i32("target template id", targetTemplateId_);
  w.i32("target unit id", targetUnitId_);
  w.i32("target player id", targetPlayerId_);
  w.i32("last player id", lastPlayerId_);
  w.i32("target tile x", targetTileX_);
  w.i32("target tile y", targetTileY_);
  w.i32("reserved", reserved_);
  w.i32("squad id", squadId_);
  w.i32("AI state", aiState_);
  w.flag("visible", visible_);
  w.flag("build with ammunition", buildWithAmmo_);
  // The price is an int in memory but has 16 bits in the stream, so 40000 makes write return
  // false.
  w.i16("price", price_);
  w.i32("argument count", static_cast<int>(args_.size()));
  for (int arg : args_) w.i32("argument", arg);
  w.i32("task identifier", taskIdentifier_);
  return w.ok();
}

bool RecordActionData::operator==(const RecordActionData& o) const {
  // Ties references, so args_ is compared without a copy. readFailed_ is left out: equality is
  // about the recorded content.
  auto fields = [](const RecordActionData& r) {
    return std::tie(r.actionType_, r.unitId_, r.templateId_, r.targetTemplateId_, r.targetUnitId_, r.targetPlayerId_,
                    r.lastPlayerId_, r.targetTileX_, r.targetTileY_, r.reserved_, r.squadId_, r.aiState_, r.price_,
                    r.visible_, r.buildWithAmmo_, r.args_, r.taskIdentifier_);
  };
  return fields(*this) == fields(o);
}
