/*
 * Builds a banner node with at most one image child and opens the stored address when it is
 * touched.
 */
#include "qzinternal/manager/AdManager/shared/QZOfflineBanner.h"

#include "2d/Sprite.h"
#include "qzinternal/manager/AdManager/shared/BannerImage.h"
#include "wrapper/UrlOpener.h"

namespace qzbridge {

QZOfflineBanner* QZOfflineBanner::createWithImage(const std::string& imageName, const cocos2d::Size& imageSize,
                                                  const std::optional<std::string>& url) {
  auto* banner = new QZOfflineBanner();
  if (!banner->init()) {
    delete banner;
    return nullptr;
  }
  banner->autorelease();
  // An absent address and an empty one are treated alike.
  banner->mOfflineBannerUrl = url && !url->empty() ? *url : kDefaultUrl;
  // Set first so that the banner has a size without an image; a loaded image replaces it with its
  // own.
  banner->setContentSize(imageSize);
  if (cocos2d::Sprite* image = loadBannerImage(imageName)) {
    banner->setContentSize(image->getContentSize());
    // Sprites are anchored at their centre by default; a zero anchor puts the image's lower left
    // corner on the banner's origin.
    image->setAnchorPoint(cocos2d::Vec2::ZERO);
    banner->addChild(image);
  }
  return banner;
}

void QZOfflineBanner::onTouched() { dfplatform::UrlOpener::open(mOfflineBannerUrl); }

}  // namespace qzbridge
