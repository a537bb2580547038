#pragma once

#include "AdBannerManager.h"

namespace battlefield {

// A banner of a set size, in use while the object lives.
class FakeAdBanner : public AdBannerManager {
 public:
  explicit FakeAdBanner(const cocos2d::Size& size) : size_(size) { AdBannerManager::setInstance(this); }
  ~FakeAdBanner() override { AdBannerManager::setInstance(nullptr); }
  FakeAdBanner(const FakeAdBanner&) = delete;
  FakeAdBanner& operator=(const FakeAdBanner&) = delete;

 protected:
  cocos2d::Size bannerSize() const override { return size_; }

 private:
  cocos2d::Size size_;
};

}  // namespace battlefield
