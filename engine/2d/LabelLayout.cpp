/*
 * Breaks text into lines using a glyph source's metrics, places the glyphs in a box whose y axis
 * points up, and converts between UTF-8 and code points. The layout method feeds each paragraph to
 * LineBreaker, which holds one open line and a list of finished ones. Only when all lines are
 * known does it drop those that do not fit, size the box and move glyphs from line to box
 * coordinates.
 */
#include "2d/LabelLayout.h"

#include <algorithm>
#include <cmath>

namespace cocos2d {
namespace {

// Absorbs float rounding: in points when widths are compared, as a fraction of one line when lines
// are counted.
constexpr float kFitTolerance = 0.001f;

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Scripts written without spaces between words: a line may break before or after any of them.
bool breaksAround(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// The pen moves over spaces while extent stops at the last visible glyph: with advances of 10 and
// no kerning, "a b " gives pen 40 and extent 30. A last of 0 marks a fresh line, so no kerning
// reaches across a break.
struct Line {
  std::vector<PlacedGlyph> glyphs;
  float pen = 0.0f;
  float extent = 0.0f;
  char32_t last = 0;
  bool hasInk = false;
};

class LineBreaker {
 public:
  LineBreaker(LabelGlyphSource& font, float maxWidth) : _font(font), _maxWidth(maxWidth) {}

  // Units are runs of spaces, words, and single characters that break around: "ab漢c" gives "ab",
  // "漢", "c". An empty paragraph still adds a line, so blank lines keep their height.
  void addParagraph(const std::u32string& text, std::size_t begin, std::size_t end) {
    _line = Line();
    std::size_t i = begin;
    while (i < end) {
      std::size_t unitEnd = i + 1;
      if (isSpace(text[i])) {
        while (unitEnd < end && isSpace(text[unitEnd])) {
          ++unitEnd;
        }
        addSpaces(text, i, unitEnd);
      } else {
        if (!breaksAround(text[i])) {
          while (unitEnd < end && !isSpace(text[unitEnd]) && !breaksAround(text[unitEnd])) {
            ++unitEnd;
          }
        }
        addWord(text, i, unitEnd);
      }
      i = unitEnd;
    }
    _lines.push_back(std::move(_line));
  }

  std::vector<Line>& lines() { return _lines; }

 private:
  bool overflows(const Line& line) const { return _maxWidth > 0.0f && line.extent > _maxWidth + kFitTolerance; }

  void append(Line& line, char32_t c) const {
    if (line.last != 0) {
      line.pen += _font.kerning(line.last, c);
    }
    const float x = line.pen;
    line.pen += _font.advance(c);
    line.last = c;
    if (isSpace(c)) {
      return;
    }
    // The larger of advance and ink counts, so overhang is part of the width: at x 20, advance 10
    // and ink 12 give extent 32.
    line.extent = std::max(line.extent, x + std::max(_font.advance(c), _font.inkRight(c)));
    line.hasInk = true;
    line.glyphs.push_back(PlacedGlyph{c, x, 0.0f, 0});
  }

  void breakLine() {
    _lines.push_back(std::move(_line));
    _line = Line();
  }

  // Spaces never make a line too wide: they hang past the edge, and a break there swallows them.
  void addSpaces(const std::u32string& text, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      append(_line, text[i]);
    }
  }

  void addWord(const std::u32string& text, std::size_t begin, std::size_t end) {
    // Works on a copy, so a word that does not fit leaves the open line untouched. At width 50
    // with advances of 10, "defg" after "abc " would reach 80, so it moves to the next line and
    // takes 40.
    Line tried = _line;
    for (std::size_t i = begin; i < end; ++i) {
      append(tried, text[i]);
    }
    if (!overflows(tried)) {
      _line = std::move(tried);
      return;
    }
    if (_line.hasInk) {
      breakLine();
      tried = Line();
      for (std::size_t i = begin; i < end; ++i) {
        append(tried, text[i]);
      }
      if (!overflows(tried)) {
        _line = std::move(tried);
        return;
      }
    } else {
      // At most spaces stand here. They are dropped without adding a blank line, so the letters
      // start at the left edge.
      _line = Line();
    }
    for (std::size_t i = begin; i < end; ++i) {
      Line withLetter = _line;
      append(withLetter, text[i]);
      // A line without ink accepts even a letter wider than the box, so no empty line is emitted.
      // At width 25 with advances of 10, "abcde" becomes "ab", "cd", "e".
      if (overflows(withLetter) && _line.hasInk) {
        breakLine();
        append(_line, text[i]);
      } else {
        _line = std::move(withLetter);
      }
    }
  }

  LabelGlyphSource& _font;
  float _maxWidth;
  Line _line;
  std::vector<Line> _lines;
};

float alignFactor(LayoutHAlign align) {
  switch (align) {
    case LayoutHAlign::Center:
      return 0.5f;
    case LayoutHAlign::Right:
      return 1.0f;
    case LayoutHAlign::Left:
      break;
  }
  return 0.0f;
}

float alignFactor(LayoutVAlign align) {
  switch (align) {
    case LayoutVAlign::Center:
      return 0.5f;
    case LayoutVAlign::Bottom:
      return 1.0f;
    case LayoutVAlign::Top:
      break;
  }
  return 0.0f;
}

}  // namespace

LabelLayoutResult LabelLayout::layout(const LabelLayoutRequest& request, LabelGlyphSource& font) {
  LabelLayoutResult result;
  // Empty text yields no lines at all, while a lone '\n' yields two empty ones.
  if (request.text.empty()) {
    result.width = std::max(request.maxWidth, 0.0f);
    result.height = std::max(request.maxHeight, 0.0f);
    return result;
  }
  LineBreaker breaker(font, std::max(request.maxWidth, 0.0f));
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = request.text.find(U'\n', begin);
    breaker.addParagraph(request.text, begin, end == std::u32string::npos ? request.text.size() : end);
    if (end == std::u32string::npos) {
      break;
    }
    begin = end + 1;
  }
  std::vector<Line>& lines = breaker.lines();

