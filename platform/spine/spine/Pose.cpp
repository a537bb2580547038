/*
 * Copies the animated values of a skeleton into flat arrays and writes or blends them back. Both
 * directions go through boneValues and slotValues, so the position in the array alone says which
 * value a number is. A pose belongs to the skeleton it was taken from, since drawOrder points at
 * that skeleton's own slots.
 */
#include "spine/Pose.h"

#include "spine/Skeleton.h"

namespace {

// The numbers of a bone (and of a slot) a pose copies, in a fixed order.
void boneValues(spBone& bone, float* out[5]) {
  out[0] = &bone.x;
  out[1] = &bone.y;
  out[2] = &bone.rotation;
  out[3] = &bone.scaleX;
  out[4] = &bone.scaleY;
}

void slotValues(spSlot& slot, float* out[4]) {
  out[0] = &slot.r;
  out[1] = &slot.g;
  out[2] = &slot.b;
  out[3] = &slot.a;
}

}  // namespace

spPose spPose::of(const spSkeleton* skeleton) {
  spPose pose;
  // The cast lets boneValues and slotValues serve here too; the values are just read.
  auto* s = const_cast<spSkeleton*>(skeleton);
  float* values[5];
  for (spBone& bone : s->bones) {
    boneValues(bone, values);
    for (float* v : values) pose.bones.push_back(*v);
  }
  for (spSlot& slot : s->slots) {
    slotValues(slot, values);
    for (int i = 0; i < 4; ++i) pose.colours.push_back(*values[i]);
    pose.attachments.push_back(slot.attachment);
  }
  pose.drawOrder = skeleton->drawOrder;
  return pose;
}

void spPose::restore(spSkeleton* skeleton) const {
  float* values[5];
  size_t k = 0;
  for (spBone& bone : skeleton->bones) {
    boneValues(bone, values);
    for (float* v : values) *v = bones[k++];
  }
  k = 0;
  for (size_t i = 0; i < skeleton->slots.size(); ++i) {
    slotValues(skeleton->slots[i], values);
    for (int c = 0; c < 4; ++c) *values[c] = colours[k++];
    skeleton->slots[i].attachment = attachments[i];
  }
  skeleton->drawOrder = drawOrder;
}

// alpha 0 gives the stored pose and 1 leaves the skeleton as it is: stored 10, current 30 and
// alpha 0.25 give 15. World transforms are not updated.
void spPose::blendInto(spSkeleton* skeleton, float alpha) const {
  float* values[5];
  size_t k = 0;
  for (spBone& bone : skeleton->bones) {
    boneValues(bone, values);
    for (float* v : values) {
      *v = bones[k] + (*v - bones[k]) * alpha;
      ++k;
    }
  }
  k = 0;
  for (spSlot& slot : skeleton->slots) {
    slotValues(slot, values);
    for (int c = 0; c < 4; ++c) {
      *values[c] = colours[k] + (*values[c] - colours[k]) * alpha;
      ++k;
    }
  }
}
