/*
 * Plays a skeleton and carries engine nodes along on its bones and slots. Attaching wraps the node
 * in a container that has this node as parent but is not in its child list, so the engine's own
 * traversal does not reach it. Lifecycle calls are therefore passed on by hand, and draw places,
 * tints and visits each container around the skeleton's own drawing. Callbacks made on the way may
 * change the attachment list, so the code works on copies and holds references while it calls out.
 */
#include "spine/CCSpineSkeletonNode.h"

#include <algorithm>

#include "base/Log.h"
#include "spine/CCSpineAtlas.h"
#include "spine/CCSpineSkeletonData.h"

namespace spine {

namespace {

// Clamps before converting, since a channel outside 0 to 1 would not fit a byte. The fraction is
// dropped: 0.5 gives 127, and 1.5 gives 255.
GLubyte toByte(float unit) { return static_cast<GLubyte>(std::min(1.0f, std::max(0.0f, unit)) * 255.0f); }

// The containers as they are now, kept alive while a lifecycle call runs through them: what the
// call does may attach or detach nodes.
template <typename Call>
void forEachContainer(const std::vector<CCSpineSkeletonNode::AttachedNode>& attached, Call call) {
  std::vector<cocos2d::Node*> containers;
  containers.reserve(attached.size());
  // All containers are retained before the first call, because a call on one may detach another
  // that is still to come.
  for (const auto& record : attached) {
    record.container->retain();
    containers.push_back(record.container);
  }
  for (cocos2d::Node* container : containers) {
    call(container);
    container->release();
  }
}

}  // namespace

CCSpineSkeletonNode* CCSpineSkeletonNode::createWithFile(const char* skeletonFile, const char* atlasFile) {
  CCSpineAtlas* atlas = CCSpineAtlas::createFromFile(atlasFile ? atlasFile : "");
  if (!atlas) return nullptr;
  CCSpineSkeletonData* data = CCSpineSkeletonData::createFromFile(skeletonFile ? skeletonFile : "", atlas);
  return data ? createWithData(data) : nullptr;
}

CCSpineSkeletonNode* CCSpineSkeletonNode::createWithData(CCSpineSkeletonData* data) {
  if (!data) return nullptr;
  auto* node = new CCSpineSkeletonNode();
  // False tells the base that it does not own the skeleton data, which is shared; the reference
  // taken below keeps it alive instead. If this fails, _data is still null and the destructor
  // releases nothing.
  if (!node->SkeletonAnimation::initWithData(data->skeletonData, false)) {
    delete node;
    return nullptr;
  }
  node->_data = data;
  data->retain();
  node->autorelease();
  return node;
}

CCSpineSkeletonNode::~CCSpineSkeletonNode() {
  // Runs while the skeleton still exists, and gives back the references held for each attached
  // node and container.
  detachAllAttachedNodes();
  spSkeletonBounds_dispose(_bounds);
  if (_data) _data->release();
  _attachedNodes.clear();
}

bool CCSpineSkeletonNode::setSkin(const std::string& skinName) { return SkeletonRenderer::setSkin(skinName); }

spTrackEntry* CCSpineSkeletonNode::setAnimation(const std::string& name, bool loop) {
  return SkeletonAnimation::setAnimation(0, name, loop);
}

spTrackEntry* CCSpineSkeletonNode::setAnimation(int trackIndex, const std::string& name, bool loop) {
  return SkeletonAnimation::setAnimation(trackIndex, name, loop);
}

spTrackEntry* CCSpineSkeletonNode::addAnimation(const std::string& name, bool loop, float delay) {
  return SkeletonAnimation::addAnimation(0, name, loop, delay);
}

spTrackEntry* CCSpineSkeletonNode::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
  return SkeletonAnimation::addAnimation(trackIndex, name, loop, delay);
}

void CCSpineSkeletonNode::setAnimationMix(const std::string& fromAnimation, const std::string& toAnimation,
                                          float duration) {
  setMix(fromAnimation, toAnimation, duration);
}

bool CCSpineSkeletonNode::attachToBone(const std::string& boneName, cocos2d::Node* node, int zOrder) {
  spBone* bone = spSkeleton_findBone(_skeleton, boneName.c_str());
  return bone && attach(boneName, bone, nullptr, node, zOrder);
}

