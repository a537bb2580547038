/*
 * Keeps a node's displayed opacity and colour in step with its own values and its parent's. A
 * setter stores the real value, then the cascade update picks the factor from above, the parent's
 * displayed value or full 255, and hands it to the displayed-value update, which recurses into the
 * children while cascading is on. Opacity and colour take the same path under separate flags, so
 * one can cascade without the other.
 */
#include "2d/Node.h"

namespace cocos2d {

namespace {

GLubyte scaled(GLubyte own, GLubyte parent) {
  // 255 counts as one: 200 under 128 gives 25600 / 255 = 100 with the fraction dropped, and a
  // factor of 255 changes nothing.
  return static_cast<GLubyte>(static_cast<unsigned>(own) * static_cast<unsigned>(parent) / 255u);
}

}  // namespace

void Node::setOpacity(GLubyte opacity) {
  _realOpacity = opacity;
  _displayedOpacity = opacity;
  updateCascadeOpacity();
}

void Node::updateDisplayedOpacity(GLubyte parentOpacity) {
  _displayedOpacity = scaled(_realOpacity, parentOpacity);
  updateColor();
  // Children are scaled by the displayed value, not the real one, so the factors of several
  // cascading ancestors multiply down the tree.
  if (_cascadeOpacityEnabled) {
    for (ssize_t i = 0; i < _children.size(); ++i) {
      _children.at(i)->updateDisplayedOpacity(_displayedOpacity);
    }
  }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  if (enabled == _cascadeOpacityEnabled) {
    return;
  }
  _cascadeOpacityEnabled = enabled;
  if (enabled) {
    updateCascadeOpacity();
  } else {
    disableCascadeOpacity();
  }
}

void Node::updateCascadeOpacity() {
  GLubyte parentOpacity = 255;
  if (_parent != nullptr && _parent->isCascadeOpacityEnabled()) {
    parentOpacity = _parent->getDisplayedOpacity();
  }
  updateDisplayedOpacity(parentOpacity);
}

void Node::disableCascadeOpacity() {
  _displayedOpacity = _realOpacity;
  for (ssize_t i = 0; i < _children.size(); ++i) {
    // A factor of 255 takes this node's share out of the children.
    _children.at(i)->updateDisplayedOpacity(255);
  }
}

void Node::setColor(const Color3B& color) {
  _realColor = color;
  _displayedColor = color;
  updateCascadeColor();
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
  _displayedColor.r = scaled(_realColor.r, parentColor.r);
  _displayedColor.g = scaled(_realColor.g, parentColor.g);
  _displayedColor.b = scaled(_realColor.b, parentColor.b);
  updateColor();
  if (_cascadeColorEnabled) {
    for (ssize_t i = 0; i < _children.size(); ++i) {
      _children.at(i)->updateDisplayedColor(_displayedColor);
    }
  }
}

void Node::setCascadeColorEnabled(bool enabled) {
  if (enabled == _cascadeColorEnabled) {
    return;
  }
  _cascadeColorEnabled = enabled;
  if (enabled) {
    updateCascadeColor();
  } else {
    disableCascadeColor();
  }
}

void Node::updateCascadeColor() {
  Color3B parentColor = Color3B::WHITE;
  if (_parent != nullptr && _parent->isCascadeColorEnabled()) {
    parentColor = _parent->getDisplayedColor();
  }
  updateDisplayedColor(parentColor);
}

void Node::disableCascadeColor() {
  _displayedColor = _realColor;
  for (ssize_t i = 0; i < _children.size(); ++i) {
    _children.at(i)->updateDisplayedColor(Color3B::WHITE);
  }
}

}  // namespace cocos2d
