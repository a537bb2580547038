/*
 * Checks the i8 and i16 ranges before handing a value on, and keeps going after a misfit: the
 * value is still written and ok_ stays false, so a caller can write a whole record and ask ok()
 * once at the end.
 */
#include "record/RecordStreamWriter.h"

#include "base/Log.h"
#include "core/DataOutputStream.h"

void RecordStreamWriter::misfit(const char* field, int value, const char* width) {
  cocos2d::log("%s: %s = %d does not fit its %s field; the save is refused", record_, field, value, width);
  ok_ = false;
}

void RecordStreamWriter::i8(const char* field, int value) {
  if (value < -128 || value > 127) misfit(field, value, "i8");
  out_.writeInt8(value);
}

void RecordStreamWriter::i16(const char* field, int value) {
  if (value < -32768 || value > 32767) misfit(field, value, "i16");
  out_.writeInt16(value);
}

void RecordStreamWriter::i32(const char*, int value) { out_.writeInt32(value); }

void RecordStreamWriter::i64(const char*, uint64_t value) { out_.writeInt64(value); }

void RecordStreamWriter::f32(const char*, float value) { out_.writeFloat32(value); }
