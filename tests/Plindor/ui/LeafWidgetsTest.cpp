/*
 * Checks the widgets that draw something themselves: images, nine-patches, single-line and wrapped
 * text, and rows of an icon with text. Image tests register a frame of known size with addFrame,
 * set it by name, then measure and lay out the widget and read the cocos2d node behind it. The
 * frames live in the shared cache, which the fixture empties at the end of each test, so every
 * test adds the ones it needs. Row arithmetic uses a text widget of fixed size, which keeps font
 * metrics out of the expected numbers.
 */
#include <gtest/gtest.h>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "DrawingFixture.h"
#include "plindor/ui/widgets/IconWithTextWidget.h"
#include "plindor/ui/widgets/ImageWidget.h"
#include "plindor/ui/widgets/TextWidget.h"
#include "ui/Scale9Sprite.h"

namespace plindortest {
namespace {

using cocos2d::Rect;
using cocos2d::Size;
using plindor::ui::IconWithTextWidget;
using plindor::ui::ImageNinePatchWidget;
using plindor::ui::ImageWidget;
using plindor::ui::LayoutConstraints;
using plindor::ui::TextAreaWidget;
using plindor::ui::TextWidget;

// A text widget whose measure is fixed, recording the constraints it was offered.
class FixedText : public TextWidget {
 public:
  Size fixed;
  // Shows what a parent passed down, which the fixed answer alone would hide.
  LayoutConstraints offered;

 protected:
  Size onMeasure(const LayoutConstraints& c) override {
    offered = c;
    return fixed;
  }
};

class PlindorLeafWidgets : public DrawingTest {};

TEST_F(PlindorLeafWidgets, AnImageMeasuresItsFrameWhateverTheConstraints) {
  addFrame("img", 64, 32);
  CCPtr<ImageWidget> image = Create<ImageWidget>();
  image->setImage("img");
  for (const LayoutConstraints c : {LayoutConstraints(10, 10), LayoutConstraints(500, 500), LayoutConstraints(0, 0)}) {
    EXPECT_EQ(image->measure(c), Size(64, 32));
  }
  image->layout(Rect(5, 7, 200, 100));
  // The 200 x 100 area does not stretch the sprite: it keeps 64 x 32 at scale 1. Its position is
  // relative to the widget, so the (5, 7) of the layout does not appear in it.
  EXPECT_EQ(image->getSprite()->getContentSize(), Size(64, 32));
  EXPECT_EQ(image->getSprite()->getPosition(), cocos2d::Vec2::ZERO);
  EXPECT_EQ(image->getSprite()->getScaleX(), 1.0f);
}

TEST_F(PlindorLeafWidgets, MissingFramesShowNothingAndMeasureNothing) {
  CCPtr<ImageWidget> image = Create<ImageWidget>();
  image->setImage("no such frame");
  EXPECT_EQ(image->measure(LayoutConstraints(100, 100)), Size::ZERO);
  // An image widget keeps its sprite and hides it when the frame is missing. The nine-patch and
  // the icon row below have no node at all in that case, so their getters return null.
  EXPECT_FALSE(image->getSprite()->isVisible());

  CCPtr<ImageNinePatchWidget> patch = Create<ImageNinePatchWidget>();
  patch->setImage("no such frame");
  EXPECT_EQ(patch->getNinePatch(), nullptr);
  EXPECT_EQ(patch->measure(LayoutConstraints(100, 100)), Size::ZERO);

  CCPtr<IconWithTextWidget> row = Create<IconWithTextWidget>();
  row->setIcon("no such frame");
  EXPECT_EQ(row->getIconNode(), nullptr);
  EXPECT_EQ(row->measure(LayoutConstraints(100, 100)), Size::ZERO);
}

TEST_F(PlindorLeafWidgets, ANinePatchStretchesOverItsArea) {
  addFrame("patch", 30, 20);
  CCPtr<ImageNinePatchWidget> patch = Create<ImageNinePatchWidget>();
  EXPECT_EQ(patch->measure(LayoutConstraints(100, 100)), Size::ZERO);
  patch->setImage("patch");
  ASSERT_NE(patch->getNinePatch(), nullptr);
  EXPECT_EQ(patch->getNinePatch()->getRenderingType(), cocos2d::ui::Scale9Sprite::RenderingType::SLICE);
  // The measure is the frame's own 30 x 20, even above an offer of 10 x 10. Stretching comes only
  // with the layout, which gives the patch the whole area.
  EXPECT_EQ(patch->measure(LayoutConstraints(10, 10)), Size(30, 20));
  patch->layout(Rect(0, 0, 200, 50));
  EXPECT_EQ(patch->getNinePatch()->getContentSize(), Size(200, 50));
}

// A row whose text widget measures 50 x 14.
class FixedRow : public IconWithTextWidget {
 public:
  // The cast holds because makeTextWidget below creates nothing but FixedText.
  FixedText* fixedText() const { return static_cast<FixedText*>(peekTextWidget()); }

