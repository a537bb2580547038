#pragma once

#include <memory>
#include <string>
#include <vector>

#include "2d/LabelLayout.h"
#include "2d/LabelProtocol.h"
#include "2d/Node.h"
#include "base/Types.h"
#include "math/Size.h"
#include "renderer/QuadCommand.h"

namespace cocos2d {

class FontAtlas;
class GLProgramState;

enum class GlyphCollection { DYNAMIC, NEHE, ASCII, CUSTOM };

// How a TrueType label is rendered: the font file, its size in points and an optional outline in points.
struct TTFConfig {
  std::string fontFilePath;
  float fontSize = 12.0f;
  GlyphCollection glyphs = GlyphCollection::DYNAMIC;
  const char* customGlyphs = nullptr;
  bool distanceFieldEnabled = false;
  int outlineSize = 0;

  TTFConfig(const std::string& filePath = "", float size = 12.0f,
            GlyphCollection glyphCollection = GlyphCollection::DYNAMIC, const char* customGlyphCollection = nullptr,
            bool useDistanceField = false, int outline = 0)
      : fontFilePath(filePath),
        fontSize(size),
        glyphs(glyphCollection),
        customGlyphs(customGlyphCollection),
        distanceFieldEnabled(useDistanceField),
        outlineSize(outline) {}
};

enum class LabelEffect { NORMAL, OUTLINE, SHADOW, GLOW, ALL };

// Text in a TrueType font file or an installed system font.
//
// The content size is the measured box: with no dimensions, the widest line by the number of lines; a
// width wraps the text there (and is the box's width); a height cuts the lines that do not fit wholly.
// Metrics come from FreeType alone, so sizes are exact with no GL context; drawing then does nothing.
//
// Glyphs are drawn as textured quads from shared glyph pages, so a label batches with its neighbours.
// The text colour (setTextColor) and the node colour (setColor) multiply. An outline is drawn when it
// has a size of one point or more; its colour is kept and readable even without one.
class Label : public Node, public LabelProtocol {
 public:
  enum class LabelType { TTF, STRING_TEXTURE };

  static Label* create();
  // A TrueType label when `font` names an existing file, otherwise a label in that system font.
  static Label* create(const std::string& text, const std::string& font, float fontSize,
                       const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                       TextVAlignment vAlignment = TextVAlignment::TOP);
  // Null when the font file cannot be found or read.
  static Label* createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                              const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                              TextVAlignment vAlignment = TextVAlignment::TOP);
  static Label* createWithTTF(const TTFConfig& ttfConfig, const std::string& text,
                              TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
  // Any name works: fontconfig substitutes the closest installed font, and glyphs it lacks come from
  // another installed font that has them.
  static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                     const Size& dimensions = Size::ZERO,
                                     TextHAlignment hAlignment = TextHAlignment::LEFT,
                                     TextVAlignment vAlignment = TextVAlignment::TOP);

  bool init() override;

  // False (the label unchanged) when the font file cannot be used or the size is not positive.
  virtual bool setTTFConfig(const TTFConfig& ttfConfig);
  virtual const TTFConfig& getTTFConfig() const { return _ttfConfig; }
  // Switches the label to that system font.
  virtual void setSystemFontName(const std::string& font);
  virtual const std::string& getSystemFontName() const { return _systemFont; }
  virtual void setSystemFontSize(float fontSize);
  virtual float getSystemFontSize() const { return _systemFontSize; }
  bool isSystemFont() const { return _usesSystemFont; }
  LabelType getLabelType() const { return _usesSystemFont ? LabelType::STRING_TEXTURE : LabelType::TTF; }
  // The size the glyphs are made at, in points.
  float getRenderingFontSize() const;

  void setString(const std::string& text) override;
  const std::string& getString() const override { return _utf8Text; }
  int getStringLength() const { return static_cast<int>(_text.size()); }
  int getStringNumLines() const { return static_cast<int>(_layout.lineWidths.size()); }
  float getLineHeight() const;

  void setDimensions(float width, float height);
  const Size& getDimensions() const { return _dimensions; }
  void setWidth(float width) { setDimensions(width, _dimensions.height); }
  float getWidth() const { return _dimensions.width; }
  void setHeight(float height) { setDimensions(_dimensions.width, height); }
  float getHeight() const { return _dimensions.height; }
  void setMaxLineWidth(float maxLineWidth) { setWidth(maxLineWidth); }
  float getMaxLineWidth() const { return _dimensions.width; }

  void setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, _vAlignment); }
  void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
  void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, _vAlignment); }
  void setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(_hAlignment, vAlignment); }
  TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
  TextVAlignment getVerticalAlignment() const { return _vAlignment; }

  virtual void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const { return _textColor; }

  // A negative size keeps the current outline size (none at first) and only sets the colour.
  virtual void enableOutline(const Color4B& outlineColor, int outlineSize = -1);
  virtual void disableEffect();
  virtual void disableEffect(LabelEffect effect);
  LabelEffect getLabelEffectType() const { return _effect; }
  Color4F getEffectColor() const { return Color4F(_effectColor); }
  int getOutlineSize() const { return _outlineSize; }

  void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
  const BlendFunc& getBlendFunc() const { return _blendFunc; }

  // The glyph pages the label draws from (null while it has no usable font).
  FontAtlas* getFontAtlas() const { return _atlas.get(); }
  // The quads of the last draw, outline quads first; empty until drawn with a GL context.
  const std::vector<V3F_C4B_T2F_Quad>& getQuads() const { return _quads; }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 protected:
  Label();
  ~Label() override;

  bool initWithTTF(const std::string& text, const TTFConfig& config, const Size& dimensions, TextHAlignment h,
                   TextVAlignment v);
  bool initWithSystemFont(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                          TextHAlignment h, TextVAlignment v);

  // Runs layout again and sets the content size; called by every change that moves glyphs.
  void updateContent();
  // Rebuilds the quads from the layout; needs the glyph pages, so only a drawing label does it.
  void updateQuads();
  void updateQuadColors();
  // The font for these settings at the director's content scale, or null.
  std::shared_ptr<FontAtlas> openAtlas(bool systemFont, const std::string& font, float fontSize, int outlineSize) const;
  bool reloadFont();

  struct PageRun {
    int page = 0;
    int firstQuad = 0;
    int quadCount = 0;
  };

  std::string _utf8Text;
  std::u32string _text;
  TTFConfig _ttfConfig;
  std::string _systemFont;
  float _systemFontSize = 12.0f;
  bool _usesSystemFont = false;
  Size _dimensions;
  TextHAlignment _hAlignment = TextHAlignment::LEFT;
  TextVAlignment _vAlignment = TextVAlignment::TOP;
  Color4B _textColor = Color4B::WHITE;
  Color4B _effectColor = Color4B::BLACK;
  LabelEffect _effect = LabelEffect::NORMAL;
  int _outlineSize = 0;
  BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;

  std::shared_ptr<FontAtlas> _atlas;
  float _fontScale = 1.0f;
  LabelLayoutResult _layout;
  std::vector<V3F_C4B_T2F_Quad> _quads;
  std::vector<bool> _quadIsOutline;
  std::vector<PageRun> _runs;
  std::vector<std::unique_ptr<QuadCommand>> _commands;
  bool _quadsDirty = true;
};

}  // namespace cocos2d
