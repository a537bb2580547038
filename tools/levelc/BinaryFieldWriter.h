/*
 * Offers records one call per kind of field, so that a record's fields() can describe its layout
 * and this class turns each value into bytes on the stream. Keys are accepted but not written,
 * which makes the order and kind of the calls decisive. Nested records and lists pass the same
 * writer on, so their data lands inline.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/DataOutputStream.h"
#include "gamedata/LevelFileContents.h"

namespace levelc {

// Writes records through their fields() lists with the game's own output stream, in exactly
// the encodings the game's reader takes apart.
class BinaryFieldWriter {
 public:
  // Lets templated code tell at compile time that values leave the record.
  static constexpr bool kReading = false;

  BinaryFieldWriter(DataOutputStream& out, const dunefront::SpriteSheetTable& sheets);

  void i32(const char*, int x) { out_.writeInt32(x); }
  void f32(const char*, float x) { out_.writeFloat32(x); }
  void str(const char*, const std::string& x) { out_.writeSizedString(x); }
  void flagOne(const char*, bool x) { out_.writeInt32(x ? 1 : 0); }
  void flagNonZero(const char*, bool x) { out_.writeInt32(x ? 1 : 0); }
  // Stored inverted, as in flagNotOne: true becomes 0 and false 1.
  void flagZero(const char*, bool x) { out_.writeInt32(x ? 0 : 1); }
  void flagNotOne(const char*, bool x) { out_.writeInt32(x ? 0 : 1); }
  // The cast cuts towards zero: 2.9 becomes 2 and -2.9 becomes -2.
  void intAsFloat(const char*, float x) { out_.writeInt32(static_cast<int>(x)); }
  void decimalText(const char*, int x) { out_.writeSizedString(std::to_string(x)); }
  void unusedI32() { out_.writeInt32(0); }
  void i32List(const char*, const std::vector<int>& list);
  void f32List(const char*, const std::vector<float>& list);
  void strList(const char*, const std::vector<std::string>& list);
  void boolMatrix(const char*, const std::vector<std::vector<bool>>& rows);
  void templateRef(const char*, int x, bool) { out_.writeInt32(x); }
  void templateRefList(const char* key, const std::vector<int>& list) { i32List(key, list); }
  void tileCategoryRef(const char*, int x) { out_.writeInt32(x); }
  void tileCategoryList(const char* key, const std::vector<int>& list) { i32List(key, list); }
  void unitCategoryRef(const char*, int x) { out_.writeInt32(x); }
  // Conditions stated by a record are ignored when writing and add nothing to the stream.
  void check(bool, const char*, const char*) {}

  template <class T>
  void record(const char*, T& r) {
    r.fields(*this);
  }

  template <class T>
  void records(const char*, std::vector<T>& list) {
    out_.writeInt32(static_cast<int>(list.size()));
    for (T& r : list) r.fields(*this);
  }

  void templates(const char* key, std::vector<dunefront::UnitData>& list) { records(key, list); }
  // Must agree with what components() writes, because that method puts out no count itself.
  void componentCount(dunefront::UnitData& unit) { out_.writeInt32(unit.componentRecordCount()); }
  void components(dunefront::UnitData& unit);
  void layers(dunefront::LevelData& level);

 private:
  int indexOf(const std::string& sheet, const std::string& frame) const;

  // Held by reference, so the stream must outlive the writer.
  DataOutputStream& out_;
  // Sheet name, then frame name, to frame index.
  std::map<std::string, std::map<std::string, int>> indexes_;
};

}  // namespace levelc
