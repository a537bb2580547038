/*
 * Offers the same calls as the JSON reader, so that one fields() list can serve both directions.
 * Each call stores its value under the key in the node given to the constructor, and nested
 * records go through a writer of their own. No values are checked on the way out.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "gamedata/LevelFileContents.h"

namespace levelc {

// Writes records as JSON objects in the shape the compiler reads: the text form of --dump.
class JsonFieldWriter {
 public:
  static constexpr bool kReading = false;

  // The node is held by reference and must outlive the writer. Whatever it contained is replaced
  // by an empty object, so a record without fields still comes out as {}.
  explicit JsonFieldWriter(nlohmann::json& node) : node_(node) { node_ = nlohmann::json::object(); }

  void i32(const char* key, int x) { node_[key] = x; }
  void f32(const char* key, float x) { node_[key] = x; }
  void str(const char* key, const std::string& x) { node_[key] = x; }
  // The four flag variants store the same plain boolean, matching the reader, which also treats
  // them alike.
  void flagOne(const char* key, bool x) { node_[key] = x; }
  void flagNonZero(const char* key, bool x) { node_[key] = x; }
  void flagZero(const char* key, bool x) { node_[key] = x; }
  void flagNotOne(const char* key, bool x) { node_[key] = x; }
  // The cast drops any fraction, so 2.9 becomes 2; the reader accepts only integers for this
  // field.
  void intAsFloat(const char* key, float x) { node_[key] = static_cast<int>(x); }
  void decimalText(const char* key, int x) { node_[key] = x; }
  void unusedI32() {}
  void i32List(const char* key, const std::vector<int>& list) { node_[key] = list; }
  void f32List(const char* key, const std::vector<float>& list) { node_[key] = list; }
  void strList(const char* key, const std::vector<std::string>& list) { node_[key] = list; }
  void boolMatrix(const char* key, const std::vector<std::vector<bool>>& rows) { node_[key] = rows; }
  void templateRef(const char* key, int x, bool) { node_[key] = x; }
  void templateRefList(const char* key, const std::vector<int>& list) { node_[key] = list; }
  void tileCategoryRef(const char* key, int x) { node_[key] = x; }
  void tileCategoryList(const char* key, const std::vector<int>& list) { node_[key] = list; }
  void unitCategoryRef(const char* key, int x) { node_[key] = x; }
  void check(bool, const char*, const char*) {}

  template <class T>
  void record(const char* key, T& r) {
    // Indexing a missing key creates a null member, which the nested writer turns into an object.
    JsonFieldWriter sub(node_[key]);
    r.fields(sub);
  }

  template <class T>
  void records(const char* key, std::vector<T>& list) {
    // Starting from an explicit array makes an empty list come out as [] instead of null.
    nlohmann::json array = nlohmann::json::array();
    for (T& r : list) {
      nlohmann::json item;
      JsonFieldWriter sub(item);
      r.fields(sub);
      // sub still refers to item, so the move has to wait until fields() has finished writing.
      array.push_back(std::move(item));
    }
    node_[key] = std::move(array);
  }

  void templates(const char* key, std::vector<dunefront::UnitData>& list) { records(key, list); }
  // Nothing to store: in JSON the length of each component array already gives the count.
  void componentCount(dunefront::UnitData&) {}
  void components(dunefront::UnitData& unit);
  void layers(dunefront::LevelData& level);

 private:
  nlohmann::json& node_;
};

}  // namespace levelc
