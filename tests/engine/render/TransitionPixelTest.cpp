/*
 * Runs a one-second fade from a red scene to a green one in the shared window and compares the
 * centre pixel of the drawn frames with the colour the fade layer's opacity predicts.
 */
#include <gtest/gtest.h>

#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "2d/Transition.h"
#include "RenderFixtures.h"
#include "base/Director.h"
#include "platform/sdl/GLViewSDL.h"

using namespace cocos2d;
using rendertest::colorNear;

namespace {

class TransitionPixelTest : public rendertest::PixelTest {
 protected:
  // Needs a frame kept by the view. Pixels are 4 bytes, row after row: in a 4 x 2 frame the centre
  // starts at byte (1 * 4 + 2) * 4 = 24.
  Color4B centre() const {
    GLViewSDL* view = rendertest::sharedView();
    const std::vector<uint8_t>& frame = view->getLastFrame();
    const int w = view->getLastFrameWidth();
    const int h = view->getLastFrameHeight();
    const uint8_t* p = &frame[static_cast<size_t>(((h / 2) * w + w / 2) * 4)];
    // Blending leaves the window's alpha channel meaningless; only colour is seen.
    return Color4B(p[0], p[1], p[2], 255);
  }
};

Scene* filled(const Color4B& color) {
  Scene* scene = Scene::create();
  scene->addChild(LayerColor::create(color, rendertest::kViewWidth, rendertest::kViewHeight));
  return scene;
}

// Black at the given opacity over a channel, rounded: 200 under 128 gives 99.6, so 100.
GLubyte faded(GLubyte channel, GLubyte fadeOpacity) {
  return static_cast<GLubyte>(channel * (255 - fadeOpacity) / 255.0f + 0.5f);
}

TEST_F(TransitionPixelTest, FadeCoversTheOldSceneThenUncoversTheNewOne) {
  Director* director = Director::getInstance();
  GLViewSDL* view = rendertest::sharedView();
  view->setKeepLastFrame(true);
  // Held here: the frame's autorelease drain would free them otherwise.
  Scene* outgoing = filled(Color4B(255, 0, 0, 255));
  Scene* incoming = filled(Color4B(0, 255, 0, 255));
  outgoing->retain();
  incoming->retain();
  director->runWithScene(outgoing);
  director->mainLoop(0.0f);
  EXPECT_TRUE(colorNear(centre(), Color4B(255, 0, 0, 255)));

  auto* fade = TransitionFade::create(1.0f, incoming, Color3B(0, 0, 0));
  director->replaceScene(fade);
  bool sawBlack = false;
  bool sawHalfRed = false;
  bool sawHalfGreen = false;
  // At 0.05 s a frame the fade takes about 20 frames; the limit of 30 ends a stuck one.
  for (int frame = 0; frame < 30 && director->getRunningScene() != incoming; ++frame) {
    director->mainLoop(0.05f);
    // The fade is not retained here, so it is used only while the director runs it.
    if (director->getRunningScene() != fade) continue;
    LayerColor* layer = fade->getFadeLayer();
    if (!layer) continue;
    const GLubyte o = layer->getDisplayedOpacity();
    const bool oldShown = outgoing->isVisible();
    const Color4B expected = oldShown ? Color4B(faded(255, o), 0, 0, 255) : Color4B(0, faded(255, o), 0, 255);
    EXPECT_TRUE(colorNear(centre(), expected, 3)) << "frame " << frame << " opacity " << int(o);
    sawBlack = sawBlack || o >= 250;
    sawHalfRed = sawHalfRed || (oldShown && o > 64 && o < 192);
    sawHalfGreen = sawHalfGreen || (!oldShown && o > 64 && o < 192);
  }
  // The loop can skip frames, so these prove that the phases were really compared.
  EXPECT_TRUE(sawBlack);
  EXPECT_TRUE(sawHalfRed);
  EXPECT_TRUE(sawHalfGreen);
  EXPECT_EQ(director->getRunningScene(), incoming);
  // Draws the new scene without the transition.
  director->mainLoop(0.05f);
  EXPECT_TRUE(colorNear(centre(), Color4B(0, 255, 0, 255)));
  view->setKeepLastFrame(false);
  outgoing->release();
  incoming->release();
}

}  // namespace
