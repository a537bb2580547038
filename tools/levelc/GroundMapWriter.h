#pragma once

#include <string>
#include <vector>

namespace levelc {

// Writes gfx/alphaMap<level id>.PNG into both graphics sets of a resource tree for every level of
// the sources, from the same compile the level data files come from.
class GroundMapWriter {
 public:
  // False with messages in errors when a source does not compile, a level has no map size, a
  // terrain has no ground weights or a file cannot be written.
  static bool writeAll(const std::string& sourceDir, const std::string& resourceRoot, std::vector<std::string>& errors);
};

}  // namespace levelc
