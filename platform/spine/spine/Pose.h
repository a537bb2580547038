#pragma once

#include <vector>

struct spSkeleton;
struct spAttachment;
struct spSlot;

// A copy of what timelines write into a skeleton: bone locals, slot colours and attachments, draw
// order. Mixing two entries poses the skeleton twice and blends between the copies.
struct spPose {
  std::vector<float> bones;    // x, y, rotation, scaleX, scaleY per bone
  std::vector<float> colours;  // r, g, b, a per slot
  std::vector<spAttachment*> attachments;
  std::vector<spSlot*> drawOrder;

  static spPose of(const spSkeleton* skeleton);
  void restore(spSkeleton* skeleton) const;
  // skeleton = this + (skeleton − this) × alpha for the numbers; the skeleton keeps its own
  // attachments and draw order.
  void blendInto(spSkeleton* skeleton, float alpha) const;
};
