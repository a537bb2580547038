/*
 * Draws small scenes with the Director's renderer and checks the pixels that come back against
 * colours and edges worked out in advance. Work is first queued, by adding a CustomCommand or by
 * visiting a node; flush() then runs the queue, and pixel() reads the window with y counted from
 * the bottom. Tests that draw into a RenderTexture go on to read it back through an Image, show it
 * in the window or save it to a file. Commands are queued by pointer, so each one, and whatever
 * its function captures by reference, has to stay alive until the flush.
 */
#include <gtest/gtest.h>

#include <vector>

#include "2d/LayerColor.h"
#include "2d/RenderTexture.h"
#include "2d/Sprite.h"
#include "RenderFixtures.h"
#include "WritableDir.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"
#include "platform/Image.h"
#include "renderer/CustomCommand.h"
#include "renderer/GLProgram.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"

using namespace cocos2d;
using rendertest::colorNear;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kWhite(255, 255, 255, 255);
const Color4B kBlack(0, 0, 0, 255);

class DrawPixelTest : public rendertest::PixelTest {
 protected:
  Renderer* renderer() const { return Director::getInstance()->getRenderer(); }
  // The identity parent transform makes a node's own position its place in the window. Visiting
  // just queues the node's drawing, so a flush has to follow before pixel() can see it.
  void visit(Node* node) { node->visit(renderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY); }
};

// A mesh shader written the way the game writes its own: own precision line,
// the engine's attribute names, a matrix uniform from the built-ins.
const char* const kMeshVert = R"(
precision highp float;
attribute vec4 a_position;
attribute vec4 a_color;
varying vec4 v_color;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_color = a_color;
}
)";
const char* const kMeshFrag = R"(
precision mediump float;
varying vec4 v_color;
uniform float u_brightness;
void main()
{
    gl_FragColor = vec4(v_color.rgb * u_brightness, v_color.a);
}
)";

// The triangle's long side runs along x + y = 60, so (15, 15) lies inside and (45, 45) outside.
// Yellow at brightness 0.5 gives 255 * 0.5 = 127.5, hence the expected 128 in red and green, with
// alpha left alone by the shader.
TEST_F(DrawPixelTest, CustomCommandDrawsRawTrianglesFromClientMemory) {
  GLProgram* program = GLProgram::createWithByteArrays(kMeshVert, kMeshFrag);
  ASSERT_NE(program, nullptr);
  const GLint brightness = program->getUniformLocation("u_brightness");
  // A uniform that the linked program lacks has location -1, so 0 is already a valid location.
  ASSERT_GE(brightness, 0);
  EXPECT_EQ(program->getUniformLocation("u_missing"), -1);

  // Stride 24: position xyz, colour rgba bytes, texture uv, like V3F_C4B_T2F.
  std::vector<V3F_C4B_T2F> verts(3);
  verts[0].vertices = Vec3(10, 10, 0);
  verts[1].vertices = Vec3(50, 10, 0);
  verts[2].vertices = Vec3(10, 50, 0);
  for (auto& v : verts) v.colors = Color4B(255, 255, 0, 255);

  // The game may leave a buffer bound; the next engine draw must not read from it.
  GLuint vbo = 0;
  CustomCommand mesh;
  mesh.init(0.0f);
  // Nothing here runs until flush(), which is why the captured vertices, program and vbo are
  // locals that outlive it.
  mesh.func = [&] {
    program->use();
    program->setUniformsForBuiltins(Mat4::IDENTITY);
    program->setUniformLocationWith1f(brightness, 0.5f);
    GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POSITION | GL::VERTEX_ATTRIB_FLAG_COLOR);
    // With no array buffer bound, GL takes the last argument as an address in client memory; with
    // one bound it would be an offset into that buffer. The stride of 24 is 12 bytes of position,
    // 4 of colour and 8 of texture coordinates.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, 24, &verts[0].vertices);
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, 24, &verts[0].colors);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Bound after the draw and left bound on purpose: the sprite queued next has to set up its own
    // buffer state. The 64 bytes get no contents, so a draw that read them would not give the
    // white square.
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, 64, nullptr, GL_STATIC_DRAW);
  };
  renderer()->addCommand(&mesh);
  Sprite* after = Sprite::createWithTexture(rendertest::solidTexture(4, 4, kWhite));
  after->setAnchorPoint(Vec2::ZERO);
  // The 4x4 sprite covers 70 to 73 by 10 to 13, clear of the triangle, so (71, 11) tests the
  // sprite alone.
  after->setPosition(70.0f, 10.0f);
  visit(after);
  flush();

  EXPECT_TRUE(colorNear(pixel(15, 15), Color4B(128, 128, 0, 255)));
  EXPECT_TRUE(colorNear(pixel(45, 45), kBlack));
  EXPECT_TRUE(colorNear(pixel(71, 11), kWhite));
  // Starts at -1 so that a query which writes nothing cannot pass for an unbound buffer.
  GLint bound = -1;
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
  EXPECT_EQ(bound, 0);
  glDeleteBuffers(1, &vbo);
}

