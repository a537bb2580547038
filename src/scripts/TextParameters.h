#pragma once

#include <map>
#include <string>

// The named values waiting to be put into the next script text, ordered by the names' bytes.
// A name added twice keeps its first value, so a script's own value wins over a default added
// after it.
class TextParameters {
 public:
  void add(const std::string& name, const std::string& value) { values_.emplace(name, value); }
  void clear() { values_.clear(); }
  bool empty() const { return values_.empty(); }
  const std::map<std::string, std::string>& values() const { return values_; }

 private:
  std::map<std::string, std::string> values_;
};
