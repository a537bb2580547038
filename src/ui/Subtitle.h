#pragma once

#include <string>

#include "2d/Node.h"

namespace cocos2d {
class Label;
}

// One centred line of text over the match: the between-turns lines, results and warnings. The
// node's opacity reaches its text, so fading the subtitle fades what it says.
class Subtitle : public cocos2d::Node {
 public:
  // Autoreleased, or null when no label can be made. Only the text and the font size shape the
  // look so far; the type and the other options are kept for the subtitle manager.
  static Subtitle* createWithText(const std::string& text, int subtitleType, bool withShadow, float fontSize,
                                  bool fadeIn, float width);
  // A warning in its own colour, wrapped at the given width.
  static Subtitle* createWithWarning(const std::string& text, float fontSize, float width);

  void setString(const std::string& text);
  const std::string& getString() const;
  int getSubtitleType() const { return subtitleType_; }
  bool isWarning() const { return warning_; }
  cocos2d::Label* getLabel() const { return label_; }

 protected:
  Subtitle() = default;

 private:
  bool initWithText(const std::string& text, int subtitleType, float fontSize, float width, bool warning);

  cocos2d::Label* label_ = nullptr;
  int subtitleType_ = 0;
  bool warning_ = false;
};
