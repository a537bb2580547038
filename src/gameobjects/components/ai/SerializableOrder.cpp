/*
 * Writes an order record to a byte stream and reads it back. The format has no field names, so
 * both directions depend on the same order and widths, and a change to one must be matched in the
 * other. Reading works on a temporary record that replaces the object only after every check has
 * passed, so a refused record leaves it unchanged.
 */
#include "gameobjects/components/ai/SerializableOrder.h"

#include <cmath>

#include "base/Log.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"

namespace {

// Stores the count first, then four bytes for each value.
void writeList(DataOutputStream& out, const std::vector<int>& values) {
  out.writeInt32(static_cast<int>(values.size()));
  for (int value : values) out.writeInt32(value);
}

bool readList(DataInputStream& in, std::vector<int>& values, const char* what) {
  const int count = in.readInt32();
  if (in.hasFailed()) return false;
  // Tested before the resize, so a damaged count can't ask for a huge allocation. Dividing the
  // remaining bytes avoids overflow: with 10 bytes left, at most 2 values are accepted.
  if (count < 0 || static_cast<size_t>(count) > in.getRemaining() / 4) {
    cocos2d::log("Order record refused: %d %s values cannot fit the %zu bytes left", count, what, in.getRemaining());
    return false;
  }
  values.resize(static_cast<size_t>(count));
  for (int& value : values) value = in.readInt32();
  return !in.hasFailed();
}

}  // namespace

// The version is ignored and flag15 and moveRadius are written regardless, so the bytes must be
// read back as version 4 or later.
void SerializableOrder::write(DataOutputStream& out, int /*version*/) const {
  out.writeInt16(id);
  out.writeInt8(tileX);
  out.writeInt8(tileY);
  out.writeInt16(targetUnitId);
  out.writeInt8(targetRadius);
  out.writeInt16(squadId);
  out.writeInt8(singleOrder);
  out.writeInt8(orderType);
  out.writeInt8(holdFire);
  // Flag 16 sits between flags 4 and 6, an order that read repeats.
  for (int flag : {flag1, flag2, flag3, flag4, flag16, flag6, flag7, flag8}) out.writeInt8(flag);
  out.writeInt8(extraOrderValue);
  for (int flag : {flag9, flag10, flag11, reserved1, reserved2, flag12, flag13, flag14, flag15}) out.writeInt8(flag);
  out.writeInt8(moveRadius);
  out.writeFloat32(suppressionPerc);
  writeList(out, childData);
  writeList(out, tmpData);
  out.writeInt8(executeAtLeastOnce);
}

bool SerializableOrder::read(DataInputStream& in, int version) {
  SerializableOrder r;
  r.id = in.readInt16();
  r.tileX = in.readInt8();
  r.tileY = in.readInt8();
  r.targetUnitId = in.readInt16();
  r.targetRadius = in.readInt8();
  r.squadId = in.readInt16();
  r.singleOrder = in.readInt8();
  r.orderType = in.readInt8();
  r.holdFire = in.readInt8();
  for (int* flag : {&r.flag1, &r.flag2, &r.flag3, &r.flag4, &r.flag16, &r.flag6, &r.flag7, &r.flag8})
    *flag = in.readInt8();
  r.extraOrderValue = in.readInt8();
  for (int* flag : {&r.flag9, &r.flag10, &r.flag11, &r.reserved1, &r.reserved2, &r.flag12, &r.flag13, &r.flag14})
    *flag = in.readInt8();
  // Older records lack these two fields. Reading them anyway would shift everything that follows,
  // so they keep their defaults.
  if (version >= 4) {
    r.flag15 = in.readInt8();
    r.moveRadius = in.readInt8();
  }
  r.suppressionPerc = in.readFloat32();
  // The fixed fields are read without checks in between and tested here once, before any list
  // count is relied on.
  if (in.hasFailed() || !readList(in, r.childData, "child") || !readList(in, r.tmpData, "temporary")) {
    cocos2d::log("Order record refused: the stream is cut short or damaged");
    return false;
  }
  r.executeAtLeastOnce = in.readInt8();
  if (in.hasFailed()) {
    cocos2d::log("Order record refused: the stream ends before its last field");
    return false;
  }
  // The share is weighed against a roll of 0 to 100; no number weighs as none at all.
  if (!std::isfinite(r.suppressionPerc)) {
    cocos2d::log("Order record refused: its suppression share is no number");
    return false;
  }
  *this = std::move(r);
  return true;
}
