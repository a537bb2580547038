#pragma once

#include <memory>

#include "WritableDir.h"
#include "UiStage.h"

namespace menustage {

// The main menu's stage: the engine headless at a phone's frame size with the interface and menu
// sheets, the English texts and a fresh profile whose writable folder is a temporary one. With
// sound, the scripted backend plays the menu's sounds and the framework queue runs every frame.
class MenuStage {
 public:
  explicit MenuStage(float width = 480.0f, float height = 320.0f, bool withSound = false, bool offscreenGL = false);
  ~MenuStage();
  MenuStage(const MenuStage&) = delete;
  MenuStage& operator=(const MenuStage&) = delete;

  dftest::UiStage& ui() { return *ui_; }
  void seconds(float s);
  void tapCentre(const cocos2d::Node* node);

 private:
  std::unique_ptr<dftest::UiStage> ui_;
  dftest::WritableDir writable_;
  bool withSound_;
};

}  // namespace menustage
