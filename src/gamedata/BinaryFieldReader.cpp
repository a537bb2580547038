/*
 * Decodes records from a binary stream field by field and stops at the first fault. Plain readers
 * only note their key in lastKey_ and take the next value; checkStream() later turns a stream
 * failure into an error under that key. Nested readers push a step on path_ before an element and
 * pop it afterwards, so an error names its place. Loops get their length from count(), which
 * bounds it by the bytes left. References are compared with limits_, which is shared with the
 * caller, so the totals must be set before the references to them are read.
 */
#include "gamedata/BinaryFieldReader.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace dunefront {

// With "layers/2" in path_ and the key "name" this gives "layers/2/name".
std::string BinaryFieldReader::where(const char* key) const {
  std::string path;
  for (const std::string& part : path_) path += part + "/";
  return path + key;
}

void BinaryFieldReader::fail(const char* key, const std::string& reason) {
  // The first fault wins, as later ones are often mere consequences of it. The ": " added below
  // keeps error_ non-empty whatever the key and reason, and failed() relies on that.
  if (failed()) return;
  error_ = where(key) + ": " + reason;
}

// Call it before popping path_, or the error loses the element's place. It also returns false for
// an earlier fault that has nothing to do with the stream, so loops can use it as their only stop
// condition.
bool BinaryFieldReader::checkStream() {
  if (in_.hasFailed()) fail(lastKey_, "the data ends early or holds a bad string length");
  return !failed();
}

// minElementBytes is a divisor and must not be zero. With 40 bytes left and 4 bytes per element,
// 10 passes and 11 is a fault, so a corrupt count cannot drive a long loop or a huge allocation.
int BinaryFieldReader::count(const char* key, size_t minElementBytes) {
  lastKey_ = key;
  const int n = in_.readInt32();
  if (!checkStream() || n <= 0) return 0;
  // Dividing the remaining bytes, instead of multiplying n, avoids overflow; the cast is sound
  // because n is positive here.
  if (static_cast<size_t>(n) > in_.getRemaining() / minElementBytes) {
    fail(key, "count " + std::to_string(n) + " exceeds the remaining data");
    return 0;
  }
  return n;
}

void BinaryFieldReader::i8(const char* key, int& x) {
  lastKey_ = key;
  x = in_.readInt8();
}

void BinaryFieldReader::i16(const char* key, int& x) {
  lastKey_ = key;
  x = in_.readInt16();
}

void BinaryFieldReader::i64(const char* key, uint64_t& x) {
  lastKey_ = key;
  x = in_.readInt64();
}

void BinaryFieldReader::i32(const char* key, int& x) {
  lastKey_ = key;
  x = in_.readInt32();
}

void BinaryFieldReader::f32(const char* key, float& x) {
  lastKey_ = key;
  x = in_.readFloat32();
}

void BinaryFieldReader::str(const char* key, std::string& x) {
  lastKey_ = key;
  x = in_.readSizedString();
}

// The four flag readers differ on values other than 0 and 1: a stored 2 is false here and in
// flagZero, but true in flagNonZero and flagNotOne.
void BinaryFieldReader::flagOne(const char* key, bool& x) {
  lastKey_ = key;
  x = in_.readInt32() == 1;
}

void BinaryFieldReader::flagNonZero(const char* key, bool& x) {
  lastKey_ = key;
  x = in_.readInt32() != 0;
}

void BinaryFieldReader::flagZero(const char* key, bool& x) {
  lastKey_ = key;
  x = in_.readInt32() == 0;
}

void BinaryFieldReader::flagNotOne(const char* key, bool& x) {
  lastKey_ = key;
  x = in_.readInt32() != 1;
}

void BinaryFieldReader::intAsFloat(const char* key, float& x) {
  lastKey_ = key;
  x = static_cast<float>(in_.readInt32());
}

