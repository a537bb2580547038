// The runtime's pose maths: world transforms of a bone chain and the sampling of each timeline
// kind, read from files the content tools write.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "SkeletonFixture.h"
#include "TempDir.h"
#include "spine/Animation.h"
#include "spine/CCSpineSkeletonData.h"
#include "spine/Skeleton.h"

namespace {

using spinetest::SkeletonFixture;

// Lengths and angles are chosen so each step shows: a quarter turn with a stretch along x, then a
// quarter turn back with a squash along y.
const char* kChain = R"(bone root x=10 y=20
bone upper parent=root x=100 rotation=90 scaleX=2
bone lower parent=upper x=50 rotation=-90 scaleY=0.5
slot s bone=lower
animation idle
  rotate root 0:0 1:0
)";

TEST(RuntimePose, ChainOfRotatedAndScaledBonesHasTheseWorldTransforms) {
  SkeletonFixture files;
  ASSERT_TRUE(files.write("chain", kChain, "")) << files.error();
  spine::CCSpineSkeletonData* data = files.load("chain");
  ASSERT_NE(data, nullptr);
  // A new skeleton holds local values; the world values compared below come from the update call
  // that follows.
  spSkeleton* skeleton = spSkeleton_create(data->skeletonData);
  spSkeleton_updateWorldTransform(skeleton);
  struct Case {
    const char* bone;
    // A point maps as x' = a·x + b·y + worldX and y' = c·x + d·y + worldY, so a and c are the
    // bone's x axis, b and d its y axis.
    float a, b, c, d, x, y;
  };
  // For upper, the turn of 90 with scaleX 2 gives a=0, b=-1, c=2, d=0. The offset 50 of lower runs
  // along that doubled axis, so its y is 20 + 2·50 = 120. Its own turn cancels the parent's, and
  // its scaleY of 0.5 meets the doubled axis: d = 2·0.5 = 1.
  const Case cases[] = {
      {"root", 1, 0, 0, 1, 10, 20},
      {"upper", 0, -1, 2, 0, 110, 20},
      {"lower", 1, 0, 0, 1, 110, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bone);
    const spBone* bone = spSkeleton_findBone(skeleton, c.bone);
    ASSERT_NE(bone, nullptr);
    EXPECT_NEAR(bone->a, c.a, 1e-5);
    EXPECT_NEAR(bone->b, c.b, 1e-5);
    EXPECT_NEAR(bone->c, c.c, 1e-5);
    EXPECT_NEAR(bone->d, c.d, 1e-5);
    // Positions reach 120, where neighbouring floats are about 8e-6 apart, so the tolerance is
    // wider than for the matrix.
    EXPECT_NEAR(bone->worldX, c.x, 1e-4);
    EXPECT_NEAR(bone->worldY, c.y, 1e-4);
  }
  spSkeleton_dispose(skeleton);
}

// Bone b starts away from the defaults, so a timeline that replaced the setup value instead of
// combining with it would show. Moving s3 by -2 takes it from index 2 to index 0.
const char* kKeyed = R"(bone root
bone b parent=root x=10 y=5 rotation=30 scaleX=2
slot s1 bone=b show=r1
attach s1 r1
attach s1 r2
slot s2 bone=b
slot s3 bone=b
animation a
  translate b 0:0,0 1:10,20
  rotate b 0:0 1:360
  scale b 0:1,1 1:2,3
  colour s1 0:ffffffff 1:00000000
  attachment s1 0:r1 0.5:r2 0.75:none
  draworder 0.5 s3:-2
)";

struct Pose {
  float x, y, rotation, scaleX, scaleY, red;
  const char* attachment;  // "" for none
  const char* order;
};

// A space follows each name, the last one too, so the expected strings also end in a space.
std::string drawOrderOf(const spSkeleton* skeleton) {
  std::string order;
  for (const spSlot* slot : skeleton->drawOrder) order += slot->data->name + " ";
  return order;
}

// Compares the bone's local values, which is why no world transform update is needed before it.
void expectPose(const spSkeleton* skeleton, const Pose& p) {
  const spBone* bone = spSkeleton_findBone(skeleton, "b");
  EXPECT_NEAR(bone->x, p.x, 1e-4);
  EXPECT_NEAR(bone->y, p.y, 1e-4);
  EXPECT_NEAR(bone->rotation, p.rotation, 1e-3);
  EXPECT_NEAR(bone->scaleX, p.scaleX, 1e-5);
  EXPECT_NEAR(bone->scaleY, p.scaleY, 1e-5);
  const spSlot* slot = spSkeleton_findSlot(skeleton, "s1");
  EXPECT_NEAR(slot->r, p.red, 1e-5);
  // A null attachment becomes an empty string, matching the "" that Pose uses for none.
  EXPECT_EQ(slot->attachment ? slot->attachment->name : std::string(), p.attachment);
  EXPECT_EQ(drawOrderOf(skeleton), p.order);
}

