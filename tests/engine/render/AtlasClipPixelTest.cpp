/*
 * Draws quads and clipped nodes for real and compares single pixels of the result. Each test
 * queues its work on the director's renderer, by a command or by visiting a node, and flush must
 * run before any pixel is read. Probes sit on both sides of the expected edges, so a misplaced
 * shape is caught as well as a missing one.
 */
#include <gtest/gtest.h>

#include "2d/ClippingRectangleNode.h"
#include "2d/LayerColor.h"
#include "RenderFixtures.h"
#include "base/Director.h"
#include "renderer/BatchCommand.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/Renderer.h"
#include "renderer/TextureAtlas.h"

using namespace cocos2d;
using rendertest::colorNear;

namespace {

const Color4B kWhite(255, 255, 255, 255);
const Color4B kBlack(0, 0, 0, 255);

class AtlasClipPixelTest : public rendertest::PixelTest {
 protected:
  Renderer* renderer() const { return Director::getInstance()->getRenderer(); }
};

V3F_C4B_T2F_Quad quadAt(float x, float y, float size, Color4B color) {
  V3F_C4B_T2F_Quad q;
  q.bl.vertices = Vec3(x, y, 0);
  q.br.vertices = Vec3(x + size, y, 0);
  q.tl.vertices = Vec3(x, y + size, 0);
  q.tr.vertices = Vec3(x + size, y + size, 0);
  q.bl.texCoords = Tex2F(0, 1);
  q.br.texCoords = Tex2F(1, 1);
  q.tl.texCoords = Tex2F(0, 0);
  q.tr.texCoords = Tex2F(1, 0);
  q.bl.colors = q.br.colors = q.tl.colors = q.tr.colors = color;
  return q;
}

TEST_F(AtlasClipPixelTest, BatchCommandDrawsTheAtlasQuadsWithItsTransform) {
  TextureAtlas* atlas = TextureAtlas::createWithTexture(rendertest::solidTexture(2, 2, kWhite), 1);
  ASSERT_NE(atlas, nullptr);
  atlas->updateQuad(quadAt(0, 0, 6, Color4B(255, 0, 0, 255)), 0);
  // Capacity grows only on request.
  atlas->insertQuad(quadAt(20, 0, 6, Color4B(0, 255, 0, 255)), 1);
  // The atlas was made for one quad, so the insert at index 1 had no effect.
  EXPECT_EQ(atlas->getTotalQuads(), 1);
  ASSERT_TRUE(atlas->resizeCapacity(2));
  atlas->insertQuad(quadAt(20, 0, 6, Color4B(0, 255, 0, 255)), 1);
  EXPECT_EQ(atlas->getTotalQuads(), 2);
  EXPECT_FALSE(atlas->resizeCapacity(1));

  Mat4 moved;
  Mat4::createTranslation(10, 10, 0, &moved);
  BatchCommand command;
  command.init(0.0f, GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR),
               BlendFunc::ALPHA_PREMULTIPLIED, atlas, moved, 0);
  renderer()->addCommand(&command);
  flush();
  // The translation moves the quads from x 0 to 6 and 20 to 26 onto 10 to 16 and 30 to 36. Pixel
  // (2, 2) would be red if it were ignored.
  EXPECT_TRUE(colorNear(pixel(12, 12), Color4B(255, 0, 0, 255)));
  EXPECT_TRUE(colorNear(pixel(32, 12), Color4B(0, 255, 0, 255)));
  EXPECT_TRUE(colorNear(pixel(2, 2), kBlack));
}

TEST_F(AtlasClipPixelTest, ClippingRectangleNodeScissorsItsChildren) {
  ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(10, 10, 20, 15));
  ASSERT_NE(clip, nullptr);
  clip->setPosition(5, 5);
  LayerColor* fill = LayerColor::create(kWhite, rendertest::kViewWidth, rendertest::kViewHeight);
  // This cancels the clip node's position, so the fill covers the whole view and black pixels can
  // only come from clipping.
  fill->setPosition(-5, -5);
  clip->addChild(fill);
  clip->visit(renderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  flush();
  // The rectangle is shifted by the node's position and covers x from 15 up to 35 and y from 15 up
  // to 30, with the upper edges excluded.
  EXPECT_TRUE(colorNear(pixel(15, 15), kWhite));
  EXPECT_TRUE(colorNear(pixel(34, 29), kWhite));
  EXPECT_TRUE(colorNear(pixel(14, 15), kBlack));
  EXPECT_TRUE(colorNear(pixel(35, 15), kBlack));
  EXPECT_TRUE(colorNear(pixel(20, 30), kBlack));
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

}  // namespace