void BinaryFieldReader::decimalText(const char* key, int& x) {
  lastKey_ = key;
  const std::string text = in_.readSizedString();
  // Like atoi, but a number beyond int is clamped instead of undefined.
  errno = 0;
  // Parsing stops at the first non-digit, so "12ab" gives 12 and text without a leading number
  // gives 0.
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > INT_MAX) {
    x = INT_MAX;
  } else if (value < INT_MIN) {
    x = INT_MIN;
  } else {
    x = static_cast<int>(value);
  }
}

// Consumes four bytes to keep the following fields aligned. lastKey_ stays as it was, so a failure
// here is reported under the field before.
void BinaryFieldReader::unusedI32() { in_.readInt32(); }

void BinaryFieldReader::i32List(const char* key, std::vector<int>& list) {
  const int n = count(key, 4);
  // No check per element is needed: count() has already made sure that n times four bytes remain.
  for (int i = 0; i < n; ++i) list.push_back(in_.readInt32());
}

void BinaryFieldReader::f32List(const char* key, std::vector<float>& list) {
  const int n = count(key, 4);
  for (int i = 0; i < n; ++i) list.push_back(in_.readFloat32());
}

void BinaryFieldReader::strList(const char* key, std::vector<std::string>& list) {
  const int n = count(key, 4);
  // Strings vary in length, so the count alone does not prove that they all fit; the loop also has
  // to watch the stream.
  for (int i = 0; i < n && !in_.hasFailed(); ++i) list.push_back(in_.readSizedString());
}

// Each row carries its own count, so rows may differ in length. unitCategoryCount must already
// include the categories the matrix refers to.
void BinaryFieldReader::boolMatrix(const char* key, std::vector<std::vector<bool>>& rows) {
  const int n = count(key, 4);
  for (int r = 0; r < n && checkStream(); ++r) {
    const int c = count(key, 4);
    if (c > limits_.unitCategoryCount) fail(key, "a row is longer than the list of unit categories");
    std::vector<bool> row;
    for (int i = 0; i < c; ++i) row.push_back(in_.readInt32() == 1);
    rows.push_back(std::move(row));
  }
  if (static_cast<int>(rows.size()) > limits_.unitCategoryCount) fail(key, "more rows than unit categories");
}

void BinaryFieldReader::templateRef(const char* key, int& x, bool allowNone) {
  lastKey_ = key;
  x = in_.readInt32();
  // A failed read leaves no meaningful x, so it is left for checkStream() to report as a stream
  // fault, not as a bad reference.
  if (in_.hasFailed() || (allowNone && x == -1)) return;
  // With a templateCount of 10, 9 passes and 10 is a fault. While the count is negative, only the
  // lower bound is checked.
  if (x < 0 || (limits_.templateCount >= 0 && x >= limits_.templateCount)) {
    fail(key, "template " + std::to_string(x) + " does not exist");
  }
}

void BinaryFieldReader::templateRefList(const char* key, std::vector<int>& list) {
  const int n = count(key, 4);
  for (int i = 0; i < n && !failed(); ++i) {
    list.emplace_back();
    templateRef(key, list.back(), false);
  }
}

void BinaryFieldReader::tileCategoryRef(const char* key, int& x) {
  lastKey_ = key;
  x = in_.readInt32();
  if (in_.hasFailed()) return;
  if (x < 0 || x >= limits_.tileCategoryCount) fail(key, "tile category " + std::to_string(x) + " does not exist");
}

void BinaryFieldReader::tileCategoryList(const char* key, std::vector<int>& list) {
  const int n = count(key, 4);
  for (int i = 0; i < n && !failed(); ++i) {
    list.emplace_back();
    tileCategoryRef(key, list.back());
  }
}

void BinaryFieldReader::unitCategoryRef(const char* key, int& x) {
  lastKey_ = key;
  x = in_.readInt32();
  if (in_.hasFailed()) return;
  if (x < 0 || x >= limits_.unitCategoryCount) fail(key, "unit category " + std::to_string(x) + " does not exist");
}

void BinaryFieldReader::check(bool condition, const char* key, const char* reason) {
  if (!condition) fail(key, reason);
}

