#pragma once

#include <string>

#include "2d/Sprite.h"

namespace qzbridge {

// Where the banner frame's images lie in the resource tree.
constexpr const char* kBannerImageFolder = "gfx/ads/";

// The banner frame's images by name: a sprite, or null for one that cannot be loaded, which
// is logged once per name; the node that wanted it then stays empty.
cocos2d::Sprite* loadBannerImage(const std::string& name);

}  // namespace qzbridge
