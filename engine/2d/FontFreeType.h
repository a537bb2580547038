#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {

// The size and placement of one glyph, in pixels, relative to the pen position on the baseline
// (y up). With an outline the box is the outline's box, which is larger than the fill's.
struct GlyphMetrics {
  float advance = 0.0f;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The coverage of one glyph: one byte per pixel, rows top to bottom, width × height each. `outline` is
// empty unless the font was opened with an outline size; then it covers the stroke around the fill.
struct GlyphImage {
  GlyphMetrics metrics;
  std::vector<std::uint8_t> fill;
  std::vector<std::uint8_t> outline;
};

// One TrueType or OpenType face at one pixel size, with an optional outline stroke. Faces are shared:
// every label that asks for the same file, size and outline uses the same instance.
//
// A face opened for a system font also carries the family name: a code point its own file lacks is
// looked up in the other installed fonts (best match for the name first), so mixed scripts render.
class FontFreeType {
 public:
  // Null with a log line when the file is missing or not a font, or the size is not positive.
  static std::shared_ptr<FontFreeType> open(const std::string& fontFile, float pixelSize, int outlineSize = 0);
  static std::shared_ptr<FontFreeType> openSystemFont(const std::string& familyName, float pixelSize,
                                                      int outlineSize = 0);

  ~FontFreeType();
  FontFreeType(const FontFreeType&) = delete;
  FontFreeType& operator=(const FontFreeType&) = delete;

  const std::string& fontFile() const { return _fontFile; }
  float pixelSize() const { return _pixelSize; }
  int outlineSize() const { return _outlineSize; }

  // Line metrics in pixels, outline included: baseline to top, baseline to bottom (positive), and the
  // distance between baselines.
  float ascender() const { return _ascender; }
  float descender() const { return _descender; }
  float lineHeight() const { return _lineHeight; }

  // True when this face or one of its fallbacks has a real glyph (not the missing-glyph box).
  bool hasGlyph(char32_t codepoint);
  // Metrics of the glyph that would be drawn; a missing glyph gives the face's missing-glyph box.
  GlyphMetrics metrics(char32_t codepoint);
  bool render(char32_t codepoint, GlyphImage& out);
  // Pair adjustment in pixels, 0 when the two glyphs come from different faces.
  float kerning(char32_t left, char32_t right);

  struct Face;

 private:
  FontFreeType() = default;
  bool load(const std::string& fontFile, float pixelSize, int outlineSize);
  // The face that holds the glyph and its index in it; index 0 is the missing-glyph box of the primary.
  Face* faceFor(char32_t codepoint, unsigned& glyphIndex);
  bool loadGlyph(Face* face, unsigned glyphIndex);

  std::string _fontFile;
  std::string _familyName;
  float _pixelSize = 0.0f;
  int _outlineSize = 0;
  float _ascender = 0.0f;
  float _descender = 0.0f;
  float _lineHeight = 0.0f;
  std::unique_ptr<Face> _primary;
  std::map<std::string, std::unique_ptr<Face>> _fallbacks;
  std::map<char32_t, Face*> _fallbackFor;
  std::map<char32_t, GlyphMetrics> _metricsCache;
};

}  // namespace cocos2d
