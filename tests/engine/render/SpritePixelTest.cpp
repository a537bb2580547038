/*
 * Draws sprites and raw triangles into the shared window and probes single pixels for placement,
 * batching, blending, rotation and flipping. The source pictures are made by colour functions with
 * rows counted from the top, while probes count from the bottom, so the top image row appears at
 * the highest y. Probes just outside a shape expect the clear colour and catch anything too large
 * or misplaced. Batching tests reset the renderer's statistics before drawing, so the draw call
 * count covers their own commands.
 */
#include <gtest/gtest.h>

#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "RenderFixtures.h"
#include "base/Director.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TrianglesCommand.h"

using namespace cocos2d;
using rendertest::colorNear;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kWhite(255, 255, 255, 255);
const Color4B kBlack(0, 0, 0, 255);
const Color4B kNone(0, 0, 0, 0);

// 8x8 quadrants, rows counted from the top of the image.
Color4B quadrants(int x, int y) {
  // Red and green are the upper half on screen, blue and white the lower one.
  if (y < 4) return x < 4 ? kRed : kGreen;
  return x < 4 ? kBlue : kWhite;
}

// A 16x16 sheet with one frame of 4x2 pixels (left half red, right half
// green) stored turned clockwise in the 2x4 block at (8, 0).
Color4B rotatedSheet(int x, int y) {
  // The block is columns 8 and 9, rows 0 to 3. Everything else is transparent, so sampling outside
  // it shows the background.
  if (x < 8 || x >= 10 || y >= 4) return kNone;
  // Clockwise storage: frame column fx runs down the texture, frame row fy
  // runs right to left.
  const int fx = y;
  // Colour depends on the frame column alone: texel (9, 1) is column 1 and red, (9, 3) is column 3
  // and green.
  return fx < 2 ? kRed : kGreen;
}

class SpritePixelTest : public rendertest::PixelTest {
 protected:
  // Visiting only queues commands; the flush is needed before a pixel can be read.
  void draw(Node* node) {
    node->visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    flush();
  }
};

TEST_F(SpritePixelTest, QuadCornersLandOnTheirPixels) {
  Sprite* sprite = Sprite::createWithTexture(rendertest::patternTexture(8, 8, quadrants));
  sprite->setAnchorPoint(Vec2::ZERO);
  sprite->setPosition(20.0f, 20.0f);
  draw(sprite);

  struct Probe {
    int x, y;
    Color4B expected;
  };
  // The sprite covers 20 to 27 both ways. (20, 20) and (27, 27) are its outermost corner pixels,
  // (19, 19) and (28, 28) the first ones beyond them.
  const Probe probes[] = {
      {21, 21, kBlue},  {26, 21, kWhite}, {21, 26, kRed},  {26, 26, kGreen},
      {19, 19, kBlack}, {28, 28, kBlack}, {20, 20, kBlue}, {27, 27, kGreen},
  };
  for (const Probe& p : probes) EXPECT_TRUE(colorNear(pixel(p.x, p.y), p.expected)) << p.x << "," << p.y;
}

TEST_F(SpritePixelTest, TwoTransformsInOneBatchKeepTheirPlaces) {
  // Both sprites use this one texture, which lets them share a draw call.
  Texture2D* texture = rendertest::solidTexture(4, 4, kWhite);
  Node* root = Node::create();
  Sprite* small = Sprite::createWithTexture(texture);
  Sprite* big = Sprite::createWithTexture(texture);
  small->setPosition(10.0f, 10.0f);
  big->setPosition(50.0f, 30.0f);
  big->setScale(3.0f);
  root->addChild(small);
  root->addChild(big);
  Renderer* renderer = Director::getInstance()->getRenderer();
  renderer->resetStats();
  draw(root);
  // One call for two differently placed and scaled sprites means their transforms must already be
  // applied to the vertices.
  EXPECT_EQ(renderer->getStats().drawCalls, 1u);
  EXPECT_TRUE(colorNear(pixel(10, 10), kWhite));
  // With the default centre anchor the small sprite covers 8 to 11, so 13 is outside it.
  EXPECT_TRUE(colorNear(pixel(13, 10), kBlack));
  // 12 pixels wide around x = 50.
  EXPECT_TRUE(colorNear(pixel(44, 24), kWhite));
  EXPECT_TRUE(colorNear(pixel(55, 35), kWhite));
  EXPECT_TRUE(colorNear(pixel(57, 30), kBlack));
}

