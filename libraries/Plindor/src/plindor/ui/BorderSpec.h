#pragma once

#include "math/Rect.h"
#include "math/Size.h"
#include "plindor/ui/LayoutConstraints.h"

namespace plindor {
namespace ui {

// Four margins. The engine's y axis points up, so the bottom margin is on the low-y side.
// None of the arithmetic clamps: a border wider than the space gives negative sizes, and
// those are passed on as they are.
struct BorderSpec {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  constexpr BorderSpec() = default;
  constexpr BorderSpec(float l, float r, float t, float b) : left(l), right(r), top(t), bottom(b) {}

  bool operator==(const BorderSpec& o) const {
    return left == o.left && right == o.right && top == o.top && bottom == o.bottom;
  }
  bool operator!=(const BorderSpec& o) const { return !(*this == o); }

  static const BorderSpec Zero;
};

cocos2d::Size operator+(const cocos2d::Size& size, const BorderSpec& border);
cocos2d::Size operator-(const cocos2d::Size& size, const BorderSpec& border);
cocos2d::Size& operator+=(cocos2d::Size& size, const BorderSpec& border);
cocos2d::Size& operator-=(cocos2d::Size& size, const BorderSpec& border);

// Minus shrinks the rectangle inward, plus grows it outward.
cocos2d::Rect operator-(const cocos2d::Rect& rect, const BorderSpec& border);
cocos2d::Rect operator+(const cocos2d::Rect& rect, const BorderSpec& border);
cocos2d::Rect& operator-=(cocos2d::Rect& rect, const BorderSpec& border);
cocos2d::Rect& operator+=(cocos2d::Rect& rect, const BorderSpec& border);

LayoutConstraints operator+(const LayoutConstraints& constraints, const BorderSpec& border);
LayoutConstraints operator-(const LayoutConstraints& constraints, const BorderSpec& border);
LayoutConstraints& operator+=(LayoutConstraints& constraints, const BorderSpec& border);
LayoutConstraints& operator-=(LayoutConstraints& constraints, const BorderSpec& border);

}  // namespace ui
}  // namespace plindor
