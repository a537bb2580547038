#pragma once

#include <string>

#include "2d/Node.h"

class Subtitle;

// The HUD's place for the one subtitle shown at a time: a new one replaces the one before.
class SubtitleManager : public cocos2d::Node {
 public:
  // Autoreleased.
  static SubtitleManager* create();
  ~SubtitleManager() override;

  // Shows the subtitle after the delay for the given seconds; a negative duration keeps it until
  // the next one. A null subtitle is ignored.
  void showSubtitle(Subtitle* subtitle, float duration, float delay);
  // The same for a plain line of text of the given subtitle type.
  void showSubtitle(const std::string& text, int subtitleType, float duration, float delay);
  // Fades the current subtitle out, then removes it; nothing when none is shown.
  void dismissSubtitle();
  static constexpr float kDismissFade = 0.5f;
  // Null when none is shown.
  Subtitle* getCurrentSubtitle() const { return current_; }

 protected:
  SubtitleManager() = default;

 private:
  void removeCurrent();

  Subtitle* current_ = nullptr;
};
