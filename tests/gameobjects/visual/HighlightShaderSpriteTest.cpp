// The highlight outline sprite: which program it draws with, its pulse and the frame rectangle
// it hands the outline shader.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "2d/Scene.h"
#include "2d/SpriteFrame.h"
#include "TempDir.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "platform/FileUtils.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Texture2D.h"
#include "sprite/HighlightShaderSprite.h"

namespace {

// CC_PMatrix is not declared here because cocos2d puts its built-in uniforms in front of each
// shader source. Only the projection is applied, since cocos2d hands sprite vertices over already
// moved into place.
const char* const kVertex =
    "attribute vec4 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "attribute vec4 a_color;\n"
    "varying vec2 v_texCoord;\n"
    "varying vec4 v_color;\n"
    "void main() {\n"
    "  gl_Position = CC_PMatrix * a_position;\n"
    "  v_texCoord = a_texCoord;\n"
    "  v_color = a_color;\n"
    "}\n";

// Reads every uniform the sprite sets, so none is optimised away.
const char* const kFragment =
    "varying vec2 v_texCoord;\n"
    "varying vec4 v_color;\n"
    "uniform float pixelSizeX;\n"
    "uniform float pixelSizeY;\n"
    "uniform float delta;\n"
    "uniform vec4 u_innerColor;\n"
    "uniform vec2 u_bottomLeft;\n"
    "uniform vec2 u_topRight;\n"
    "uniform int u_borderWith;\n"
    "uniform float u_innerBorderPerc;\n"
    "void main() {\n"
    "  float k = pixelSizeX + pixelSizeY + delta + u_bottomLeft.x + u_topRight.y + float(u_borderWith) +\n"
    "            u_innerBorderPerc;\n"
    "  gl_FragColor = texture2D(CC_Texture0, v_texCoord) * v_color + u_innerColor * k * 0.0001;\n"
    "}\n";

// cocos2d keys a program by vertex file, fragment file and compile-time defines, joined by plus
// signs. These programs have no defines, so the key ends at the second plus. A key that does not
// match makes the cache return null, and the comparison with the sprite's program fails.
std::string programKey(const std::string& name) { return "shaders/" + name + ".vert+shaders/" + name + ".frag+"; }

// A running headless scene, a 64 x 32 texture, and shader files under the only folder of the
// search paths.
class HighlightShaderSpriteTest : public ::testing::Test {
 protected:
  // The driver comes first because the director needs it to run. The scene handed to runWithScene
  // becomes the running one only on the next frame, hence the step before anything else is built.
  void SetUp() override {
    driver_ = std::make_unique<cocos2d::HeadlessDriver>();
    scene_ = cocos2d::Scene::create();
    cocos2d::Director::getInstance()->runWithScene(scene_);
    driver_->step();
    // The program cache outlives the driver and keeps programs by file name, whichever folder
    // the files came from: an earlier test that drew a real highlighted unit would hand its
    // program to a sprite here that should find none.
    cocos2d::GLProgramCache::destroyInstance();
    // Kept so that TearDown can put back the paths the other tests rely on.
    searchPaths_ = cocos2d::FileUtils::getInstance()->getSearchPaths();
    // Alone, so the real shaders of a resource folder an earlier test left on the paths stay out.
    cocos2d::FileUtils::getInstance()->setSearchPaths({files_.path() + "/"});
    // Four RGBA bytes per texel, 64 * 32 * 4 = 8192 in all, so the size passed below matches the
    // format.
    const std::vector<unsigned char> pixels(64 * 32 * 4, 200);
    // The fixture owns the reference made by new and releases it in TearDown. GoogleTest runs
    // TearDown even if the assertion below fails, and by then the pointer is set.
    texture_ = new cocos2d::Texture2D();
    ASSERT_TRUE(texture_->initWithData(pixels.data(), static_cast<ptrdiff_t>(pixels.size()),
                                       cocos2d::Texture2D::PixelFormat::RGBA8888, 64, 32, cocos2d::Size(64, 32)));
  }
  void TearDown() override {
    texture_->release();
    cocos2d::FileUtils::getInstance()->setSearchPaths(searchPaths_);
    // Drops full paths that were resolved into this test's folder, so later lookups go through the
    // restored search paths.
    cocos2d::FileUtils::getInstance()->purgeCachedEntries();
    // The stand-in programs are cached under the real shaders' names; later tests must not draw
    // with them.
    cocos2d::GLProgramCache::destroyInstance();
    // The pointer is only borrowed, because the director holds the scene, so it is cleared and not
    // released.
    scene_ = nullptr;
    driver_.reset();
  }

