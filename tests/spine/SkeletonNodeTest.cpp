// The skeleton node's attachments, bone transforms, hit test and actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "SkeletonFixture.h"
#include "actions/Sequence.h"
#include "actions/ActionManager.h"
#include "actions/CallFunc.h"
#include "base/Director.h"
#include "renderer/Renderer.h"
#include "spine/CCSpineActions.h"
#include "spine/CCSpineSkeletonData.h"
#include "spine/CCSpineSkeletonNode.h"

namespace {

using spinetest::SkeletonFixture;

// The sequence test counts on this step: 29 frames make 0.483 s, short of the 0.5 s animation, and
// 32 make 0.533 s, past it.
constexpr float kFrame = 1.0f / 60.0f;

// With arm at (20, 10) turned by 90, hand's offset of 5 points up and puts it at (20, 15). A box
// point (x, y) on hand therefore lands at (20 - y, 15 + x), so the boxes cover x 0 to 30 and y 5
// to 25. The tint colour ff800040 reads as red 255, green 128, blue 0, alpha 64.
const char* kRecipe = R"(bone root
bone arm parent=root x=20 y=10 rotation=90
bone hand parent=arm x=5
slot body bone=root show=body
attach body body
slot tint bone=arm colour=ff800040
slot grip bone=hand
box grip hitbox -10,-10 10,-10 10,20 -10,20
slot grip2 bone=hand show=hitbox2
box grip2 hitbox2 -10,-10 10,-10 10,20 -10,20
animation wave
  rotate arm 0:0 0.5:90
)";

// Records, when drawn, how many commands the renderer had been given before it.
class Probe : public cocos2d::Node {
 public:
  // The log is borrowed, not owned, and has to outlive the probe's last draw. Labels must not
  // contain '@', since drawOrder() splits each entry at the first one.
  static Probe* create(const std::string& label, std::vector<std::string>* log) {
    auto* probe = new Probe();
    probe->init();
    probe->_label = label;
    probe->_log = log;
    probe->autorelease();
    return probe;
  }
  // Queues nothing itself, so between two probes the count rises only through what the skeleton
  // submits.
  void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4&, uint32_t) override {
    _log->push_back(_label + "@" + std::to_string(renderer->queuedCommandCount()));
  }

 private:
  std::string _label;
  std::vector<std::string>* _log = nullptr;
};

class SkeletonNodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(files.write("rig", kRecipe, "body 8x8\n")) << files.error();
    node = files.node("rig");
    ASSERT_NE(node, nullptr);
    // Holds the node until TearDown, whatever the test attaches, detaches or runs on it.
    node->retain();
    renderer = cocos2d::Director::getInstance()->getRenderer();
    // Starts from an empty queue, so commands left by earlier tests don't mix with this one's.
    renderer->clean();
    // Commands are queued as with GL, but nothing is drawn.
    renderer->setDryRun(true);
  }
  void TearDown() override {
    renderer->clean();
    // The renderer belongs to the Director and is shared, so dry run must not stay on for other
    // tests.
    renderer->setDryRun(false);
    if (node) node->release();
  }

  // The labels of the probes in the order drawn, with "skeleton" where its quads went in.
  std::string drawOrder() {
    // The log gathers entries from every visit, so old ones go first. The count taken next is the
    // baseline that tells probes drawn before the skeleton's quads from those drawn after.
    log.clear();
    const size_t before = renderer->queuedCommandCount();
    node->visit(renderer, cocos2d::Mat4::IDENTITY, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
    std::string order;
    bool skeletonSeen = false;
    for (const std::string& entry : log) {
      const size_t at = std::stoul(entry.substr(entry.find('@') + 1));
      // The first entry above the baseline was drawn after the quads went in. With a baseline of 0
      // and one skeleton command, minus@0, zero@1, two@1 gives "minus skeleton zero two ".
      if (!skeletonSeen && at > before) {
        order += "skeleton ";
        skeletonSeen = true;
      }
      order += entry.substr(0, entry.find('@')) + " ";
    }
    // When each probe drew behind the skeleton, no entry saw the count rise, so the final count
    // shows whether the quads were queued after them.
    if (!skeletonSeen && renderer->queuedCommandCount() > before) order += "skeleton ";
    // Drops the queued commands so the next call measures its own visit.
    renderer->clean();
    return order;
  }

  SkeletonFixture files;
  spine::CCSpineSkeletonNode* node = nullptr;
  cocos2d::Renderer* renderer = nullptr;
  std::vector<std::string> log;
};

