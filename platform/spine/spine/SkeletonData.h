#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

// The shared, read-only description of a skeleton: bones, slots, skins with their attachments,
// events and animations. Many skeletons (poses) are made from one.

struct spAtlasRegion;
struct spAnimation;

struct spBoneData {
  int index = 0;
  std::string name;
  spBoneData* parent = nullptr;
  float length = 0;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct spSlotData {
  int index = 0;
  std::string name;
  spBoneData* boneData = nullptr;
  float r = 1, g = 1, b = 1, a = 1;
  std::string attachmentName;  // empty: the slot shows nothing in the setup pose
};

struct spEventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct spEvent {
  const spEventData* data = nullptr;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

enum spAttachmentType { SP_ATTACHMENT_REGION, SP_ATTACHMENT_BOUNDING_BOX };

struct spAttachment {
  explicit spAttachment(spAttachmentType t) : type(t) {}
  virtual ~spAttachment() = default;
  std::string name;
  spAttachmentType type;
};

struct spRegionAttachment : spAttachment {
  spRegionAttachment() : spAttachment(SP_ATTACHMENT_REGION) {}
  std::string path;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
  float r = 1, g = 1, b = 1, a = 1;
  spAtlasRegion* region = nullptr;  // also the renderer object: its page carries the texture
  // The four corners in the bone's space (x, y pairs: bottom left, top left, top right, bottom
  // right) and their texture coordinates, in the same order.
  float offset[8] = {};
  float uvs[8] = {};
};

struct spBoundingBoxAttachment : spAttachment {
  spBoundingBoxAttachment() : spAttachment(SP_ATTACHMENT_BOUNDING_BOX) {}
  std::vector<float> vertices;  // x, y pairs in the bone's space
};

// Attachments by slot and name.
struct spSkin {
  std::string name;
  std::map<int, std::map<std::string, std::unique_ptr<spAttachment>>> attachments;
};

struct spSkeletonData {
  std::string name;  // the file it was read from, for messages
  std::string hash;
  std::string version;
  float width = 0, height = 0;
  std::vector<std::unique_ptr<spBoneData>> bones;
  std::vector<std::unique_ptr<spSlotData>> slots;
  std::vector<std::unique_ptr<spSkin>> skins;
  spSkin* defaultSkin = nullptr;
  std::vector<std::unique_ptr<spEventData>> events;
  std::vector<std::unique_ptr<spAnimation>> animations;

  spSkeletonData();
  ~spSkeletonData();
};

void spSkeletonData_dispose(spSkeletonData* data);
spBoneData* spSkeletonData_findBone(const spSkeletonData* data, const char* name);
int spSkeletonData_findBoneIndex(const spSkeletonData* data, const char* name);
spSlotData* spSkeletonData_findSlot(const spSkeletonData* data, const char* name);
int spSkeletonData_findSlotIndex(const spSkeletonData* data, const char* name);
spSkin* spSkeletonData_findSkin(const spSkeletonData* data, const char* name);
spEventData* spSkeletonData_findEvent(const spSkeletonData* data, const char* name);
spAnimation* spSkeletonData_findAnimation(const spSkeletonData* data, const char* name);

spAttachment* spSkin_getAttachment(const spSkin* skin, int slotIndex, const char* name);
