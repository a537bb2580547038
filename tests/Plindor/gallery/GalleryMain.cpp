// Captures the gallery screen: plindor_gallery WIDTH HEIGHT DEBUG(0|1) OUT.png [drawing]
// The focus is moved twice with the down key first, so the capture shows a focused button
// (visible with the layout debug drawing on). With "drawing" the drawing screen is captured
// instead: its list scrolled by twelve down presses, then the dialog pushed over the greyed
// background.
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "2d/Scene.h"
#include "DrawingScreen.h"
#include "GalleryScreen.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "platform/GLView.h"
#include "platform/sdl/GLViewSDL.h"
#include "plindor/ui/RootLayer.h"
#include "plindor/ui/layout/BorderLayoutWidget.h"
#include "plindor/ui/layout/LinearLayoutWidget.h"

// The window lives until the process ends, as the game's own does: tearing the GL driver down
// first would unload it before the leak checker can attribute what it keeps. Not internal, so
// the optimiser keeps the store that makes it reachable.
cocos2d::GLViewSDL* g_galleryView = nullptr;

namespace {

// The captured pixel under the middle of a node, its frame pixels computed from the node on screen.
cocos2d::Color4B pixelUnder(const cocos2d::GLViewSDL& view, const cocos2d::Node& node) {
  const cocos2d::Size& size = node.getContentSize();
  const cocos2d::Vec2 middle = node.convertToWorldSpace(cocos2d::Vec2(size.width / 2, size.height / 2));
  const int x = static_cast<int>(middle.x);
  const int row = view.getLastFrameHeight() - 1 - static_cast<int>(middle.y);
  const uint8_t* p = &view.getLastFrame()[static_cast<size_t>((row * view.getLastFrameWidth() + x) * 4)];
  return cocos2d::Color4B(p[0], p[1], p[2], p[3]);
}

// The captured pixel under a point of a node, through the view's design-to-frame scale.
cocos2d::Color4B pixelAt(const cocos2d::GLViewSDL& view, const cocos2d::Node& node, const cocos2d::Vec2& local) {
  const cocos2d::Vec2 world = node.convertToWorldSpace(local);
  const int x = static_cast<int>(world.x * view.getScaleX());
  const int row = view.getLastFrameHeight() - 1 - static_cast<int>(world.y * view.getScaleY());
  const uint8_t* p = &view.getLastFrame()[static_cast<size_t>((row * view.getLastFrameWidth() + x) * 4)];
  return cocos2d::Color4B(p[0], p[1], p[2], p[3]);
}

bool near(const cocos2d::Color4B& a, const cocos2d::Color4B& b) {
  return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

// What the capture must show: the centre field in its colour, and the focused third button
// tinted by the debug drawing exactly when that is on.
bool checkCapture(const cocos2d::GLViewSDL& view, plindor::ui::Widget& screen, bool debug) {
  auto& border = static_cast<plindor::ui::BorderLayoutWidget&>(screen);
  auto* list = static_cast<plindor::ui::LinearLayoutWidget*>(border.getLeftWidget());
  plindor::ui::Widget* third = list->getItem(2);
  if (list->findFocus() != third) {
    std::fprintf(stderr, "plindor_gallery: the focus is on item %ld of the list, not on the third\n",
                 list->getItemIndex(list->findFocus()));
    return false;
  }
  const cocos2d::Color4B field = pixelUnder(view, *border.getCenterWidget());
  const cocos2d::Color4B button = pixelUnder(view, *third);
  const cocos2d::Color4B plain(178, 144, 80, 255);
  bool ok = near(field, cocos2d::Color4B(70, 140, 96, 255));
  ok = ok && (debug ? button.r > plain.r + 5 && button.g < plain.g - 5 : near(button, plain));
  if (!ok) {
    std::fprintf(stderr, "plindor_gallery: field (%d, %d, %d), focused button (%d, %d, %d)\n", field.r, field.g,
                 field.b, button.r, button.g, button.b);
  }
  return ok;
}

// The drawing screen: the list scrolled with the focus on row 11, the dialog open over a grey
// background (the centre field's green greyed by the separation layer's shader).
bool checkDrawing(const cocos2d::GLViewSDL& view, const plindorgallery::DrawingScreen& s, long focusedRow) {
  // One of the twelve presses finds the next row still below the window and scrolls instead.
  if (focusedRow != 11) {
    std::fprintf(stderr, "plindor_gallery: twelve down presses focused row %ld, not 11\n", focusedRow);
    return false;
  }
  const long focused = s.list->getItemIndex(s.list->findFocus());
  if (focused != -1 || s.scroll->getScrollOffset() <= 0.0f || !s.stack->isSeparationActive()) {
    std::fprintf(stderr, "plindor_gallery: list focus %ld, scroll offset %.1f, separation %d\n", focused,
                 s.scroll->getScrollOffset(), s.stack->isSeparationActive());
    return false;
  }
  auto* inside = static_cast<plindor::ui::Widget*>(s.dialog->getContent()->getChildren().at(1));
  // Clear of the labels: the dialog's lower left corner and the top right of the window.
  const cocos2d::Color4B dialog = pixelAt(view, *inside, cocos2d::Vec2(4, 4));
  const cocos2d::Size window = s.stack->getContentSize();
  const cocos2d::Color4B grey = pixelAt(view, *s.stack, cocos2d::Vec2(window.width - 20, window.height - 60));
  const bool ok = near(dialog, cocos2d::Color4B(214, 176, 96, 255)) && std::abs(grey.r - grey.g) <= 3 &&
                  std::abs(grey.g - grey.b) <= 3 && grey.g < 140;
  if (!ok) {
    std::fprintf(stderr, "plindor_gallery: dialog (%d, %d, %d), background (%d, %d, %d)\n", dialog.r, dialog.g,
                 dialog.b, grey.r, grey.g, grey.b);
  }
  return ok;
}

}  // namespace

// At HD the design stays 480 x 320 at content scale 2, as the game runs, so the background
// target is sized in frame pixels.
bool captureDrawing(cocos2d::HeadlessDriver& driver, cocos2d::GLViewSDL& view, int width, const std::string& out,
                    bool& looksRight) {
  cocos2d::Director* director = cocos2d::Director::getInstance();
  if (width >= 960) {
    view.setDesignResolutionSize(480, 320, cocos2d::ResolutionPolicy::FIXED_HEIGHT);
    director->setContentScaleFactor(2.0f);
  }
  cocos2d::Scene* scene = cocos2d::Scene::create();
  plindorgallery::DrawingScreen screen = plindorgallery::buildDrawingScreen();
  scene->addChild(plindor::ui::RootLayer::create(plindor::ui::CCPtr<plindor::ui::Widget>(screen.stack.get())));
  director->runWithScene(scene);
  driver.step(2);
  // Only a laid-out list has rows in view to take the focus. The first request links the path
  // from the border layout down; the view above links to the border layout only once that
  // path exists (entering a list with no direction finds nothing), hence the second.
  if (plindor::ui::Widget* first = screen.list->findFirstSelectableItem()) {
    first->requestFocus();
    first->requestFocus();
  }
  for (int i = 0; i < 12; ++i) {
    driver.keyPress(cocos2d::EventKeyboard::KeyCode::KEY_DOWN_ARROW);
    driver.step(8);
  }
  driver.step(60);
  const long focusedRow = screen.list->getItemIndex(screen.list->findFocus());
  screen.stack->pushUiStateOver(screen.dialog.get());
  driver.step(45);
  const bool saved = view.saveLastFrame(out);
  looksRight = checkDrawing(view, screen, focusedRow);
  return saved;
}

int main(int argc, char** argv) {
  if (argc != 5 && !(argc == 6 && std::string(argv[5]) == "drawing")) {
    std::fprintf(stderr, "usage: %s WIDTH HEIGHT DEBUG(0|1) OUT.png [drawing]\n", argv[0]);
    return 2;
  }
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  const bool debug = std::string(argv[3]) == "1";
  const std::string out = argv[4];
  if (width <= 0 || height <= 0) {
    std::fprintf(stderr, "plindor_gallery: bad size %s x %s\n", argv[1], argv[2]);
    return 2;
  }

  cocos2d::GLViewSDL* view = g_galleryView =
      cocos2d::GLViewSDL::create("plindor gallery", width, height, cocos2d::GLViewSDL::Mode::OFFSCREEN);
  if (!view) {
    std::fprintf(stderr, "plindor_gallery: no offscreen GL view\n");
    return 1;
  }
  view->setKeepLastFrame(true);
  view->retain();
  bool saved = false;
  bool looksRight = false;
  {
    cocos2d::HeadlessDriver driver(view, cocos2d::HeadlessDriver::DEFAULT_DT, false);
    plindor::ui::Widget::setLayoutDebugEnabled(debug);
    if (argc == 6) {
      saved = captureDrawing(driver, *view, width, out, looksRight);
    } else {
      cocos2d::Scene* scene = cocos2d::Scene::create();
      plindor::ui::CCPtr<plindor::ui::Widget> screen = plindorgallery::buildGalleryScreen();
      scene->addChild(plindor::ui::RootLayer::create(screen));
      cocos2d::Director::getInstance()->runWithScene(scene);
      driver.step(2);
      for (int i = 0; i < 2; ++i) {
        driver.keyPress(cocos2d::EventKeyboard::KeyCode::KEY_DOWN_ARROW);
        driver.step(1);
      }
      driver.step(2);
      saved = view->saveLastFrame(out);
      looksRight = checkCapture(*view, *screen, debug);
    }
  }
  if (!saved) {
    std::fprintf(stderr, "plindor_gallery: could not write %s\n", out.c_str());
    return 1;
  }
  std::printf("plindor_gallery: wrote %s\n", out.c_str());
  return looksRight ? 0 : 1;
}
