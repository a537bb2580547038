// A landed and a flying fighter beside the L airfield of level 90001, drawn into a small offscreen
// window: the frame is compared with the reviewed picture kept in reference/, and the shadows are
// measured in the pixels. DF_UPDATE_REFERENCE=1 writes the capture as the new reference instead.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <string>
#include <utility>
#include <vector>

#include "2d/Sprite.h"
#include "AirWorld.h"
#include "BackgroundMap/HexMap.h"
#include "base/Director.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/NodeContainer.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/components/visual/AirplaneAnimation.h"
#include "gameobjects/units/Unit.h"
#include "platform/FrameCapture.h"
#include "platform/GLCheck.h"
#include "platform/Image.h"
#include "platform/sdl/GLViewSDL.h"
#include "renderer/Renderer.h"

namespace airtest {
namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 160;
constexpr int kChannelTolerance = 16;
constexpr double kAllowedDifferentShare = 0.01;
// Summed over the three channels: what a shadow at its faintest still takes from the sand, well
// above the blending's rounding.
constexpr int kShadowDarkening = 12;
constexpr int kDrawnChange = 4;
// Row 3 right of the airfield at (1, 3): its free landing tile and plain ground beside it.
constexpr int kLandedX = 2;
constexpr int kFlyingX = 3;
constexpr int kRow = 3;

const char* const kReferenceName = "fighters.png";

std::string referencePath() { return std::string(DF_TEST_SOURCE_DIR) + "/reference/" + kReferenceName; }

bool updatingReference() {
  const char* update = std::getenv("DF_UPDATE_REFERENCE");
  return update != nullptr && std::string(update) == "1";
}

// One window for the process, opened by the first test that draws and kept to the end, as the
// other pixel tests keep theirs: unloading the GL driver mid-process hides what it leaks.
cocos2d::GLViewSDL* frameView() {
  static cocos2d::GLViewSDL* view = [] {
    cocos2d::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 0;
    attrs.stencilBits = 0;
    cocos2d::GLView::setGLContextAttrs(attrs);
    cocos2d::GLViewSDL* v =
        cocos2d::GLViewSDL::create("fighter frames", kWidth, kHeight, cocos2d::GLViewSDL::Mode::OFFSCREEN);
    if (v) v->retain();
    return v;
  }();
  return view;
}

// RGBA, top row first.
using Frame = std::vector<uint8_t>;

size_t offsetOf(int x, int row) { return (static_cast<size_t>(row) * kWidth + static_cast<size_t>(x)) * 4; }

int brightness(const Frame& frame, int x, int row) {
  const size_t at = offsetOf(x, row);
  return frame[at] + frame[at + 1] + frame[at + 2];
}

bool channelsDiffer(const Frame& a, const Frame& b, int x, int row, int tolerance) {
  const size_t at = offsetOf(x, row);
  for (size_t c = 0; c < 3; ++c) {
    if (std::abs(a[at + c] - b[at + c]) > tolerance) return true;
  }
  return false;
}

// Share of the pixels whose colour moved by more than the tolerance in some channel. Alpha is left
// out: blending leaves the window's alpha meaningless, and the reference is stored opaque.
double differentShare(const Frame& actual, const Frame& expected) {
  int different = 0;
  for (int row = 0; row < kHeight; ++row) {
    for (int x = 0; x < kWidth; ++x) {
      if (channelsDiffer(actual, expected, x, row, kChannelTolerance)) ++different;
    }
  }
  return static_cast<double>(different) / (kWidth * kHeight);
}

bool loadReference(Frame* frame) {
  auto* image = new cocos2d::Image();
  const bool ok =
      image->initWithImageFile(referencePath()) && image->getWidth() == kWidth && image->getHeight() == kHeight;
  if (ok) {
    const int channels = image->hasAlpha() ? 4 : 3;
    frame->assign(static_cast<size_t>(kWidth) * kHeight * 4, 255);
    const unsigned char* from = image->getData();
    for (size_t i = 0; i < static_cast<size_t>(kWidth) * kHeight; ++i) {
      for (size_t c = 0; c < 3; ++c) (*frame)[i * 4 + c] = from[i * static_cast<size_t>(channels) + c];
    }
  }
  image->release();
  return ok;
}

// Pixels of one column band of the window that a change of the scene made darker or changed.
struct Blob {
  int count = 0;
  double sumRow = 0;
  double sumDarkening = 0;
  double row() const { return count > 0 ? sumRow / count : 0; }
  double darkening() const { return count > 0 ? sumDarkening / count : 0; }
};

// Pixels darker in `with` than in `without` by more than a trace of noise.
Blob darkerPixels(const Frame& with, const Frame& without, int left, int right) {
  Blob blob;
  for (int row = 0; row < kHeight; ++row) {
    for (int x = left; x < right; ++x) {
      const int darkening = brightness(without, x, row) - brightness(with, x, row);
      if (darkening <= kShadowDarkening) continue;
      ++blob.count;
      blob.sumRow += row;
      blob.sumDarkening += darkening;
    }
  }
  return blob;
}

Blob changedPixels(const Frame& with, const Frame& without, int left, int right) {
  Blob blob;
  for (int row = 0; row < kHeight; ++row) {
    for (int x = left; x < right; ++x) {
      if (!channelsDiffer(with, without, x, row, kDrawnChange)) continue;
      ++blob.count;
      blob.sumRow += row;
    }
  }
  return blob;
}

class AirplaneFramePixelTest : public AirWorld {
 protected:
  void SetUp() override {
    AirWorld::SetUp();
    if (HasFatalFailure()) return;
    if (!frameView()) GTEST_SKIP() << "no offscreen GLES2 context";
    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->setOpenGLView(frameView());
    director->setProjection(cocos2d::Director::Projection::_2D);
    cocos2d::glcheck::drain();
    enterMap();
  }

