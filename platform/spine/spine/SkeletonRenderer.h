#pragma once

#include <memory>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "base/BlendProtocol.h"
#include "renderer/TrianglesCommand.h"
#include "spine/Skeleton.h"

namespace spine {

// Draws one skeleton pose: the region attachments as quads in draw order, through triangle
// commands that the renderer batches while they share a page. The vertex colour is the node's
// colour and opacity times the slot's and the attachment's, premultiplied, since pages come
// premultiplied from the image loader.
class SkeletonRenderer : public cocos2d::Node, public cocos2d::BlendProtocol {
 public:
  static SkeletonRenderer* createWithData(spSkeletonData* skeletonData, bool ownsSkeletonData = false);

  ~SkeletonRenderer() override;

  // False when the data is null. The node disposes the data only when it owns it.
  virtual bool initWithData(spSkeletonData* skeletonData, bool ownsSkeletonData);

  void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;
  // Entering schedules the node's update, leaving stops it.
  void onEnter() override;
  void onExit() override;

  spSkeleton* getSkeleton() const { return _skeleton; }
  void setTimeScale(float scale) { _timeScale = scale; }
  float getTimeScale() const { return _timeScale; }

  void updateWorldTransform();
  void setToSetupPose();
  void setBonesToSetupPose();
  void setSlotsToSetupPose();
  spBone* findBone(const std::string& boneName) const;
  spSlot* findSlot(const std::string& slotName) const;
  // "" clears the skin; false (and no change) for a skin the skeleton lacks.
  bool setSkin(const std::string& skinName);
  bool setSkin(const char* skinName);
  bool setAttachment(const std::string& slotName, const std::string& attachmentName);

  void setBlendFunc(const cocos2d::BlendFunc& blendFunc) override { _blendFunc = blendFunc; }
  const cocos2d::BlendFunc& getBlendFunc() const override { return _blendFunc; }

  // The box around the shown region attachments, in the parent's space.
  cocos2d::Rect getBoundingBox() const override;

 protected:
  SkeletonRenderer();

  spSkeletonData* _skeletonData = nullptr;
  bool _ownsSkeletonData = false;
  spSkeleton* _skeleton = nullptr;
  float _timeScale = 1;
  cocos2d::BlendFunc _blendFunc = cocos2d::BlendFunc::ALPHA_PREMULTIPLIED;

 private:
  // One run of quads on one page; the vertices stay put until the frame is drawn.
  struct Batch {
    cocos2d::Texture2D* texture = nullptr;
    size_t firstVertex = 0;
    size_t vertexCount = 0;
  };

  void buildQuads();

  std::vector<cocos2d::V3F_C4B_T2F> _vertices;
  std::vector<unsigned short> _indices;
  std::vector<Batch> _batches;
  std::vector<std::unique_ptr<cocos2d::TrianglesCommand>> _commands;
};

}  // namespace spine
