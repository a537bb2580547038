#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/DataInputStream.h"
#include "gamedata/LevelFileContents.h"

namespace dunefront {

// Reads the records of the level data through their fields() lists and checks every count,
// reference and size against what the data and the tables can hold. The first fault stops the
// reading (later reads are skipped) and is kept in error() with the path of the field.
class BinaryFieldReader {
 public:
  static constexpr bool kReading = true;

  // What references may point at. A negative template count means the templates are not known
  // while this file is read (the level file is read before the unit file).
  struct Limits {
    int templateCount = -1;
    int tileCategoryCount = 0;
    int unitCategoryCount = 0;
    std::vector<int> defaultMoveCosts;
    const SpriteSheetTable* sheets = nullptr;
  };

  BinaryFieldReader(DataInputStream& in, Limits& limits) : in_(in), limits_(limits) {}

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // Records a fault of the stream itself (data ending early) under the last field read.
  bool checkStream();

  // An element count: 0 for zero or less, a fault when the remaining bytes cannot hold that many
  // elements of at least minElementBytes each.
  int count(const char* key, size_t minElementBytes);
  void fail(const char* key, const std::string& reason);

  void i8(const char* key, int& x);
  void i16(const char* key, int& x);
  void i32(const char* key, int& x);
  void i64(const char* key, uint64_t& x);
  void f32(const char* key, float& x);
  void str(const char* key, std::string& x);
  void flagOne(const char* key, bool& x);
  void flagNonZero(const char* key, bool& x);
  void flagZero(const char* key, bool& x);
  void flagNotOne(const char* key, bool& x);
  void intAsFloat(const char* key, float& x);
  void decimalText(const char* key, int& x);
  void unusedI32();
  void i32List(const char* key, std::vector<int>& list);
  void f32List(const char* key, std::vector<float>& list);
  void strList(const char* key, std::vector<std::string>& list);
  void boolMatrix(const char* key, std::vector<std::vector<bool>>& rows);
  void templateRef(const char* key, int& x, bool allowNone);
  void templateRefList(const char* key, std::vector<int>& list);
  void tileCategoryRef(const char* key, int& x);
  void tileCategoryList(const char* key, std::vector<int>& list);
  void unitCategoryRef(const char* key, int& x);
  void check(bool condition, const char* key, const char* reason);
  void addUnitCategories(int added) { limits_.unitCategoryCount += added; }
  const std::vector<int>& defaultMoveCosts() const { return limits_.defaultMoveCosts; }

  template <class T>
  void record(const char* key, T& r) {
    if (failed()) return;
    path_.push_back(key);
    r.fields(*this);
    checkStream();
    path_.pop_back();
  }

  template <class T>
  void records(const char* key, std::vector<T>& list) {
    const int n = count(key, 1);
    for (int i = 0; i < n && !failed(); ++i) {
      path_.push_back(std::string(key) + "/" + std::to_string(i));
      list.emplace_back();
      list.back().fields(*this);
      checkStream();
      path_.pop_back();
    }
  }

  // The templates of a unit chunk: references inside the chunk may name any of them.
  void templates(const char* key, std::vector<UnitData>& list);
  void componentCount(UnitData& unit);
  void components(UnitData& unit);
  void layers(LevelData& level);

 private:
  bool readCell(LevelData& level, int x, int y);
  void readSpriteLayer(LevelData& level, const std::string& name);
  void readTileLayer(LevelData& level, const std::string& name, bool isUnits, bool isTiles);
  const std::map<int, std::string>* sheetOf(const std::string& sheet) const;
  static std::string frameOf(const std::map<int, std::string>* sheet, int index);
  std::string where(const char* key) const;

  DataInputStream& in_;
  Limits& limits_;
  std::vector<std::string> path_;
  std::string error_;
  const char* lastKey_ = "";
  int pendingComponents_ = 0;
};

}  // namespace dunefront
