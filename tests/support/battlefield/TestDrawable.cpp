/*
 * Gives a game object a drawable made of real sprites, with the optional parts chosen by the test.
 * createFor builds and attaches it, and the destructor releases the sprites it retained.
 */
#include "TestDrawable.h"

#include "2d/Sprite.h"
#include "gameobjects/GameObject.h"
#include "sprite/HighlightShaderSprite.h"

namespace battlefield {

TestDrawable* TestDrawable::createFor(GameObject* owner, bool withHighlight, bool withDecoy) {
  auto* drawable = createComponentForObject<TestDrawable>(owner, 0, "drawable", 0);
  if (!drawable) {
    return nullptr;
  }
  drawable->sprite_ = cocos2d::Sprite::create();
  // The drawable's own reference, besides the one the owner takes by adding the child.
  drawable->sprite_->retain();
  owner->addChild(drawable->sprite_);
  if (withHighlight) {
    // Highlight and decoy are not added to the owner here, so the retain is what keeps them alive.
    drawable->highlight_ = HighlightShaderSprite::create();
    drawable->highlight_->retain();
  }
  if (withDecoy) {
    drawable->decoy_ = cocos2d::Sprite::create();
    drawable->decoy_->retain();
  }
  owner->addObjectComponent(drawable);
  owner->setPrimaryDrawable(drawable);
  return drawable;
}

TestDrawable::~TestDrawable() {
  for (cocos2d::Node* node : {static_cast<cocos2d::Node*>(sprite_), static_cast<cocos2d::Node*>(highlight_),
                              static_cast<cocos2d::Node*>(decoy_)}) {
    // Parts that were not requested are null.
    if (node) {
      node->release();
    }
  }
}

cocos2d::Node* TestDrawable::getDrawable() const { return sprite_; }

cocos2d::Node* TestDrawable::getHighlightDrawable() const { return highlight_; }

}  // namespace battlefield