// A run of one material mixes sprite quads with triangles that bring their own indices; each
// keeps its shape whichever comes first.
TEST_F(SpritePixelTest, QuadsAndTrianglesOfOneMaterialShareADrawAndKeepTheirShapes) {
  Texture2D* texture = rendertest::solidTexture(4, 4, kWhite);
  // A right triangle with its right angle at (30, 20) and legs of 10.
  const V3F_C4B_T2F corner[3] = {{Vec3(30, 20, 0), Color4B::WHITE, Tex2F(0, 1)},
                                 {Vec3(40, 20, 0), Color4B::WHITE, Tex2F(1, 1)},
                                 {Vec3(30, 30, 0), Color4B::WHITE, Tex2F(0, 0)}};
  const unsigned short cornerIndices[3] = {0, 1, 2};
  TrianglesCommand::Triangles triangle;
  triangle.verts = corner;
  triangle.indices = cornerIndices;
  triangle.vertCount = 3;
  triangle.indexCount = 3;
  // Both orders are tried because the indices of whatever comes second must be offset past the
  // vertices already in the batch.
  for (const bool triangleFirst : {false, true}) {
    SCOPED_TRACE(triangleFirst ? "triangle first" : "quad first");
    clearTo(Color4F(0, 0, 0, 1));
    Sprite* left = Sprite::createWithTexture(texture);
    Sprite* right = Sprite::createWithTexture(texture);
    left->setPosition(10.0f, 10.0f);
    right->setPosition(60.0f, 10.0f);
    // The renderer is handed a pointer to this local, so it must stay alive until the flush below.
    TrianglesCommand command;
    // Program state and blend function are taken from the left sprite so that the material
    // matches. With the identity matrix the vertices are already window positions.
    command.init(0.0f, texture, left->getGLProgramState(), left->getBlendFunc(), triangle, Mat4::IDENTITY, 0);
    Renderer* renderer = Director::getInstance()->getRenderer();
    renderer->resetStats();
    if (triangleFirst) renderer->addCommand(&command);
    left->visit(renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    if (!triangleFirst) renderer->addCommand(&command);
    right->visit(renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    flush();
    EXPECT_EQ(renderer->getStats().drawCalls, 1u);
    EXPECT_TRUE(colorNear(pixel(10, 10), kWhite));
    EXPECT_TRUE(colorNear(pixel(60, 10), kWhite));
    EXPECT_TRUE(colorNear(pixel(32, 22), kWhite));
    // Inside the triangle's bounding box but beyond its long side: 8 + 8 exceeds the leg of 10. It
    // would turn white if the triangle were drawn as a quad.
    EXPECT_TRUE(colorNear(pixel(38, 28), kBlack));
    // Lies between the two sprites, where wrongly joined indices could stretch a triangle.
    EXPECT_TRUE(colorNear(pixel(20, 10), kBlack));
  }
}

TEST_F(SpritePixelTest, PremultipliedAlphaBlendsOverTheBackground) {
  clearTo(Color4F(0.0f, 0.0f, 1.0f, 1.0f));
  const Color4B halfRed(255, 0, 0, 128);
  Sprite* sprite = Sprite::createWithTexture(rendertest::solidTexture(8, 8, halfRed));
  sprite->setAnchorPoint(Vec2::ZERO);
  sprite->setPosition(10.0f, 10.0f);
  draw(sprite);
  // src premultiplied + dst * (1 - src alpha)
  const Color4B src = rendertest::premultiplied(halfRed);
  const float keep = 1.0f - static_cast<float>(src.a) / 255.0f;
  // Half red premultiplies to (128, 0, 0, 128), so keep is 127 / 255 and the blue background
  // contributes 127. Expected is (128, 0, 127, 255).
  const Color4B expected(src.r, 0, static_cast<GLubyte>(255.0f * keep + 0.5f), 255);
  EXPECT_TRUE(colorNear(pixel(12, 12), expected));
}

TEST_F(SpritePixelTest, OpacityScalesAPremultipliedSprite) {
  Sprite* sprite = Sprite::createWithTexture(rendertest::solidTexture(8, 8, kWhite));
  sprite->setAnchorPoint(Vec2::ZERO);
  sprite->setPosition(10.0f, 10.0f);
  sprite->setOpacity(128);
  sprite->setColor(Color3B(255, 0, 255));
  draw(sprite);
  // Opacity must scale the colour as well as the alpha: 255 * 128 / 255 = 128. With alpha alone
  // scaled, the premultiplied blend would leave red and blue at 255.
  EXPECT_TRUE(colorNear(pixel(12, 12), Color4B(128, 0, 128, 255)));
}

TEST_F(SpritePixelTest, RotatedTrimmedFrameDrawsUprightAtItsOffset) {
  Texture2D* sheet = rendertest::patternTexture(16, 16, rotatedSheet);
  // rect in pixels with the frame's own size; offset (+1, -1) inside an 8x6 original.
  SpriteFrame* frame = SpriteFrame::createWithTexture(sheet, Rect(8, 0, 4, 2), true, Vec2(1, -1), Size(8, 6));
  Sprite* sprite = Sprite::createWithSpriteFrame(frame);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(8, 6));
  sprite->setAnchorPoint(Vec2::ZERO);
  sprite->setPosition(30.0f, 30.0f);
  draw(sprite);

  // The 4x2 rect sits at offset + (original - rect) / 2 = (3, 1) from the corner.
  struct Probe {
    int x, y;
    Color4B expected;
  };
  // Horizontally (8 - 4) / 2 + 1 = 3 and vertically (6 - 2) / 2 - 1 = 1, so the frame covers x 33
  // to 36 and y 31 to 32. The black probes lie left, right, below and above it.
  const Probe probes[] = {
      {33, 31, kRed},   {34, 32, kRed},   {35, 31, kGreen}, {36, 32, kGreen},
      {32, 31, kBlack}, {37, 31, kBlack}, {34, 30, kBlack}, {34, 33, kBlack},
  };
  for (const Probe& p : probes) EXPECT_TRUE(colorNear(pixel(p.x, p.y), p.expected)) << p.x << "," << p.y;
}

TEST_F(SpritePixelTest, FlipsMirrorTheImage) {
  Sprite* sprite = Sprite::createWithTexture(rendertest::patternTexture(8, 8, quadrants));
  sprite->setAnchorPoint(Vec2::ZERO);
  sprite->setPosition(20.0f, 20.0f);
  sprite->setFlippedX(true);
  sprite->setFlippedY(true);
  draw(sprite);
  // Flipping both ways swaps opposite corners: the lower left, blue when unflipped, shows the
  // green of the upper right.
  EXPECT_TRUE(colorNear(pixel(21, 21), kGreen));
  EXPECT_TRUE(colorNear(pixel(26, 26), kBlue));
}

}  // namespace
