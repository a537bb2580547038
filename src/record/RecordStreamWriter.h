#pragma once

#include <cstdint>
#include <string>

class DataOutputStream;

// Writes the narrow integer fields of the recorder's records. Every save record stores small
// values (template ids, coordinates, counters) in i8 or i16, so a value that does not fit would
// come back as another value: it is logged with its field and remembered, and the caller fails
// the save so that the previous file stays.
class RecordStreamWriter {
 public:
  RecordStreamWriter(DataOutputStream& out, const char* record) : out_(out), record_(record) {}

  void i8(const char* field, int value);
  void i16(const char* field, int value);
  void i32(const char* field, int value);
  void i64(const char* field, uint64_t value);
  void f32(const char* field, float value);
  void flag(const char* field, bool value) { i8(field, value ? 1 : 0); }

  bool ok() const { return ok_; }

 private:
  void misfit(const char* field, int value, const char* width);

  DataOutputStream& out_;
  const char* record_;
  bool ok_ = true;
};
