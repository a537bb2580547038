#pragma once

#include "AdBannerManager.h"

namespace battlefield {

// A banner of a set size, in use while the object lives; it counts the requests to show and to
// hide it.
class FakeAdBanner : public AdBannerManager {
 public:
  explicit FakeAdBanner(const cocos2d::Size& size = cocos2d::Size(0, 0)) : size_(size) {
    AdBannerManager::setInstance(this);
  }
  ~FakeAdBanner() override { AdBannerManager::setInstance(nullptr); }
  FakeAdBanner(const FakeAdBanner&) = delete;
  FakeAdBanner& operator=(const FakeAdBanner&) = delete;

  int shown() const { return shown_; }
  int hidden() const { return hidden_; }

 protected:
  cocos2d::Size bannerSize() const override { return size_; }
  void show() override { ++shown_; }
  void hide() override { ++hidden_; }

 private:
  cocos2d::Size size_;
  int shown_ = 0;
  int hidden_ = 0;
};

}  // namespace battlefield
