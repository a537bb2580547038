#include "SkeletonDemand.h"

namespace contentlint {

// As the skeleton cache resolves it: no atlas name means the text file of the skeleton's own name.
std::string SkeletonDemand::atlasFile() const {
  if (!atlas.empty()) return atlas;
  const size_t dot = file.find_last_of('.');
  return (dot == std::string::npos ? file : file.substr(0, dot)) + ".txt";
}

}  // namespace contentlint