TEST_F(SkeletonNodeTest, AttachmentsDrawBehindBelowZeroAndInFrontFromZeroInAttachOrder) {
  // Nodes are sorted by z on each side of the skeleton, and equal z keeps the attach order, as the
  // three probes at z 1 show.
  const struct {
    std::vector<std::pair<const char*, int>> attached;  // label, z, in the order attached
    const char* order;
  } cases[] = {
      {{{"two", 2}, {"zero", 0}, {"minus", -1}}, "minus skeleton zero two "},
      {{{"a", -3}, {"b", -1}}, "a b skeleton "},
      {{{"a", -1}, {"b", -3}}, "b a skeleton "},
      {{{"first", 1}, {"second", 1}, {"third", 1}}, "skeleton first second third "},
  };
  for (const auto& c : cases) {
    // The cases share one node, so the previous case's probes have to go first.
    node->detachAllAttachedNodes();
    for (const auto& [label, z] : c.attached) ASSERT_TRUE(node->attachToBone("hand", Probe::create(label, &log), z));
    EXPECT_EQ(drawOrder(), c.order);
  }
}

TEST_F(SkeletonNodeTest, ASlotAttachmentTakesTheSlotsColourAndABoneAttachmentKeepsItsOwn) {
  cocos2d::Node* onSlot = cocos2d::Node::create();
  cocos2d::Node* onBone = cocos2d::Node::create();
  ASSERT_TRUE(node->attachToSlot("tint", onSlot, 1));
  ASSERT_TRUE(node->attachToBone("arm", onBone, 1));
  // Called for its visit, which brings the containers up to date with the slot and bone; the
  // returned order isn't needed.
  drawOrder();
  // Entries stand in the order attached: index 0 is the slot's, index 1 the bone's.
  const auto& attached = node->getAttachedNodes();
  ASSERT_EQ(attached.size(), 2u);
  EXPECT_EQ(attached[0].container->getColor(), cocos2d::Color3B(255, 128, 0));
  EXPECT_EQ(attached[0].container->getOpacity(), 64);
  // The child keeps its own full opacity; the 64 it displays comes down from its container.
  EXPECT_EQ(onSlot->getDisplayedOpacity(), 64);
  EXPECT_EQ(attached[1].container->getColor(), cocos2d::Color3B(255, 255, 255));
  EXPECT_EQ(attached[1].container->getOpacity(), 255);
}

TEST_F(SkeletonNodeTest, AnAttachedNodeFollowsItsBonesWorldTransform) {
  cocos2d::Node* child = cocos2d::Node::create();
  ASSERT_TRUE(node->attachToBone("hand", child, 0));
  // The visit poses the container, so the child's world position is right only after it.
  drawOrder();
  // hand sits 5 along the arm, which points up from (20, 10).
  const cocos2d::Vec2 at = child->convertToWorldSpace(cocos2d::Vec2(0, 0));
  EXPECT_NEAR(at.x, 20, 1e-4);
  EXPECT_NEAR(at.y, 15, 1e-4);
  const cocos2d::AffineTransform t = node->getBoneTransform("hand");
  EXPECT_NEAR(t.tx, 20, 1e-4);
  EXPECT_NEAR(t.ty, 15, 1e-4);
  // The transform names its terms differently from spBone: b here holds what the bone calls c, the
  // y part of its x axis.
  EXPECT_NEAR(t.b, 1, 1e-5);  // x' = a·x + c·y: the bone's x axis points up
  // An unknown bone gives a transform of zeros, not the identity, whose terms would add up to 2.
  const cocos2d::AffineTransform none = node->getBoneTransform("nobody");
  EXPECT_EQ(none.a + none.b + none.c + none.d + none.tx + none.ty, 0);
}