  void TearDown() override {
    if (frameView() && cocos2d::Director::getInstance()->getOpenGLView() == frameView()) {
      cocos2d::Director::getInstance()->getRenderer()->clean();
      GLint bound = -1;
      glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
      EXPECT_EQ(bound, 0) << "a draw left its vertex buffer bound";
      EXPECT_EQ(cocos2d::glcheck::drain(), static_cast<unsigned>(GL_NO_ERROR));
      EXPECT_FALSE(driver()->logContains("GL error"));
      cocos2d::Director::getInstance()->setOpenGLView(driver()->view());
    }
    AirWorld::TearDown();
  }

  // The airfield at (1, 3), a fighter landed on its free landing tile and one flying beside it,
  // after the climb has ended and the hover has run a fixed time, so every run shows the same
  // phase of the bobbing.
  void placeFighters() {
    ASSERT_NE(spawn(kAirfield, 0, 1, kRow), nullptr);
    landed_ = spawn(kFighter, 0, kLandedX, kRow);
    flying_ = flyingFighter(0, kFlyingX, kRow);
    ASSERT_TRUE(landed_ && flying_);
    ASSERT_TRUE(landed_->getAirplaneComp()->isLanded());
    ASSERT_FALSE(flying_->getAirplaneComp()->isLanded());
    // The unit overlay has pixel tests of its own; left out, this picture changes only with the
    // look of the planes.
    for (const auto& entry : Unit::getUnitList()) {
      if (entry.second && entry.second->getHudComp()) entry.second->getHudComp()->getContainer()->setVisible(false);
    }
    stepSeconds(2.0f);
    map()->setRotation(0);
    map()->setScale(1);
    // The landed fighter in the middle, the airfield left of it and the flying one right, with
    // room above for the climb.
    const cocos2d::Vec2 middle = map()->getPixelCoordinates(static_cast<float>(kLandedX), kRow);
    map()->setPosition(cocos2d::Vec2(kWidth / 2.0f, kHeight / 2.0f - 8.0f) - middle);
  }

