#pragma once

#include <cstddef>
#include <sstream>
#include <string>

#include "plindor/io/Properties.h"

namespace plindor {

// A text key (or a text with placeholders) and the values of its placeholders, turned into
// the final text against the text database.
class TextId {
 public:
  TextId() = default;
  TextId(const std::string& id) : id_(id) {}     // NOLINT(google-explicit-constructor): ids are written as strings
  TextId(const char* id) : id_(id ? id : "") {}  // NOLINT(google-explicit-constructor)

  TextId& operator=(const std::string& id);
  TextId& operator=(std::nullptr_t);
  void clear();

  explicit operator bool() const { return !id_.empty(); }
  bool empty() const { return id_.empty(); }

  // Stored as the value's standard stream text.
  template <typename T>
  TextId& set(const std::string& key, const T& value) {
    replacements_.put(key, value);
    return *this;
  }

  const std::string& getId() const { return id_; }
  Properties& getReplacements() { return replacements_; }
  const Properties& getReplacements() const { return replacements_; }

  std::string str() const;
  // With further values, searched after the id's own.
  std::string str(const Properties& values) const;

 private:
  std::string id_;
  Properties replacements_;
};

}  // namespace plindor
