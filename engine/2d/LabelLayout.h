#pragma once

#include <string>
#include <vector>

namespace cocos2d {

// What layout needs to know of a font, in the label's units (points).
class LabelGlyphSource {
 public:
  virtual ~LabelGlyphSource() = default;
  virtual float advance(char32_t codepoint) = 0;
  // Right edge of the glyph's ink from the pen position; it may pass the advance (italics, outlines).
  virtual float inkRight(char32_t codepoint) = 0;
  virtual float kerning(char32_t left, char32_t right) = 0;
  virtual float ascender() = 0;
  virtual float lineHeight() = 0;
};

enum class LayoutHAlign { Left, Center, Right };
enum class LayoutVAlign { Top, Center, Bottom };

struct LabelLayoutRequest {
  std::u32string text;
  // 0 means "no limit": no wrapping at width 0, height follows the text at height 0.
  float maxWidth = 0.0f;
  float maxHeight = 0.0f;
  LayoutHAlign hAlign = LayoutHAlign::Left;
  LayoutVAlign vAlign = LayoutVAlign::Top;
};

struct PlacedGlyph {
  char32_t codepoint = 0;
  float x = 0.0f;         // pen position, from the box's left edge
  float baseline = 0.0f;  // from the box's bottom edge, y up
  int line = 0;
};

struct LabelLayoutResult {
  std::vector<PlacedGlyph> glyphs;  // visible glyphs only: no spaces, no line breaks
  std::vector<float> lineWidths;    // lines that are shown, top first
  float width = 0.0f;
  float height = 0.0f;
};

// Breaks text into lines and places every glyph in the label's box.
//
// Lines break at '\n', after spaces, and around ideographs, kana and hangul (which are written without
// spaces). A word wider than the whole line is broken between letters. With a fixed height, only the
// lines that fit wholly are kept, counted from the top, and that block is aligned in the box.
class LabelLayout {
 public:
  static LabelLayoutResult layout(const LabelLayoutRequest& request, LabelGlyphSource& font);

  // Invalid bytes become U+FFFD, so a broken translation shows a mark instead of losing the rest.
  static std::u32string decodeUtf8(const std::string& text);
  static std::string encodeUtf8(const std::u32string& text);
};

}  // namespace cocos2d
