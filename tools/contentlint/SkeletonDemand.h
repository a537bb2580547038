#pragma once

#include <map>
#include <set>
#include <string>

namespace contentlint {

// What one skeleton file must provide for the records of the compiled data that name it: the atlas
// its loaders pass, the bones they attach to and, per animation they play, the events they wait for.
struct SkeletonDemand {
  std::string file;  // as the records name it, under gfx/
  // The atlas the loaders name; empty means the text file of the skeleton's own name.
  std::string atlas;
  std::set<std::string> bones;
  std::map<std::string, std::set<std::string>> animations;  // animation -> events it must key
  std::set<std::string> animationsWithAnEvent;              // any event starts the next stage
  std::set<std::string> users;                              // who names the file, for messages
  // A second loader asking for another atlas: the cache keeps the first one it loaded.
  std::set<std::string> otherAtlases;

  // The atlas file the runtime reads for this skeleton.
  std::string atlasFile() const;
};

using SkeletonDemands = std::map<std::string, SkeletonDemand>;

}  // namespace contentlint
