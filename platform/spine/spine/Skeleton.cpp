/*
 * Builds a posable skeleton from shared skeleton data and keeps its bones, slots and skin. Bones
 * and slots sit in vectors parallel to those in the data, so an index found in the data also picks
 * the live object. Setup functions and callers write local values; spSkeleton_updateWorldTransform
 * must run afterwards before the world values match them. The data is borrowed, so it has to
 * outlive the skeleton.
 */
#include "spine/Skeleton.h"

#include <cmath>

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.0f;

}  // namespace

spSkeleton* spSkeleton_create(const spSkeletonData* data) {
  if (!data) return nullptr;
  auto* skeleton = new spSkeleton();
  skeleton->data = data;
  // Sized once, before any address is taken: parent, slot.bone and drawOrder point into these
  // vectors, and a later resize could leave them dangling.
  skeleton->bones.resize(data->bones.size());
  for (size_t i = 0; i < data->bones.size(); ++i) {
    spBone& bone = skeleton->bones[i];
    bone.data = data->bones[i].get();
    // Parents always come before their children, so the pointer is already valid.
    if (bone.data->parent) bone.parent = &skeleton->bones[static_cast<size_t>(bone.data->parent->index)];
  }
  skeleton->slots.resize(data->slots.size());
  for (size_t i = 0; i < data->slots.size(); ++i) {
    spSlot& slot = skeleton->slots[i];
    slot.data = data->slots[i].get();
    slot.bone = &skeleton->bones[static_cast<size_t>(slot.data->boneData->index)];
  }
  // Setup comes first because the world transforms are computed from the local values it writes.
  spSkeleton_setToSetupPose(skeleton);
  spSkeleton_updateWorldTransform(skeleton);
  return skeleton;
}

void spSkeleton_dispose(spSkeleton* skeleton) { delete skeleton; }

// Walks the bones in order and relies on parents coming first, so a parent's matrix is already new
// when its children read it. If the parent is turned 90 degrees with scaleX 2 at 10, 0, its a is 0
// and its c is 2, so a child at local 5, 0 lands at 10, 10.
void spSkeleton_updateWorldTransform(spSkeleton* skeleton) {
  if (!skeleton) return;
  for (spBone& bone : skeleton->bones) {
    const float r = bone.rotation * kRadiansPerDegree;
    const float cosR = std::cos(r);
    const float sinR = std::sin(r);
    // The local matrix scales first and then rotates, so scaleX stretches along the bone's own x
    // axis.
    const float la = cosR * bone.scaleX;
    const float lb = -sinR * bone.scaleY;
    const float lc = sinR * bone.scaleX;
    const float ld = cosR * bone.scaleY;
    if (!bone.parent) {
      bone.a = la;
      bone.b = lb;
      bone.c = lc;
      bone.d = ld;
      // The skeleton's position is added at root bones alone; children receive it through worldX
      // and worldY of their parent.
      bone.worldX = bone.x + skeleton->x;
      bone.worldY = bone.y + skeleton->y;
      continue;
    }
    const spBone& p = *bone.parent;
    bone.a = p.a * la + p.b * lc;
    bone.b = p.a * lb + p.b * ld;
    bone.c = p.c * la + p.d * lc;
    bone.d = p.c * lb + p.d * ld;
    bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
    bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
  }
}

void spSkeleton_setToSetupPose(spSkeleton* skeleton) {
  spSkeleton_setBonesToSetupPose(skeleton);
  spSkeleton_setSlotsToSetupPose(skeleton);
}

void spSkeleton_setBonesToSetupPose(spSkeleton* skeleton) {
  if (!skeleton) return;
  for (spBone& bone : skeleton->bones) {
    bone.x = bone.data->x;
    bone.y = bone.data->y;
    bone.rotation = bone.data->rotation;
    bone.scaleX = bone.data->scaleX;
    bone.scaleY = bone.data->scaleY;
  }
}

void spSkeleton_setSlotsToSetupPose(spSkeleton* skeleton) {
  if (!skeleton) return;
  // Rebuilt in slot order, which undoes any reordering by an animation.
  skeleton->drawOrder.clear();
  for (size_t i = 0; i < skeleton->slots.size(); ++i) {
    spSlot& slot = skeleton->slots[i];
    slot.r = slot.data->r;
    slot.g = slot.data->g;
    slot.b = slot.data->b;
    slot.a = slot.data->a;
    // The lookup goes through the current skin, so calling this after a skin change gives the
    // slots that skin's setup attachments. A name found in neither skin leaves the slot empty.
    slot.attachment =
        slot.data->attachmentName.empty()
            ? nullptr
            : spSkeleton_getAttachmentForSlotIndex(skeleton, static_cast<int>(i), slot.data->attachmentName.c_str());
    skeleton->drawOrder.push_back(&slot);
  }
}

spBone* spSkeleton_findBone(const spSkeleton* skeleton, const char* name) {
  if (!skeleton || !name) return nullptr;
  const int index = spSkeletonData_findBoneIndex(skeleton->data, name);
  return index < 0 ? nullptr : const_cast<spBone*>(&skeleton->bones[static_cast<size_t>(index)]);
}

spSlot* spSkeleton_findSlot(const spSkeleton* skeleton, const char* name) {
  if (!skeleton || !name) return nullptr;
  const int index = spSkeletonData_findSlotIndex(skeleton->data, name);
  return index < 0 ? nullptr : const_cast<spSlot*>(&skeleton->slots[static_cast<size_t>(index)]);
}

// Changes later lookups but not what the slots already hold. An unknown name keeps the current
// skin.
bool spSkeleton_setSkinByName(spSkeleton* skeleton, const char* name) {
  if (!skeleton) return false;
  if (!name || !*name) {
    skeleton->skin = nullptr;
    return true;
  }
  const spSkin* skin = spSkeletonData_findSkin(skeleton->data, name);
  if (!skin) return false;
  skeleton->skin = skin;
  return true;
}

spAttachment* spSkeleton_getAttachmentForSlotIndex(const spSkeleton* skeleton, int slotIndex, const char* name) {
  if (!skeleton || !name) return nullptr;
  if (skeleton->skin) {
    if (spAttachment* found = spSkin_getAttachment(skeleton->skin, slotIndex, name)) return found;
  }
  return spSkin_getAttachment(skeleton->data->defaultSkin, slotIndex, name);
}

bool spSkeleton_setAttachment(spSkeleton* skeleton, const char* slotName, const char* attachmentName) {
  spSlot* slot = spSkeleton_findSlot(skeleton, slotName);
  if (!slot) return false;
  if (!attachmentName || !*attachmentName) {
    slot->attachment = nullptr;
    return true;
  }
  // The lookup comes before the assignment, so an unknown name leaves the slot showing what it
  // had.
  spAttachment* attachment = spSkeleton_getAttachmentForSlotIndex(skeleton, slot->data->index, attachmentName);
  if (!attachment) return false;
  slot->attachment = attachment;
  return true;
}
