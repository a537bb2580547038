#pragma once

#include <cstddef>
#include <string>

#include "base/Value.h"

namespace cocos2d {

// XML property lists (version 1.0): dict, array, string, integer, real, true and false.
// Dates and data blocks are not part of any file this program reads, so they are refused.
class Plist {
 public:
  // What a value the reader cannot hold does (an integer or real out of range, a date, a data
  // block, an unknown element): refuse the whole document, or be left out of its dict or array
  // with a log line naming its key, the rest read as usual. A document whose structure is
  // broken is refused either way.
  enum class BadValue { RefuseDocument, Drop };

  // Parses a whole document into *root. Bad input leaves *root untouched, logs one line that
  // names `source` and the reason, and returns false.
  static bool read(const char* data, size_t size, Value* root, const std::string& source,
                   BadValue badValue = BadValue::RefuseDocument);

  // The document for a value; maps are written with their keys sorted, so equal values give
  // equal files. Empty values inside containers are left out.
  static std::string write(const Value& root);
};

}  // namespace cocos2d
