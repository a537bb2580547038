#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "RenderFixtures.h"
#include "base/Director.h"
#include "renderer/CustomCommand.h"
#include "renderer/GroupCommand.h"
#include "renderer/QuadCommand.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"

using namespace cocos2d;

namespace {

// Counts what the renderer would draw, without touching GL.
class BatchingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer.setDryRun(true);
    renderer.setCullingEnabled(false);
    a = rendertest::solidTexture(4, 4, Color4B(255, 0, 0, 255));
    b = rendertest::solidTexture(4, 4, Color4B(0, 255, 0, 255));
    a->retain();
    b->retain();
  }
  void TearDown() override {
    a->release();
    b->release();
  }

  // One sprite per letter: 'a' or 'b' picks the texture, an upper-case
  // letter uses additive blending; z gives each sprite's global z (0 when shorter).
  uint64_t drawCalls(const std::string& layout, const std::vector<float>& z = {}) {
    Vector<Sprite*> sprites;
    for (size_t i = 0; i < layout.size(); ++i) {
      const char c = layout[i];
      Sprite* s = Sprite::createWithTexture((c == 'a' || c == 'A') ? a : b);
      if (c == 'A' || c == 'B') s->setBlendFunc(BlendFunc::ADDITIVE);
      s->setGlobalZOrder(i < z.size() ? z[i] : 0.0f);
      s->setPosition(static_cast<float>(i), 0.0f);
      sprites.pushBack(s);
    }
    renderer.resetStats();
    for (Sprite* s : sprites) s->visit(&renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    renderer.render();
    return renderer.getStats().drawCalls;
  }

  Renderer renderer;
  Texture2D* a = nullptr;
  Texture2D* b = nullptr;
};

struct LayoutCase {
  const char* name;
  std::string layout;
  std::vector<float> z;
  uint64_t expected;
};

TEST_F(BatchingTest, ConsecutiveCompatibleQuadsShareOneDraw) {
  const LayoutCase cases[] = {
      {"one texture", "aaaaaaaa", {}, 1},
      {"two runs", "aaaabbbb", {}, 2},
      {"interleaved", "ababab", {}, 6},
      {"blend change splits", "aaAAaa", {}, 3},
      {"global z regroups", "aba", {0, 1, 0}, 2},
      {"equal z keeps visit order", "aba", {1, 1, 1}, 3},
      {"negative z first", "aab", {0, 0, -1}, 2},
      {"empty", "", {}, 0},
      // Ten orders of a's below ten orders of b's: the a's meet across their orders.
      {"one sheet across many orders merges",
       "abababababababababab",
       {3, 23, 1, 21, 4, 24, 1, 29, 5, 25, 9, 22, 2, 26, 6, 20, 5, 27, 3, 28},
       2},
  };
  for (const LayoutCase& c : cases) EXPECT_EQ(drawCalls(c.layout, c.z), c.expected) << c.name;
}

TEST_F(BatchingTest, ThousandSpritesOfOneSheetDrawOnce) {
  EXPECT_EQ(drawCalls(std::string(1000, 'a')), 1u);
  EXPECT_EQ(renderer.getStats().vertices, 4000u);
}

TEST_F(BatchingTest, BatchSplitsWhereSixteenBitIndicesRunOut) {
  // 16384 quads fill 65536 vertices, one more than a 16-bit draw can address.
  EXPECT_EQ(drawCalls(std::string(16384, 'a')), 2u);
  EXPECT_EQ(drawCalls(std::string(16383, 'a')), 1u);
}

TEST_F(BatchingTest, CustomCommandBreaksABatch) {
  Sprite* first = Sprite::createWithTexture(a);
  Sprite* second = Sprite::createWithTexture(a);
  CustomCommand custom;
  custom.init(0.0f);
  first->visit(&renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  renderer.addCommand(&custom);
  second->visit(&renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  renderer.render();
  EXPECT_EQ(renderer.getStats().drawCalls, 2u);
}

TEST_F(BatchingTest, GroupDrawsAtItsOwnPositionInTheQueue) {
  Sprite* outside = Sprite::createWithTexture(a);
  Sprite* inside = Sprite::createWithTexture(b);
  Sprite* after = Sprite::createWithTexture(a);
  GroupCommand group;
  outside->visit(&renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  group.init(&renderer, 0.0f);
  renderer.addCommand(&group);
  renderer.pushGroup(group.getRenderQueueID());
  inside->visit(&renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  renderer.popGroup();
  after->visit(&renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  EXPECT_EQ(renderer.queuedCommandCount(), 4u);
  renderer.render();
  // a | b | a: had the group run after the main queue, the two a's would have merged.
  EXPECT_EQ(renderer.getStats().drawCalls, 3u);
  EXPECT_EQ(renderer.queuedCommandCount(), 0u);
}

TEST_F(BatchingTest, GlobalOrdersInsideAGroupSortOnlyAmongTheGroup) {
  // A row of two-part items (a, then b above it) in a group, and an a after the group: the
  // group's b's must draw before that a, however high their order.
  Vector<Sprite*> row;
  for (int i = 0; i < 4; ++i) {
    Sprite* s = Sprite::createWithTexture(i % 2 == 0 ? a : b);
    s->setGlobalZOrder(i % 2 == 0 ? 0.0f : 1.0f);
    row.pushBack(s);
  }
  Sprite* after = Sprite::createWithTexture(a);
  GroupCommand group;
  group.init(&renderer, 0.0f);
  renderer.addCommand(&group);
  renderer.pushGroup(group.getRenderQueueID());
  for (Sprite* s : row) s->visit(&renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  renderer.popGroup();
  after->visit(&renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  renderer.render();
  // aa bb | a: the row's a's and b's each meet; had the b's left the group, the three a's
  // would have made one draw and the b's a second.
  EXPECT_EQ(renderer.getStats().drawCalls, 3u);
}

TEST_F(BatchingTest, NullModeDropsCommandsWithoutDrawing) {
  renderer.setDryRun(false);
  renderer.setNullMode(true);
  Sprite* s = Sprite::createWithTexture(a);
  CustomCommand custom;
  custom.init(0.0f);
  bool ran = false;
  custom.func = [&ran] { ran = true; };
  s->visit(&renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  renderer.addCommand(&custom);
  // Sprite quads are not even kept; other commands wait for render() to drop them.
  EXPECT_EQ(renderer.queuedCommandCount(), 1u);
  renderer.render();
  EXPECT_EQ(renderer.queuedCommandCount(), 0u);
  EXPECT_EQ(renderer.getStats().drawCalls, 0u);
  EXPECT_FALSE(ran);
}

TEST_F(BatchingTest, UnknownRenderQueueIsRefused) {
  CustomCommand custom;
  custom.init(0.0f);
  renderer.addCommand(&custom, 7);
  renderer.pushGroup(7);
  renderer.addCommand(&custom);
  // Neither the bad queue nor a bad group swallowed the command silently into nowhere.
  EXPECT_EQ(renderer.queuedCommandCount(), 1u);
  renderer.clean();
}

}  // namespace