struct OrderCase {
  const char* name;
  std::vector<float> z;
  std::vector<int> expected;  // the commands' indices in the order they ran
};

// Lower z runs first and equal z keeps the order of adding. For {0, -1, 0, 2}, command 1 runs
// first, then 0 and 2, which tie, then 3.
TEST_F(DrawPixelTest, CommandsRunStablySortedByGlobalZ) {
  const OrderCase cases[] = {
      {"equal z keeps queue order", {0, -1, 0, 2}, {1, 0, 2, 3}},
      {"more orders than a handful", {5, 3, 9, -2, 7, 3, 0, 11, 8, -2, 1, 6}, {3, 9, 6, 10, 1, 5, 0, 11, 4, 8, 2, 7}},
      {"orders arriving high to low", {4, 3, 2, 1, 0, -1, -2, -3, -4, -5}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
      {"one order, then again after others", {1, 1, 0, 1, 0}, {2, 4, 0, 1, 3}},
  };
  // One renderer for every case: what a frame leaves behind must not leak into the next.
  for (const OrderCase& c : cases) {
    std::vector<int> order;
    // Sized once and never grown, because the renderer is given the addresses of its elements and
    // a reallocation would move them.
    std::vector<CustomCommand> commands(c.z.size());
    for (size_t i = 0; i < c.z.size(); ++i) {
      commands[i].init(c.z[i]);
      // The index is captured by value, since the loop variable has gone by the time the command
      // runs.
      commands[i].func = [&order, i] { order.push_back(static_cast<int>(i)); };
      renderer()->addCommand(&commands[i]);
    }
    flush();
    EXPECT_EQ(order, c.expected) << c.name;
  }
}

// The added command has z -5 and would run first if it were sorted with the others. It still has
// to run within the same flush, but after the command at z 1 that was already waiting.
TEST_F(DrawPixelTest, CommandAddedWhileRenderingRunsAfterTheRest) {
  std::vector<char> order;
  CustomCommand adder;
  CustomCommand later;
  CustomCommand added;
  adder.init(0.0f);
  later.init(1.0f);
  added.init(-5.0f);
  added.func = [&order] { order.push_back('c'); };
  adder.func = [&order, &added, this] {
    order.push_back('a');
    renderer()->addCommand(&added);
  };
  later.func = [&order] { order.push_back('b'); };
  renderer()->addCommand(&adder);
  renderer()->addCommand(&later);
  flush();
  EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'c'}));
  // The commands are locals of this test, so a pointer left in the queue would dangle in the next
  // frame.
  EXPECT_EQ(renderer()->queuedCommandCount(), 0u);
}

struct BlendCase {
  const char* name;
  GLenum src;
  GLenum dst;
};

// Gives the blend factor for one channel, with s the source and d the destination as RGBA from 0
// to 1. The alpha factors use s[3] for each channel, while the colour factors depend on the
// channel asked for.
float factor(GLenum f, const float s[4], const float d[4], int channel) {
  switch (f) {
    case GL_ONE:
      return 1.0f;
    case GL_ZERO:
      return 0.0f;
    case GL_SRC_ALPHA:
      return s[3];
    case GL_ONE_MINUS_SRC_ALPHA:
      return 1.0f - s[3];
    case GL_DST_COLOR:
      return d[channel];
    case GL_ONE_MINUS_DST_COLOR:
      return 1.0f - d[channel];
    default:
      // Records a failure without leaving the function, so a value still has to be returned.
      ADD_FAILURE() << "factor not in the table";
      return 0.0f;
  }
}

