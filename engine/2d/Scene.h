#pragma once

#include "2d/Node.h"

namespace cocos2d {

// The root of a running tree: as large as the window, positioned by its corner.
class Scene : public Node {
 public:
  static Scene* create();
  static Scene* createWithSize(const Size& size);
  bool init() override;
  virtual bool initWithSize(const Size& size);

 protected:
  Scene();
};

}  // namespace cocos2d
