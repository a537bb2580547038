#pragma once

#include <memory>
#include <vector>

#include "spine/SkeletonData.h"

// One pose of a skeleton: its bones' local and world transforms, its slots' colours and
// attachments, and the draw order.

struct spBone {
  const spBoneData* data = nullptr;
  spBone* parent = nullptr;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  // World transform: a point (px, py) in the bone's space lies at
  // (a·px + b·py + worldX, c·px + d·py + worldY) in the skeleton's space.
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
};

struct spSlot {
  const spSlotData* data = nullptr;
  spBone* bone = nullptr;
  float r = 1, g = 1, b = 1, a = 1;
  spAttachment* attachment = nullptr;
};

struct spSkeleton {
  const spSkeletonData* data = nullptr;
  std::vector<spBone> bones;
  std::vector<spSlot> slots;
  std::vector<spSlot*> drawOrder;  // back to front
  const spSkin* skin = nullptr;
  float x = 0, y = 0;
};

spSkeleton* spSkeleton_create(const spSkeletonData* data);
void spSkeleton_dispose(spSkeleton* skeleton);
void spSkeleton_updateWorldTransform(spSkeleton* skeleton);
void spSkeleton_setToSetupPose(spSkeleton* skeleton);
void spSkeleton_setBonesToSetupPose(spSkeleton* skeleton);
void spSkeleton_setSlotsToSetupPose(spSkeleton* skeleton);
spBone* spSkeleton_findBone(const spSkeleton* skeleton, const char* name);
spSlot* spSkeleton_findSlot(const spSkeleton* skeleton, const char* name);
// Null or "" clears the skin (the default skin still answers). False for a skin the data lacks.
bool spSkeleton_setSkinByName(spSkeleton* skeleton, const char* name);
// The skin's attachment, else the default skin's.
spAttachment* spSkeleton_getAttachmentForSlotIndex(const spSkeleton* skeleton, int slotIndex, const char* name);
// Null or "" empties the slot. False when the slot or the attachment does not exist.
bool spSkeleton_setAttachment(spSkeleton* skeleton, const char* slotName, const char* attachmentName);
