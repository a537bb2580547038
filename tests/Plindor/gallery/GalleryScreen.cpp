/*
 * Builds a sample screen out of nested layout widgets, using flat colour patches in place of
 * pictures and text. The builder makes the two strips, the button column and the framed area
 * first, hands them to a border layout as its places, and then asks the column for an item to
 * focus. Local smart pointers hold each piece until the layout around it has been built.
 */
#include "GalleryScreen.h"

#include "plindor/ui/declarative/WidgetBuilder.h"
#include "plindor/ui/layout/BorderLayoutWidget.h"
#include "plindor/ui/layout/LinearLayoutWidget.h"
#include "plindor/ui/layout/StackLayoutWidget.h"
#include "plindor/ui/widgets/ButtonWidget.h"
#include "plindor/ui/widgets/ColorAreaWidget.h"
#include "plindor/ui/widgets/FrameWidget.h"

namespace plindorgallery {

using namespace plindor::ui;
using declarative::WidgetBuilder;

namespace {

CCPtr<Widget> swatch(const cocos2d::Color4B& color, const cocos2d::Size& minimum) {
  CCPtr<ColorAreaWidget> area = WidgetBuilder<ColorAreaWidget>(background_color(color));
  // The frame carries the minimum size and the colour area the paint. The local pointer still
  // holds the area while the builder receives it as a raw pointer.
  return CCPtr<Widget>(WidgetBuilder<FrameWidget>(min_size(minimum), content(area.get())).get());
}

CCPtr<Widget> buttonList() {
  CCPtr<LinearLayoutWidget> list = WidgetBuilder<LinearLayoutWidget>(
      gap(6.0f), cycle(true), outer_border(BorderSpec(8, 8, 8, 8)), vertical_alignment(VerticalAlignment::Top));
  const cocos2d::Color4B shades[] = {
      {214, 176, 96, 255}, {196, 160, 88, 255}, {178, 144, 80, 255}, {160, 128, 72, 255}, {142, 112, 64, 255}};
  for (const cocos2d::Color4B& shade : shades) {
    CCPtr<Widget> face = swatch(shade, cocos2d::Size(120, 32));
    CCPtr<ButtonWidget> button = WidgetBuilder<ButtonWidget>(content(face.get()));
    list->addItem(button);
  }
  // The column leaves as a plain Widget, but buildGalleryScreen casts it back to
  // LinearLayoutWidget, so the outermost widget here must stay of that type.
  return CCPtr<Widget>(list.get());
}

CCPtr<Widget> framedArea() {
  CCPtr<StackLayoutWidget> stack = WidgetBuilder<StackLayoutWidget>(outer_border(BorderSpec(0, 8, 8, 8)));
  CCPtr<ColorAreaWidget> rim = WidgetBuilder<ColorAreaWidget>(background_color(cocos2d::Color4B(32, 40, 48, 255)));
  CCPtr<ColorAreaWidget> field = WidgetBuilder<ColorAreaWidget>(background_color(cocos2d::Color4B(70, 140, 96, 255)));
  CCPtr<FrameWidget> frame = WidgetBuilder<FrameWidget>(inner_border(BorderSpec(6, 6, 6, 6)),
                                                        min_size(cocos2d::Size(120, 80)), content(field.get()));
  // Items of a stack share one rectangle and later ones lie on top. The rim goes in first, so it
  // sits beneath the frame with its inset field.
  stack->addItem(rim);
  stack->addItem(frame);
  return CCPtr<Widget>(stack.get());
}

}  // namespace

CCPtr<Widget> buildGalleryScreen() {
  // The minimum width is 0, so the strip relies on the Fill alignment set next to stretch along
  // its band.
  CCPtr<Widget> title = swatch(cocos2d::Color4B(58, 68, 92, 255), cocos2d::Size(0, 28));
  title->setHorizontalAlignment(HorizontalAlignment::Fill);
  CCPtr<Widget> status = swatch(cocos2d::Color4B(90, 80, 60, 255), cocos2d::Size(0, 16));
  status->setHorizontalAlignment(HorizontalAlignment::Fill);
  CCPtr<Widget> list = buttonList();
  CCPtr<Widget> centre = framedArea();
  CCPtr<BorderLayoutWidget> screen = WidgetBuilder<BorderLayoutWidget>(
      horizontal_alignment(HorizontalAlignment::Fill), vertical_alignment(VerticalAlignment::Fill),
      border_top_widget(title.get()), border_bottom_widget(status.get()), border_left_widget(list.get()),
      center_widget(centre.get()));
  // A border layout offers its places without asking whether they take focus, so the screen
  // starts on its first button itself.
  if (Widget* first = static_cast<LinearLayoutWidget*>(list.get())->findFirstSelectableItem()) first->requestFocus();
  return CCPtr<Widget>(screen.get());
}

}  // namespace plindorgallery