TEST_F(SkeletonNodeTest, DetachingByBoneSlotOrNodeRemovesExactlyThoseAttachments) {
  cocos2d::Node* a = cocos2d::Node::create();
  cocos2d::Node* b = cocos2d::Node::create();
  cocos2d::Node* c = cocos2d::Node::create();
  cocos2d::Node* d = cocos2d::Node::create();
  ASSERT_TRUE(node->attachToBone("hand", a, 0));
  ASSERT_TRUE(node->attachToSlot("grip", b, 0));  // grip sits on hand
  ASSERT_TRUE(node->attachToBone("arm", c, 0));
  ASSERT_TRUE(node->attachToBone("root", d, 0));
  // Detaching by bone also takes what hangs on that bone's slots, so b goes along with a; c on arm
  // and d on root remain.
  node->detachFromBone("hand");
  ASSERT_EQ(node->getAttachedNodes().size(), 2u);
  EXPECT_EQ(a->getParent(), nullptr);
  EXPECT_EQ(b->getParent(), nullptr);
  node->detachFromBone("nobody");
  node->detachFromSlot("nobody");
  EXPECT_EQ(node->getAttachedNodes().size(), 2u);
  // One node attached at several bones leaves them all.
  cocos2d::Node* twice = cocos2d::Node::create();
  cocos2d::Node* copy = cocos2d::Node::create();
  ASSERT_TRUE(node->attachToBone("hand", twice, 0));
  node->detachFromBones(twice);
  // Succeeds only because the detach before it left the node without a parent; attaching refuses a
  // node that still has one.
  ASSERT_TRUE(node->attachToBone("arm", twice, 0));
  ASSERT_TRUE(node->attachToBone("hand", copy, 0));
  node->detachFromBones(twice);
  // A detached node is free to go elsewhere at once.
  EXPECT_EQ(twice->getParent(), nullptr);
  // The tint slot sits on arm, where c is attached by bone. Detaching by slot leaves such
  // attachments alone, so c, d and copy still make 3.
  node->detachFromSlot("tint");
  EXPECT_EQ(node->getAttachedNodes().size(), 3u);
  node->detachAllAttachedNodes();
  EXPECT_TRUE(node->getAttachedNodes().empty());
}

// A refused attach must leave no trace: nothing is added to the list, and a node that already had
// a parent stays with it.
TEST_F(SkeletonNodeTest, AttachingRefusesUnknownNamesNullAndAlreadyParentedNodes) {
  cocos2d::Node* parent = cocos2d::Node::create();
  cocos2d::Node* parented = cocos2d::Node::create();
  parent->addChild(parented);
  EXPECT_FALSE(node->attachToBone("nobody", cocos2d::Node::create(), 0));
  EXPECT_FALSE(node->attachToSlot("nobody", cocos2d::Node::create(), 0));
  EXPECT_FALSE(node->attachToBone("hand", nullptr, 0));
  EXPECT_FALSE(node->attachToBone("hand", parented, 0));
  EXPECT_FALSE(node->attachToSlot("grip", parented, 0));
  EXPECT_TRUE(node->getAttachedNodes().empty());
  EXPECT_EQ(parented->getParent(), parent);
}

TEST_F(SkeletonNodeTest, ContainersEnterAtOnceAndFollowTheNodesLifecycle) {
  cocos2d::Node* child = cocos2d::Node::create();
  ASSERT_TRUE(node->attachToBone("hand", child, 0));
  // The child is running before the test has called onEnter on the skeleton node itself.
  EXPECT_TRUE(child->isRunning());
  node->onEnter();
  node->onExit();
  EXPECT_FALSE(child->isRunning());
  node->onEnter();
  EXPECT_TRUE(child->isRunning());
  // Detached while the node is running, so the child has to be taken out of the running state as
  // part of the detach.
  node->detachFromBones(child);
  EXPECT_FALSE(child->isRunning());
  node->onExit();
}

TEST_F(SkeletonNodeTest, HitTestUsesTheBoxesAroundTheBoundingBoxesUndoingOnlyPositionAndScale) {
  // Both boxes sit on hand at (20, 15), turned a quarter: x from 0 to 30, y from 5 to 25.
  node->setPosition(100, 50);
  // The point has the position taken off and is divided by the scale: at scale 2, (58, 48) becomes
  // (29, 24), inside, and (62, 48) becomes (31, 24), outside. Rotation is left in: at 180 the
  // point (-10, -15) misses, though turning it back would give (10, 15), a hit.
  const struct {
    float scale, rotation, x, y;
    bool hit;
  } cases[] = {
      {1, 0, 100 + 10, 50 + 15, true},    {1, 0, 100 - 1, 50 + 15, false},  {1, 0, 100 + 29, 50 + 24, true},
      {2, 0, 100 + 58, 50 + 48, true},    {2, 0, 100 + 62, 50 + 48, false}, {1, 45, 100 + 10, 50 + 15, true},
      {1, 180, 100 - 10, 50 - 15, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " scale " + std::to_string(c.scale));
    node->setScale(c.scale);
    node->setRotation(c.rotation);
    EXPECT_EQ(node->isHit(cocos2d::Vec2(c.x, c.y)), c.hit);
  }
}

