#pragma once

#include <cstdint>

namespace plindor {
namespace ui {

enum class HorizontalAlignment : int32_t {
  Default = 0,  // none of its own: the container's default applies
  Fill = 1,
  Left = 2,
  Center = 3,
  Right = 4,
};

enum class VerticalAlignment : int32_t {
  Default = 0,
  Fill = 1,
  Top = 2,
  Center = 3,
  Bottom = 4,
};

enum class Visibility : int32_t {
  Visible = 0,
  Hidden = 1,     // not drawn, still takes its space
  Collapsed = 2,  // not drawn, measures as nothing
};

enum class FocusDirection : int32_t { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

enum class FocusState : int32_t { Unfocused = 0, Focused = 1 };

// Bit numbers in a widget's capability set.
enum class Capability : int32_t {
  Focusable = 0,
  // A focusable widget that catches focus passes it on to a child as well.
  ForwardFocusToChildren = 1,
};

enum class Orientation : int32_t { Vertical = 0, Horizontal = 1 };

}  // namespace ui
}  // namespace plindor
