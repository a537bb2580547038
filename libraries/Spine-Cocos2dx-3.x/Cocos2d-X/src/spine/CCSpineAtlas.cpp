/*
 * Loads an atlas through one of two readers, chosen by the resolved path's extension, and wraps it
 * in an autoreleased holder that owns it. The holder's destructor disposes the pages and regions,
 * so whoever uses the raw atlas must keep the holder retained.
 */
#include "spine/CCSpineAtlas.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "qzutil/StrUtil.h"

namespace spine {

CCSpineAtlas* CCSpineAtlas::createFromFile(const std::string& path) {
  const std::string fullPath = cocos2d::FileUtils::getInstance()->fullPathForFilename(path);
  if (fullPath.empty()) {
    cocos2d::log("Spine atlas '%s': no such file", path.c_str());
    return nullptr;
  }
  spAtlas* atlas = qzutil::StrUtil::endsWith(fullPath, ".xml") ? parseAtlasFromXml(fullPath)
                                                               : spAtlas_createFromFile(fullPath.c_str(), nullptr);
  if (!atlas) return nullptr;
  auto* holder = new CCSpineAtlas(atlas);
  holder->autorelease();
  return holder;
}

CCSpineAtlas* CCSpineAtlas::createFromSpriteFrames(cocos2d::SpriteFrameCache*) { return nullptr; }

CCSpineAtlas::~CCSpineAtlas() { spAtlas_dispose(_atlas); }

}  // namespace spine
