#include "sprite/HighlightShaderSprite.h"

HighlightShaderSprite* HighlightShaderSprite::create() {
  auto* sprite = new HighlightShaderSprite();
  if (!sprite->init()) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}
