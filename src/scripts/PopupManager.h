#pragma once

#include <string>

class Subtitle;

// Builds the texts and display objects of mission scripts and of the game's own end-of-match
// lines. It shows nothing itself: the HUD's subtitle manager does.
class PopupManager {
 public:
  static PopupManager* sharedInstance();
  static void purgeInstance();

  // Autoreleased, or null when no label can be made.
  Subtitle* createSubtitle(const std::string& text, int subtitleType);

 private:
  PopupManager() = default;
};
