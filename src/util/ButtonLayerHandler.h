#pragma once

// Numbers the input layers of the interface. Each popup pushes a layer when it enters and pops it
// when it leaves; a button hovers only while the top layer is its own or an older one. Layers are
// negative and even (-2 the scene, -4 the first popup, ...) and double as fixed listener
// priorities, so a newer layer's listeners are served first.
class ButtonLayerHandler {
 public:
  static constexpr int BASE_LAYER = -2;

  // Created on first use.
  static ButtonLayerHandler* sharedInstance();
  static void purgeInstance();

  int getTopLayer() const { return topLayer_; }
  // Returns the new top layer.
  int pushLayer();
  // The scene's own layer is never popped.
  void popLayer();

 private:
  ButtonLayerHandler() = default;

  static ButtonLayerHandler* instance_;
  int topLayer_ = BASE_LAYER;
};
