/*
 * Projects each shown bounding-box attachment through its slot's bone into a polygon, then wraps
 * all the polygons in one axis-aligned box. The point test reads that stored box, so an update
 * with updateAabb set must come first, and again after the pose changes.
 */
#include "spine/SkeletonBounds.h"

#include <algorithm>
#include <limits>

#include "spine/Skeleton.h"

spSkeletonBounds* spSkeletonBounds_create() { return new spSkeletonBounds(); }

void spSkeletonBounds_dispose(spSkeletonBounds* bounds) { delete bounds; }

void spSkeletonBounds_update(spSkeletonBounds* bounds, const spSkeleton* skeleton, bool updateAabb) {
  if (!bounds || !skeleton) return;
  // Both lists are refilled in step, so polygons[i] always belongs to boundingBoxes[i].
  bounds->polygons.clear();
  bounds->boundingBoxes.clear();
  for (const spSlot& slot : skeleton->slots) {
    if (!slot.attachment || slot.attachment->type != SP_ATTACHMENT_BOUNDING_BOX) continue;
    const auto* box = static_cast<const spBoundingBoxAttachment*>(slot.attachment);
    const spBone& bone = *slot.bone;
    std::vector<float> polygon(box->vertices.size());
    for (size_t i = 0; i + 1 < box->vertices.size(); i += 2) {
      const float x = box->vertices[i];
      const float y = box->vertices[i + 1];
      // For a quarter turn (a 0, b -1, c 1, d 0) at world (10, 5), point (2, 3) lands on (7, 7).
      polygon[i] = bone.a * x + bone.b * y + bone.worldX;
      polygon[i + 1] = bone.c * x + bone.d * y + bone.worldY;
    }
    bounds->polygons.push_back(std::move(polygon));
    bounds->boundingBoxes.push_back(box);
  }
  if (!updateAabb) return;
  // The limits start inverted, so the first point replaces them all.
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  bool any = false;
  for (const auto& polygon : bounds->polygons) {
    for (size_t i = 0; i + 1 < polygon.size(); i += 2) {
      any = true;
      minX = std::min(minX, polygon[i]);
      maxX = std::max(maxX, polygon[i]);
      minY = std::min(minY, polygon[i + 1]);
      maxY = std::max(maxY, polygon[i + 1]);
    }
  }
  if (!any) minX = minY = maxX = maxY = 0;
  bounds->minX = minX;
  bounds->minY = minY;
  bounds->maxX = maxX;
  bounds->maxY = maxY;
}

bool spSkeletonBounds_aabbContainsPoint(const spSkeletonBounds* bounds, float x, float y) {
  // Points on the edge count as inside.
  if (!bounds || bounds->polygons.empty()) return false;
  return x >= bounds->minX && x <= bounds->maxX && y >= bounds->minY && y <= bounds->maxY;
}
