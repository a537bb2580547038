#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DataOutputStream;

// Writes the game scene's own savegame records through their fields() lists, in the widths the
// game's reader (dunefront::BinaryFieldReader) takes them apart. A value that does not fit its
// width is written all the same but fails the writer, naming the field: the caller then keeps no
// byte of the stream.
class SavegameFieldWriter {
 public:
  static constexpr bool kReading = false;

  explicit SavegameFieldWriter(DataOutputStream& out) : out_(out) {}

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  void i8(const char* key, int x);
  void i16(const char* key, int x);
  void i32(const char* key, int x);
  void i64(const char* key, uint64_t x);
  void f32(const char* key, float x);
  void str(const char* key, const std::string& x);
  void i32List(const char* key, const std::vector<int>& list);
  void check(bool, const char*, const char*) {}

  template <class T>
  void record(const char*, T& r) {
    r.fields(*this);
  }

  template <class T>
  void records(const char* key, std::vector<T>& list) {
    i32(key, static_cast<int>(list.size()));
    for (T& r : list) r.fields(*this);
  }

 private:
  void fits(const char* key, int x, int lowest, int highest);

  DataOutputStream& out_;
  std::string error_;
};
