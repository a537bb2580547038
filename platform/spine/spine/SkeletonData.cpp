/*
 * Looks up the parts of a skeleton description by name. The finders for bones, slots, skins,
 * events and animations share one linear search, and a null description or name finds nothing.
 * Pointers returned here stay owned by the description or skin.
 */
#include "spine/SkeletonData.h"

#include "spine/Animation.h"

// Defined here, where Animation.h is included: the header only forward-declares spAnimation, and
// unique_ptr needs the whole type to delete it.
spSkeletonData::spSkeletonData() = default;
spSkeletonData::~spSkeletonData() = default;

void spSkeletonData_dispose(spSkeletonData* data) { delete data; }

namespace {

// The first match wins, so a later item of the same name could not be reached; -1 means none.
template <typename T>
int indexNamed(const std::vector<std::unique_ptr<T>>& items, const char* name) {
  if (!name) return -1;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i]->name == name) return static_cast<int>(i);
  }
  return -1;
}

template <typename T>
T* findNamed(const std::vector<std::unique_ptr<T>>& items, const char* name) {
  const int index = indexNamed(items, name);
  return index < 0 ? nullptr : items[static_cast<size_t>(index)].get();
}

}  // namespace

spBoneData* spSkeletonData_findBone(const spSkeletonData* data, const char* name) {
  return data ? findNamed(data->bones, name) : nullptr;
}

int spSkeletonData_findBoneIndex(const spSkeletonData* data, const char* name) {
  return data ? indexNamed(data->bones, name) : -1;
}

spSlotData* spSkeletonData_findSlot(const spSkeletonData* data, const char* name) {
  return data ? findNamed(data->slots, name) : nullptr;
}

int spSkeletonData_findSlotIndex(const spSkeletonData* data, const char* name) {
  return data ? indexNamed(data->slots, name) : -1;
}

spSkin* spSkeletonData_findSkin(const spSkeletonData* data, const char* name) {
  return data ? findNamed(data->skins, name) : nullptr;
}

spEventData* spSkeletonData_findEvent(const spSkeletonData* data, const char* name) {
  return data ? findNamed(data->events, name) : nullptr;
}

spAnimation* spSkeletonData_findAnimation(const spSkeletonData* data, const char* name) {
  return data ? findNamed(data->animations, name) : nullptr;
}

// Searches the given skin alone, first by slot index and then by name; it does not fall back to
// the default skin.
spAttachment* spSkin_getAttachment(const spSkin* skin, int slotIndex, const char* name) {
  if (!skin || !name) return nullptr;
  const auto slot = skin->attachments.find(slotIndex);
  if (slot == skin->attachments.end()) return nullptr;
  const auto found = slot->second.find(name);
  return found == slot->second.end() ? nullptr : found->second.get();
}
