/*
 * Reads one JSON object into a record and collects errors instead of stopping at the first. The
 * field methods fetch their key through take(), which checks the type and remembers the key;
 * finish() then reports the keys nobody asked for. Nested objects get a reader of their own with a
 * longer pointer, sharing the same limits and error list. The limits grow while sources are read,
 * so counts must be set before the references that depend on them are checked.
 */
#include "JsonFieldReader.h"

#include <algorithm>
#include <climits>
#include <map>

#include "TiledMapReader.h"

namespace levelc {

using nlohmann::json;
using namespace dunefront;

namespace {
const char* typeName(json::value_t type) {
  switch (type) {
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "an array";
    case json::value_t::string:
      return "a string";
    case json::value_t::boolean:
      return "true or false";
    default:
      return "a number";
  }
}

// The JSON library keeps three number kinds: parsed text 5 is unsigned, -5 is a signed integer and
// 5.0 is a float. take() treats them as one family.
bool isNumberType(json::value_t type) {
  return type == json::value_t::number_integer || type == json::value_t::number_unsigned ||
         type == json::value_t::number_float;
}
}  // namespace

// The node, file name, limits and error list are held by reference and must outlive the reader;
// only the pointer text is its own.
JsonFieldReader::JsonFieldReader(const json& node, std::string pointer, const std::string& file, SourceLimits& limits,
                                 std::vector<std::string>& errors)
    : node_(node), pointer_(std::move(pointer)), file_(file), limits_(limits), errors_(errors) {}

void JsonFieldReader::error(const std::string& where, const std::string& message) {
  errors_.push_back(file_ + ":" + (where.empty() ? std::string("/") : where) + ": " + message);
}

// Null means either a missing key or a wrong type, and only the second adds an error. The key is
// marked as taken before the type check, so a mistyped field is not reported again by finish() as
// unknown. Any number passes for a numeric type: 3.5 for an integer field gets through here and is
// refused later by integer().
const json* JsonFieldReader::take(const char* key, json::value_t type) {
  auto it = node_.find(key);
  if (it == node_.end()) return nullptr;
  taken_.insert(key);
  const bool matches = isNumberType(type) ? it->is_number() : it->type() == type;
  if (!matches) {
    error(at(key), std::string("expected ") + typeName(type));
    return nullptr;
  }
  return &*it;
}

// Call this last, once the record's fields have been read; a key not yet taken by then is reported
// as unknown.
void JsonFieldReader::finish() {
  for (auto it = node_.begin(); it != node_.end(); ++it) {
    if (!taken_.count(it.key())) error(at(it.key().c_str()), "unknown field");
  }
}

// On failure out keeps its old value, which is how a record retains its default. A float such as
// 5.0 is refused even though it is whole. An upper bound below the lower one is allowed and
// rejects everything: with no categories defined the range is 0..-1. Callers keep both bounds
// within int, so the final cast loses nothing.
bool JsonFieldReader::integer(const json& value, const std::string& where, long long min, long long max, int& out) {
  if (!value.is_number_integer()) {
    error(where, "expected an integer");
    return false;
  }
  const long long v = value.get<long long>();
  if (v < min || v > max) {
    error(where, "value " + std::to_string(v) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

void JsonFieldReader::i32(const char* key, int& x) {
  if (const json* v = take(key, json::value_t::number_integer)) integer(*v, at(key), INT_MIN, INT_MAX, x);
}

void JsonFieldReader::f32(const char* key, float& x) {
  if (const json* v = take(key, json::value_t::number_float)) x = v->get<float>();
}

// The field is a float in the record but must be written as an integer in JSON, so 2.5 is an error
// here, unlike in f32().
void JsonFieldReader::intAsFloat(const char* key, float& x) {
  int value = 0;
  if (const json* v = take(key, json::value_t::number_integer)) {
    if (integer(*v, at(key), INT_MIN, INT_MAX, value)) x = static_cast<float>(value);
  }
}

void JsonFieldReader::str(const char* key, std::string& x) {
  if (const json* v = take(key, json::value_t::string)) x = v->get<std::string>();
}

void JsonFieldReader::flag(const char* key, bool& x) {
  if (const json* v = take(key, json::value_t::boolean)) x = v->get<bool>();
}

// Values are appended to what the list already holds. A bad element is reported under its index
// and skipped, so after an error later positions no longer match the array.
void JsonFieldReader::i32List(const char* key, std::vector<int>& list) {
  const json* array = take(key, json::value_t::array);
  if (!array) return;
  for (size_t i = 0; i < array->size(); ++i) {
    int v = 0;
    if (integer((*array)[i], at(key) + "/" + std::to_string(i), INT_MIN, INT_MAX, v)) list.push_back(v);
  }
}

void JsonFieldReader::f32List(const char* key, std::vector<float>& list) {
  const json* array = take(key, json::value_t::array);
  if (!array) return;
  for (size_t i = 0; i < array->size(); ++i) {
    if (!(*array)[i].is_number()) {
      error(at(key) + "/" + std::to_string(i), "expected a number");
      continue;
    }
    list.push_back((*array)[i].get<float>());
  }
}

void JsonFieldReader::strList(const char* key, std::vector<std::string>& list) {
  const json* array = take(key, json::value_t::array);
  if (!array) return;
  for (size_t i = 0; i < array->size(); ++i) {
    if (!(*array)[i].is_string()) {
      error(at(key) + "/" + std::to_string(i), "expected a string");
      continue;
    }
    list.push_back((*array)[i].get<std::string>());
  }
}

// Sizes are compared with the unit categories counted so far, so those must be registered before
// this runs. Rows may be shorter than that count, but not longer.
void JsonFieldReader::boolMatrix(const char* key, std::vector<std::vector<bool>>& rows) {
  const json* array = take(key, json::value_t::array);
  if (!array) return;
  if (static_cast<int>(array->size()) > limits_.unitCategoryCount) error(at(key), "more rows than unit categories");
  for (size_t r = 0; r < array->size(); ++r) {
    const json& row = (*array)[r];
    const std::string where = at(key) + "/" + std::to_string(r);
    if (!row.is_array()) {
      error(where, "expected an array");
      continue;
    }
    if (static_cast<int>(row.size()) > limits_.unitCategoryCount)
      error(where, "longer than the list of unit categories");
    std::vector<bool> values;
    for (size_t c = 0; c < row.size(); ++c) {
      if (!row[c].is_boolean()) error(where + "/" + std::to_string(c), "expected true or false");
      // A cell of the wrong type is stored as false so that the cells after it keep their column.
      values.push_back(row[c].is_boolean() && row[c].get<bool>());
    }
    rows.push_back(std::move(values));
  }
}

// take() returns null for a mistyped key too, so contains() is needed to single out a key that is
// really absent. With 5 tile categories and a default of -1, leaving the key out gives an error
// naming 0..4.
void JsonFieldReader::reference(const char* key, int& x, long long min, long long max) {
  if (const json* v = take(key, json::value_t::number_integer)) {
    integer(*v, at(key), min, max, x);
  } else if (!node_.contains(key) && (x < min || x > max)) {
    // Left out, the field keeps a default the reader would refuse here.
    error(at(key), "is missing; its default " + std::to_string(x) + " is outside " + std::to_string(min) + ".." +
                       std::to_string(max));
  }
}

// With 12 templates the range is 0..11, or -1..11 when none is allowed. A negative templateCount
// means the number is not known yet, and then only the lower bound is enforced.
void JsonFieldReader::templateRef(const char* key, int& x, bool allowNone) {
  reference(key, x, allowNone ? -1 : 0, limits_.templateCount >= 0 ? limits_.templateCount - 1LL : INT_MAX);
}

void JsonFieldReader::templateRefList(const char* key, std::vector<int>& list) {
  const json* array = take(key, json::value_t::array);
  if (!array) return;
  const long long max = limits_.templateCount >= 0 ? limits_.templateCount - 1 : INT_MAX;
  for (size_t i = 0; i < array->size(); ++i) {
    int v = 0;
    if (integer((*array)[i], at(key) + "/" + std::to_string(i), 0, max, v)) list.push_back(v);
  }
}

void JsonFieldReader::tileCategoryRef(const char* key, int& x) {
  reference(key, x, 0, limits_.tileCategoryCount - 1LL);
}

void JsonFieldReader::tileCategoryList(const char* key, std::vector<int>& list) {
  const json* array = take(key, json::value_t::array);
  if (!array) return;
  for (size_t i = 0; i < array->size(); ++i) {
    int v = 0;
    if (integer((*array)[i], at(key) + "/" + std::to_string(i), 0, limits_.tileCategoryCount - 1LL, v)) {
      list.push_back(v);
    }
  }
}

void JsonFieldReader::unitCategoryRef(const char* key, int& x) {
  reference(key, x, 0, limits_.unitCategoryCount - 1LL);
}

void JsonFieldReader::check(bool condition, const char* key, const char* reason) {
  if (!condition) error(at(key), reason);
}

// The count is set before any record is read, so a unit may refer to itself or to a template
// further down the list. The lookup bypasses take() because records() will take the key and report
// a wrong type.
void JsonFieldReader::templates(const char* key, std::vector<UnitData>& list) {
  auto it = node_.find(key);
  if (it != node_.end() && it->is_array()) limits_.templateCount = static_cast<int>(it->size());
  records(key, list);
}

void JsonFieldReader::components(UnitData& unit) {
  unit.forEachComponentList([this](int, const char* key, auto& list) { records(key, list); });
}

// The map size is compared with the rows read below, so the level's mapWidth and mapHeight must be
// in place before the grid, units and layers are read.
void JsonFieldReader::layers(LevelData& level) {
  std::string tiledMap;
  str("tiledMap", tiledMap);
  if (!tiledMap.empty()) {
    TiledMapReader::read(limits_.sourceDir + "/" + tiledMap, tiledMap, limits_.tileCategoryCount, level, errors_);
  }
  readTileGrid(level);
  readPlacedUnits(level);
  const json* array = take("layers", json::value_t::array);
  if (!array) return;
  for (size_t i = 0; i < array->size(); ++i) readLayer(level, (*array)[i], at("layers") + "/" + std::to_string(i));
}

// JSON lists the grid row by row, but the level stores it column first, so /tiles/2/5 lands in
// tileGrid[5][2]. The size checks come before the loops that index by mapWidth and mapHeight. A
// row of the wrong length is reported and its tiles stay category 0.
void JsonFieldReader::readTileGrid(LevelData& level) {
  const json* rows = take("tiles", json::value_t::array);
  if (!rows) return;
  if (static_cast<int>(rows->size()) != level.mapHeight) {
    error(at("tiles"), "needs mapHeight (" + std::to_string(level.mapHeight) + ") rows");
    return;
  }
  level.tileGrid.assign(static_cast<size_t>(level.mapWidth), std::vector<int>(static_cast<size_t>(level.mapHeight)));
  for (int y = 0; y < level.mapHeight; ++y) {
    const json& row = (*rows)[static_cast<size_t>(y)];
    const std::string where = at("tiles") + "/" + std::to_string(y);
    if (!row.is_array() || static_cast<int>(row.size()) != level.mapWidth) {
      error(where, "needs mapWidth (" + std::to_string(level.mapWidth) + ") categories");
      continue;
    }
    for (int x = 0; x < level.mapWidth; ++x) {
      // integer() leaves this at 0 when it refuses the value, so a bad cell still gets a valid
      // index.
      int category = 0;
      integer(row[static_cast<size_t>(x)], where + "/" + std::to_string(x), 0, limits_.tileCategoryCount - 1LL,
              category);
      level.tileGrid[static_cast<size_t>(x)][static_cast<size_t>(y)] = category;
    }
  }
}

// Both maps remember the index of the first unit with a given cell or id, and a failed emplace
// reveals the duplicate. Sorting has to come after these checks, since the error pointers use list
// positions. Units at (2, 0), (1, 5) and (1, 3) end up as (1, 3), (1, 5), (2, 0).
void JsonFieldReader::readPlacedUnits(LevelData& level) {
  records("units", level.unitData);
  std::map<std::pair<int, int>, size_t> cells;
  std::map<int, size_t> ids;
  for (size_t i = 0; i < level.unitData.size(); ++i) {
    const LevelDataUnit& u = level.unitData[i];
    const std::string where = at("units") + "/" + std::to_string(i);
    if (u.x < 0 || u.x >= level.mapWidth || u.y < 0 || u.y >= level.mapHeight) error(where, "stands outside the map");
    if (!cells.emplace(std::make_pair(u.x, u.y), i).second) error(where, "shares its cell with another unit");
    // The game registers units by id, so a second one would silently take the first one's place.
    const auto first = ids.emplace(u.unitId, i);
    if (!first.second) {
      error(where + "/unitId", "unit id " + std::to_string(u.unitId) + " of the Units layer is already used by " +
                                   at("units") + "/" + std::to_string(first.first->second));
    }
    // These values must fit a signed 16-bit number; each one that does not adds its own error, so
    // one unit can produce several.
    const int shorts[] = {u.templateId, u.playerIndex, u.carriedTemplateId, u.unitId, u.squadId, u.faceDirection};
    for (int v : shorts) {
      if (v < -32768 || v > 32767) error(where, "holds a value the units layer cannot store in 16 bits");
    }
  }
  // The units layer stores cells column by column: the order the game reads them back in.
  std::stable_sort(level.unitData.begin(), level.unitData.end(),
                   [](const LevelDataUnit& a, const LevelDataUnit& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
}

void JsonFieldReader::readLayer(LevelData& level, const json& layer, const std::string& where) {
  if (!layer.is_object() || !layer.contains("name") || !layer["name"].is_string()) {
    error(where, "expected an object with a name");
    return;
  }
  const std::string name = layer["name"].get<std::string>();
  // The presence of "rows" decides the kind: with it the layer holds a grid of frame names,
  // without it a list of sprite objects.
  if (layer.contains("rows")) {
    if (name == "Tiles" || name == "Units") error(where + "/name", "is reserved for the tile grid and the units");
    const json& rows = layer["rows"];
    if (!rows.is_array() || static_cast<int>(rows.size()) != level.mapHeight) {
      error(where + "/rows", "needs mapHeight rows of frame names");
      return;
    }
    // Column first, like tileGrid, so each JSON row is spread over all the columns.
    std::vector<std::vector<std::string>> columns(static_cast<size_t>(level.mapWidth),
                                                  std::vector<std::string>(static_cast<size_t>(level.mapHeight)));
    for (int y = 0; y < level.mapHeight; ++y) {
      const json& row = rows[static_cast<size_t>(y)];
      if (!row.is_array() || static_cast<int>(row.size()) != level.mapWidth) {
        error(where + "/rows/" + std::to_string(y), "needs mapWidth frame names");
        continue;
      }
      for (int x = 0; x < level.mapWidth; ++x) {
        const json& cell = row[static_cast<size_t>(x)];
        const std::string frame = cell.is_string() ? cell.get<std::string>() : std::string();
        if (!cell.is_string())
          error(where + "/rows/" + std::to_string(y) + "/" + std::to_string(x), "expected a string");
        // A blank cell is stored as the frame name "0"; so is a cell of the wrong type, after its
        // error.
        columns[static_cast<size_t>(x)][static_cast<size_t>(y)] = frame.empty() ? "0" : frame;
      }
    }
    level.addLayer(std::make_unique<TileLayer>(name, std::move(columns)));
    return;
  }
  std::vector<SpriteObject> objects;
  JsonFieldReader sub(layer, where, file_, limits_, errors_);
  std::string ignored;
  // The name is already known; reading it again only marks the key as taken so that finish()
  // accepts it.
  sub.str("name", ignored);
  sub.records("objects", objects);
  sub.finish();
  level.addLayer(std::make_unique<SpriteLayer>(name, std::move(objects)));
}

}  // namespace levelc