  // Writes both stages under one name and then drops the cached lookups, so the next sprite looks
  // on the disk again. Call it before creating the sprite that should find the program.
  void writeShader(const std::string& name) {
    files_.write("shaders/" + name + ".vert", kVertex);
    files_.write("shaders/" + name + ".frag", kFragment);
    cocos2d::FileUtils::getInstance()->purgeCachedEntries();
  }
  // The sprite is autoreleased, so a test that steps the driver must first add it to the scene to
  // keep it alive.
  HighlightShaderSprite* sprite(const cocos2d::Rect& rect = cocos2d::Rect(8, 4, 16, 16)) {
    return HighlightShaderSprite::createWithSpriteFrame(cocos2d::SpriteFrame::createWithTexture(texture_, rect));
  }
  // A sprite with the fallback program, so it pulses.
  HighlightShaderSprite* pulsing() {
    writeShader("unit_highlight2");
    HighlightShaderSprite* s = sprite();
    // A fatal assertion cannot be used in a function that returns a value, so a missing program is
    // only recorded here and the test goes on.
    EXPECT_NE(s->getHighlightProgramState(), nullptr);
    return s;
  }

  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
  cocos2d::Scene* scene_ = nullptr;
  cocos2d::Texture2D* texture_ = nullptr;

 private:
  dftest::TempDir files_;
  std::vector<std::string> searchPaths_;
};

// The files appear from the last choice to the first: none, then unit_highlight2, then
// unit_highlight. The second pair is still on disk when the first is written, so the last sprite
// shows which one is preferred, not merely which one exists.
TEST_F(HighlightShaderSpriteTest, TheOutlineProgramFallsBackToTheSecondAndThenToTheEngines) {
  HighlightShaderSprite* plain = sprite();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->getHighlightProgramState(), nullptr);
  EXPECT_EQ(plain->getGLProgramState()->getGLProgram(), cocos2d::GLProgramCache::getInstance()->getGLProgram(
                                                            cocos2d::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
  plain->update(0.5f);
  EXPECT_FLOAT_EQ(plain->getDelta(), 0.0f) << "no pulse without the outline program";

  writeShader("unit_highlight2");
  HighlightShaderSprite* second = sprite();
  ASSERT_NE(second->getHighlightProgramState(), nullptr);
  EXPECT_EQ(second->getGLProgramState(), second->getHighlightProgramState());
  EXPECT_EQ(second->getGLProgramState()->getGLProgram(),
            cocos2d::GLProgramCache::getInstance()->getGLProgram(programKey("unit_highlight2")));

  writeShader("unit_highlight");
  HighlightShaderSprite* first = sprite();
  ASSERT_NE(first->getHighlightProgramState(), nullptr);
  EXPECT_EQ(first->getGLProgramState()->getGLProgram(),
            cocos2d::GLProgramCache::getInstance()->getGLProgram(programKey("unit_highlight")));

  EXPECT_EQ(HighlightShaderSprite::createWithSpriteFrame(nullptr), nullptr);
}

// The pulse moves one unit per second and is clamped at each turn. From 1.0 a step of 0.25 would
// give 1.25 and stops at 1.2; then it falls through 0.95 and 0.7, and 0.45 is held at 0.5. The
// start at 0 is never returned to.
TEST_F(HighlightShaderSpriteTest, AnAnimatedOutlineClimbsToItsTopThenSwingsBetweenTopAndBottom) {
  HighlightShaderSprite* s = pulsing();
  EXPECT_TRUE(s->isAnimated());
  EXPECT_EQ(s->getBorderWidth(), 8);
  EXPECT_FLOAT_EQ(s->getInnerBorderPerc(), 0.3f);
  const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.2f, 0.95f, 0.7f, 0.5f, 0.75f, 1.0f, 1.2f, 0.95f};
  for (float value : expected) {
    s->update(0.25f);
    EXPECT_NEAR(s->getDelta(), value, 1e-5f);
  }
}

// The same pulse driven by the scheduler instead of by direct calls. With 0.1 s a frame, 12 frames
// climb from 0 to 1.2, and 7 frames cover the 0.7 between 1.2 and 0.5 in either direction.
TEST_F(HighlightShaderSpriteTest, OnTheSteppedClockTheClimbTakesOnePointTwoSecondsAndEachSwingPointSeven) {
  HighlightShaderSprite* s = pulsing();
  scene_->addChild(s);
  // The scheduler updates only nodes that are running, which the sprite becomes when it is added
  // to the running scene.
  s->scheduleUpdate();
  driver_->setDeltaTime(0.1f);
  driver_->step(6);
  EXPECT_NEAR(s->getDelta(), 0.6f, 1e-4f);
  driver_->step(6);
  EXPECT_NEAR(s->getDelta(), 1.2f, 1e-4f);
  driver_->step(7);
  EXPECT_NEAR(s->getDelta(), 0.5f, 1e-4f);
  driver_->step(7);
  EXPECT_NEAR(s->getDelta(), 1.2f, 1e-4f);
}

TEST_F(HighlightShaderSpriteTest, SwitchingThePulseOffWhileFallingClimbsToOneAndStays) {
  HighlightShaderSprite* s = pulsing();
  // Six steps go 0.25, 0.5, 0.75, 1.0, 1.2, 0.95, so the pulse has just turned and is on its way
  // down.
  for (int i = 0; i < 6; ++i) s->update(0.25f);
  ASSERT_FALSE(s->isRising());
  ASSERT_NEAR(s->getDelta(), 0.95f, 1e-5f);
  s->setAnimated(false);
  EXPECT_TRUE(s->isRising());
  // Without the animation the top is 1.0 and not 1.2: 0.95 + 0.25 = 1.2 is cut to 1.0. The further
  // steps show that it neither climbs on nor swings back.
  s->update(0.25f);
  EXPECT_FLOAT_EQ(s->getDelta(), 1.0f);
  for (int i = 0; i < 4; ++i) s->update(0.25f);
  EXPECT_FLOAT_EQ(s->getDelta(), 1.0f);
  EXPECT_FALSE(s->isRising());
}

TEST_F(HighlightShaderSpriteTest, TheFrameRectangleGrowsByTheBorderButNeverPastTheTexture) {
  struct Case {
    const char* what;
    cocos2d::Rect frame;
    cocos2d::Vec2 bottomLeft;
    cocos2d::Vec2 topRight;
  };
  // With the border of 8 the first frame spans x from 16 - 8 = 8 to 32 + 8 = 40 and y from 10 - 8
  // = 2 to 18 + 8 = 26, each divided by the texture's size. In the second, 0 - 8 and 4 - 8 are
  // held at 0; in the third, 64 + 8 and 32 + 8 are held at 64 and 32, which gives 1.
  const Case cases[] = {
      {"inside", cocos2d::Rect(16, 10, 16, 8), {8 / 64.0f, 2 / 32.0f}, {40 / 64.0f, 26 / 32.0f}},
      {"at the left and bottom edges", cocos2d::Rect(0, 4, 16, 16), {0, 0}, {24 / 64.0f, 28 / 32.0f}},
      {"at the right and top edges", cocos2d::Rect(56, 20, 8, 12), {48 / 64.0f, 12 / 32.0f}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HighlightShaderSprite* s = sprite(c.frame);
    EXPECT_EQ(s->getFrameRect(), c.frame);
    const HighlightShaderSprite::Uniforms u = s->computeUniforms();
    EXPECT_FLOAT_EQ(u.bottomLeft.x, c.bottomLeft.x);
    EXPECT_FLOAT_EQ(u.bottomLeft.y, c.bottomLeft.y);
    EXPECT_FLOAT_EQ(u.topRight.x, c.topRight.x);
    EXPECT_FLOAT_EQ(u.topRight.y, c.topRight.y);
    EXPECT_FLOAT_EQ(u.pixelSizeX, 1 / 64.0f);
    EXPECT_FLOAT_EQ(u.pixelSizeY, 1 / 32.0f);
    EXPECT_EQ(u.borderWidth, 8);
  }

  // A new frame brings its own rectangle.
  HighlightShaderSprite* s = sprite();
  s->setSpriteFrame(cocos2d::SpriteFrame::createWithTexture(texture_, cocos2d::Rect(0, 0, 8, 8)));
  EXPECT_EQ(s->getFrameRect(), cocos2d::Rect(0, 0, 8, 8));
  EXPECT_FLOAT_EQ(s->computeUniforms().bottomLeft.x, 0.0f);
}

TEST_F(HighlightShaderSpriteTest, DrawingHandsTheOutlineProgramEveryValue) {
  HighlightShaderSprite* s = pulsing();
  // Colour bytes become fractions of 255, so 51 turns into 0.2.
  s->setInnerColor(cocos2d::Color4B(255, 0, 51, 255));
  s->setBorderWidth(3);
  s->setInnerBorderPerc(0.5f);
  const HighlightShaderSprite::Uniforms u = s->computeUniforms();
  EXPECT_FLOAT_EQ(u.innerColor.r, 1.0f);
  EXPECT_FLOAT_EQ(u.innerColor.b, 0.2f);
  EXPECT_EQ(u.borderWidth, 3);
  EXPECT_FLOAT_EQ(u.innerBorderPerc, 0.5f);
  EXPECT_EQ(s->getInnerColor(), cocos2d::Color4B(255, 0, 51, 255));

  // Computing the values does not store them in the program state; that happens when the sprite is
  // drawn.
  EXPECT_EQ(s->getHighlightProgramState()->getUniformCount(), 0u);
  s->setPosition(100, 100);
  scene_->addChild(s);
  driver_->step();
  // One drawn frame sets the eight uniforms that kFragment declares. A uniform added to the sprite
  // needs a declaration there and a new count here.
  EXPECT_EQ(s->getHighlightProgramState()->getUniformCount(), 8u);
}

}  // namespace