void BinaryFieldReader::templates(const char* key, std::vector<UnitData>& list) {
  const int n = count(key, 1);
  // Set before any record is read, so that the first template may refer to the last one.
  limits_.templateCount = n;
  for (int i = 0; i < n && !failed(); ++i) {
    path_.push_back(std::string(key) + "/" + std::to_string(i));
    list.emplace_back();
    list.back().fields(*this);
    checkStream();
    path_.pop_back();
  }
}

// Only keeps the count; components() uses it later in the same record and resets it to zero.
void BinaryFieldReader::componentCount(UnitData&) { pendingComponents_ = count("componentCount", 4); }

void BinaryFieldReader::components(UnitData& unit) {
  const int n = pendingComponents_;
  pendingComponents_ = 0;
  for (int i = 0; i < n && checkStream(); ++i) {
    const int type = in_.readInt32();
    if (!checkStream()) return;
    // The type decides which list reads the bytes that follow. An unknown one would leave them
    // unread and put every later field out of step.
    if (type < 0 || type >= UNIT_DATA_TYPE_COUNT) {
      fail("components", "component type " + std::to_string(type) + " is unknown");
      return;
    }
    unit.forEachComponentList([&](int kind, const char* name, auto& list) {
      if (kind != type) return;
      // The index is the position in this kind's own list, not in the file: a third component that
      // is the first of its kind gets index 0.
      path_.push_back(std::string(name) + "/" + std::to_string(list.size()));
      list.emplace_back();
      list.back().fields(*this);
      checkStream();
      path_.pop_back();
    });
  }
}

const std::map<int, std::string>* BinaryFieldReader::sheetOf(const std::string& sheet) const {
  if (!limits_.sheets) return nullptr;
  auto s = limits_.sheets->find(sheet);
  return s == limits_.sheets->end() ? nullptr : &s->second;
}

// A missing sheet or index gives an empty frame name and is no fault, so reading goes on without
// it.
std::string BinaryFieldReader::frameOf(const std::map<int, std::string>* sheet, int index) {
  if (!sheet) return std::string();
  auto f = sheet->find(index);
  return f == sheet->end() ? std::string() : f->second;
}

void BinaryFieldReader::layers(LevelData& level) {
  const int n = count("layers", 12);
  for (int i = 0; i < n && checkStream(); ++i) {
    path_.push_back("layers/" + std::to_string(i));
    lastKey_ = "name";
    const std::string name = in_.readSizedString();
    const int gridFlag = in_.readInt32();
    in_.readInt32();
    if (checkStream()) {
      if (gridFlag == 0) {
        readSpriteLayer(level, name);
      } else {
        // Any non-zero flag means a grid. The names "Units" and "Tiles" select layers that fill
        // the level's own tables instead of being added as drawable layers.
        readTileLayer(level, name, name == "Units", name == "Tiles");
      }
    }
    path_.pop_back();
  }
}

void BinaryFieldReader::readSpriteLayer(LevelData& level, const std::string& name) {
  // 36 bytes are the nine 32-bit values read per object, including the three that are skipped.
  const int k = count("objects", 36);
  const std::map<int, std::string>* sheet = sheetOf(name);
  std::vector<SpriteObject> objects;
  for (int i = 0; i < k && checkStream(); ++i) {
    SpriteObject o;
    o.frame = frameOf(sheet, in_.readInt32());
    o.x = in_.readInt32();
    o.y = in_.readInt32();
    o.rotation = in_.readInt32();
    for (int skip = 0; skip < 3; ++skip) in_.readInt32();
    o.offsetX = in_.readInt32();
    o.offsetY = in_.readInt32();
    objects.push_back(std::move(o));
  }
  if (checkStream()) level.addLayer(std::make_unique<SpriteLayer>(name, std::move(objects)));
}

