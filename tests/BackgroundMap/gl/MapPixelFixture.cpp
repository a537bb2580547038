/*
 * Draws battlefield nodes into the shared offscreen window and reads single pixels back for
 * checking. SetUp starts a test with an empty renderer, no pending GL error and a fresh log
 * capture, and TearDown checks what the draws left behind in GL state and in that log. In between,
 * a test places its map with fitIntoWindow, renders with drawFrame and then samples, because the
 * pixel helpers draw nothing themselves.
 */
#include "MapPixelFixture.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "BackgroundMap/HexMap.h"
#include "RenderFixtures.h"
#include "base/Director.h"
#include "platform/FrameCapture.h"
#include "platform/GLCheck.h"
#include "renderer/Renderer.h"

namespace maptest {

void MapPixelFixture::SetUp() {
  battlefield::MapFixture::SetUp();
  // A fatal assertion in the base SetUp only returns from that function, so it has to be asked for
  // here before going on.
  if (HasFatalFailure()) return;
  if (rendertest::sharedView() == nullptr) GTEST_SKIP() << "no offscreen GLES2 context";
  cocos2d::Director* director = cocos2d::Director::getInstance();
  director->setProjection(cocos2d::Director::Projection::_2D);
  director->getRenderer()->clean();
  // Errors left by earlier GL work would otherwise be counted against this test in TearDown.
  cocos2d::glcheck::drain();
  logs_ = std::make_unique<dftest::LogCapture>();
}

void MapPixelFixture::TearDown() {
  // TearDown also runs after SetUp has skipped the test, and then there is no context to query.
  if (rendertest::sharedView() != nullptr) {
    cocos2d::Director::getInstance()->getRenderer()->clean();
    GLint bound = -1;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
    EXPECT_EQ(bound, 0) << "a draw left its vertex buffer bound";
    EXPECT_EQ(cocos2d::glcheck::drain(), static_cast<unsigned>(GL_NO_ERROR));
    if (logs_) {
      EXPECT_FALSE(logs_->contains("GL error"));
    }
  }
  logs_.reset();
  battlefield::MapFixture::TearDown();
}

void MapPixelFixture::fitIntoWindow(HexMap* map, float scale) {
  map->setRotation(0);
  map->setScale(scale);
  // Tile (0, 0) is centred on the map's origin: keep its lower half inside the window.
  map->setPosition(cocos2d::Vec2(std::ceil(map->getTileWidth() * scale), std::ceil(map->getTileHeight() * scale)));
}

void MapPixelFixture::drawFrame(const cocos2d::Color4F& clear, std::initializer_list<cocos2d::Node*> nodes) {
  cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
  renderer->setClearColor(clear);
  renderer->clear();
  for (cocos2d::Node* node : nodes) {
    // The node's ancestors are not visited, so their combined transform has to be handed in for a
    // child to land in its place.
    const cocos2d::Mat4 parent =
        node->getParent() != nullptr ? node->getParent()->getNodeToWorldTransform() : cocos2d::Mat4::IDENTITY;
    node->visit(renderer, parent, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
  }
  renderer->render();
}

cocos2d::Color4B MapPixelFixture::pixelOnMap(HexMap* map, const cocos2d::Vec2& mapPoint) const {
  const cocos2d::Vec2 at = map->convertToWorldSpace(mapPoint);
  return pixel(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
}

cocos2d::Color4B MapPixelFixture::pixelAtTile(HexMap* map, int x, int y) const {
  return pixelOnMap(map, map->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y)));
}

cocos2d::Color4B MapPixelFixture::pixel(int x, int y) const { return cocos2d::FrameCapture::pixelAt(x, y); }

}  // namespace maptest
