#pragma once

#include <string>

namespace spine {
class CCSpineSkeletonNode;
}  // namespace spine

// The skeletons the abilities show over the map (fly-overs, parachutes): looked up by file name
// and shown at half size from their bottom centre, as every skeleton of the game is drawn.
class AbilityAnimation {
 public:
  // A retained node of the skeleton file "Name.json" with its atlas "Name.txt", anchor (0.5, 0),
  // scale 0.5, in the middle of the window; null (logged when the files are missing) without data.
  static spine::CCSpineSkeletonNode* createNode(const std::string& skeletonFile);
  // Undoes createNode: the node's listeners go first so no callback reaches its owner; null is left alone.
  static void releaseNode(spine::CCSpineSkeletonNode*& node);
};
