#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controller/PaymentCache.h"
#include "store/StoreTransaction.h"
#include "platform/Application.h"

namespace cocos2d {
class GLView;
struct GLContextAttrs;
}  // namespace cocos2d

namespace dfplatform {

// A store transaction as the controller sees it; finish tells the store it was handled.
struct PaymentTransaction {
  static constexpr int kPurchased = 1;
  int state = 0;
  std::string productId;
  std::function<void()> finish;
};

// The application's controller: keeps the launch data, stands as the store's observer until the
// billing backend takes over, creates the game's application and hands lifecycle notices to it.
// Main thread only.
class AppController {
 public:
  using Notification = std::map<std::string, std::string>;
  // Makes the GL view for the attributes the application asked for; null when it cannot.
  using ViewFactory = std::function<cocos2d::GLView*(const cocos2d::GLContextAttrs&)>;

  struct Hooks {
    std::function<void()> pause;   // the framework's platform pause, before the game hears of it
    std::function<void()> resume;  // the framework's platform resume, before the game hears of it
  };

  // paymentCachePath: where bought products wait for the billing backend.
  AppController(Hooks hooks, std::string paymentCachePath);
  ~AppController();
  AppController(const AppController&) = delete;
  AppController& operator=(const AppController&) = delete;

  // The controller that launched last; null before and after its life.
  static AppController* sharedInstance();

  using ApplicationFactory = cocos2d::Application* (*)();

  // Stores the controller and the launching notification, creates the application with the
  // factory (the game's, by default) and loads the root view, which runs the application:
  // this returns when its main loop has ended. False when no view could be made.
  // The default factory is named at the caller, so the game's definition links from there.
  bool didFinishLaunching(const Notification* launchNotification, const ViewFactory& createView,
                          ApplicationFactory factory = &create_application_instance);

  void didEnterBackground();
  void willEnterForeground();
  void didReceiveLocalNotification(const Notification& userInfo);
  void orientationChanged(int orientation);
  void screenSizeChanged(int width, int height);

  // Purchased transactions are recorded (on disk first) and finished; others are left alone.
  void paymentQueueUpdatedTransactions(const std::vector<PaymentTransaction>& transactions);
  const std::vector<std::string>& getCachedPayments() const { return payments_.ids(); }
  // The billing backend takes the ids over; the cache is empty afterwards.
  std::vector<std::string> takeCachedPayments() { return payments_.take(); }
  // The billing backend has credited one cached purchase of the product (its grant is saved).
  bool finishCachedPayment(const std::string& productId) { return payments_.remove(productId); }
  // Joins the store's payment queue as its first observer; didFinishLaunching calls it.
  void addPaymentListener();
  void removePaymentListener();
  bool isPaymentObserver() const { return observingPayments_; }

  const Notification* getNotificationData() const { return notification_.get(); }
  cocos2d::Application* getApplication() const { return application_.get(); }

 private:
  // Hands the store's updates to paymentQueueUpdatedTransactions, finishing through the queue.
  class PaymentListener : public StoreObserver {
   public:
    explicit PaymentListener(AppController* owner) : owner_(owner) {}
    void updatedTransactions(const std::vector<StoreTransaction>& transactions) override;

   private:
    AppController* owner_;
  };

  Hooks hooks_;
  PaymentListener listener_{this};
  PaymentCache payments_;
  bool observingPayments_ = false;
  std::unique_ptr<Notification> notification_;
  std::unique_ptr<cocos2d::Application> application_;
};

}  // namespace dfplatform
