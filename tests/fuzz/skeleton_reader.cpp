// Feeds arbitrary bytes to the skeleton JSON reader or, when they do not open like JSON, to the
// text atlas reader, as a damaged resource would arrive. A skeleton that reads is then played a few
// steps on every animation, so the pose code meets whatever values the reader let through.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/AutoreleasePool.h"
#include "spine/AnimationState.h"
#include "spine/Atlas.h"
#include "spine/AttachmentLoader.h"
#include "spine/Skeleton.h"
#include "spine/SkeletonBounds.h"
#include "spine/SkeletonJson.h"

namespace {

// Resolves every region name, so attachments are read without an atlas and its textures.
class AnyRegionLoader : public spAttachmentLoader {
 public:
  spRegionAttachment* createRegionAttachment(const std::string& name, const std::string& path, std::string&) override {
    auto* attachment = new spRegionAttachment();
    attachment->name = name;
    attachment->path = path;
    return attachment;
  }
};

void play(const spSkeletonData* data) {
  spSkeleton* skeleton = spSkeleton_create(data);
  spAnimationStateData* stateData = spAnimationStateData_create(data);
  spAnimationState* state = spAnimationState_create(stateData);
  spSkeletonBounds* bounds = spSkeletonBounds_create();
  int track = 0;
  for (const auto& animation : data->animations) {
    spAnimationState_setAnimation(state, track % 3, animation.get(), track % 2 == 0);
    spAnimationState_addAnimation(state, track % 3, animation.get(), false, 0);
    ++track;
  }
  for (const float step : {0.0f, 1.0f / 60, 0.5f, 3.0f, 1e6f}) {
    spAnimationState_update(state, step);
    spAnimationState_apply(state, skeleton);
    spSkeleton_updateWorldTransform(skeleton);
    spSkeletonBounds_update(bounds, skeleton, true);
    spSkeletonBounds_aabbContainsPoint(bounds, 0, 0);
    state->pending.clear();
  }
  spSkeletonBounds_dispose(bounds);
  spAnimationState_dispose(state);
  spAnimationStateData_dispose(stateData);
  spSkeleton_dispose(skeleton);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string::npos && (text[first] == '{' || text[first] == '[')) {
    AnyRegionLoader loader;
    spSkeletonJson* json = spSkeletonJson_createWithLoader(&loader);
    spSkeletonData* skeleton = spSkeletonJson_readSkeletonData(json, text.c_str());
    if (skeleton) {
      play(skeleton);
    } else if (json->error.empty()) {
      __builtin_trap();
    }
    spSkeletonData_dispose(skeleton);
    spSkeletonJson_dispose(json);
  } else {
    spAtlas_dispose(spAtlas_create(text.data(), static_cast<int>(text.size()), "", nullptr));
  }
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  return 0;
}
