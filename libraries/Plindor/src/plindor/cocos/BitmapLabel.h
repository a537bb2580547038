#pragma once

#include <string>

#include "2d/LabelProtocol.h"
#include "2d/Node.h"
#include "plindor/cocos/BitmapFont.h"
#include "plindor/ui/CCPtr.h"
#include "renderer/BatchCommand.h"

namespace cocos2d {
class TextureAtlas;
}

namespace plindor {

// One line of UTF-8 text in a bitmap font: a quad per glyph in one texture atlas, drawn with a
// single batch. "{name}" draws the sheet's frame of that name inline as if it were a glyph.
// Glyphs run left to right from the origin; there are no line breaks, alignment or kerning.
// The quads are built on the CPU at the next change or draw, so the layout needs no GL.
class BitmapLabel : public cocos2d::LabelProtocol, public cocos2d::Node {
 public:
  static BitmapLabel* create(BitmapFont* font);
  static BitmapLabel* create(BitmapFont* font, const std::string& prefix);
  static BitmapLabel* create(const std::string& text, BitmapFont* font, const std::string& prefix);

  ~BitmapLabel() override;

  void setString(const std::string& text) override;
  const std::string& getString() const override { return _string; }
  virtual bool init(BitmapFont* font);
  using cocos2d::Node::init;

  void setBitmapFont(BitmapFont* font);
  BitmapFont* getBitmapFont() const { return _font.get(); }
  void setFontPrefix(const std::string& prefix);
  const std::string& getFontPrefix() const { return _prefix; }

  void updateDisplayedColor(const cocos2d::Color3B& parentColor) override;
  void updateDisplayedOpacity(GLubyte parentOpacity) override;
  void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;
  using cocos2d::Node::draw;

  // Rebuilds the quads when something changed (and there is a text, a prefix and a font).
  virtual void refreshLabelContent();

  cocos2d::TextureAtlas* getTextureAtlas() const { return _atlas.get(); }
  bool isDirty() const { return _dirty; }

 private:
  void markDirty();

  std::string _string;
  std::string _prefix;
  ui::CCPtr<BitmapFont> _font;
  ui::CCPtr<cocos2d::TextureAtlas> _atlas;
  bool _dirty = true;
  cocos2d::BatchCommand _batchCommand;
};

}  // namespace plindor
