/*
 * Turns the current pose of one skeleton into textured quads and queues them with the renderer.
 * Each draw rebuilds the vertex, index and batch arrays from the skeleton's draw order, then gives
 * one triangle command per batch pointers into those arrays. They are members, as are the
 * commands, because the renderer uses them after draw has returned. Neither drawing nor measuring
 * refreshes the bones' world transforms, so updateWorldTransform has to follow a pose change
 * first.
 */
#include "spine/SkeletonRenderer.h"

#include <algorithm>
#include <limits>

#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/Renderer.h"
#include "spine/Atlas.h"
#include "spine/AttachmentLoader.h"

namespace spine {

namespace {

// Indices are 16-bit, so a run of quads is cut before it would need more.
constexpr size_t kMaxVerticesPerRun = 65532;

cocos2d::Texture2D* textureOf(const spRegionAttachment* attachment) {
  // Null when the attachment has no atlas region or page; buildQuads then skips it. The cast
  // relies on the atlas loader having stored a Texture2D in the page.
  if (!attachment->region || !attachment->region->page) return nullptr;
  return static_cast<cocos2d::Texture2D*>(attachment->region->page->rendererObject);
}

GLubyte toByte(float unit) {
  const float clamped = std::min(1.0f, std::max(0.0f, unit));
  // Adding a half rounds to nearest: 0.5 gives 128, and 1.0 gives 255.5, cut to 255.
  return static_cast<GLubyte>(clamped * 255.0f + 0.5f);
}

}  // namespace

SkeletonRenderer* SkeletonRenderer::createWithData(spSkeletonData* skeletonData, bool ownsSkeletonData) {
  auto* node = new SkeletonRenderer();
  if (!node->initWithData(skeletonData, ownsSkeletonData)) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

SkeletonRenderer::SkeletonRenderer() = default;

SkeletonRenderer::~SkeletonRenderer() {
  // The skeleton was built from the data, so it goes first.
  spSkeleton_dispose(_skeleton);
  if (_ownsSkeletonData) spSkeletonData_dispose(_skeletonData);
}

bool SkeletonRenderer::initWithData(spSkeletonData* skeletonData, bool ownsSkeletonData) {
  // Refusing a second call keeps an existing skeleton from being overwritten and leaked. Ownership
  // is taken only below this test, so a refusal here leaves the data with the caller.
  if (!skeletonData || _skeleton || !Node::init()) return false;
  _skeletonData = skeletonData;
  _ownsSkeletonData = ownsSkeletonData;
  _skeleton = spSkeleton_create(skeletonData);
  setGLProgramState(
      cocos2d::GLProgramState::getOrCreateWithGLProgramName(cocos2d::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
  return _skeleton != nullptr;
}

void SkeletonRenderer::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void SkeletonRenderer::onExit() {
  Node::onExit();
  unscheduleUpdate();
}

void SkeletonRenderer::updateWorldTransform() { spSkeleton_updateWorldTransform(_skeleton); }
void SkeletonRenderer::setToSetupPose() { spSkeleton_setToSetupPose(_skeleton); }
void SkeletonRenderer::setBonesToSetupPose() { spSkeleton_setBonesToSetupPose(_skeleton); }
void SkeletonRenderer::setSlotsToSetupPose() { spSkeleton_setSlotsToSetupPose(_skeleton); }

spBone* SkeletonRenderer::findBone(const std::string& boneName) const {
  return spSkeleton_findBone(_skeleton, boneName.c_str());
}

spSlot* SkeletonRenderer::findSlot(const std::string& slotName) const {
  return spSkeleton_findSlot(_skeleton, slotName.c_str());
}

bool SkeletonRenderer::setSkin(const std::string& skinName) {
  return spSkeleton_setSkinByName(_skeleton, skinName.c_str());
}

bool SkeletonRenderer::setSkin(const char* skinName) { return spSkeleton_setSkinByName(_skeleton, skinName); }

bool SkeletonRenderer::setAttachment(const std::string& slotName, const std::string& attachmentName) {
  return spSkeleton_setAttachment(_skeleton, slotName.c_str(), attachmentName.c_str());
}

void SkeletonRenderer::buildQuads() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  const float nodeR = getDisplayedColor().r / 255.0f;
  const float nodeG = getDisplayedColor().g / 255.0f;
  const float nodeB = getDisplayedColor().b / 255.0f;
  const float nodeA = getDisplayedOpacity() / 255.0f;
  float world[8];
  // Draw order runs back to front, so the quads must be appended in exactly this order.
  for (const spSlot* slot : _skeleton->drawOrder) {
    if (!slot->attachment || slot->attachment->type != SP_ATTACHMENT_REGION) continue;
    const auto* region = static_cast<const spRegionAttachment*>(slot->attachment);
    cocos2d::Texture2D* texture = textureOf(region);
    const float alpha = nodeA * slot->a * region->a;
    if (!texture || alpha <= 0) continue;
    // Only neighbours in draw order share a batch: pages A, A, B, A give three, since joining the
    // last A to the first would put it beneath B. The size limit allows 16383 quads, whose highest
    // index is 65531.
    if (_batches.empty() || _batches.back().texture != texture ||
        _batches.back().vertexCount + 4 > kMaxVerticesPerRun) {
      _batches.push_back({texture, _vertices.size(), 0});
    }
    // Premultiplied: with all else at 1, a slot red of 0.5 and alpha of 0.5 store red 64 and alpha
    // 128.
    const cocos2d::Color4B colour(toByte(nodeR * slot->r * region->r * alpha),
                                  toByte(nodeG * slot->g * region->g * alpha),
                                  toByte(nodeB * slot->b * region->b * alpha), toByte(alpha));
    spRegionAttachment_computeWorldVertices(region, slot->bone, world);
    for (int corner = 0; corner < 4; ++corner) {
      cocos2d::V3F_C4B_T2F v;
      v.vertices = cocos2d::Vec3(world[corner * 2], world[corner * 2 + 1], 0);
      v.colors = colour;
      v.texCoords = cocos2d::Tex2F(region->uvs[corner * 2], region->uvs[corner * 2 + 1]);
      _vertices.push_back(v);
    }
    _batches.back().vertexCount += 4;
  }
  // Every run counts its vertices from 0, so one pattern of indices serves all of them.
  size_t longest = 0;
  for (const Batch& batch : _batches) longest = std::max(longest, batch.vertexCount);
  // Covers the longest batch; shorter ones use a prefix. Quad 1 yields 4, 5, 6, 6, 7, 4, two
  // triangles sharing the edge between corners 0 and 2.
  for (size_t quad = 0; quad * 4 < longest; ++quad) {
    const auto base = static_cast<unsigned short>(quad * 4);
    for (unsigned short i : {0, 1, 2, 2, 3, 0}) _indices.push_back(static_cast<unsigned short>(base + i));
  }
}

void SkeletonRenderer::draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) {
  if (!renderer || !_skeleton || !_glProgramState) return;
  buildQuads();
  while (_commands.size() < _batches.size()) _commands.push_back(std::make_unique<cocos2d::TrianglesCommand>());
  for (size_t i = 0; i < _batches.size(); ++i) {
    const Batch& batch = _batches[i];
    cocos2d::TrianglesCommand::Triangles triangles;
    // Taken only once buildQuads has finished, because a growing vector would move its storage and
    // leave the pointer dangling.
    triangles.verts = &_vertices[batch.firstVertex];
    triangles.vertCount = static_cast<int>(batch.vertexCount);
    triangles.indices = _indices.data();
    // Six indices for every four vertices: a batch of 8 vertices uses the first 12.
    triangles.indexCount = static_cast<int>(batch.vertexCount / 4 * 6);
    _commands[i]->init(_globalZOrder, batch.texture, _glProgramState, _blendFunc, triangles, transform, flags);
    renderer->addCommand(_commands[i].get());
  }
}

cocos2d::Rect SkeletonRenderer::getBoundingBox() const {
  // The limits start inverted, so the first corner replaces all four; they stay inverted when no
  // region attachment is found.
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  float world[8];
  for (const spSlot* slot : _skeleton->drawOrder) {
    // Alpha and texture play no part here, so a fully faded region still widens the box.
    if (!slot->attachment || slot->attachment->type != SP_ATTACHMENT_REGION) continue;
    spRegionAttachment_computeWorldVertices(static_cast<const spRegionAttachment*>(slot->attachment), slot->bone,
                                            world);
    for (int i = 0; i < 8; i += 2) {
      minX = std::min(minX, world[i]);
      maxX = std::max(maxX, world[i]);
      minY = std::min(minY, world[i + 1]);
      maxY = std::max(maxY, world[i + 1]);
    }
  }
  // With nothing to measure, the result is an empty box at the node's origin, expressed in the
  // parent's space.
  if (minX > maxX) return cocos2d::RectApplyTransform(cocos2d::Rect(0, 0, 0, 0), getNodeToParentTransform());
  return cocos2d::RectApplyTransform(cocos2d::Rect(minX, minY, maxX - minX, maxY - minY), getNodeToParentTransform());
}

}  // namespace spine
