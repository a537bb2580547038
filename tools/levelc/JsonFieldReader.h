#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "gamedata/LevelFileContents.h"

namespace levelc {

// What the sources compiled so far say references may point at.
struct SourceLimits {
  int templateCount = -1;
  int tileCategoryCount = 0;
  int unitCategoryCount = 0;
  std::vector<int> defaultMoveCosts;
  // The folder of the sources, against which a level's Tiled map is found.
  std::string sourceDir = ".";
  // What the tile and unit sources defined, for the checks of the levels placed on them.
  std::vector<dunefront::TileCategoryData> tiles;
  std::vector<dunefront::UnitData> templates;
  // The names the game can resolve: sprite frames of the name lists and keys of the English
  // texts. Unchecked while not loaded.
  bool namesLoaded = false;
  std::set<std::string> frameNames;
  bool textsLoaded = false;
  std::set<std::string> textKeys;
};

// Fills records from one JSON object through their fields() lists. A missing key keeps the
// record's default; a key of the wrong type, a value out of range, a dangling reference or a key
// the record does not know is an error named by file and JSON pointer.
class JsonFieldReader {
 public:
  static constexpr bool kReading = true;

  JsonFieldReader(const nlohmann::json& node, std::string pointer, const std::string& file, SourceLimits& limits,
                  std::vector<std::string>& errors);

  void i32(const char* key, int& x);
  void f32(const char* key, float& x);
  void str(const char* key, std::string& x);
  void flagOne(const char* key, bool& x) { flag(key, x); }
  void flagNonZero(const char* key, bool& x) { flag(key, x); }
  void flagZero(const char* key, bool& x) { flag(key, x); }
  void flagNotOne(const char* key, bool& x) { flag(key, x); }
  void intAsFloat(const char* key, float& x);
  void decimalText(const char* key, int& x) { i32(key, x); }
  void unusedI32() {}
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
    const nlohmann::json* child = take(key, nlohmann::json::value_t::object);
    if (!child) return;
    JsonFieldReader sub(*child, pointer_ + "/" + key, file_, limits_, errors_);
    r.fields(sub);
    sub.finish();
  }

  template <class T>
  void records(const char* key, std::vector<T>& list) {
    const nlohmann::json* array = take(key, nlohmann::json::value_t::array);
    if (!array) return;
    for (size_t i = 0; i < array->size(); ++i) {
      const std::string at = pointer_ + "/" + key + "/" + std::to_string(i);
      if (!(*array)[i].is_object()) {
        error(at, "expected an object");
        continue;
      }
      JsonFieldReader sub((*array)[i], at, file_, limits_, errors_);
      list.emplace_back();
      list.back().fields(sub);
      sub.finish();
    }
  }

  void templates(const char* key, std::vector<dunefront::UnitData>& list);
  void componentCount(dunefront::UnitData&) {}
  void components(dunefront::UnitData& unit);
  void layers(dunefront::LevelData& level);

  // Reports the keys of this object that no field took.
  void finish();

 private:
  const nlohmann::json* take(const char* key, nlohmann::json::value_t type);
  void flag(const char* key, bool& x);
  // An integer that must lie in min..max, given or left at its default.
  void reference(const char* key, int& x, long long min, long long max);
  bool integer(const nlohmann::json& value, const std::string& at, long long min, long long max, int& out);
  void error(const std::string& at, const std::string& message);
  std::string at(const char* key) const { return pointer_ + "/" + key; }
  void readTileGrid(dunefront::LevelData& level);
  void readPlacedUnits(dunefront::LevelData& level);
  void readLayer(dunefront::LevelData& level, const nlohmann::json& layer, const std::string& where);

  const nlohmann::json& node_;
  std::string pointer_;
  const std::string& file_;
  SourceLimits& limits_;
  std::vector<std::string>& errors_;
  std::set<std::string> taken_;
};

}  // namespace levelc
