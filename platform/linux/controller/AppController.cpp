/*
 * Links the platform's lifecycle events and the store's purchases to the game's application. A
 * launch publishes the controller, joins the payment queue and only then creates and runs the
 * application. Purchases pass from the listener through paymentQueueUpdatedTransactions() into the
 * payment cache, and are finished at the store once the cache has accepted them.
 */
#include "controller/AppController.h"

#include "base/Director.h"
#include "base/Log.h"
#include "controller/RootView.h"
#include "platform/Application.h"
#include "store/StorePaymentQueue.h"

namespace dfplatform {

namespace {

// Not owned; it points at the controller that launched last.
AppController* g_shared = nullptr;

}  // namespace

AppController::AppController(Hooks hooks, std::string paymentCachePath)
    : hooks_(std::move(hooks)), payments_(std::move(paymentCachePath)) {}

AppController::~AppController() {
  removePaymentListener();
  // An older controller destroyed after a newer one has launched must leave the newer one's
  // pointer alone.
  if (g_shared == this) g_shared = nullptr;
}

AppController* AppController::sharedInstance() { return g_shared; }

bool AppController::didFinishLaunching(const Notification* launchNotification, const ViewFactory& createView,
                                       ApplicationFactory factory) {
  g_shared = this;
  notification_ = launchNotification ? std::make_unique<Notification>(*launchNotification) : nullptr;
  // Joined before the application exists, so purchases delivered while the game starts up are
  // already recorded.
  addPaymentListener();
  application_.reset(factory ? factory() : nullptr);
  if (!application_) {
    cocos2d::log("Error: the game made no application");
    return false;
  }
  return RootView::loadView(application_.get(), createView);
}

void AppController::didEnterBackground() {
  if (hooks_.pause) hooks_.pause();
  if (application_) application_->applicationDidEnterBackground();
}

void AppController::willEnterForeground() {
  // Ends the life of the launch notification: pointers from getNotificationData() die here, and a
  // notification received before this call is dropped with it. One received afterwards stays.
  notification_.reset();
  if (hooks_.resume) hooks_.resume();
  if (application_) application_->applicationWillEnterForeground();
}

void AppController::didReceiveLocalNotification(const Notification& userInfo) {
  notification_ = std::make_unique<Notification>(userInfo);
}

void AppController::orientationChanged(int orientation) {
  if (application_) application_->applicationOrientationChanged(orientation);
}

void AppController::screenSizeChanged(int width, int height) {
  // A size change that comes before the GL view exists is dropped, not kept for later.
  if (application_ && cocos2d::Director::getInstance()->getOpenGLView()) {
    application_->applicationScreenSizeChanged(width, height);
  }
}

void AppController::addPaymentListener() {
  // Set before joining, since paymentQueueUpdatedTransactions() ignores updates while this is
  // false, including any delivered from within addObserver().
  observingPayments_ = true;
  StorePaymentQueue::shared().addObserver(&listener_);
}

void AppController::removePaymentListener() {
  // Makes a second removal harmless, as when the destructor runs after the listener was already
  // removed.
  if (!observingPayments_) return;
  observingPayments_ = false;
  if (StorePaymentQueue* queue = StorePaymentQueue::sharedIfOpen()) queue->removeObserver(&listener_);
}

void AppController::PaymentListener::updatedTransactions(const std::vector<StoreTransaction>& transactions) {
  std::vector<PaymentTransaction> payments;
  for (const StoreTransaction& transaction : transactions) {
    // The finish callback keeps its own copy of the id, so it does not depend on the store's list
    // staying alive.
    const std::string id = transaction.transactionId;
    payments.push_back({transaction.state, transaction.productId,
                        [id]() { StorePaymentQueue::shared().finishTransaction(id); }});
  }
  owner_->paymentQueueUpdatedTransactions(payments);
}

void AppController::paymentQueueUpdatedTransactions(const std::vector<PaymentTransaction>& transactions) {
  if (!observingPayments_) return;
  for (const PaymentTransaction& transaction : transactions) {
    // Each transaction stands alone: with three purchases of which the second cannot be stored,
    // the first and third are still finished. Other states are passed over without being finished.
    if (transaction.state != PaymentTransaction::kPurchased) continue;
    // A product that could not be stored is not finished: the store delivers it again.
    if (!payments_.add(transaction.productId)) continue;
    if (transaction.finish) transaction.finish();
  }
}

}  // namespace dfplatform
