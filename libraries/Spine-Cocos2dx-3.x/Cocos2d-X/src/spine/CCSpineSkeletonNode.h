#pragma once

#include <string>
#include <vector>

#include "math/AffineTransform.h"
#include "math/Vec2.h"
#include "spine/SkeletonAnimation.h"
#include "spine/SkeletonBounds.h"

namespace spine {

class CCSpineSkeletonData;

// An animated skeleton made from shared data, with engine nodes attached to its bones or slots.
// An attached node sits in a container that follows the bone's world transform (and, for a slot,
// the slot's colour and alpha); containers with z below 0 are drawn behind the skeleton, the
// others in front, in ascending z and then in the order they were attached.
class CCSpineSkeletonNode : public SkeletonAnimation {
 public:
  struct AttachedNode {
    std::string name;
    spBone* bone = nullptr;
    spSlot* slot = nullptr;  // null for a bone attachment
    cocos2d::Node* node = nullptr;
    cocos2d::Node* container = nullptr;
    int zOrder = 0;
  };

  // Loads the atlas and the skeleton from these exact paths, without the cache.
  static CCSpineSkeletonNode* createWithFile(const char* skeletonFile, const char* atlasFile);
  static CCSpineSkeletonNode* createWithData(CCSpineSkeletonData* data);

  ~CCSpineSkeletonNode() override;

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void onExitTransitionDidStart() override;
  void cleanup() override;
  void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;
  void update(float deltaTime) override;
  void updateTransform() override;

  // Inside the axis-aligned box of the bounding boxes; the point is in the parent's space and only
  // the node's position and scale are undone.
  virtual bool isHit(const cocos2d::Vec2& point);

  bool setSkin(const std::string& skinName);
  spTrackEntry* setAnimation(const std::string& name, bool loop);
  spTrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
  spTrackEntry* addAnimation(const std::string& name, bool loop, float delay);
  spTrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay);
  void setAnimationMix(const std::string& fromAnimation, const std::string& toAnimation, float duration);

  // False, with nothing kept, for a name the skeleton lacks, a null node or a node that already has
  // a parent.
  bool attachToBone(const std::string& boneName, cocos2d::Node* node, int zOrder);
  bool attachToSlot(const std::string& slotName, cocos2d::Node* node, int zOrder);
  void detachFromBone(const std::string& boneName);
  void detachFromSlot(const std::string& slotName);
  void detachFromBones(cocos2d::Node* node);
  void detachAllAttachedNodes();
  const std::vector<AttachedNode>& getAttachedNodes() const { return _attachedNodes; }

  // After a world-transform update of the whole skeleton; all zero for a bone it lacks.
  cocos2d::AffineTransform getBoneTransform(const std::string& boneName);
  static cocos2d::AffineTransform getTransformForBone(const spBone* bone);

  CCSpineSkeletonData* getSkeletonData() const { return _data; }

 protected:
  CCSpineSkeletonNode() = default;

 private:
  bool attach(const std::string& name, spBone* bone, spSlot* slot, cocos2d::Node* node, int zOrder);
  void detachAt(size_t index);
  template <typename Match>
  void detachWhere(Match match);
  void drawAttached(const AttachedNode& attached);

  CCSpineSkeletonData* _data = nullptr;
  spSkeletonBounds* _bounds = nullptr;
  std::vector<AttachedNode> _attachedNodes;
};

}  // namespace spine