bool CCSpineSkeletonNode::attachToSlot(const std::string& slotName, cocos2d::Node* node, int zOrder) {
  spSlot* slot = spSkeleton_findSlot(_skeleton, slotName.c_str());
  // The container follows the slot's bone; the slot itself is kept for its colour.
  return slot && attach(slotName, slot->bone, slot, node, zOrder);
}

bool CCSpineSkeletonNode::attach(const std::string& name, spBone* bone, spSlot* slot, cocos2d::Node* node, int zOrder) {
  if (!node) return false;
  cocos2d::Node* container = cocos2d::Node::create();
  // Cascading passes the slot colour and alpha that drawAttached sets on the container down to the
  // attached node.
  container->setCascadeColorEnabled(true);
  container->setCascadeOpacityEnabled(true);
  container->addChild(node);
  if (node->getParent() != container) {
    // The engine refused the child (it has a parent already): nothing to keep.
    return false;
  }
  // Only the parent link is set, without addChild, so the container is drawn by draw alone, at its
  // place before or after the skeleton.
  container->setParent(this);
  // Both objects may be autoreleased, so the record holds one reference to each; detachAt gives
  // them back.
  container->retain();
  node->retain();
  _attachedNodes.push_back(AttachedNode{name, bone, slot, node, container, zOrder});
  // Entered at once, even if this node is not running yet; onEnter therefore skips containers that
  // already run.
  container->onEnter();
  // draw relies on ascending z. The sort is stable, so nodes attached as A (0), B (-1), C (0) end
  // up as B, A, C.
  std::stable_sort(_attachedNodes.begin(), _attachedNodes.end(),
                   [](const AttachedNode& a, const AttachedNode& b) { return a.zOrder < b.zOrder; });
  return true;
}

void CCSpineSkeletonNode::detachAt(size_t index) {
  // The record is copied and erased before anything is called: exit callbacks may change the list,
  // which would make a reference or the index stale.
  const AttachedNode record = _attachedNodes[index];
  _attachedNodes.erase(_attachedNodes.begin() + static_cast<std::ptrdiff_t>(index));
  if (record.container->isRunning()) {
    record.container->onExitTransitionDidStart();
    record.container->onExit();
  }
  // The node leaves its container too: otherwise it keeps a parent until the container is freed,
  // and the engine refuses to add it anywhere else.
  record.container->removeChild(record.node, false);
  record.container->setParent(nullptr);
  // Last, since either release may free its object.
  record.container->release();
  record.node->release();
}

template <typename Match>
void CCSpineSkeletonNode::detachWhere(Match match) {
  // The index stays put after a removal because the next record moves into its place: with A and B
  // both matching, A is removed at 0 and then B at 0. The size is read again on each pass.
  for (size_t i = 0; i < _attachedNodes.size();) {
    if (match(_attachedNodes[i])) {
      detachAt(i);
    } else {
      ++i;
    }
  }
}

void CCSpineSkeletonNode::detachFromBone(const std::string& boneName) {
  const spBone* bone = spSkeleton_findBone(_skeleton, boneName.c_str());
  if (!bone) return;
  // Compares the bone alone, so nodes attached to a slot of this bone are detached as well.
  detachWhere([bone](const AttachedNode& a) { return a.bone == bone; });
}

void CCSpineSkeletonNode::detachFromSlot(const std::string& slotName) {
  const spSlot* slot = spSkeleton_findSlot(_skeleton, slotName.c_str());
  if (!slot) return;
  detachWhere([slot](const AttachedNode& a) { return a.slot == slot; });
}

void CCSpineSkeletonNode::detachFromBones(cocos2d::Node* node) {
  detachWhere([node](const AttachedNode& a) { return a.node == node; });
}

void CCSpineSkeletonNode::detachAllAttachedNodes() {
  while (!_attachedNodes.empty()) detachAt(0);
}

cocos2d::AffineTransform CCSpineSkeletonNode::getBoneTransform(const std::string& boneName) {
  // Brings the world values up to date with the current pose, which may have changed since they
  // were last computed.
  spSkeleton_updateWorldTransform(_skeleton);
  const spBone* bone = spSkeleton_findBone(_skeleton, boneName.c_str());
  if (!bone) return cocos2d::AffineTransformMake(0, 0, 0, 0, 0, 0);
  return getTransformForBone(bone);
}

