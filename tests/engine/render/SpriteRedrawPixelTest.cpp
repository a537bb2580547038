/*
 * Checks that sprites drawn in one frame pick up later changes to position, colour, flip, texture
 * rect, visibility or transform. Each test builds a small node tree, draws it through the
 * fixture's frame helper, changes something and draws again. The helper passes no dirty flags, so
 * a change has to be noticed by the nodes themselves. Probes check the old place as well as the
 * new one, since a sprite reusing stale vertices would still show there.
 */
#include <gtest/gtest.h>

#include "2d/Sprite.h"
#include "RenderFixtures.h"
#include "base/Director.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"

using namespace cocos2d;
using rendertest::colorNear;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kWhite(255, 255, 255, 255);
const Color4B kBlack(0, 0, 0, 255);

// Left half red, right half green.
Color4B halves(int x, int) { return x < 4 ? kRed : kGreen; }

// Sprites keep what they computed for a frame and reuse it while nothing changes, so every
// test draws the same objects in several frames and changes one thing in between, the way a
// running scene does.
class SpriteRedrawPixelTest : public rendertest::PixelTest {
 protected:
  // One steady frame: the root is visited without dirty flags, as the director does once
  // nothing above it has moved.
  void frame(Node* root) {
    // Clearing first removes the previous frame's picture, so a white pixel afterwards was drawn
    // in this frame.
    clearTo(Color4F(0.0f, 0.0f, 0.0f, 1.0f));
    root->visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, 0);
    flush();
  }

  // An 8x8 sprite with its corner at (x, y) under a parent at the origin.
  Sprite* spriteUnder(Node* parent, Texture2D* texture, float x, float y) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setPosition(x, y);
    parent->addChild(sprite);
    return sprite;
  }
};

TEST_F(SpriteRedrawPixelTest, UnchangedSpriteDrawsTheSameInEveryFrame) {
  Node* root = Node::create();
  spriteUnder(root, rendertest::solidTexture(8, 8, kWhite), 10.0f, 10.0f);
  // The first pass computes the sprite's data; the next two must draw from it although nothing is
  // marked as changed.
  for (int i = 0; i < 3; ++i) {
    frame(root);
    EXPECT_TRUE(colorNear(pixel(11, 11), kWhite)) << "frame " << i;
    EXPECT_TRUE(colorNear(pixel(17, 17), kWhite)) << "frame " << i;
    // The sprite ends at 17, so this stays black unless it has grown or drifted.
    EXPECT_TRUE(colorNear(pixel(19, 19), kBlack)) << "frame " << i;
  }
}

TEST_F(SpriteRedrawPixelTest, MovingAnAncestorMovesASpriteDrawnBefore) {
  Node* root = Node::create();
  Node* parent = Node::create();
  root->addChild(parent);
  spriteUnder(parent, rendertest::solidTexture(8, 8, kWhite), 10.0f, 10.0f);
  frame(root);
  ASSERT_TRUE(colorNear(pixel(11, 11), kWhite));

  // The sprite's own position stays (10, 10); only the inherited transform changes, putting its
  // corner at (40, 30).
  parent->setPosition(30.0f, 20.0f);
  frame(root);
  EXPECT_TRUE(colorNear(pixel(11, 11), kBlack));
  EXPECT_TRUE(colorNear(pixel(41, 31), kWhite));

  // Scaling the root halves everything about the origin: the corner goes from (40, 30) to (20, 15)
  // and the sprite shrinks to 4 pixels, so (21, 16) is inside.
  root->setScale(0.5f);
  frame(root);
  EXPECT_TRUE(colorNear(pixel(41, 31), kBlack));
  EXPECT_TRUE(colorNear(pixel(21, 16), kWhite));
}

TEST_F(SpriteRedrawPixelTest, MovingTheSpriteItselfMovesIt) {
  Node* root = Node::create();
  Sprite* sprite = spriteUnder(root, rendertest::solidTexture(8, 8, kWhite), 10.0f, 10.0f);
  frame(root);
  // Here the sprite's own transform changes while its ancestors stay put, unlike in the test
  // above.
  sprite->setPosition(50.0f, 40.0f);
  frame(root);
  EXPECT_TRUE(colorNear(pixel(11, 11), kBlack));
  EXPECT_TRUE(colorNear(pixel(51, 41), kWhite));
}

