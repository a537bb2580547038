/*
 * Runs shaders through the program cache and the file loader, covering built-in programs, files
 * with defines, failed loads and the text of the generated headers. The fixture writes its shader
 * files to a temporary directory on the search path, so tests name them by relative path.
 * Successful loads are judged by the pixel they draw, failed ones by a null state and a log entry.
 */
#include <gtest/gtest.h>

#include <string>

#include "2d/Sprite.h"
#include "LogCapture.h"
#include "RenderFixtures.h"
#include "TempDir.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Renderer.h"

using namespace cocos2d;
using rendertest::colorNear;

namespace {

// CC_MVPMatrix is used without a declaration here; the program header supplies it, as the last
// test checks.
const char* const kVert = R"(precision highp float;
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// Grey from the texture, tinted by a uniform, optionally inverted by a define.
const char* const kFrag = R"(precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform vec4 u_tint;
void main()
{
    vec4 c = texture2D(CC_Texture0, v_texCoord) * v_color;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
#ifdef INVERT
    grey = 1.0 - grey;
#endif
    gl_FragColor = vec4(vec3(grey) * u_tint.rgb * SCALE, c.a);
}
)";

class ShaderTest : public rendertest::PixelTest {
 protected:
  void SetUp() override {
    rendertest::PixelTest::SetUp();
    // GTEST_SKIP in the base SetUp returns from that function only, so the skip has to be tested
    // again here.
    if (IsSkipped()) return;
    FileUtils::getInstance()->addSearchPath(dir.path(), true);
    dir.write("shaders/grey.vert", kVert);
    dir.write("shaders/grey.frag", kFrag);
    dir.write("shaders/broken.frag", "void main() { gl_FragColor = nonsense; }");
  }

  dftest::TempDir dir;
};

// A location of -1 would mean the linked program has no such uniform. An unknown name must give
// null rather than some default program.
TEST_F(ShaderTest, BuiltinProgramsTheGameNamesExist) {
  const char* names[] = {"ShaderPositionColor", "ShaderPositionTextureColor"};
  for (const char* name : names) {
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(name);
    ASSERT_NE(program, nullptr) << name;
    EXPECT_NE(program->getProgram(), 0u) << name;
    EXPECT_GE(program->getBuiltinUniformLocation(GLProgram::UNIFORM_MVP_MATRIX), 0) << name;
  }
  EXPECT_EQ(GLProgramCache::getInstance()->getGLProgram("NoSuchShader"), nullptr);
}

// INVERT is defined without a value for the #ifdef, while SCALE=0.5 supplies a number the shader
// multiplies by; the semicolon separates them.
TEST_F(ShaderTest, FileShadersWithDefinesDrawAndTakeUniforms) {
  GLProgramState* state =
      GLProgramState::getOrCreateWithShaders("shaders/grey.vert", "shaders/grey.frag", "INVERT;SCALE=0.5");
  ASSERT_NE(state, nullptr);
  state->setUniformVec4("u_tint", Vec4(1.0f, 0.0f, 1.0f, 1.0f));
  // The shader declares no u_absent. Setting it must neither spoil the drawing nor leave a GL
  // error for TearDown to find.
  state->setUniformFloat("u_absent", 3.0f);

  Sprite* sprite = Sprite::createWithTexture(rendertest::solidTexture(8, 8, Color4B(0, 0, 0, 255)));
  sprite->setGLProgramState(state);
  sprite->setAnchorPoint(Vec2::ZERO);
  sprite->setPosition(10.0f, 10.0f);
  sprite->visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  flush();
  // Black inverted is white; halved; tinted magenta.
  EXPECT_TRUE(colorNear(pixel(12, 12), Color4B(128, 0, 128, 255)));
}

// Three ways to fail: files that do not exist, a fragment shader using an undeclared name, and a
// good file lacking a define it needs.
TEST_F(ShaderTest, MissingOrBrokenShadersGiveNullSoCallersFallBack) {
  dftest::LogCapture logs;
  EXPECT_EQ(GLProgramState::getOrCreateWithShaders("shaders/none.vert", "shaders/none.frag", ""), nullptr);
  EXPECT_EQ(GLProgramState::getOrCreateWithShaders("shaders/grey.vert", "shaders/broken.frag", ""), nullptr);
  // Without SCALE defined the file itself does not compile.
  EXPECT_EQ(GLProgramState::getOrCreateWithShaders("shaders/grey.vert", "shaders/grey.frag", "INVERT"), nullptr);
  // One matching entry is enough, so this does not tell which of the loads logged it.
  EXPECT_TRUE(logs.contains("compile"));
}

TEST_F(ShaderTest, ProgramHeaderDeclaresTheBuiltinUniforms) {
  const std::string header = GLProgram::vertexHeader();
  const char* uniforms[] = {"uniform mat4 CC_PMatrix;",       "uniform mat4 CC_MultiViewPMatrix[4];",
                            "uniform mat4 CC_MVMatrix;",      "uniform mat4 CC_MVPMatrix;",
                            "uniform mat3 CC_NormalMatrix;",  "uniform vec4 CC_Random01;",
                            "uniform sampler2D CC_Texture3;", "//CC INCLUDES END"};
  // Each string must occur exactly, spaces included, but their order is not checked.
  for (const char* u : uniforms) EXPECT_NE(header.find(u), std::string::npos) << u;
  // Position 0 means the precision line must open the fragment header, not merely occur in it.
  EXPECT_EQ(GLProgram::fragmentHeader().find("precision mediump float;"), 0u);
}

}  // namespace
