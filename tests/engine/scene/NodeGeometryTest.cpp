/*
 * Checks how a node's position, anchor, scale, rotation and skew combine into transforms, and that
 * the conversions to and from world space undo each other. The nodes are never entered and no
 * frame is stepped, so the results depend on the setters and the parent links alone. Expected
 * points are worked out by hand and compared with a small tolerance.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SceneFixture.h"

using namespace cocos2d;

namespace {

class NodeGeometryTest : public scenetest::SceneFixture {};

// The tolerance absorbs float rounding from sines, cosines and matrix inversion.
void expectNear(const Vec2& actual, const Vec2& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(NodeGeometryTest, NodeToWorldForCommonSetups) {
  struct Case {
    const char* name;
    std::function<void(Node* parent, Node* child)> setup;
    Vec2 local;
    Vec2 world;
  };
  const Case cases[] = {
      {"anchor in the middle",
       [](Node*, Node* c) {
         // The anchor lies at (10, 5) inside the node and is placed at (100, 50), so the local
         // origin lands at (90, 45).
         c->setContentSize(Size(20, 10));
         c->setAnchorPoint(Vec2(0.5f, 0.5f));
         c->setPosition(100, 50);
       },
       Vec2(0, 0), Vec2(90, 45)},
      {"ignoring the anchor places the corner",
       [](Node*, Node* c) {
         c->setContentSize(Size(20, 10));
         c->setAnchorPoint(Vec2(0.5f, 0.5f));
         c->setIgnoreAnchorPointForPosition(true);
         c->setPosition(100, 50);
       },
       Vec2(0, 0), Vec2(100, 50)},
      {"rotation is clockwise", [](Node*, Node* c) { c->setRotation(90); }, Vec2(1, 0), Vec2(0, -1)},
      {"negative y scale mirrors", [](Node*, Node* c) { c->setScaleY(-1); }, Vec2(0, 1), Vec2(0, -1)},
      {"rotation about the anchor",
       [](Node*, Node* c) {
         // The anchor point (1, 1) sits at the parent's origin, so the local origin starts at (-1,
         // -1) and half a turn takes it to (1, 1).
         c->setContentSize(Size(2, 2));
         c->setAnchorPoint(Vec2(0.5f, 0.5f));
         c->setRotation(180);
       },
       Vec2(0, 0), Vec2(1, 1)},
      {"parent chain",
       [](Node* p, Node* c) {
         // The child's position is added first, then the parent's scale and position apply: (1 +
         // 5) * 2 + 10 = 22 and (1 + 5) * 2 = 12.
         p->setPosition(10, 0);
         p->setScale(2);
         c->setPosition(5, 5);
       },
       Vec2(1, 1), Vec2(22, 12)},
      {"skew along x", [](Node*, Node* c) { c->setSkewX(45); }, Vec2(0, 1), Vec2(1, 1)},
      {"additional transform comes after the node's own",
       [](Node*, Node* c) {
         c->setPosition(1, 1);
         c->setAdditionalTransform(AffineTransformMake(1, 0, 0, 1, 3, 4));
       },
       Vec2(0, 0), Vec2(4, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    c.setup(parent, child);
    const Vec2 world = child->convertToWorldSpace(c.local);
    expectNear(world, c.world);
    expectNear(child->convertToNodeSpace(world), c.local);
    // Repeats the round trip through the parent's space, which tests the single-level transform
    // and its inverse apart from the world conversions.
    const Vec2 inParent = PointApplyTransform(c.local, child->getNodeToParentTransform());
    expectNear(PointApplyTransform(inParent, child->getParentToNodeTransform()), c.local);
  }
}

TEST_F(NodeGeometryTest, AnchorRelativeConversionsAndBoundingBox) {
  Node* node = Node::create();
  node->setContentSize(Size(20, 10));
  node->setAnchorPoint(Vec2(0.5f, 0.5f));
  node->setPosition(100, 50);
  node->setScale(2);
  expectNear(node->convertToWorldSpaceAR(Vec2(0, 0)), Vec2(100, 50));
  expectNear(node->convertToNodeSpaceAR(Vec2(100, 50)), Vec2(0, 0));
  // The box is in the parent's space. The scaled size is 40 by 20 around an anchor at (100, 50),
  // so the corner is at (100 - 20, 50 - 10).
  const Rect box = node->getBoundingBox();
  EXPECT_FLOAT_EQ(box.origin.x, 80);
  EXPECT_FLOAT_EQ(box.origin.y, 40);
  EXPECT_FLOAT_EQ(box.size.width, 40);
  EXPECT_FLOAT_EQ(box.size.height, 20);
}

// The given ancestor's own position is left out: up to middle gives 1, up to root 1 + 10 = 11, and
// the world transform adds root's 100 for 111.
TEST_F(NodeGeometryTest, TransformUpToAnAncestorStopsThere) {
  Node* root = Node::create();
  Node* middle = Node::create();
  Node* leaf = Node::create();
  root->addChild(middle);
  middle->addChild(leaf);
  root->setPosition(100, 0);
  middle->setPosition(10, 0);
  leaf->setPosition(1, 0);
  expectNear(PointApplyTransform(Vec2(), leaf->getNodeToParentTransform(middle)), Vec2(1, 0));
  expectNear(PointApplyTransform(Vec2(), leaf->getNodeToParentTransform(root)), Vec2(11, 0));
  expectNear(PointApplyTransform(Vec2(), leaf->getNodeToWorldTransform()), Vec2(111, 0));
  expectNear(PointApplyTransform(Vec2(111, 0), leaf->getWorldToNodeTransform()), Vec2(0, 0));
}

// setRotation writes both skew angles, while setRotationSkewX changes one and leaves the other at
// 30.
TEST_F(NodeGeometryTest, RotationSkewAndScaleAccessors) {
  Node* node = Node::create();
  node->setRotation(30);
  EXPECT_EQ(node->getRotationSkewX(), 30);
  EXPECT_EQ(node->getRotationSkewY(), 30);
  node->setRotationSkewX(10);
  EXPECT_EQ(node->getRotationSkewX(), 10);
  EXPECT_EQ(node->getRotationSkewY(), 30);
  node->setScale(3, 4);
  EXPECT_EQ(node->getScaleX(), 3);
  EXPECT_EQ(node->getScaleY(), 4);
  node->setPositionX(7);
  node->setPositionY(8);
  float x = 0, y = 0;
  node->getPosition(&x, &y);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
}

}  // namespace
