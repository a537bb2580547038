/*
 * Builds a texture, a program with its uniform state and a sprite, then asks for the shared GL
 * window and draws the sprite. The order matters: nothing above the sharedView call may need a
 * context, and nothing after it rebuilds the objects. The final pixel and the nonzero GL names
 * show that the early objects became usable.
 */
#include <gtest/gtest.h>

#include "2d/Sprite.h"
#include "RenderFixtures.h"
#include "base/Director.h"
#include "platform/FrameCapture.h"
#include "platform/GLCheck.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"

using namespace cocos2d;
using rendertest::colorNear;

namespace {

const char* const kVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_color;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_color = a_color;
}
)";

const char* const kFrag = R"(
varying vec4 v_color;
uniform vec4 u_add;
void main()
{
    gl_FragColor = v_color + u_add;
}
)";

// Textures, programs and uniforms set up before the window exists (start-up
// code may load early) must draw once it does.
TEST(LateContextTest, ObjectsMadeWithoutGLDrawOnceTheContextExists) {
  // False when another test in the same process has already opened the window; the drawing is
  // still checked then, but not the empty uniform list.
  const bool early = !GLContext::isAvailable();
  Texture2D* texture = rendertest::solidTexture(4, 4, Color4B(255, 255, 255, 255));
  GLProgram* program = GLProgram::createWithByteArrays(kVert, kFrag);
  ASSERT_NE(program, nullptr);
  GLProgramState* state = GLProgramState::create(program);
  state->setUniformVec4("u_add", Vec4(0.0f, 0.0f, 1.0f, 0.0f));
  Sprite* sprite = Sprite::createWithTexture(texture);
  sprite->setColor(Color3B(255, 0, 0));
  sprite->setGLProgramState(state);
  sprite->setAnchorPoint(Vec2::ZERO);
  sprite->setPosition(8.0f, 8.0f);
  if (early) {
    EXPECT_EQ(program->getUniforms().size(), 0u);
  }

  if (!rendertest::sharedView()) GTEST_SKIP() << "no offscreen GLES2 context";
  Director* director = Director::getInstance();
  director->setProjection(Director::Projection::_2D);
  Renderer* renderer = director->getRenderer();
  renderer->setClearColor(Color4F(0, 0, 0, 1));
  renderer->clear();
  sprite->visit(renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  renderer->render();

  EXPECT_NE(texture->getName(), 0u);
  EXPECT_NE(program->getProgram(), 0u);
  EXPECT_GE(program->getUniformLocation("u_add"), 0);
  // The 4x4 sprite covers pixels 8 to 11 both ways. The shader adds u_add (0, 0, 1, 0) to the red
  // vertex colour, so magenta appears only if the uniform set early reached the program.
  EXPECT_TRUE(colorNear(FrameCapture::pixelAt(9, 9), Color4B(255, 0, 255, 255)));
  EXPECT_EQ(glcheck::drain(), static_cast<unsigned>(GL_NO_ERROR));
}

}  // namespace
