#pragma once

#include <memory>
#include <string>

#include "2d/LayerColor.h"
#include "ads/AdsStandIn.h"

namespace cocos2d {
class Label;
}

namespace dfplatform {

// The stand-in's video in a window: a full-screen panel over everything that counts down and
// offers a skip button, swallowing every touch while it is up. It reports the start when it is
// shown, then the completion (skipped or watched to the end) as it goes.
class AdsPlaceholder : public cocos2d::LayerColor {
 public:
  // On presenter, else the director's notification node, else the running scene; false when
  // there is none of them.
  static bool present(cocos2d::Node* presenter, const std::string& placement,
                      std::weak_ptr<AdsStandIn::ShowListener> listener);
  // Takes every placeholder off the screen without a report (the stand-in's reset).
  static void dismissAll();

  // What a press on the skip button does; tests press it through the touch path too.
  void skip();
  float getRemainingSeconds() const { return remaining_; }
  cocos2d::Node* getSkipButton() const { return skipButton_; }

  void update(float dt) override;
  ~AdsPlaceholder() override;

 private:
  AdsPlaceholder(const std::string& placement, std::weak_ptr<AdsStandIn::ShowListener> listener);
  bool build();
  void finish(AdsStandIn::FinishState state);
  void refreshCountdown();

  std::string placement_;
  std::weak_ptr<AdsStandIn::ShowListener> listener_;
  float remaining_ = AdsStandIn::kPlaceholderSeconds;
  bool finished_ = false;
  cocos2d::Label* countdown_ = nullptr;
  cocos2d::LayerColor* skipButton_ = nullptr;
};

}  // namespace dfplatform