void BinaryFieldReader::readTileLayer(LevelData& level, const std::string& name, bool isUnits, bool isTiles) {
  const size_t cells = static_cast<size_t>(level.mapWidth) * static_cast<size_t>(level.mapHeight);
  // Two bytes is the least a cell takes in either form: a grid cell is one 16-bit value, and an
  // empty unit cell is only its negative template id. A 30 by 20 map needs at least 1200 bytes.
  // The map size must have been read before the layers.
  if (cells * 2 > in_.getRemaining()) {
    fail("cells", "the map's cells exceed the remaining data");
    return;
  }
  if (isUnits) {
    for (int x = 0; x < level.mapWidth; ++x) {
      for (int y = 0; y < level.mapHeight; ++y) {
        if (!readCell(level, x, y)) return;
      }
    }
    return;
  }
  // Grid layers are fixed-size: decoded from one block, as they make up most of a level.
  std::string block(cells * 2, '\0');
  in_.read(&block[0], static_cast<int>(block.size()));
  const auto cell = [&block](size_t i) {
    // The high byte comes first: 0x01 0x2C gives 300. Without the uint8_t casts, a byte of 0x80 or
    // more could be sign-extended and spoil the result.
    return static_cast<int16_t>((static_cast<uint8_t>(block[2 * i]) << 8) | static_cast<uint8_t>(block[2 * i + 1]));
  };
  const size_t height = static_cast<size_t>(level.mapHeight);
  if (isTiles) {
    std::vector<std::vector<int>> grid(static_cast<size_t>(level.mapWidth), std::vector<int>(height));
    // Cells are stored column by column: with a height of 20, cell 45 is x 2, y 5. The mask keeps
    // categories non-negative, so 0xFFFF becomes 65535 and cannot be mistaken for the -1 of
    // getTileIndex(). A zero height means no cells, so nothing is divided by it.
    for (size_t i = 0; i < cells; ++i) grid[i / height][i % height] = cell(i) & 0xFFFF;
    // The first tile grid stays; a further "Tiles" layer is read past and dropped.
    if (level.tileGrid.empty()) level.tileGrid = std::move(grid);
    return;
  }
  const std::map<int, std::string>* sheet = sheetOf(name);
  std::vector<std::vector<std::string>> frames(static_cast<size_t>(level.mapWidth), std::vector<std::string>(height));
  for (size_t i = 0; i < cells; ++i) {
    const int v = cell(i);
    frames[i / height][i % height] = v < 0 ? std::string("0") : frameOf(sheet, v);
  }
  level.addLayer(std::make_unique<TileLayer>(name, std::move(frames)));
}

bool BinaryFieldReader::readCell(LevelData& level, int x, int y) {
  lastKey_ = "units";
  const int templateId = in_.readInt16();
  // An empty cell holds nothing more, so reading goes straight on to the next cell.
  if (templateId < 0) return true;
  LevelDataUnit u;
  u.x = x;
  u.y = y;
  u.templateId = templateId;
  u.playerIndex = in_.readInt16();
  u.carriedTemplateId = in_.readInt16();
  u.unitId = in_.readInt16();
  // Read only to move past it; the fields after it depend on that.
  in_.readSizedString();
  u.squadId = in_.readInt16();
  u.faceDirection = in_.readInt16();
  u.rotation = in_.readFloat32();
  u.rotationParam1 = in_.readInt32();
  u.rotationParam2 = in_.readInt32();
  if (!checkStream()) return false;
  // With unknown templates the upper bounds are left to LevelData::checkAgainstTemplates(). The
  // player index has no upper bound here; LevelData::playerIndexesValid() compares it with the
  // player list.
  const int known = limits_.templateCount;
  const bool badTemplate = known >= 0 && u.templateId >= known;
  const bool badCarried = u.carriedTemplateId < -1 || (known >= 0 && u.carriedTemplateId >= known);
  // -1 is a neutral unit, owned by no player.
  if (badTemplate || badCarried || u.playerIndex < -1) {
    const std::string cell = "unit at " + std::to_string(x) + "," + std::to_string(y);
    fail("units", cell + (badTemplate  ? " names a template that does not exist"
                          : badCarried ? " carries a template that does not exist"
                                       : " has player index " + std::to_string(u.playerIndex) + ", below -1"));
  }
  level.unitData.push_back(u);
  return !failed();
}

}  // namespace dunefront
