#pragma once

#include "ui/FullscreenOverlay.h"

namespace cocos2d {
class Label;
}

// Covers the game while the application is in the background: the running scene and the game's
// sounds are paused under a dimmed layer saying so, and a touch (or the back key, through the
// notification manager) brings everything back.
class PauseOverlay : public FullscreenOverlay {
 public:
  // Autoreleased, or null.
  static PauseOverlay* create();

  // Pauses the scene and the sounds and puts the overlay above everything, drawn at once.
  void show();
  // Takes the overlay off the screen and resumes the game; also when it was not shown.
  void hide();
  // Both texts again, in the current language and its font.
  void updateLabels();
  void onClicked();

  cocos2d::Label* getTitleLabel() const { return titleLabel_; }
  cocos2d::Label* getHintLabel() const { return hintLabel_; }

  // While set, going to the background shows no pause overlay: set around trips out of the
  // application (store, adverts, web pages, sharing) and while a loading scene is up.
  static bool getIgnoreFlag() { return ignoreFlag_; }
  static void setIgnoreFlag(bool ignore) { ignoreFlag_ = ignore; }
  // From the end of show to the start of hide.
  static bool getIsShown() { return isShown_; }

 protected:
  PauseOverlay() = default;
  ~PauseOverlay() override;
  bool initOverlay();

 private:
  cocos2d::Label* makeLabel(const char* key, int fontSize, float heightShare);

  cocos2d::Label* titleLabel_ = nullptr;
  cocos2d::Label* hintLabel_ = nullptr;

  static bool ignoreFlag_;
  static bool isShown_;
};