  const float lineHeight = font.lineHeight();
  std::size_t kept = lines.size();
  if (request.maxHeight > 0.0f && lineHeight > 0.0f) {
    // A height of 40 at line height 12 keeps 3 lines. A height below one line keeps none, yet the
    // box retains its size.
    const auto fitting = static_cast<std::size_t>(std::floor(request.maxHeight / lineHeight + kFitTolerance));
    kept = std::min(kept, fitting);
  }
  lines.resize(kept);

  float widest = 0.0f;
  for (const Line& line : lines) {
    widest = std::max(widest, line.extent);
  }
  result.width = request.maxWidth > 0.0f ? request.maxWidth : widest;
  result.height = request.maxHeight > 0.0f ? request.maxHeight : lineHeight * static_cast<float>(kept);

  const float block = lineHeight * static_cast<float>(kept);
  // With height 100 and 3 centred lines of 12, top is 100 - 64 * 0.5 = 68; an ascender of 10 then
  // puts the baselines at 58, 46 and 34.
  const float top = result.height - (result.height - block) * alignFactor(request.vAlign);
  const float hFactor = alignFactor(request.hAlign);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const float baseline = top - font.ascender() - lineHeight * static_cast<float>(i);
    // Based on extent, so trailing spaces do not shift the line. It is negative for a centred or
    // right-aligned letter wider than the box, which then sticks out on the left.
    const float shift = (result.width - lines[i].extent) * hFactor;
    result.lineWidths.push_back(lines[i].extent);
    for (PlacedGlyph glyph : lines[i].glyphs) {
      glyph.x += shift;
      glyph.baseline = baseline;
      glyph.line = static_cast<int>(i);
      result.glyphs.push_back(glyph);
    }
  }
  return result;
}

std::u32string LabelLayout::decodeUtf8(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    const unsigned char lead = bytes[i];
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1F;
      minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0F;
      minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      cp = lead & 0x07;
      minimum = 0x10000;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    // Stops at the first byte that is no continuation and leaves it for the next round: E2 82 41
    // gives one U+FFFD, then 'A'. A whole E2 82 AC builds 0x2, 0x82, 0x20AC.
    for (; j <= i + static_cast<std::size_t>(extra) && j < size && (bytes[j] & 0xC0) == 0x80; ++j) {
      cp = (cp << 6) | (bytes[j] & 0x3F);
    }
    const bool complete = j == i + 1 + static_cast<std::size_t>(extra);
    // The minimum refuses overlong forms: C0 80 would decode to 0, below 0x80. A complete but
    // invalid sequence is skipped whole and leaves one mark.
    if (!complete || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      i = complete ? j : std::max(j, i + 1);
      continue;
    }
    out.push_back(cp);
    i = j;
  }
  return out;
}

std::string LabelLayout::encodeUtf8(const std::u32string& text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) {
    // Surrogates here and values past 0x10FFFF below both become U+FFFD, so the output is valid
    // UTF-8 for any input. U+00E9 becomes C3 A9.
    if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp <= 0x10FFFF) {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.append("\xEF\xBF\xBD");
    }
  }
  return out;
}

}  // namespace cocos2d
