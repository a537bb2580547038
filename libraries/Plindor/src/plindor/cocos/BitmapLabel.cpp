/*
 * Lays out one line of text as textured quads and draws them as one batch. Setters and colour or
 * opacity updates mark the label dirty and try a rebuild at once; draw tries again for anything
 * still pending. A rebuild decodes the text, looks up a frame for each character or inline image,
 * and moves a pen to the right. It then refills the atlas and sets the content size from the pen
 * and the tallest glyph.
 */
#include "plindor/cocos/BitmapLabel.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "plindor/util/UtfUtil.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/Renderer.h"
#include "renderer/TextureAtlas.h"

namespace plindor {

BitmapLabel* BitmapLabel::create(BitmapFont* font) { return create(std::string(), font, std::string()); }

BitmapLabel* BitmapLabel::create(BitmapFont* font, const std::string& prefix) {
  return create(std::string(), font, prefix);
}

BitmapLabel* BitmapLabel::create(const std::string& text, BitmapFont* font, const std::string& prefix) {
  auto* label = new (std::nothrow) BitmapLabel();
  if (!label) return nullptr;
  // Before init there is no font or atlas, so these setters only store their values; the first
  // layout happens inside init.
  label->setFontPrefix(prefix);
  label->setString(text);
  if (!label->init(font)) {
    delete label;
    return nullptr;
  }
  label->autorelease();
  label->setBitmapFont(font);
  return label;
}

BitmapLabel::~BitmapLabel() = default;

bool BitmapLabel::init(BitmapFont* font) {
  if (!font || !cocos2d::Node::init()) return false;
  // The atlas must exist before setBitmapFont, whose rebuild returns early without one.
  _atlas = cocos2d::TextureAtlas::createWithTexture(font->getTexture(), 1);
  if (!_atlas) return false;
  setBitmapFont(font);
  setGLProgram(
      cocos2d::GLProgramCache::getInstance()->getGLProgram(cocos2d::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
  refreshLabelContent();
  return true;
}

void BitmapLabel::setBitmapFont(BitmapFont* font) {
  if (font == _font.get()) return;
  if (_atlas && font && _atlas->getTexture() != font->getTexture()) _atlas->setTexture(font->getTexture());
  _font = font;
  markDirty();
}

void BitmapLabel::setFontPrefix(const std::string& prefix) {
  if (prefix == _prefix) return;
  _prefix = prefix;
  markDirty();
}

void BitmapLabel::setString(const std::string& text) {
  if (text == _string) return;
  _string = text;
  markDirty();
}

void BitmapLabel::updateDisplayedColor(const cocos2d::Color3B& parentColor) {
  cocos2d::Node::updateDisplayedColor(parentColor);
  // The displayed colour and opacity are baked into the quads' vertices, so a change needs a
  // rebuild.
  markDirty();
}

void BitmapLabel::updateDisplayedOpacity(GLubyte parentOpacity) {
  cocos2d::Node::updateDisplayedOpacity(parentOpacity);
  markDirty();
}

void BitmapLabel::markDirty() {
  _dirty = true;
  refreshLabelContent();
}

void BitmapLabel::draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) {
  refreshLabelContent();
  if (!_atlas) return;
  // The renderer keeps a pointer to the command until it processes its queue, so the command is a
  // member and not a local.
  _batchCommand.init(_globalZOrder, getGLProgram(), cocos2d::BlendFunc::ALPHA_PREMULTIPLIED, _atlas.get(), transform,
                     flags);
  renderer->addCommand(&_batchCommand);
}

void BitmapLabel::refreshLabelContent() {
  // When something is missing the dirty flag stays set, so a later setter or draw tries again.
  if (_string.empty() || _prefix.empty() || !_font || !_atlas || !_dirty) return;

  // One scratch sprite serves every glyph: it takes each frame in turn and its quad is copied out.
  cocos2d::Sprite* sprite = cocos2d::Sprite::createWithTexture(_font->getTexture());
  if (!sprite) return;
  sprite->setColor(getDisplayedColor());
  sprite->setOpacity(getDisplayedOpacity());

  std::vector<cocos2d::V3F_C4B_T2F_Quad> quads;
  // Each glyph uses up at least one byte of text, so the byte count is enough room.
  quads.reserve(_string.size());
  float pen = 0.0f;
  float height = 0.0f;
  bool afterGlyph = false;
  const float spacing = _font->getCharacterSpacing();
  const float baseline = _font->getBaselineOffset();

  auto addGlyph = [&](cocos2d::SpriteFrame* frame) {
    // Spacing goes only between adjacent glyphs. With widths 10 and 12 and spacing 2, the second
    // glyph starts at 12 and the pen ends at 24.
    if (afterGlyph) pen += spacing;
    sprite->setSpriteFrame(frame);
    cocos2d::V3F_C4B_T2F_Quad quad = sprite->getQuad();
    for (cocos2d::V3F_C4B_T2F* corner : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) {
      corner->vertices.x += pen;
      corner->vertices.y -= baseline;
    }
    quads.push_back(quad);
    // The advance uses the size before trimming, so transparent margins cut from the sheet still
    // count as width.
    const cocos2d::Size untrimmed = frame->getOriginalSize();
    pen += untrimmed.width;
    height = std::max(height, untrimmed.height - baseline);
    afterGlyph = true;
  };

  const char* text = _string.c_str();
  const char* end = text + _string.size();
  while (text < end) {
    int32_t character = 0;
    const int length = BitmapFont::parseCharacter(text, character);
    // A NUL inside the string ends the text here.
    if (length == 0 || character == 0) break;
    if (character == '{') {
      const char* close = static_cast<const char*>(std::memchr(text + 1, '}', static_cast<size_t>(end - text - 1)));
      if (close) {
        // An inline image is looked up by its bare name, without the prefix. If no frame matches,
        // or there is no closing brace, the '{' is handled as an ordinary character.
        cocos2d::SpriteFrame* image = _font->findFrame(std::string(text + 1, close));
        if (image) {
          addGlyph(image);
          text = close + 1;
          continue;
        }
      }
    }
    if (cocos2d::SpriteFrame* glyph = _font->findFrameForCharacter(_prefix, character)) {
      addGlyph(glyph);
    } else if (UtfUtil::isWhitespace(character)) {
      // Whitespace replaces the spacing on both sides. The two zero-width codes below still do
      // that but add no width.
      afterGlyph = false;
      if (character != 0x200B && character != 0xFEFF) pen += _font->getWhitespaceSize(character);
    }
    text += length;
  }

  // updateQuad only ever raises the atlas's quad count, so it is reset first; otherwise going from
  // five glyphs to three would still draw the last two old ones.
  _atlas->removeAllQuads();
  if (!quads.empty()) {
    _atlas->resizeCapacity(static_cast<ssize_t>(quads.size()));
    for (size_t i = 0; i < quads.size(); ++i) _atlas->updateQuad(quads[i], static_cast<ssize_t>(i));
  }
  setContentSize(cocos2d::Size(pen, height));
  _dirty = false;
}

}  // namespace plindor
