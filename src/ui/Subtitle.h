#pragma once

#include <cstdint>
#include <string>

#include "2d/Node.h"

namespace cocos2d {
class Label;
class Sprite;
}  // namespace cocos2d

// What a subtitle says, which decides how the subtitle manager treats it.
enum SubtitleType : int32_t {
  SUBTITLE_TYPE_DEFAULT = 0,
  SUBTITLE_TYPE_REPLAY = 1,
  SUBTITLE_TYPE_SCRIPT = 2,
  SUBTITLE_TYPE_TOOLTIP = 3,
  SUBTITLE_TYPE_WAITING_FOR_TURN = 4,
  SUBTITLE_TYPE_WARNING = 5,
};

// A speech bubble of text low over the match: two mirrored bubble halves (tags 0 and 1), the
// text (tag 2) and, for a warning, an icon. The parts are faded and tinted together by the
// subtitle itself rather than by cascading, so a fade of the subtitle fades every part and a
// fading parent does not reach into it.
class Subtitle : public cocos2d::Node {
 public:
  static constexpr int kLeftHalfTag = 0;
  static constexpr int kRightHalfTag = 1;
  static constexpr int kLabelTag = 2;
  static constexpr float kBubbleFontSize = 9.0f;

  // Autoreleased, or null when no label can be made. A width of 0 means the bubble's own width
  // (bubbleWidth) or the window's.
  static Subtitle* createWithText(const std::string& text, SubtitleType type, bool centred, float fontSize,
                                  bool bubbleWidth, float width);
  static Subtitle* createWithText(const std::string& text, int type, bool centred, float fontSize, bool bubbleWidth,
                                  float width) {
    return createWithText(text, static_cast<SubtitleType>(type), centred, fontSize, bubbleWidth, width);
  }
  // The HUD's subtitle, as the game and its mission scripts show it: centred text of size 9 in
  // the narrow bubble.
  static Subtitle* createInBubble(const std::string& text, SubtitleType type) {
    return createWithText(text, type, true, kBubbleFontSize, true, 0.0f);
  }
  // A warning of type 5 with its icon; a width of 0 means twice the bubble half.
  static Subtitle* createWithWarning(const std::string& text, float fontSize, float width);

  bool initWithText(const std::string& text, SubtitleType type, bool centred, float fontSize, bool bubbleWidth,
                    float width);
  bool initWithWarning(const std::string& text, float fontSize, float width);

  // Replaces the text and shows the subtitle exactly when the text is not empty; the bubble
  // keeps its size until updateSize.
  void setString(const std::string& text);
  const std::string& getString() const;
  void updateSize();
  void showBackground(bool show);

  cocos2d::Label* getTextLabel() const { return textLabel_; }
  cocos2d::Label* getLabel() const { return textLabel_; }
  cocos2d::Sprite* getWarningIcon() const { return warningIcon_; }
  SubtitleType getType() const { return type_; }
  int getSubtitleType() const { return type_; }
  bool isWarning() const { return type_ == SUBTITLE_TYPE_WARNING; }

  void setColor(const cocos2d::Color3B& color) override;
  const cocos2d::Color3B& getColor() const override;
  const cocos2d::Color3B& getDisplayedColor() const override;
  void setOpacity(GLubyte opacity) override;
  GLubyte getOpacity() const override;
  GLubyte getDisplayedOpacity() const override;
  void setOpacityModifyRGB(bool) override {}
  bool isOpacityModifyRGB() const override { return false; }
  void setCascadeOpacityEnabled(bool) override {}
  bool isCascadeOpacityEnabled() const override { return false; }
  void setCascadeColorEnabled(bool) override {}
  bool isCascadeColorEnabled() const override { return false; }
  void updateDisplayedOpacity(GLubyte) override {}
  void updateDisplayedColor(const cocos2d::Color3B&) override {}

 protected:
  Subtitle() = default;
  ~Subtitle() override;

 private:
  // The two bubble halves from the shared frame, added under their tags; false when the frame
  // is missing (the subtitle is then drawn without a bubble).
  bool makeHalves();
  bool makeLabel(const std::string& text, float fontSize, float width, cocos2d::TextHAlignment alignment);
  cocos2d::Sprite* half(int tag) const;

  cocos2d::Sprite* warningIcon_ = nullptr;
  cocos2d::Label* textLabel_ = nullptr;
  SubtitleType type_ = SUBTITLE_TYPE_DEFAULT;
};