cocos2d::AffineTransform CCSpineSkeletonNode::getTransformForBone(const spBone* bone) {
  // An all-zero matrix is not the identity: it maps every point to the origin.
  if (!bone) return cocos2d::AffineTransformMake(0, 0, 0, 0, 0, 0);
  // The engine's b and c are the bone's c and b: x' = a·x + c·y + tx there.
  return cocos2d::AffineTransformMake(bone->a, bone->c, bone->b, bone->d, bone->worldX, bone->worldY);
}

bool CCSpineSkeletonNode::isHit(const cocos2d::Vec2& point) {
  // A zero scale cannot be undone, and would divide by zero below.
  if (getScaleX() == 0 || getScaleY() == 0) return false;
  // With the node at (100, 50) and scale 2, the point (140, 90) becomes (20, 20) in skeleton
  // space.
  const float x = (point.x - getPositionX()) / getScaleX();
  const float y = (point.y - getPositionY()) / getScaleY();
  if (!_bounds) _bounds = spSkeletonBounds_create();
  // The bounds object is made on the first hit test and reused. True asks for the enclosing box to
  // be recomputed, which the containment test below reads.
  spSkeletonBounds_update(_bounds, _skeleton, true);
  return spSkeletonBounds_aabbContainsPoint(_bounds, x, y);
}

void CCSpineSkeletonNode::drawAttached(const AttachedNode& attached) {
  // Uses the bone's world values as they stand, without updating them, so the container matches
  // the pose last computed.
  attached.container->setAdditionalTransform(getTransformForBone(attached.bone));
  if (attached.slot) {
    attached.container->setColor(
        cocos2d::Color3B(toByte(attached.slot->r), toByte(attached.slot->g), toByte(attached.slot->b)));
    attached.container->setOpacity(toByte(attached.slot->a));
  }
  attached.container->visit();
}

void CCSpineSkeletonNode::draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) {
  // Copies: a visit may attach or detach nodes.
  const std::vector<AttachedNode> attached = _attachedNodes;
  // The copied records hold plain pointers, so the containers need references of their own until
  // the last visit is done.
  for (const auto& record : attached) record.container->retain();
  bool skeletonDrawn = false;
  for (const auto& record : attached) {
    // The skeleton is drawn once, just before the first container with z of 0 or more: for z
    // values -1, 0 and 2 the order is -1, skeleton, 0, 2.
    if (!skeletonDrawn && record.zOrder >= 0) {
      SkeletonRenderer::draw(renderer, transform, flags);
      skeletonDrawn = true;
    }
    drawAttached(record);
  }
  // Reached with the skeleton undrawn when there are no attachments or all have negative z.
  if (!skeletonDrawn) SkeletonRenderer::draw(renderer, transform, flags);
  for (const auto& record : attached) record.container->release();
}

void CCSpineSkeletonNode::update(float deltaTime) { SkeletonAnimation::update(deltaTime); }

void CCSpineSkeletonNode::onEnter() {
  SkeletonRenderer::onEnter();
  forEachContainer(_attachedNodes, [](cocos2d::Node* c) {
    // A container attached before this node entered is already running and must not be entered
    // twice.
    if (!c->isRunning()) c->onEnter();
  });
}

void CCSpineSkeletonNode::onEnterTransitionDidFinish() {
  Node::onEnterTransitionDidFinish();
  forEachContainer(_attachedNodes, [](cocos2d::Node* c) { c->onEnterTransitionDidFinish(); });
}

void CCSpineSkeletonNode::onExit() {
  SkeletonRenderer::onExit();
  forEachContainer(_attachedNodes, [](cocos2d::Node* c) { c->onExit(); });
}

void CCSpineSkeletonNode::onExitTransitionDidStart() {
  Node::onExitTransitionDidStart();
  forEachContainer(_attachedNodes, [](cocos2d::Node* c) { c->onExitTransitionDidStart(); });
}

void CCSpineSkeletonNode::cleanup() {
  Node::cleanup();
  // Stops actions and schedules inside the containers too. Detaching does not do this: detachAt
  // removes the node without cleanup, so it can be added elsewhere with its actions intact.
  forEachContainer(_attachedNodes, [](cocos2d::Node* c) { c->cleanup(); });
}

void CCSpineSkeletonNode::updateTransform() {
  Node::updateTransform();
  forEachContainer(_attachedNodes, [](cocos2d::Node* c) { c->updateTransform(); });
}

}  // namespace spine
