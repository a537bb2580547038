/*
 * Supplies the layout tests with leaf widgets of a chosen size and with a rectangle check that
 * prints both rectangles when they differ.
 */
#pragma once

#include <gtest/gtest.h>

#include "math/Rect.h"
#include "plindor/ui/WidgetFactory.h"
#include "plindor/ui/widgets/FrameWidget.h"

namespace plindortest {

// A leaf that measures as exactly the given size.
inline plindor::ui::CCPtr<plindor::ui::FrameWidget> box(float w, float h, bool focusable = false) {
  plindor::ui::CCPtr<plindor::ui::FrameWidget> frame = plindor::ui::Create<plindor::ui::FrameWidget>();
  // The frame has no content, so the minimum alone decides the measure. A layout may still give it
  // a larger rectangle.
  frame->setMinSize(cocos2d::Size(w, h));
  frame->setFocusable(focusable);
  return frame;
}

// Compares exactly, without a float tolerance, so it suits whole numbers and other values a float
// can hold exactly. Used inside EXPECT_TRUE, a failure is reported at the caller's line.
inline ::testing::AssertionResult rectIs(const cocos2d::Rect& actual, float x, float y, float w, float h) {
  if (actual.origin.x == x && actual.origin.y == y && actual.size.width == w && actual.size.height == h) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << actual.origin.x << ", " << actual.origin.y << ", " << actual.size.width
                                       << ", " << actual.size.height << ") instead of (" << x << ", " << y << ", " << w
                                       << ", " << h << ")";
}

}  // namespace plindortest