class TimelineSampling : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(files.write("keyed", kKeyed, "r1 4x4\nr2 4x4\n")) << files.error(); }

  // Every timeline of the animation at time, from the setup pose.
  void sampleAt(spine::CCSpineSkeletonData* data, float time) {
    // A fresh skeleton for each sample keeps one time's pose out of the next. On the first call
    // the pointer is still null, so the dispose call has to accept that.
    spSkeleton_dispose(skeleton);
    skeleton = spSkeleton_create(data->skeletonData);
    spAnimation_apply(spSkeletonData_findAnimation(data->skeletonData, "a"), skeleton, time, 1);
  }
  void TearDown() override { spSkeleton_dispose(skeleton); }

  SkeletonFixture files;
  spSkeleton* skeleton = nullptr;
};

TEST_F(TimelineSampling, LinearKeysAddToTheSetupPoseMultiplyScaleAndReplaceColourAndAttachment) {
  spine::CCSpineSkeletonData* data = files.load("keyed");
  ASSERT_NE(data, nullptr);
  struct Case {
    float time;
    Pose pose;
  };
  // At 0.25 the offsets are a quarter of the last key: x = 10 + 2.5, rotation = 30 + 90, scaleX =
  // 2·1.25, red = 0.75. Attachment and draw order don't blend; they switch at their key's time, as
  // at 0.5. Past the last key, at 2.0, the values stay those of 1.0.
  const Case cases[] = {
      {0.0f, {10, 5, 30, 2, 1, 1, "r1", "s1 s2 s3 "}},
      {0.25f, {12.5f, 10, 120, 2.5f, 1.5f, 0.75f, "r1", "s1 s2 s3 "}},
      {0.5f, {15, 15, 210, 3, 2, 0.5f, "r2", "s3 s1 s2 "}},
      {0.75f, {17.5f, 20, 300, 3.5f, 2.5f, 0.25f, "", "s3 s1 s2 "}},
      // A full turn is written as 360 and reached as 360, not folded back to 0.
      {1.0f, {20, 25, 390, 4, 3, 0, "", "s3 s1 s2 "}},
      {2.0f, {20, 25, 390, 4, 3, 0, "", "s3 s1 s2 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    sampleAt(data, c.time);
    expectPose(skeleton, c.pose);
  }
}

TEST_F(TimelineSampling, SteppedKeysHoldTheirValueUntilTheNextKey) {
  nlohmann::json json;
  std::ifstream(files.path("keyed.json")) >> json;
  // Held by reference so that the edits land in the tree written back below.
  auto& bone = json["animations"]["a"]["bones"]["b"];
  // The curve belongs to the key that starts a stretch, so marking key 0 governs everything up to
  // key 1.
  bone["translate"][0]["curve"] = "stepped";
  bone["rotate"][0]["curve"] = "stepped";
  json["animations"]["a"]["slots"]["s1"]["color"][0]["curve"] = "stepped";
  // Replaces the file SetUp wrote, which has to happen before the load below.
  std::ofstream(files.path("keyed.json")) << json.dump();
  spine::CCSpineSkeletonData* data = files.load("keyed");
  ASSERT_NE(data, nullptr);
  // At 0.999 the first key still holds; at 1.0 the second takes over in one jump: x = 10 + 10,
  // rotation = 30 + 360, red = 0.
  const struct {
    float time, x, rotation, red;
  } cases[] = {{0.0f, 10, 30, 1}, {0.5f, 10, 30, 1}, {0.999f, 10, 30, 1}, {1.0f, 20, 390, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    sampleAt(data, c.time);
    const spBone* b = spSkeleton_findBone(skeleton, "b");
    EXPECT_NEAR(b->x, c.x, 1e-4);
    EXPECT_NEAR(b->rotation, c.rotation, 1e-3);
    EXPECT_NEAR(spSkeleton_findSlot(skeleton, "s1")->r, c.red, 1e-5);
    // Scale stays linear: only the keys marked stepped hold.
    EXPECT_NEAR(b->scaleX, 2 * (1 + std::min(c.time, 1.0f)), 1e-4);
  }
}

}  // namespace
