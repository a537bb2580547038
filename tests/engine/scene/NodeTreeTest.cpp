/*
 * Builds small node trees by hand and checks the order, links and displayed values that come out
 * of them. The drawing tests call visit directly with a transform and flags, so no frame loop
 * takes part. Nodes are autoreleased and left to the fixture's teardown, which empties the pool
 * before it destroys the director. Sorting happens late, so a test must sort or visit before it
 * relies on child order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Layer.h"
#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "LoggingNode.h"
#include "SceneFixture.h"

using namespace cocos2d;
using scenetest::LoggingNode;

namespace {

class NodeTreeTest : public scenetest::SceneFixture {};

// Joins the names in the current order of the child list, so with one-letter names the order reads
// as a string such as "beacd".
std::string namesOf(const Node* parent) {
  std::string out;
  for (const Node* child : parent->getChildren()) {
    out += child->getName();
  }
  return out;
}

TEST_F(NodeTreeTest, ChildrenSortByLocalZThenArrival) {
  struct Op {
    char name;
    int z;
    bool reorder;  // false = add, true = setLocalZOrder on an existing child
  };
  struct Case {
    const char* name;
    std::vector<Op> ops;
    std::string sorted;
  };
  // In the first case b and e share z -1, a and c share 0 and d has 2, and equals keep arrival
  // order, giving "beacd". In the second, a is set to the z it already has and still moves behind
  // b and c.
  const Case cases[] = {
      {"adds only", {{'a', 0, false}, {'b', -1, false}, {'c', 0, false}, {'d', 2, false}, {'e', -1, false}}, "beacd"},
      {"a new z goes after its equals", {{'a', 0, false}, {'b', 0, false}, {'c', 0, false}, {'a', 0, true}}, "bca"},
      {"moving down", {{'a', 5, false}, {'b', 1, false}, {'a', -3, true}}, "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* parent = Node::create();
    std::string arrival;
    for (const Op& op : c.ops) {
      const std::string name(1, op.name);
      if (op.reorder) {
        parent->getChildByName(name)->setLocalZOrder(op.z);
      } else {
        Node* child = Node::create();
        child->setName(name);
        parent->addChild(child, op.z);
        // Reorders add nothing here, because a changed z must leave the child list as it is until
        // the sort.
        arrival += name;
      }
    }
    EXPECT_EQ(namesOf(parent), arrival) << "sorting waits for a visit";
    parent->sortAllChildren();
    EXPECT_EQ(namesOf(parent), c.sorted);
  }
}

TEST_F(NodeTreeTest, TagsAreNotUniqueAndTheFirstChildWins) {
  Node* parent = Node::create();
  Node* first = Node::create();
  Node* second = Node::create();
  parent->addChild(first, 0, 102);
  parent->addChild(second, 0, 102);
  EXPECT_EQ(parent->getChildByTag(102), first);
  EXPECT_EQ(parent->getChildByTag(Node::INVALID_TAG), nullptr);
  // Takes out one match, not both, so the tag now leads to the second child.
  parent->removeChildByTag(102);
  EXPECT_EQ(parent->getChildByTag(102), second);
  parent->removeChildByTag(7);
  EXPECT_EQ(parent->getChildrenCount(), 1);
}

TEST_F(NodeTreeTest, RefusesBadChildren) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  Node* other = Node::create();
  // The child already has a parent, and a second addChild must not move it. The null and the
  // self-add below must be dropped as well.
  other->addChild(child);
  other->addChild(nullptr);
  parent->addChild(parent);
  EXPECT_EQ(child->getParent(), parent);
  EXPECT_EQ(other->getChildrenCount(), 0);
  EXPECT_EQ(parent->getChildrenCount(), 1);
  parent->removeChild(other, true);
  EXPECT_EQ(parent->getChildrenCount(), 1);
}

// setParent writes the link from child to parent and nothing else: the child list, the reference
// count and the running state stay as they were, even though the owner is running.
TEST_F(NodeTreeTest, SetParentAloneNeitherRetainsNorEnters) {
  Node* owner = runningNode();
  Node* attachment = Node::create();
  const unsigned count = attachment->getReferenceCount();
  attachment->setParent(owner);
  EXPECT_EQ(attachment->getParent(), owner);
  EXPECT_EQ(attachment->getReferenceCount(), count);
  EXPECT_FALSE(attachment->isRunning());
  EXPECT_EQ(owner->getChildrenCount(), 0);
  // The link alone is enough for transforms: the attachment's origin lands at the owner's
  // position, (10, 0).
  owner->setPosition(10, 0);
  EXPECT_EQ(attachment->convertToWorldSpace(Vec2()), Vec2(10, 0));
  attachment->setParent(nullptr);
}

TEST_F(NodeTreeTest, CascadingOpacityAndColour) {
  struct Case {
    const char* name;
    bool parentCascades;
    bool childCascades;
    GLubyte parentOpacity, childOpacity;
    Color3B parentColor, childColor;
    GLubyte childShown, grandchildShown;
    Color3B childColorShown;
  };
  const Color3B white = Color3B::WHITE;
  // If the parent cascades, a displayed value is the node's own value times the parent's displayed
  // value over 255. With both cascading, 128 * 128 / 255 gives 64, and the grandchild's 255 * 64 /
  // 255 stays 64. In the colour row green is 255 * 128 / 255 = 128. In the last row the parent's 0
  // stops at the parent.
  const Case cases[] = {
      {"off by default", false, false, 128, 255, Color3B(255, 0, 0), white, 255, 255, white},
      {"parent cascades", true, false, 128, 255, Color3B(255, 128, 0), Color3B(128, 255, 255), 128, 255,
       Color3B(128, 128, 0)},
      {"both cascade", true, true, 128, 128, white, white, 64, 64, white},
      {"only the child cascades", false, true, 0, 128, white, white, 128, 128, white},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->setCascadeOpacityEnabled(c.parentCascades);
    parent->setCascadeColorEnabled(c.parentCascades);
    child->setCascadeOpacityEnabled(c.childCascades);
    child->addChild(grandchild);
    child->setOpacity(c.childOpacity);
    child->setColor(c.childColor);
    // Added after its own settings: joining a cascading parent updates the subtree.
    parent->addChild(child);
    // Set after the join, so these setters have to push the new values down the tree themselves.
    parent->setOpacity(c.parentOpacity);
    parent->setColor(c.parentColor);
    EXPECT_EQ(child->getDisplayedOpacity(), c.childShown);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), c.grandchildShown);
    EXPECT_EQ(child->getDisplayedColor(), c.childColorShown);
    EXPECT_EQ(child->getOpacity(), c.childOpacity) << "own value unchanged";
  }
}

TEST_F(NodeTreeTest, TurningCascadeOffRestoresChildren) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  // Set while cascading is still off, so turning it on has to push the 100 down, and turning it
  // off has to bring back the child's own 255.
  parent->setOpacity(100);
  parent->setCascadeOpacityEnabled(true);
  EXPECT_EQ(child->getDisplayedOpacity(), 100);
  parent->setCascadeOpacityEnabled(false);
  EXPECT_EQ(child->getDisplayedOpacity(), 255);
}

TEST_F(NodeTreeTest, VisitDrawsNegativeZFirstSkipsInvisibleAndSortsLazily) {
  std::vector<std::string> log;
  Node* root = LoggingNode::create("root", &log);
  root->addChild(LoggingNode::create("a", &log), -1);
  root->addChild(LoggingNode::create("b", &log), 1);
  root->addChild(LoggingNode::create("c", &log), -2);
  Node* d = LoggingNode::create("d", &log);
  root->addChild(d, 0);
  d->addChild(LoggingNode::create("d1", &log));
  Node* hidden = LoggingNode::create("hidden", &log);
  hidden->setVisible(false);
  hidden->addChild(LoggingNode::create("under-hidden", &log));
  root->addChild(hidden, 5);
  // Nothing sorted the children before this, so visit has to. Children with negative z draw first,
  // then the node itself, then the rest: c (-2), a (-1), root, d (0) with its d1, b (1). The
  // hidden node takes its visible child out of the pass with it.
  root->visit(director()->getRenderer(), Mat4(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"c.draw", "a.draw", "root.draw", "d.draw", "d1.draw", "b.draw"}));
}

// Records the director's model-view top while drawing.
class StackReader : public Node {
 public:
  static StackReader* create() {
    auto* node = new StackReader();
    node->autorelease();
    return node;
  }
  // Copies both matrices during the draw, since the stack top is put back by the time visit
  // returns.
  void draw(Renderer*, const Mat4& transform, uint32_t) override {
    drawn = transform;
    stackTop = Director::getInstance()->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  }
  Mat4 drawn;
  Mat4 stackTop;
};

TEST_F(NodeTreeTest, VisitHonoursTheGivenTransformAndPushesTheModelView) {
  Node* parent = Node::create();
  parent->setPosition(5, 0);
  StackReader* reader = StackReader::create();
  reader->setPosition(0, 7);
  parent->addChild(reader);
  // Takes the place of the parent transform: (100, 200) plus the parent's (5, 0) plus the reader's
  // (0, 7) puts the reader's origin at (105, 207).
  Mat4 substitute;
  Mat4::createTranslation(100, 200, 0, &substitute);
  const Mat4 before = director()->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  parent->visit(director()->getRenderer(), substitute, Node::FLAGS_TRANSFORM_DIRTY);
  Vec3 origin(0, 0, 0);
  reader->drawn.transformPoint(&origin);
  EXPECT_EQ(origin.x, 105.0f);
  EXPECT_EQ(origin.y, 207.0f);
  EXPECT_EQ(reader->stackTop, reader->drawn);
  EXPECT_EQ(director()->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW), before) << "stack restored";

  // A moved child refreshes its model-view even when the parent's flags are clean.
  reader->setPosition(0, 8);
  parent->visit(director()->getRenderer(), substitute, 0);
  Vec3 moved(0, 0, 0);
  reader->drawn.transformPoint(&moved);
  EXPECT_EQ(moved.y, 208.0f);
}

TEST_F(NodeTreeTest, SceneAndLayersFillTheWindowAndIgnoreTheAnchor) {
  const Size win = director()->getWinSize();
  Scene* scene = Scene::create();
  Layer* layer = Layer::create();
  LayerColor* veil = LayerColor::create(Color4B(217, 207, 182, 0));
  LayerColor* bar = LayerColor::create(Color4B(0, 0, 0, 255), win.width, 45);
  LayerColor* clear = LayerColor::create();
  for (Node* node : std::vector<Node*>{scene, layer, veil, clear}) {
    EXPECT_EQ(node->getContentSize().width, win.width);
    EXPECT_EQ(node->getContentSize().height, win.height);
    EXPECT_TRUE(node->isIgnoreAnchorPointForPosition());
  }
  EXPECT_EQ(bar->getContentSize().height, 45.0f);
  EXPECT_EQ(veil->getColor(), Color3B(217, 207, 182));
  EXPECT_EQ(veil->getOpacity(), 0);
  EXPECT_EQ(clear->getOpacity(), 0);
  EXPECT_EQ(clear->getColor(), Color3B(0, 0, 0));
  EXPECT_EQ(veil->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
  bar->setBlendFunc(BlendFunc{GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA});
  EXPECT_EQ(bar->getBlendFunc().src, static_cast<GLenum>(GL_DST_COLOR));
  bar->setOpacity(51);
  // Resizing must keep the opacity, 51 / 255 = 0.2 as a float, and must move corner 3, the one
  // opposite the origin, to (30, 20).
  bar->changeWidthAndHeight(30, 20);
  EXPECT_NEAR(bar->getSquareColors()[3].a, 0.2f, 1e-6f);
  EXPECT_EQ(bar->getSquareVertices()[3], Vec2(30, 20));
  EXPECT_EQ(scene->getScene(), scene);
  scene->addChild(layer);
  // bar sits two levels down, so getScene has to find the scene through the layer.
  layer->addChild(bar);
  EXPECT_EQ(bar->getScene(), scene);
}

}  // namespace
