#pragma once

namespace plindor {
namespace ui {

// Something that captures what is drawn between the two calls, within one frame's drawing.
class IRenderTarget {
 public:
  virtual ~IRenderTarget() = default;
  virtual void onBeginRendering() = 0;
  virtual void onEndRendering() = 0;
};

}  // namespace ui
}  // namespace plindor
