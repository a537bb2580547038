#pragma once

#include <string>
#include <vector>

namespace skeletons {

// One file of content/names/skeletons.txt with what the code asks of it:
//   NAME.json [atlas ATLAS.txt] [animation A]… [event E]… [events N]
//   NAME.txt [empty]
// A skeleton's atlas defaults to the text file of its own name, as the runtime looks it up.
struct SkeletonListEntry {
  std::string file;
  std::string atlas;                    // skeletons only
  std::vector<std::string> animations;  // that must exist
  std::vector<std::string> events;      // that must exist
  int minimumEvents = 0;                // keys over all animations
  bool empty = false;                   // an atlas that must hold no regions
  int line = 0;

  bool isSkeleton() const { return file.size() > 5 && file.compare(file.size() - 5, 5, ".json") == 0; }
  // The file name without its extension.
  std::string base() const { return file.substr(0, file.rfind('.')); }
};

class SkeletonList {
 public:
  // False with "line N: why" in error on a line it cannot read or a repeated file.
  static bool parse(const std::string& text, std::vector<SkeletonListEntry>& entries, std::string& error);
  static bool load(const std::string& path, std::vector<SkeletonListEntry>& entries, std::string& error);
};

}  // namespace skeletons
