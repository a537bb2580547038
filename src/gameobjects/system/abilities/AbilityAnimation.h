#pragma once

#include <string>

namespace spine {
class CCSpineSkeletonData;
class CCSpineSkeletonNode;
}  // namespace spine

// The skeletons the abilities show over the map (fly-overs, parachutes): looked up by file name
// and shown at half size from their bottom centre, as every skeleton of the game is drawn.
class AbilityAnimation {
 public:
  // The atlas that goes with a skeleton file "Name.json": "Name.txt".
  static std::string atlasOf(const std::string& skeletonFile);
  // The cached skeleton data, not retained; null (logged) when the files are missing.
  static spine::CCSpineSkeletonData* createAnimationData(const std::string& skeletonFile, const std::string& atlasFile);
  // A retained node of the data, anchor (0.5, 0), scale 0.5, in the middle of the window; null
  // without data.
  static spine::CCSpineSkeletonNode* createAnimationNodeForBackground(spine::CCSpineSkeletonData* data);
  // Both steps for a skeleton file and its atlas.
  static spine::CCSpineSkeletonNode* createNode(const std::string& skeletonFile);
};
