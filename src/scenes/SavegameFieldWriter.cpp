/*
 * Turns field calls into typed writes on one stream; the 8 and 16 bit ones pass through fits()
 * first, which keeps just the first misfit as the error.
 */
#include "scenes/SavegameFieldWriter.h"

#include "core/DataOutputStream.h"

void SavegameFieldWriter::fits(const char* key, int x, int lowest, int highest) {
  if (failed() || (x >= lowest && x <= highest)) return;
  error_ = std::string(key) + ": " + std::to_string(x) + " does not fit its field";
}

void SavegameFieldWriter::i8(const char* key, int x) {
  fits(key, x, -128, 127);
  out_.writeInt8(x);
}

void SavegameFieldWriter::i16(const char* key, int x) {
  fits(key, x, -32768, 32767);
  out_.writeInt16(x);
}

void SavegameFieldWriter::i32(const char*, int x) { out_.writeInt32(x); }

void SavegameFieldWriter::i64(const char*, uint64_t x) { out_.writeInt64(x); }

void SavegameFieldWriter::f32(const char*, float x) { out_.writeFloat32(x); }

void SavegameFieldWriter::str(const char*, const std::string& x) { out_.writeSizedString(x); }

// The count goes first, in 32 bits: {4, 9} is written as 2, 4, 9 and an empty list as 0.
void SavegameFieldWriter::i32List(const char* key, const std::vector<int>& list) {
  i32(key, static_cast<int>(list.size()));
  for (int x : list) out_.writeInt32(x);
}
