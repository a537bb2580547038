/*
 * Checks when a property setter notifies, what the hook can read at that moment, and who holds a
 * reference to the value. Small subclasses count or record the hook calls, and the tests set
 * values through the public setters and compare the counts. The last test drives the same setters
 * through a builder. Tests that create widgets or shader states run on the UI fixture, while the
 * size and action checks need no engine at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "plindor/ui/WidgetProperties.h"
#include "plindor/ui/declarative/WidgetBuilder.h"
#include "plindor/ui/widgets/ColorAreaWidget.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"

using namespace plindor::ui;
using plindor::ui::declarative::WidgetBuilder;
using plindortest::UiTest;

namespace {

// Counts notifications and keeps what each one saw through the getter.
class SizeCounter : public ISizeProperty {
 public:
  int notified = 0;

 protected:
  void onSizeChanged(const cocos2d::Size&) override { ++notified; }
};

class ActionCounter : public IOnActionProperty {
 public:
  int notified = 0;

 protected:
  void onOnActionChanged(const Action&) override { ++notified; }
};

class ShaderCounter : public IShaderProperty {
 public:
  int notified = 0;

 protected:
  void onShaderChanged(cocos2d::GLProgramState*) override { ++notified; }
};

class TextProbe : public Widget, public ITextProperty, public IFontSizeProperty, public IMaxLinesProperty {
 public:
  std::vector<std::string> seen;

 protected:
  // Reads the getter instead of the argument: the record is right only if the new value is stored
  // before the hook runs.
  void onTextChanged(const std::string&) override { seen.push_back(getText()); }
};

class ColorCounter : public ColorAreaWidget {
 public:
  int notified = 0;

 protected:
  void onBackgroundColorChanged(const cocos2d::Color4B& color) override {
    ++notified;
    // Forwards to the base so that the area still reacts to the colour while it is being counted.
    ColorAreaWidget::onBackgroundColorChanged(color);
  }
};

class PlindorProperties : public UiTest {};

}  // namespace

TEST(PlindorPropertyInterfaces, SizesCompareAsFloats) {
  SizeCounter s;
  // A fresh property already holds a zero size, so this set changes nothing.
  s.setSize(cocos2d::Size(0, 0));
  EXPECT_EQ(s.notified, 0);
  s.setSize(cocos2d::Size(3, 4));
  s.setSize(cocos2d::Size(3, 4));
  EXPECT_EQ(s.notified, 1);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN is unequal to itself, so both of these sets count as changes: 1 + 2 = 3.
  s.setSize(cocos2d::Size(nan, 4));
  s.setSize(cocos2d::Size(nan, 4));
  EXPECT_EQ(s.notified, 3);
  EXPECT_TRUE(std::isnan(s.getSize().width));
}

TEST(PlindorPropertyInterfaces, EverySetOfAnActionNotifies) {
  ActionCounter a;
  const IOnActionProperty::Action same = [] {};
  // Callables have no equality to test, so setting the same one again cannot be recognised as a
  // repeat and notifies again.
  a.setOnAction(same);
  a.setOnAction(same);
  EXPECT_EQ(a.notified, 2);
  EXPECT_TRUE(static_cast<bool>(a.getOnAction()));
}

TEST_F(PlindorProperties, AShaderIsRetainedOnlyWhenItChanges) {
  auto* program = new cocos2d::GLProgram();
  cocos2d::GLProgramState* first = cocos2d::GLProgramState::create(program);
  cocos2d::GLProgramState* second = cocos2d::GLProgramState::create(program);
  // The two states hold the program from here on, so the creator's reference can go.
  program->release();
  // The states come autoreleased; these references keep them alive until the releases at the end.
  // The counts are read afterwards and compared as differences, so their absolute values do not
  // matter.
  first->retain();
  second->retain();
  const unsigned firstCount = first->getReferenceCount();
  const unsigned secondCount = second->getReferenceCount();
  {
    // The inner scope ends the property's life before the last count, which shows that its
    // destructor gives the reference back.
    ShaderCounter s;
    s.setShader(first);
    EXPECT_EQ(first->getReferenceCount(), firstCount + 1);
    s.setShader(first);
    EXPECT_EQ(first->getReferenceCount(), firstCount + 1);
    EXPECT_EQ(s.notified, 1);
    s.setShader(second);
    EXPECT_EQ(first->getReferenceCount(), firstCount);
    EXPECT_EQ(second->getReferenceCount(), secondCount + 1);
    EXPECT_EQ(s.getShader(), second);
    EXPECT_EQ(s.notified, 2);
  }
  EXPECT_EQ(second->getReferenceCount(), secondCount);
  first->release();
  second->release();
}

TEST_F(PlindorProperties, TheDefaultColourDoesNotNotify) {
  CCPtr<ColorCounter> area = Create<ColorCounter>();
  area->setBackgroundColor(cocos2d::Color4B(0, 0, 0, 255));
  EXPECT_EQ(area->notified, 0);
  // One step of alpha is enough to count as a change.
  area->setBackgroundColor(cocos2d::Color4B(0, 0, 0, 254));
  EXPECT_EQ(area->notified, 1);
}

TEST_F(PlindorProperties, ABuilderAppliesValuesInOrder) {
  // The text is given twice on purpose: both sets must reach the widget, in argument order, and
  // the later one stays.
  WidgetBuilder<TextProbe> builder(text("first"), text("second"), focusable(true),
                                   outer_border(BorderSpec(1, 2, 3, 4)));
  CCPtr<TextProbe> built = builder;
  ASSERT_TRUE(built);
  EXPECT_EQ(built->getText(), "second");
  EXPECT_EQ(built->seen, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(built->isFocusable());
  EXPECT_EQ(built->getOuterBorder(), BorderSpec(1, 2, 3, 4));
  // Defaults of the interfaces it carries.
  EXPECT_EQ(built->getFontSize(), 18);
  EXPECT_EQ(built->getMaxLines(), 1);
}
