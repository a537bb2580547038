#pragma once

#include <cstdint>

#include "actions/ActionInterval.h"
#include "base/Types.h"

namespace cocos2d {

// Fades from the target's opacity at start to a fixed opacity, through Node::setOpacity.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  bool initWithDuration(float duration, uint8_t opacity);

  void startWithTarget(Node* target) override;
  void update(float t) override;
  FadeTo* clone() const override;
  FadeTo* reverse() const override;

 protected:
  FadeTo() = default;

  uint8_t _toOpacity = 0;
  uint8_t _fromOpacity = 0;
};

// Fades to 255 from the current opacity.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);

  FadeIn* clone() const override;
  FadeTo* reverse() const override;

 private:
  FadeIn() = default;
};

// Fades to 0 from the current opacity.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);

  FadeOut* clone() const override;
  FadeTo* reverse() const override;

 private:
  FadeOut() = default;
};

// Tints from the target's colour at start to a fixed colour, through Node::setColor.
class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
  static TintTo* create(float duration, const Color3B& color);
  bool initWithDuration(float duration, const Color3B& color);

  void startWithTarget(Node* target) override;
  void update(float t) override;
  TintTo* clone() const override;
  TintTo* reverse() const override;

 private:
  TintTo() = default;

  Color3B _to;
  Color3B _from;
};

}  // namespace cocos2d
