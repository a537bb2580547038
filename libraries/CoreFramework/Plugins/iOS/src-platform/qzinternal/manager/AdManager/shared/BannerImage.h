#pragma once

#include <string>

#include "2d/Sprite.h"

namespace qzbridge {

// The banner frame's images by name: a sprite, or null for one that cannot be loaded, which
// is logged once per name; the node that wanted it then stays empty.
cocos2d::Sprite* loadBannerImage(const std::string& name);

}  // namespace qzbridge
