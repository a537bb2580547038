#pragma once

namespace plindor {
namespace ui {

// The space a parent offers a child for measuring.
struct LayoutConstraints {
  float width = 0.0f;
  float height = 0.0f;

  constexpr LayoutConstraints() = default;
  constexpr LayoutConstraints(float w, float h) : width(w), height(h) {}
};

}  // namespace ui
}  // namespace plindor
