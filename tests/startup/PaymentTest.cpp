/*
 * Drives the controller with made-up store transactions and checks which product ids it caches,
 * which it finishes and what is still there after a restart. Controllers built by one test share a
 * purchase file in its temporary directory, so building a second one plays the part of a restart.
 * A transaction reports being finished through a callback that adds its id to a list in the
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempDir.h"
#include "controller/AppController.h"

using dfplatform::AppController;
using dfplatform::PaymentTransaction;

namespace {

// Two states besides kPurchased; the controller must neither cache nor finish transactions that
// carry them.
constexpr int kFailed = 2;
constexpr int kRestored = 3;

class PaymentTest : public ::testing::Test {
 protected:
  std::string cachePath() const { return dir.file("purchases.txt"); }
  // The returned controller has been through its launch call, so it already listens to the store.
  // The constructor runs before the quiet capture begins, so a test's own capture can still see
  // what is logged while the cache file is read.
  std::unique_ptr<AppController> observer() const {
    auto controller = std::make_unique<AppController>(AppController::Hooks{}, cachePath());
    // Launching makes the controller the store's observer; no application is needed for that
    // (the launch then stops with a log line, kept out of the output here).
    dftest::LogCapture quiet;
    controller->didFinishLaunching(nullptr, nullptr, [] { return static_cast<cocos2d::Application*>(nullptr); });
    return controller;
  }
  // The id lands in the list only when the controller calls the callback. The callback holds this,
  // so a transaction must not outlive the fixture.
  PaymentTransaction transaction(int state, const std::string& id) {
    return PaymentTransaction{state, id, [this, id] { finished.push_back(id); }};
  }

  dftest::TempDir dir;
  std::vector<std::string> finished;
};

TEST_F(PaymentTest, OnlyPurchasedTransactionsAreKeptAndFinished) {
  auto controller = observer();
  dftest::LogCapture logs;
  // The same id is bought twice and must be kept and finished twice: each purchase counts, so ids
  // must not be merged.
  controller->paymentQueueUpdatedTransactions({transaction(PaymentTransaction::kPurchased, "gold.small"),
                                               transaction(kFailed, "gold.big"), transaction(kRestored, "campaign"),
                                               transaction(PaymentTransaction::kPurchased, "gold.small")});
  EXPECT_EQ(controller->getCachedPayments(), (std::vector<std::string>{"gold.small", "gold.small"}));
  EXPECT_EQ(finished, (std::vector<std::string>{"gold.small", "gold.small"}));
}

TEST_F(PaymentTest, PurchasesSurviveARestartUntilTakenOver) {
  {
    // The inner block destroys this controller before the next one is built, so the ids can only
    // come back through the file.
    auto controller = observer();
    controller->paymentQueueUpdatedTransactions({transaction(PaymentTransaction::kPurchased, "gold.small"),
                                                 transaction(PaymentTransaction::kPurchased, "army.x")});
  }
  auto restarted = observer();
  EXPECT_EQ(restarted->getCachedPayments(), (std::vector<std::string>{"gold.small", "army.x"}));
  EXPECT_EQ(restarted->takeCachedPayments(), (std::vector<std::string>{"gold.small", "army.x"}));
  EXPECT_TRUE(restarted->getCachedPayments().empty());
  // Dropping this controller and building a third shows that the hand-over emptied the file too,
  // not just the list in memory.
  restarted.reset();
  EXPECT_TRUE(observer()->getCachedPayments().empty()) << "a product handed over must not be credited again";
}

TEST_F(PaymentTest, AfterTheBackendTakesOverNothingIsRecorded) {
  auto controller = observer();
  EXPECT_TRUE(controller->isPaymentObserver());
  // From here on the transaction must be neither cached nor finished, even though its state is
  // kPurchased.
  controller->removePaymentListener();
  controller->paymentQueueUpdatedTransactions({transaction(PaymentTransaction::kPurchased, "gold.small")});
  EXPECT_TRUE(controller->getCachedPayments().empty());
  EXPECT_TRUE(finished.empty()) << "left unfinished, the store delivers it to the backend";
}

TEST_F(PaymentTest, UnstorablePurchaseIsLeftUnfinished) {
  // The directory is never created, so the purchase file cannot be written.
  AppController controller(AppController::Hooks{}, dir.file("missing-dir/purchases.txt"));
  dftest::LogCapture logs;
  controller.didFinishLaunching(nullptr, nullptr, [] { return static_cast<cocos2d::Application*>(nullptr); });
  // The two purchases fail for different reasons: the first id is fine but cannot be stored, the
  // second is refused for its form. The cache holds one id per line, so a line break inside an id
  // would split it. Neither may be finished, as a finished purchase that was not stored would be
  // lost.
  controller.paymentQueueUpdatedTransactions({transaction(PaymentTransaction::kPurchased, "gold.small"),
                                              transaction(PaymentTransaction::kPurchased, "bad id\n")});
  EXPECT_TRUE(controller.getCachedPayments().empty());
  EXPECT_TRUE(finished.empty());
  EXPECT_TRUE(logs.contains("could not store purchase gold.small"));
  EXPECT_TRUE(logs.contains("refused a product id"));
}

TEST_F(PaymentTest, DamagedLinesInTheCacheFileAreSkipped) {
  // The length 26 covers the whole text: 11 bytes for the first id, 7 for the line with control
  // bytes, 1 for the empty line and 7 for the last id. The good line after the damage must still
  // be read.
  dir.write("purchases.txt", std::string("gold.small\n\x01\x02junk\n\narmy.x\n", 26));
  dftest::LogCapture logs;
  auto controller = observer();
  EXPECT_EQ(controller->getCachedPayments(), (std::vector<std::string>{"gold.small", "army.x"}));
  EXPECT_TRUE(logs.contains("skipped an unreadable line"));
}

}  // namespace