TEST_F(SkeletonNodeTest, ASkeletonWithoutBoundingBoxesIsNeverHit) {
  SkeletonFixture other;
  ASSERT_TRUE(other.write(
      "plain", "bone root\nslot s bone=root show=r\nattach s r\nanimation a\n  rotate root 0:0 1:1\n", "r 10x10\n"));
  spine::CCSpineSkeletonNode* plain = other.node("plain");
  ASSERT_NE(plain, nullptr);
  // These points lie on the drawn 10x10 region, so a miss here shows that visible regions don't
  // count towards a hit.
  for (const cocos2d::Vec2& p : {cocos2d::Vec2(0, 0), cocos2d::Vec2(2, 2), cocos2d::Vec2(-3, 1)}) {
    EXPECT_FALSE(plain->isHit(p));
  }
}

TEST_F(SkeletonNodeTest, SetAnimationAndWaitLastsTheAnimationSoASequenceGoesOnAfterIt) {
  spine::CCSpineSkeletonData* data = node->getSkeletonData();
  int after = 0;
  auto* wait = spine::CCSpineActionSetAnimationAndWait::createWithData("wave", data);
  ASSERT_NE(wait, nullptr);
  EXPECT_FLOAT_EQ(wait->getDuration(), 0.5f);
  // An unknown animation still yields an action, with zero duration, so a sequence holding it
  // doesn't end early on a null entry.
  auto* missing = spine::CCSpineActionSetAnimationAndWait::createWithData("missing", data);
  ASSERT_NE(missing, nullptr);
  EXPECT_FLOAT_EQ(missing->getDuration(), 0.0f);
  node->onEnter();
  node->runAction(cocos2d::Sequence::create(wait, cocos2d::CallFunc::create([&after] { ++after; }), nullptr));
  cocos2d::ActionManager* actions = node->getActionManager();
  // Steps the action manager by hand: after 29 frames the wait is still going, so the callback
  // must not have run yet.
  for (int frame = 0; frame < 29; ++frame) actions->update(kFrame);
  ASSERT_NE(node->getCurrent(), nullptr);
  EXPECT_EQ(node->getCurrent()->animation->name, "wave");
  EXPECT_FALSE(node->getCurrent()->loop);
  EXPECT_EQ(after, 0);
  // Three more frames carry the total past 0.5 s, and the sequence moves on to the callback
  // exactly once.
  for (int frame = 0; frame < 3; ++frame) actions->update(kFrame);
  EXPECT_EQ(after, 1);
  node->onExit();
}

TEST_F(SkeletonNodeTest, SkinAndAnimationActionsActOnSkeletonsAndLeaveOtherTargetsAlone) {
  node->runAction(spine::CCSpineActionSetAnimation::create("wave", true));
  node->getActionManager()->update(kFrame);
  ASSERT_NE(node->getCurrent(), nullptr);
  EXPECT_TRUE(node->getCurrent()->loop);
  node->runAction(spine::CCSpineActionSetSkin::create("default"));
  node->getActionManager()->update(kFrame);
  EXPECT_NE(node->getSkeleton()->skin, nullptr);
  // A sprite has no skeleton, so both actions must do nothing to it.
  cocos2d::Sprite* sprite = cocos2d::Sprite::create();
  sprite->onEnter();
  sprite->runAction(spine::CCSpineActionSetSkin::create("default"));
  sprite->runAction(spine::CCSpineActionSetAnimation::create("wave", true));
  sprite->getActionManager()->update(kFrame);
  // The actions also finish after one update instead of staying on the sprite.
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
  sprite->onExit();
  EXPECT_FALSE(node->setSkin("nosuchskin"));
}

}  // namespace
