#pragma once

#include "base/Types.h"

namespace cocos2d {

// Nodes whose blending a caller may choose.
class BlendProtocol {
 public:
  virtual ~BlendProtocol() = default;
  virtual void setBlendFunc(const BlendFunc& blendFunc) = 0;
  virtual const BlendFunc& getBlendFunc() const = 0;
};

}  // namespace cocos2d
