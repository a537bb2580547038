#pragma once

#include <vector>

struct spSkeleton;
struct spBoundingBoxAttachment;

// The skeleton's bounding boxes in its own space and the box around them all.
struct spSkeletonBounds {
  std::vector<std::vector<float>> polygons;  // x, y pairs
  std::vector<const spBoundingBoxAttachment*> boundingBoxes;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

spSkeletonBounds* spSkeletonBounds_create();
void spSkeletonBounds_dispose(spSkeletonBounds* bounds);
// From the slots' current bounding-box attachments and bones; updateAabb also recomputes the box.
void spSkeletonBounds_update(spSkeletonBounds* bounds, const spSkeleton* skeleton, bool updateAabb);
// False when the skeleton showed no bounding box.
bool spSkeletonBounds_aabbContainsPoint(const spSkeletonBounds* bounds, float x, float y);
