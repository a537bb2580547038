#pragma once

#include <string>

#include "spine/SkeletonData.h"

struct spAtlas;
struct spBone;

// Resolves the attachments a skeleton file names to what they draw with.
struct spAttachmentLoader {
  virtual ~spAttachmentLoader() = default;
  // A region attachment drawn from path; null with error set when it cannot be made.
  virtual spRegionAttachment* createRegionAttachment(const std::string& name, const std::string& path,
                                                     std::string& error) = 0;
};

// Finds regions by name in the atlas, which must outlive the loader.
spAttachmentLoader* Cocos2dAttachmentLoader_create(spAtlas* atlas);
void spAttachmentLoader_dispose(spAttachmentLoader* loader);

// Corners in the bone's space from the placement and size, and texture coordinates from the region.
void spRegionAttachment_updateOffset(spRegionAttachment* attachment);
void spRegionAttachment_setUVs(spRegionAttachment* attachment, const spAtlasRegion* region);
// The four corners in the skeleton's space (bottom left, top left, top right, bottom right).
void spRegionAttachment_computeWorldVertices(const spRegionAttachment* attachment, const spBone* bone,
                                             float* worldVertices);