  Frame capture() {
    cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
    renderer->setClearColor(cocos2d::Color4F(0.85f, 0.76f, 0.56f, 1.0f));
    renderer->clear();
    map()->visit(renderer, cocos2d::Mat4::IDENTITY, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
    renderer->render();
    Frame frame;
    EXPECT_TRUE(cocos2d::FrameCapture::readPixels(0, 0, kWidth, kHeight, &frame));
    if (frame.size() != static_cast<size_t>(kWidth) * kHeight * 4) {
      frame.assign(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    }
    return frame;
  }

  // The window columns of a map tile.
  std::pair<int, int> columnsOf(int x) const {
    const cocos2d::Vec2 centre = map()->convertToWorldSpace(map()->getPixelCoordinates(static_cast<float>(x), kRow));
    const int half = static_cast<int>(map()->getTileWidth() / 2);
    const int c = static_cast<int>(centre.x);
    return {std::max(0, c - half), std::min(kWidth, c + half)};
  }

  static void showShadow(Unit* plane, bool shown) {
    auto* animation = dynamic_cast<AirplaneAnimation*>(plane->getObjectComponent("airplane_animation"));
    ASSERT_TRUE(animation && animation->getShadowSprite());
    animation->getShadowSprite()->setVisible(shown);
  }

  static void showPlane(Unit* plane, bool shown) { plane->getPrimaryDrawable()->getDrawable()->setVisible(shown); }

  Unit* landed_ = nullptr;
  Unit* flying_ = nullptr;
};

TEST_F(AirplaneFramePixelTest, TheFightersLookAsTheReviewedPicture) {
  placeFighters();
  if (HasFatalFailure()) return;
  const Frame frame = capture();
  if (updatingReference()) {
    std::filesystem::create_directories(std::filesystem::path(referencePath()).parent_path());
    ASSERT_TRUE(cocos2d::FrameCapture::writePNG(referencePath(), frame, kWidth, kHeight));
    GTEST_SKIP() << "wrote the reference " << referencePath() << "; look at it before keeping it";
  }
  Frame reference;
  ASSERT_TRUE(loadReference(&reference)) << "no " << kWidth << "x" << kHeight << " reference at " << referencePath()
                                         << "; run with DF_UPDATE_REFERENCE=1 to write one";
  const double share = differentShare(frame, reference);
  if (share > kAllowedDifferentShare) {
    const std::string actual = std::filesystem::absolute("fighters-actual.png").string();
    cocos2d::FrameCapture::writePNG(actual, frame, kWidth, kHeight);
    ADD_FAILURE() << std::fixed << std::setprecision(2) << share * 100 << " % of the pixels differ from "
                  << referencePath() << " by more than " << kChannelTolerance << " in a channel (at most "
                  << kAllowedDifferentShare * 100 << " % may); the capture is " << actual;
  }
}

// The comparison must see the planes: the same scene with the flying fighter set down on its tile
// is not taken for the reference.
TEST_F(AirplaneFramePixelTest, AFighterSetDownIsToldApartFromTheReference) {
  if (updatingReference()) GTEST_SKIP() << "the reference is being rewritten";
  placeFighters();
  if (HasFatalFailure()) return;
  Frame reference;
  ASSERT_TRUE(loadReference(&reference)) << referencePath();
  flying_->getAirplaneComp()->land();
  flying_->scheduleTask(TaskData(TASK_AIRPLANE_LAND, 0, 0));
  stepSeconds(2.0f);
  EXPECT_GT(differentShare(capture(), reference), kAllowedDifferentShare);
}

// The shadow is measured apart from what covers it: frames with and without the planes, and with
// and without the shadows, tell the shadow's whole footprint from the part left in sight.
TEST_F(AirplaneFramePixelTest, EachFighterCastsAShadowAndTheFlyingOneFurtherAndFainter) {
  placeFighters();
  if (HasFatalFailure()) return;
  const Frame full = capture();
  for (Unit* plane : {landed_, flying_}) showShadow(plane, false);
  const Frame noShadows = capture();
  for (Unit* plane : {landed_, flying_}) showPlane(plane, false);
  const Frame nothing = capture();
  for (Unit* plane : {landed_, flying_}) showShadow(plane, true);
  const Frame onlyShadows = capture();

  struct Measured {
    Blob inSight, footprint, plane;
  };
  auto measure = [&](int tileX) {
    const auto [left, right] = columnsOf(tileX);
    return Measured{darkerPixels(full, noShadows, left, right), darkerPixels(onlyShadows, nothing, left, right),
                    changedPixels(noShadows, nothing, left, right)};
  };
  const Measured landed = measure(kLandedX);
  const Measured flying = measure(kFlyingX);

  for (const Measured* m : {&landed, &flying}) {
    const char* name = m == &landed ? "landed" : "flying";
    EXPECT_GE(m->plane.count, 200) << name << ": the fighter is drawn on its tile";
    EXPECT_GE(m->footprint.count, 200) << name << ": a whole fighter's silhouette of shadow";
    EXPECT_GE(m->inSight.count, 20) << name << ": part of the shadow shows beside the plane";
  }
  // Rows grow downwards: the shadow lies below the plane by its height above the ground.
  const double landedDrop = landed.footprint.row() - landed.plane.row();
  const double flyingDrop = flying.footprint.row() - flying.plane.row();
  EXPECT_NEAR(landedDrop, 0.0, 3.0) << "a landed plane stands on its shadow";
  EXPECT_NEAR(flyingDrop, AirplaneAnimation::kFlightHeight, 4.0) << "a flying plane's shadow is its height below";
  EXPECT_GT(landed.footprint.darkening(), 1.8 * flying.footprint.darkening())
      << "strong on the ground, faint in the air: " << landed.footprint.darkening() << " against "
      << flying.footprint.darkening();
}

}  // namespace
}  // namespace airtest
