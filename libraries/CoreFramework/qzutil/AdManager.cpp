/*
 * Connects the game to banner modules in both directions. Requests look up a module by id and are
 * dropped when none is found; native messages come back through onNativeCallback, which turns the
 * message id into a delegate call. Sizes are converted from the module's pixels to design points
 * with the view's horizontal scale.
 */
#include "qzutil/AdManager.h"

#include <iterator>

#include "base/Director.h"
#include "platform/GLView.h"
#include "qzinternal/AdBackendDummy.h"
#include "qzutil/Convert.h"

namespace qzutil {

namespace {

// The view's horizontal scale, or 0 when there is no view to measure by (the driver without
// GL runs with none).
float viewScale() {
  if (!cocos2d::Director::hasInstance()) return 0.0f;
  cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
  return view ? view->getScaleX() : 0.0f;
}

}  // namespace

AdManager::AdManager() : AbstractManager("AdManager") { readConfiguration(); }

void AdManager::requestAd(const std::string& moduleId) {
  if (qzinternal::AdConnector* module = moduleForRequest(moduleId)) module->requestAd();
}

void AdManager::setAdVisibility(bool visible, const std::string& moduleId) {
  adVisibility_ = visible;
  if (qzinternal::AdConnector* module = moduleForRequest(moduleId)) module->setAdVisibility(visible);
}

// One flag serves all modules, so the id is ignored and the answer is the last value set through
// any of them.
bool AdManager::getAdVisibility(const std::string&) const { return adVisibility_; }

cocos2d::Size AdManager::getAdDimension(const std::string& moduleId) {
  qzinternal::AdConnector* module = moduleForRequest(moduleId);
  if (!module) return cocos2d::Size(0.0f, 0.0f);
  const cocos2d::Size pixels = module->getAdDimension();
  const float scale = viewScale();
  // Guards the divisions below against a missing view or a zero scale.
  if (scale == 0.0f) return cocos2d::Size(0.0f, 0.0f);
  // Both sides use the horizontal scale: 640 by 100 pixels at scale 2 become 320 by 50 points.
  return cocos2d::Size(pixels.width / scale, pixels.height / scale);
}

void AdManager::startRemoveAdButtonAnimation(const std::string& moduleId) {
  if (qzinternal::AdConnector* module = moduleForRequest(moduleId)) module->startRemoveAdButtonAnimation();
}

void AdManager::stopRemoveAdButtonAnimation(bool enableButton, const std::string& moduleId) {
  if (qzinternal::AdConnector* module = moduleForRequest(moduleId)) module->stopRemoveAdButtonAnimation(enableButton);
}

float AdManager::getScaleFactor() {
  const float scale = viewScale();
  // Returns 1 in place of 0, so a caller can divide by the result.
  return scale == 0.0f ? 1.0f : scale;
}

cocos2d::Scheduler* AdManager::getScheduler() const { return cocos2d::Director::getInstance()->getScheduler(); }

qzinternal::AdConnector* AdManager::createDummyConnector(const std::string& moduleId) {
  return new qzinternal::AdBackendDummy(moduleId);
}

// Returns false on every path, whether or not a delegate was told.
bool AdManager::onNativeCallback(int messageId, const std::string& moduleIdentifier,
                                 const std::vector<std::string>& arguments, unsigned long, char*) {
  // A delegate may purge the manager, so the delivery works on copies only.
  const std::string moduleId = moduleIdentifier;
  if (messageId == kMessageAdFailed) {
    // A missing code, or one that is not a whole number, reads as 0.
    const AdError error = arguments.empty() ? 0 : convertOrZero<AdError>(arguments.front());
    // Handled apart from the table below because onAdFailed takes a second argument and so does
    // not fit the Notice signature.
    deliverToDelegates(getDelegates(moduleId), [&](AdDelegate* d) { d->onAdFailed(moduleId, error); });
    return false;
  }
  // By message id; the failure, which carries a code, was delivered above.
  using Notice = void (AdDelegate::*)(const std::string&);
  // Indexed by the Message values, so the order here must follow the enum. Slot 1 is null for
  // kMessageAdFailed, which has already returned above and never reaches the call.
  static const Notice kNotices[] = {&AdDelegate::onAdReceived,       nullptr,
                                    &AdDelegate::onPresentAd,        &AdDelegate::onAdDismissed,
                                    &AdDelegate::onLeaveApplication, &AdDelegate::onRemoveAdButtonPressed};
  // Ids outside 0 to 5 are ignored; without this check they would read past the table. A new
  // message needs both an enum value and a table entry.
  if (messageId < 0 || messageId >= static_cast<int>(std::size(kNotices))) return false;
  const Notice notice = kNotices[messageId];
  deliverToDelegates(getDelegates(moduleId), [&](AdDelegate* d) { (d->*notice)(moduleId); });
  return false;
}

}  // namespace qzutil
