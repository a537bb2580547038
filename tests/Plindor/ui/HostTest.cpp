/*
 * Covers the two nodes that carry a widget tree inside a cocos2d scene, WidgetNode and RootLayer:
 * attaching and replacing content, aligning it in the window, laying it out lazily, turning keys
 * into commands and following window resizes. The RootLayer tests host a SizedProbe, step the
 * driver or press keys, and read back the rectangles and command ids it logged. A change to a
 * hosted widget shows up in its layout only after the next driver step. The expected positions are
 * worked out for a 480 x 320 window unless the test resizes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "plindor/ui/RootLayer.h"
#include "plindor/ui/WidgetNode.h"
#include "plindor/ui/widgets/FrameWidget.h"

using namespace plindor::ui;
using cocos2d::EventKeyboard;
using cocos2d::Rect;
using cocos2d::Size;
using plindortest::UiTest;

namespace {

// A frame of a fixed measured size that remembers the rectangles it was laid out in and the
// commands that reached its general reaction.
class SizedProbe : public FrameWidget {
 public:
  std::vector<Rect> layouts;
  std::vector<std::string> commands;

  // Logs the id and then gives the base class's answer, so that watching a command does not alter
  // how it is dispatched.
  Command::Result onCommand(const Command& command) override {
    commands.push_back(command.getId());
    return FrameWidget::onCommand(command);
  }

 protected:
  void onLayout(const Rect& rect) override {
    // Joins the origin from getLayoutRect with the size passed in, so the log holds the position
    // within the host. This relies on the layout rectangle being up to date before onLayout runs.
    layouts.push_back(Rect(getLayoutRect().origin, rect.size));
    FrameWidget::onLayout(rect);
  }
};

CCPtr<SizedProbe> sized(float w, float h) {
  CCPtr<SizedProbe> probe = Create<SizedProbe>();
  // The probe has no content, so its minimum size is also what it measures.
  probe->setMinSize(Size(w, h));
  return probe;
}

void expectRect(const Rect& actual, float x, float y, float w, float h) {
  EXPECT_FLOAT_EQ(actual.origin.x, x);
  EXPECT_FLOAT_EQ(actual.origin.y, y);
  EXPECT_FLOAT_EQ(actual.size.width, w);
  EXPECT_FLOAT_EQ(actual.size.height, h);
}

class PlindorHost : public UiTest {};

}  // namespace

TEST_F(PlindorHost, ANullContentOnAnEmptyHostDoesNothing) {
  WidgetNode* node = WidgetNode::create();
  ASSERT_NE(node, nullptr);
  // An odd size is set first so that any resizing by the null content would show.
  node->setContentSize(Size(7, 7));
  node->setContent(nullptr);
  EXPECT_EQ(node->getContent(), nullptr);
  EXPECT_FLOAT_EQ(node->getContentSize().width, 7);
  EXPECT_EQ(node->getChildrenCount(), 0);
}

TEST_F(PlindorHost, ReplacingTheContentDetachesTheOldFirst) {
  CCPtr<Widget> embedding = Create<Widget>();
  WidgetNode* node = WidgetNode::create();
  // The embedding widget is set before the content, and the content takes it over as its parent
  // widget when it is attached.
  node->setParentWidget(embedding);
  CCPtr<SizedProbe> first = sized(10, 10);
  node->setContent(first);
  EXPECT_EQ(first->getParentWidget(), embedding.get());
  EXPECT_EQ(first->getParent(), node);
  CCPtr<SizedProbe> second = sized(20, 30);
  node->setContent(second);
  // The old content loses both links, its parent node and its parent widget, while the new one
  // gets the same embedding widget.
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(first->getParentWidget(), nullptr);
  EXPECT_EQ(second->getParentWidget(), embedding.get());
  EXPECT_EQ(node->getChildrenCount(), 1);
  // A plain host takes the size of its laid-out content.
  EXPECT_FLOAT_EQ(node->getContentSize().width, 20);
  EXPECT_FLOAT_EQ(node->getContentSize().height, 30);
}

TEST_F(PlindorHost, TheRootLayerAlignsItsContentInTheWindow) {
  struct Case {
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    Rect expected;
  };
  // Default centres on both axes: (480 - 200) / 2 = 140 and (320 - 100) / 2 = 110. Fill stretches
  // the width to the full 480. The y axis grows upward, so Top gives 320 - 100 = 220 and Bottom
  // gives 0; Right gives 480 - 200 = 280.
  const Case cases[] = {
      {HorizontalAlignment::Default, VerticalAlignment::Default, Rect(140, 110, 200, 100)},
      {HorizontalAlignment::Fill, VerticalAlignment::Top, Rect(0, 220, 480, 100)},
      {HorizontalAlignment::Right, VerticalAlignment::Bottom, Rect(280, 0, 200, 100)},
  };
  for (const Case& c : cases) {
    CCPtr<SizedProbe> content = sized(200, 100);
    content->setHorizontalAlignment(c.horizontal);
    content->setVerticalAlignment(c.vertical);
    RootLayer* layer = host(content);
    ASSERT_FALSE(content->layouts.empty());
    const Rect& got = content->layouts.back();
    expectRect(got, c.expected.origin.x, c.expected.origin.y, c.expected.size.width, c.expected.size.height);
    // The layer keeps the window's size whatever its content measures.
    EXPECT_FLOAT_EQ(layer->getContentSize().width, 480);
    EXPECT_FLOAT_EQ(layer->getContentSize().height, 320);
    // Takes this layer out of the scene before the next case hosts its own.
    layer->removeFromParent();
  }
}

TEST_F(PlindorHost, LayoutIsLazyAndHappensOnTheNextVisit) {
  CCPtr<SizedProbe> content = sized(200, 100);
  host(content);
  // The count is taken as a baseline, so the test does not depend on how many passes hosting
  // itself caused.
  const size_t passes = content->layouts.size();
  driver.step(3);
  EXPECT_EQ(content->layouts.size(), passes);
  content->setMinSize(Size(100, 50));
  // The setter only marks the layout as outdated; the new pass comes with the step below.
  EXPECT_EQ(content->layouts.size(), passes);
  driver.step(1);
  ASSERT_EQ(content->layouts.size(), passes + 1);
  // Centred again with the new size: (480 - 100) / 2 = 190 and (320 - 50) / 2 = 135.
  expectRect(content->layouts.back(), 190, 135, 100, 50);
}

TEST_F(PlindorHost, KeysBecomeCommands) {
  CCPtr<SizedProbe> content = sized(10, 10);
  host(content);
  struct Case {
    EventKeyboard::KeyCode key;
    const char* command;
  };
  // A null command marks a key that must produce nothing. Escape means back but backspace does
  // not, and three different enter keys all give action.
  const Case cases[] = {
      {EventKeyboard::KeyCode::KEY_ESCAPE, "back"},
      {EventKeyboard::KeyCode::KEY_RETURN, "action"},
      {EventKeyboard::KeyCode::KEY_KP_ENTER, "action"},
      {EventKeyboard::KeyCode::KEY_ENTER, "action"},
      {EventKeyboard::KeyCode::KEY_LEFT_ARROW, "cursor.left"},
      {EventKeyboard::KeyCode::KEY_RIGHT_ARROW, "cursor.right"},
      {EventKeyboard::KeyCode::KEY_UP_ARROW, "cursor.up"},
      {EventKeyboard::KeyCode::KEY_DOWN_ARROW, "cursor.down"},
      {EventKeyboard::KeyCode::KEY_SPACE, nullptr},
      {EventKeyboard::KeyCode::KEY_A, nullptr},
      {EventKeyboard::KeyCode::KEY_BACKSPACE, nullptr},
  };
  for (const Case& c : cases) {
    content->commands.clear();
    press(c.key);
    const std::vector<std::string> expected =
        c.command ? std::vector<std::string>{c.command} : std::vector<std::string>{};
    EXPECT_EQ(content->commands, expected) << static_cast<int>(c.key);
  }
}

TEST_F(PlindorHost, AnArrowWithNothingFocusableIsLeftOpenEverywhere) {
  CCPtr<SizedProbe> content = sized(10, 10);
  RootLayer* layer = host(content);
  // With nothing to move the focus to, the arrow is not used up and the caller sees it as still
  // open.
  EXPECT_EQ(layer->sendCommand(Command::CMD_CURSOR_DOWN), Command::NotHandled);
  press(EventKeyboard::KeyCode::KEY_DOWN_ARROW);
  EXPECT_EQ(content->findFocus(), nullptr);
  // This layer has no content and is not added to the scene, yet it must still answer a command.
  RootLayer* empty = RootLayer::create();
  EXPECT_EQ(empty->sendCommand(Command::CMD_ACTION), Command::NotHandled);
}

TEST_F(PlindorHost, AResizeLaysOutAtTheNewSize) {
  CCPtr<SizedProbe> content = sized(200, 100);
  RootLayer* layer = host(content);
  driver.resize(960, 640);
  driver.step(1);
  EXPECT_FLOAT_EQ(layer->getContentSize().width, 960);
  EXPECT_FLOAT_EQ(layer->getContentSize().height, 640);
  // Centred in the new window: (960 - 200) / 2 = 380 and (640 - 100) / 2 = 270.
  expectRect(content->layouts.back(), 380, 270, 200, 100);
}

// The layer's resize listener goes with the layer, so a later resize reaches nobody (ASan).
TEST_F(PlindorHost, AResizeAfterTheLayerIsGoneReachesNobody) {
  CCPtr<SizedProbe> content = sized(200, 100);
  {
    // The pointer keeps the layer alive through removeFromParent; the end of the block then gives
    // up this reference. The content has its own reference outside and outlives the layer.
    CCPtr<RootLayer> layer = host(content);
    layer->removeFromParent();
  }
  driver.step(1);
  // Counted after the step, so passes that belong to the removal are not blamed on the resize.
  const size_t passes = content->layouts.size();
  driver.resize(800, 600);
  driver.step(1);
  EXPECT_EQ(content->layouts.size(), passes);
}
