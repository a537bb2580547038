/*
 * Draws a labelled box as the banner and answers each load through AdsAnswers: the scripted
 * outcome is read when load is called, the listener and the view's place on screen only when the
 * answer arrives.
 */
#include "ads/AdsBannerView.h"

#include "2d/Label.h"
#include "ads/AdsAnswers.h"
#include "wrapper/UserDefaults.h"

namespace dfplatform {

AdsBannerView* AdsBannerView::create(const std::string& placement, float width, float height) {
  auto* view = new AdsBannerView(placement);
  if (!view->initWithColor(cocos2d::Color4B(40, 90, 160, 255), width, height)) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  auto* label = cocos2d::Label::createWithSystemFont("Ad: " + placement, "DejaVu Sans", height * 0.4f);
  label->setPosition(width / 2.0f, height / 2.0f);
  view->addChild(label);
  return view;
}

bool AdsBannerView::isOnScreen() const {
  // Climbs to the root: one hidden ancestor is enough for false, and the root must be running.
  for (const cocos2d::Node* node = this; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
    if (!node->getParent()) return node->isRunning();
  }
  return false;
}

void AdsBannerView::load() {
  ++loads_;
  const std::string outcome = UserDefaults::standard().getString("standin.ads.banner", "fill");
  int error = -1;
  // -1 stands for a fill; "3" gives error 3, and text that is not a single digit, such as
  // "nofill", gives 0.
  if (outcome != "fill") error = outcome.size() == 1 && outcome[0] >= '0' && outcome[0] <= '9' ? outcome[0] - '0' : 0;
  // Held until the answer, so a view dropped meanwhile stays valid for it.
  retain();
  // Releases the view when the last copy of the answer goes, so a cancelled or dropped answer
  // gives it back too.
  std::shared_ptr<AdsBannerView> self(this, [](AdsBannerView* view) { view->release(); });
  AdsAnswers::after(AdsAnswers::latency(), [self, error] {
    auto listener = self->listener_.lock();
    if (!listener) return;
    if (error >= 0) {
      listener->onBannerError(self.get(), error, "banner " + self->placement_ + " not loaded");
      return;
    }
    listener->onBannerLoaded(self.get());
    // Checked after the loaded report, so a listener that adds the view to a running scene there
    // also gets the shown report.
    if (self->isOnScreen()) listener->onBannerShown(self.get());
  });
}

}  // namespace dfplatform