// Repeats the GL blend equation on the CPU, source * factor + destination * factor for each
// channel, and compares that with the drawn pixel. A new pair needs its factors in factor() as
// well.
TEST_F(DrawPixelTest, BlendPairsTheGameUses) {
  const BlendCase cases[] = {
      {"premultiplied", GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
      {"inverse tiles", GL_ONE_MINUS_DST_COLOR, GL_ONE},
      {"additive", GL_ONE, GL_ONE},
      {"multiply", GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA},
      {"straight alpha", GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
  };
  const float dst[4] = {0.2f, 0.4f, 0.6f, 1.0f};
  const Color4B straight(200, 100, 50, 160);
  // The texture holds premultiplied colour, so the prediction starts from that: red 200 at alpha
  // 160 is stored as about 125. In the straight alpha case alpha therefore counts twice for the
  // source: 0.49 * 0.63 + 0.2 * 0.37 gives about 0.38 for red.
  const Color4B stored = rendertest::premultiplied(straight);
  const float src[4] = {stored.r / 255.0f, stored.g / 255.0f, stored.b / 255.0f, stored.a / 255.0f};
  for (const BlendCase& c : cases) {
    // Blending reads what is already there, so the background is laid down again for each pair.
    clearTo(Color4F(dst[0], dst[1], dst[2], dst[3]));
    Sprite* sprite = Sprite::createWithTexture(rendertest::solidTexture(8, 8, straight));
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setPosition(10.0f, 10.0f);
    sprite->setBlendFunc(BlendFunc{c.src, c.dst});
    visit(sprite);
    flush();
    GLubyte expected[3];
    for (int ch = 0; ch < 3; ++ch) {
      float v = src[ch] * factor(c.src, src, dst, ch) + dst[ch] * factor(c.dst, src, dst, ch);
      // A normalised framebuffer clamps at 1 too; adding 0.5 below rounds to the nearest byte.
      v = v > 1.0f ? 1.0f : v;
      expected[ch] = static_cast<GLubyte>(v * 255.0f + 0.5f);
    }
    Color4B got = pixel(12, 12);
    // Alpha is not predicted, so it is levelled on both sides. The tolerance of 3 leaves room for
    // rounding in the stored texel, the cleared background and the blend.
    got.a = 255;
    EXPECT_TRUE(colorNear(got, Color4B(expected[0], expected[1], expected[2], 255), 3)) << c.name;
  }
}

// The commands share z 0, so queue order decides: scissor on, white layer, scissor off, red
// sprite. The GL calls sit inside commands because calling them during the visit would take effect
// before any of the drawing.
TEST_F(DrawPixelTest, ScissorClipsASubtreeBetweenItsCommands) {
  GLView* view = Director::getInstance()->getOpenGLView();
  CustomCommand start;
  CustomCommand stop;
  start.init(0.0f);
  start.func = [view] {
    glEnable(GL_SCISSOR_TEST);
    view->setScissorInPoints(10.0f, 20.0f, 30.0f, 15.0f);
  };
  stop.init(0.0f);
  stop.func = [] { glDisable(GL_SCISSOR_TEST); };
  LayerColor* clipped = LayerColor::create(Color4B(255, 255, 255, 255), 96.0f, 64.0f);
  Sprite* outside = Sprite::createWithTexture(rendertest::solidTexture(4, 4, kRed));
  outside->setAnchorPoint(Vec2::ZERO);
  outside->setPosition(80.0f, 50.0f);

  renderer()->addCommand(&start);
  visit(clipped);
  renderer()->addCommand(&stop);
  visit(outside);
  flush();

  // The rectangle starts at (10, 20) and is 30 by 15, so its last column is 39 and its last row
  // 34. The probes take both corners and then the pixels one step outside, at x 9, x 40 and y 35.
  EXPECT_TRUE(colorNear(pixel(10, 20), kWhite));
  EXPECT_TRUE(colorNear(pixel(39, 34), kWhite));
  EXPECT_TRUE(colorNear(pixel(9, 20), kBlack));
  EXPECT_TRUE(colorNear(pixel(40, 34), kBlack));
  EXPECT_TRUE(colorNear(pixel(20, 35), kBlack));
  // Red outside the rectangle shows that the scissor was off again before the sprite was drawn.
  EXPECT_TRUE(colorNear(pixel(81, 51), kRed));
}

TEST_F(DrawPixelTest, RenderTextureReadsBackInTheSameFrame) {
  RenderTexture* rt = RenderTexture::create(16, 16);
  ASSERT_NE(rt, nullptr);
  Sprite* red = Sprite::createWithTexture(rendertest::solidTexture(4, 4, kRed));
  red->setAnchorPoint(Vec2::ZERO);
  // Bottom-left corner of the texture; far outside the window would not matter either.
  red->setPosition(2.0f, 2.0f);

  // What is visited between this call and end() goes to the texture instead of the window.
  rt->beginWithClear(0.0f, 0.0f, 1.0f, 1.0f);
  red->visit();
  rt->end();
  // No explicit render(): newImage flushes what is aimed at the texture.
  Image* image = rt->newImage(true);
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->getWidth(), 16);
  ASSERT_EQ(image->getHeight(), 16);
  // The image has its top row first, while glY counts from the bottom: glY 3 is row 12 of 16. The
  // red square covers 2 to 5 both ways, so x 1 and glY 6 fall just outside it.
  const auto at = [image](int x, int glY) {
    const unsigned char* p = image->getData() + ((15 - glY) * 16 + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
  };
  EXPECT_TRUE(colorNear(at(3, 3), kRed));
  EXPECT_TRUE(colorNear(at(1, 3), kBlue));
  EXPECT_TRUE(colorNear(at(3, 6), kBlue));
  EXPECT_TRUE(colorNear(at(12, 12), kBlue));
  // The caller owns the image that newImage returns.
  image->release();
}

TEST_F(DrawPixelTest, RenderTextureSpriteShowsTheTextureUpright) {
  RenderTexture* rt = RenderTexture::create(16, 16);
  ASSERT_NE(rt, nullptr);
  Sprite* red = Sprite::createWithTexture(rendertest::solidTexture(4, 4, kRed));
  red->setAnchorPoint(Vec2::ZERO);
  red->setPosition(0.0f, 0.0f);
  rt->beginWithClear(0.0f, 0.0f, 1.0f, 1.0f);
  red->visit();
  rt->end();
  // Draws the texture's content before the texture itself is shown in the window.
  renderer()->render();

  // The render texture's sprite is centred on the node's position.
  rt->setPosition(48.0f, 32.0f);
  visit(rt);
  flush();
  // Centred on (48, 32), the 16x16 texture covers 40 to 55 by 24 to 39, with the red square in its
  // bottom-left corner. The probe at (41, 38) would be red if the picture were upside down.
  EXPECT_TRUE(colorNear(pixel(41, 25), kRed));
  EXPECT_TRUE(colorNear(pixel(54, 38), kBlue));
  EXPECT_TRUE(colorNear(pixel(41, 38), kBlue));

  // A plain sprite of the same texture shows it upside down unless scaled by -1.
  Sprite* copy = Sprite::createWithTexture(rt->getSprite()->getTexture());
  copy->setScaleY(-1.0f);
  copy->setPosition(20.0f, 32.0f);
  visit(copy);
  flush();
  EXPECT_TRUE(colorNear(pixel(13, 25), kRed));
  EXPECT_TRUE(colorNear(pixel(13, 38), kBlue));
}

TEST_F(DrawPixelTest, RenderTextureContentIsNotCulledAgainstTheWindow) {
  // Wider than the window: the right end lies where the window has no pixels.
  RenderTexture* rt = RenderTexture::create(160, 8);
  ASSERT_NE(rt, nullptr);
  Sprite* red = Sprite::createWithTexture(rendertest::solidTexture(4, 4, kRed));
  red->setAnchorPoint(Vec2::ZERO);
  red->setPosition(150.0f, 2.0f);
  rt->beginWithClear(0.0f, 0.0f, 1.0f, 1.0f);
  red->visit();
  rt->end();
  Image* image = rt->newImage(true);
  ASSERT_NE(image, nullptr);
  // The square starts at (150, 2), so texel (151, 3) is inside it; counted from the top that is
  // row 4 of 8.
  const unsigned char* p = image->getData() + ((7 - 3) * 160 + 151) * 4;
  EXPECT_TRUE(colorNear(Color4B(p[0], p[1], p[2], p[3]), kRed));
  image->release();

  // Outside the window without a render texture, the same sprite is culled.
  Renderer* r = renderer();
  // Counts start from zero here, so the drawing into the texture above does not show up in them.
  r->resetStats();
  visit(red);
  flush();
  EXPECT_EQ(r->getStats().drawCalls, 0u);
}

TEST_F(DrawPixelTest, RenderTextureSavesIntoTheWritablePath) {
  dftest::WritableDir data;
  RenderTexture* rt = RenderTexture::create(8, 8);
  ASSERT_NE(rt, nullptr);
  rt->clear(1.0f, 0.0f, 0.0f, 1.0f);
  std::string saved;
  // The path is checked right after the call, so the callback must have run by the time saveToFile
  // returns.
  ASSERT_TRUE(rt->saveToFile("cover.png", Image::Format::PNG, true,
                             [&saved](RenderTexture*, const std::string& path) { saved = path; }));
  EXPECT_EQ(saved, FileUtils::getInstance()->getWritablePath() + "cover.png");
  auto* image = new Image();
  ASSERT_TRUE(image->initWithImageFile(saved));
  EXPECT_EQ(image->getWidth(), 8);
  EXPECT_EQ(image->getData()[0], 255);
  image->release();
  // Drops the FileUtils instance while the temporary writable directory still exists, so later
  // tests start with a new one.
  FileUtils::destroyInstance();
}

}  // namespace
