#pragma once

#include <string>

#include "base/Ref.h"
#include "spine/AttachmentLoader.h"
#include "spine/SkeletonData.h"

namespace spine {

class CCSpineAtlas;

// Skeleton data read from a skeleton JSON file and bound to the atlas its attachments draw from;
// shared by every node made from it. Holds one reference to the atlas.
class CCSpineSkeletonData : public cocos2d::Ref {
 public:
  // The path is a resource path. Null, after the log line "Error: Error reading skeleton '<path>':
  // <why>", when the file cannot be read; also null for a null atlas.
  static CCSpineSkeletonData* createFromFile(const std::string& path, CCSpineAtlas* atlas);

  ~CCSpineSkeletonData() override;

  CCSpineAtlas* getAtlas() const { return atlas; }
  spSkeletonData* getSkeletonData() const { return skeletonData; }

  // Read directly by the skeleton node.
  CCSpineAtlas* atlas;
  spSkeletonData* skeletonData;
  spAttachmentLoader* attachmentLoader;

 private:
  CCSpineSkeletonData(CCSpineAtlas* atlas, spSkeletonData* data, spAttachmentLoader* loader);
};

}  // namespace spine
