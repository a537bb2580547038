/*
 * Adds and subtracts margins on sizes, rectangles and layout constraints. Two helpers sum the
 * margins per axis, and the compound operators reuse the binary ones, so the arithmetic is written
 * once per type. Plus and minus with the same border undo each other, apart from float rounding.
 */
#include "plindor/ui/BorderSpec.h"

namespace plindor {
namespace ui {

// Its constexpr constructor lets it be initialised before dynamic initialisers run, so other
// static objects can read it.
const BorderSpec BorderSpec::Zero;

namespace {
float across(const BorderSpec& b) { return b.left + b.right; }
float upDown(const BorderSpec& b) { return b.top + b.bottom; }
}  // namespace

cocos2d::Size operator+(const cocos2d::Size& size, const BorderSpec& border) {
  return cocos2d::Size(size.width + across(border), size.height + upDown(border));
}

cocos2d::Size operator-(const cocos2d::Size& size, const BorderSpec& border) {
  return cocos2d::Size(size.width - across(border), size.height - upDown(border));
}

cocos2d::Size& operator+=(cocos2d::Size& size, const BorderSpec& border) { return size = size + border; }
cocos2d::Size& operator-=(cocos2d::Size& size, const BorderSpec& border) { return size = size - border; }

// The origin moves by left and bottom only, while the size loses both margins of each axis.
// Rectangle (0, 0, 100, 50) with left 10, right 5, top 3, bottom 2 becomes (10, 2, 85, 45).
cocos2d::Rect operator-(const cocos2d::Rect& rect, const BorderSpec& border) {
  return cocos2d::Rect(rect.origin.x + border.left, rect.origin.y + border.bottom, rect.size.width - across(border),
                       rect.size.height - upDown(border));
}

cocos2d::Rect operator+(const cocos2d::Rect& rect, const BorderSpec& border) {
  return cocos2d::Rect(rect.origin.x - border.left, rect.origin.y - border.bottom, rect.size.width + across(border),
                       rect.size.height + upDown(border));
}

cocos2d::Rect& operator-=(cocos2d::Rect& rect, const BorderSpec& border) { return rect = rect - border; }
cocos2d::Rect& operator+=(cocos2d::Rect& rect, const BorderSpec& border) { return rect = rect + border; }

// Constraints have no origin, so only the sums per axis count, as with sizes.
LayoutConstraints operator+(const LayoutConstraints& c, const BorderSpec& border) {
  return LayoutConstraints(c.width + across(border), c.height + upDown(border));
}

LayoutConstraints operator-(const LayoutConstraints& c, const BorderSpec& border) {
  return LayoutConstraints(c.width - across(border), c.height - upDown(border));
}

LayoutConstraints& operator+=(LayoutConstraints& c, const BorderSpec& border) { return c = c + border; }
LayoutConstraints& operator-=(LayoutConstraints& c, const BorderSpec& border) { return c = c - border; }

}  // namespace ui
}  // namespace plindor