 protected:
  CCPtr<TextWidget> makeTextWidget() override {
    CCPtr<FixedText> text = Create<FixedText>();
    text->fixed = Size(50, 14);
    // The base-typed pointer is built while the local one still holds the widget, so the widget
    // stays alive as it is handed over.
    return CCPtr<TextWidget>(text.get());
  }
};

TEST_F(PlindorLeafWidgets, IconWithTextMeasuresAndPlacesItsParts) {
  addFrame("icon", 20, 20);
  struct Case {
    float textArea;
    Size measured;
    float offeredWidth;
  };
  // A text area of 0 means no fixed width: the text is offered the full 300, and the row measures
  // 32 + 50 = 82. With 80 the text is offered 80 and the area counts in full, 32 + 80 = 112,
  // although the text needs only 50. The height is the icon's 20, which is more than the text's
  // 14.
  for (const Case& c : {Case{0, Size(82, 20), 300}, Case{80, Size(112, 20), 80}}) {
    SCOPED_TRACE(c.textArea);
    CCPtr<FixedRow> row = Create<FixedRow>();
    row->setIcon("icon");
    row->setIconAreaWidth(32);
    row->setTextAreaWidth(c.textArea);
    row->setText("fifty");
    EXPECT_EQ(row->measure(LayoutConstraints(300, 100)), c.measured);
    EXPECT_EQ(row->fixedText()->offered.width, c.offeredWidth);
    if (c.textArea == 0) {
      row->layout(Rect(0, 0, 82, 20));
      // The icon is placed by its centre in the 32-wide area: 32 / 2 = 16 and 20 / 2 = 10. The
      // text starts where that area ends and is centred vertically: (20 - 14) / 2 = 3.
      EXPECT_EQ(row->getIconNode()->getPosition(), cocos2d::Vec2(16, 10));
      EXPECT_EQ(row->fixedText()->getLayoutRect(), Rect(32, 3, 50, 14));
    }
  }
}

TEST_F(PlindorLeafWidgets, AnEmptyIconRemovesTheSpriteOnlyWhenThereIsOne) {
  addFrame("icon", 20, 20);
  CCPtr<IconWithTextWidget> row = Create<IconWithTextWidget>();
  row->setIcon("icon");
  cocos2d::Sprite* sprite = row->getIconNode();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getParent(), row.get());
  // Measuring and laying out clears the dirty flag; without that, the flag seen after the icon is
  // removed would prove nothing.
  row->measure(LayoutConstraints(100, 100));
  row->layout(Rect(0, 0, 20, 20));
  ASSERT_FALSE(row->isLayoutDirty());
  row->setIcon("");
  EXPECT_EQ(row->getIconNode(), nullptr);
  EXPECT_TRUE(row->isLayoutDirty());

  row->layout(Rect(0, 0, 20, 20));
  const auto children = row->getChildrenCount();
  // There is no sprite left to remove, so neither the flag nor the number of children may change.
  row->setIcon("");
  EXPECT_FALSE(row->isLayoutDirty());
  EXPECT_EQ(row->getChildrenCount(), children);
}

TEST_F(PlindorLeafWidgets, OneLineIgnoresTheConstraintsAndAnAreaWrapsAndIsCut) {
  const std::string words = "many words that will need several lines at a hundred points";
  CCPtr<TextWidget> line = Create<TextWidget>();
  line->setText(words);
  const Size one = line->measure(LayoutConstraints(40, 10));
  // An offer of 40 still gives more than 100, and an offer of 1000 gives the same size: a single
  // line neither wraps nor shrinks.
  EXPECT_GT(one.width, 100.0f);
  EXPECT_EQ(line->measure(LayoutConstraints(1000, 1000)), one);

  CCPtr<TextAreaWidget> area = Create<TextAreaWidget>();
  EXPECT_EQ(area->getMaxLines(), -1);
  area->setText(words);
  const Size tall = area->measure(LayoutConstraints(100, 1000));
  EXPECT_LE(tall.width, 100.0f);
  // More than 30 high means the text really wrapped, which the next check needs for its limit of
  // 30 to cut something.
  EXPECT_GT(tall.height, 30.0f);
  const Size cut = area->measure(LayoutConstraints(100, 30));
  EXPECT_LE(cut.height, 30.0f);
  EXPECT_LE(cut.width, 100.0f);
}

TEST_F(PlindorLeafWidgets, ColourChangesDoNotDirtyTheLayoutButTextChangesDo) {
  CCPtr<TextWidget> text = Create<TextWidget>();
  text->layout(Rect(0, 0, 10, 10));
  // A layout without text creates no label. It exists once a text has been set and the widget has
  // been measured and laid out.
  ASSERT_EQ(text->getLabel(), nullptr);
  text->setText("before the label");
  EXPECT_TRUE(text->isLayoutDirty());
  text->measure(LayoutConstraints(100, 100));
  text->layout(Rect(0, 0, 10, 10));
  ASSERT_NE(text->getLabel(), nullptr);
  text->setForegroundColor(cocos2d::Color4B(10, 20, 30, 40));
  EXPECT_FALSE(text->isLayoutDirty());
  // The colour is split up: red, green and blue go to the label's colour and the alpha of 40 to
  // its opacity. Neither affects the size, so no new layout is needed.
  EXPECT_EQ(text->getLabel()->getColor(), cocos2d::Color3B(10, 20, 30));
  EXPECT_EQ(text->getLabel()->getOpacity(), 40);
  text->setText("after");
  EXPECT_TRUE(text->isLayoutDirty());
  // The existing label takes the new text at once, before the next measure.
  EXPECT_EQ(text->getLabel()->getString(), "after");
}

}  // namespace
}  // namespace plindortest
