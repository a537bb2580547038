/*
 * Builds banner sprites from file names, checking that the file exists before cocos2d is asked to
 * create anything from it.
 */
#include "qzinternal/manager/AdManager/shared/BannerImage.h"

#include <set>

#include "platform/FileUtils.h"
#include "wrapper/WrapperHooks.h"

namespace qzbridge {

cocos2d::Sprite* loadBannerImage(const std::string& name) {
  const std::string path = std::string(kBannerImageFolder) + name;
  cocos2d::Sprite* sprite = nullptr;
  if (cocos2d::FileUtils::getInstance()->isFileExist(path)) sprite = cocos2d::Sprite::create(path);
  if (!sprite) {
    static std::set<std::string> reported;
    // insert(...).second is true only the first time a name enters the set, which outlives the
    // call.
    if (reported.insert(name).second) dfplatform::WrapperHooks::log(3, "Banner image " + name + " is missing");
  }
  return sprite;
}

}  // namespace qzbridge