TEST_F(SpriteRedrawPixelTest, ColourAndOpacityChangesShowInTheNextFrame) {
  Node* root = Node::create();
  Sprite* sprite = spriteUnder(root, rendertest::solidTexture(8, 8, kWhite), 10.0f, 10.0f);
  frame(root);
  ASSERT_TRUE(colorNear(pixel(12, 12), kWhite));

  sprite->setColor(Color3B(0, 0, 255));
  frame(root);
  EXPECT_TRUE(colorNear(pixel(12, 12), kBlue));

  // The blue tint must survive the opacity change: 255 * 128 / 255 leaves 128 in blue over black,
  // and the blended alpha stays 255.
  sprite->setOpacity(128);
  frame(root);
  EXPECT_TRUE(colorNear(pixel(12, 12), Color4B(0, 0, 128, 255)));
}

TEST_F(SpriteRedrawPixelTest, FlipAndTextureRectChangesShowInTheNextFrame) {
  Node* root = Node::create();
  Sprite* sprite = spriteUnder(root, rendertest::patternTexture(8, 8, halves), 10.0f, 10.0f);
  frame(root);
  ASSERT_TRUE(colorNear(pixel(11, 12), kRed));
  ASSERT_TRUE(colorNear(pixel(16, 12), kGreen));

  // The picture is mirrored inside the same 8x8 area, so the two colours swap while the sprite
  // stays in place.
  sprite->setFlippedX(true);
  frame(root);
  EXPECT_TRUE(colorNear(pixel(11, 12), kGreen));
  EXPECT_TRUE(colorNear(pixel(16, 12), kRed));

  sprite->setFlippedX(false);
  // Selects the green half and also narrows the sprite to 4 pixels, covering x 10 to 13. The probe
  // at 15 was inside before and must now be black.
  sprite->setTextureRect(Rect(4, 0, 4, 8));
  frame(root);
  EXPECT_TRUE(colorNear(pixel(11, 12), kGreen));
  EXPECT_TRUE(colorNear(pixel(13, 12), kGreen));
  EXPECT_TRUE(colorNear(pixel(15, 12), kBlack));
}

TEST_F(SpriteRedrawPixelTest, HiddenWhileItsParentMovedThenShownAtTheNewPlace) {
  Node* root = Node::create();
  Node* parent = Node::create();
  root->addChild(parent);
  Sprite* sprite = spriteUnder(parent, rendertest::solidTexture(8, 8, kWhite), 10.0f, 10.0f);
  frame(root);
  sprite->setVisible(false);
  // The move happens while the sprite is hidden, and a whole frame passes before it is shown
  // again. The sprite must still learn of it, or it would reappear at (10, 10).
  parent->setPosition(30.0f, 20.0f);
  frame(root);
  EXPECT_TRUE(colorNear(pixel(41, 31), kBlack));
  sprite->setVisible(true);
  frame(root);
  EXPECT_TRUE(colorNear(pixel(11, 11), kBlack));
  EXPECT_TRUE(colorNear(pixel(41, 31), kWhite));
}

TEST_F(SpriteRedrawPixelTest, DrawWithAnotherTransformUsesThatTransformOnlyThatOnce) {
  Node* root = Node::create();
  Sprite* sprite = spriteUnder(root, rendertest::solidTexture(8, 8, kWhite), 10.0f, 10.0f);
  frame(root);

  Mat4 elsewhere;
  Mat4::createTranslation(60.0f, 40.0f, 0.0f, &elsewhere);
  clearTo(Color4F(0.0f, 0.0f, 0.0f, 1.0f));
  // Calls draw directly, bypassing visit, with flags of 0, so the sprite has to notice the
  // different matrix itself. That matrix replaces the whole transform: the corner lands on (60,
  // 40), without the sprite's own (10, 10) added.
  sprite->draw(Director::getInstance()->getRenderer(), elsewhere, 0);
  flush();
  EXPECT_TRUE(colorNear(pixel(61, 41), kWhite));
  EXPECT_TRUE(colorNear(pixel(11, 11), kBlack));

  // Nothing in the tree has changed, yet the sprite must return to its own place rather than reuse
  // the vertices of the direct draw.
  frame(root);
  EXPECT_TRUE(colorNear(pixel(11, 11), kWhite));
  EXPECT_TRUE(colorNear(pixel(61, 41), kBlack));
}

}  // namespace
