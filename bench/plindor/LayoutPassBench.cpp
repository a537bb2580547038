#include <benchmark/benchmark.h>

#include "headless/HeadlessDriver.h"
#include "plindor/ui/WidgetFactory.h"
#include "plindor/ui/layout/BorderLayoutWidget.h"
#include "plindor/ui/layout/LinearLayoutWidget.h"
#include "plindor/ui/widgets/FrameWidget.h"

namespace {

using namespace plindor::ui;

CCPtr<FrameWidget> leaf(float w, float h) {
  CCPtr<FrameWidget> frame = Create<FrameWidget>();
  frame->setMinSize(cocos2d::Size(w, h));
  frame->setOuterBorder(BorderSpec(1, 1, 1, 1));
  return frame;
}

CCPtr<LinearLayoutWidget> list(Orientation orientation) {
  CCPtr<LinearLayoutWidget> layout = Create<LinearLayoutWidget>();
  layout->setOrientation(orientation);
  return layout;
}

// A border layout with a menu column on the left and a centre of ten rows: 201 widgets.
CCPtr<BorderLayoutWidget> screen() {
  CCPtr<BorderLayoutWidget> border = Create<BorderLayoutWidget>();
  CCPtr<LinearLayoutWidget> menu = list(Orientation::Vertical);
  for (int i = 0; i < 8; ++i) menu->addItem(leaf(80, 20));
  CCPtr<LinearLayoutWidget> rows = list(Orientation::Vertical);
  for (int r = 0; r < 10; ++r) {
    CCPtr<LinearLayoutWidget> row = list(Orientation::Horizontal);
    row->setChildVerticalAlgignment(VerticalAlignment::Center);
    for (int c = 0; c < 18; ++c) row->addItem(leaf(12.0f + static_cast<float>(c % 3), 14.0f));
    rows->addItem(row);
  }
  border->setLeftWidget(menu);
  border->setCenterWidget(rows);
  return border;
}

// One full measure and layout pass over the tree, as a host runs it after the tree got dirty.
void BM_LayoutPass(benchmark::State& state) {
  cocos2d::HeadlessDriver driver(480, 320);
  CCPtr<BorderLayoutWidget> root = screen();
  for (auto _ : state) {
    const cocos2d::Size measured = root->measure(LayoutConstraints(480, 320));
    root->layout(cocos2d::Rect(0, 0, measured.width, measured.height));
    benchmark::DoNotOptimize(root->getDimension());
  }
  root = nullptr;
  driver.step(1);
}
BENCHMARK(BM_LayoutPass)->Unit(benchmark::kMicrosecond);

}  // namespace
