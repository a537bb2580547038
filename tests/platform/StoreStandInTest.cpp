#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempDir.h"
#include "WrapperFixture.h"
#include "store/StoreCatalogue.h"
#include "store/StorePaymentQueue.h"
#include "store/StorePrice.h"
#include "store/StoreProductsRequest.h"
#include "store/StoreQuestion.h"
#include "wrapper/StandInSettings.h"
#include "wrapper/UserDefaults.h"

namespace dftest {
namespace {

using dfplatform::StorePaymentQueue;
using dfplatform::StoreTransaction;

// heard grows over the listener's whole life, so order and repeats can be compared as text. last
// holds just the newest batch, for the fields that text leaves out, such as transactionId and
// errorCode.
class Listener : public dfplatform::StoreObserver {
 public:
  void updatedTransactions(const std::vector<StoreTransaction>& transactions) override {
    for (const StoreTransaction& t : transactions) heard.push_back(t.productId + " " + std::to_string(t.state));
    last = transactions;
  }
  void restoreFinished(bool) override { heard.push_back("restore finished"); }
  std::vector<std::string> heard;
  std::vector<StoreTransaction> last;
};

class StoreStandInTest : public WrapperFixture {
 protected:
  void SetUp() override {
    WrapperFixture::SetUp();
    dfplatform::StoreCatalogue::reset();
  }
  std::string ledger() const { return dataDir.file("store_transactions.txt"); }
  // Runs one frame only. Tests that look at the outcome of the purchase run another frame
  // afterwards.
  void buy(StorePaymentQueue& queue, const std::string& product) {
    queue.addPayment(product, 1);
    runFrame();
  }
};

TEST_F(StoreStandInTest, PricesAreWrittenTheLocalesWay) {
  struct Case {
    const char* locale;
    double amount;
    const char* text;
  };
  // ICU separates amount and sign with a no-break space.
  const Case cases[] = {{"de_DE", 1.99, "1,99\u00a0€"}, {"en_US", 1.99, "$1.99"}, {"en_GB", 4.99, "£4.99"},
                        {"fr_FR", 19.99, "19,99\u00a0€"}, {"xx", 1.99, "$1.99"}};
  // The last row has a locale without a country: 1.99 then comes out in the same form as for
  // en_US.
  for (const Case& c : cases) EXPECT_EQ(dfplatform::formatStorePrice(c.amount, c.locale), c.text) << c.locale;
  // The currency follows the country, not the language alone: de_AT appears in no price row and
  // still has to give EUR.
  EXPECT_EQ(dfplatform::storeCurrencyOf("de_AT"), "EUR");
  EXPECT_EQ(dfplatform::storeCurrencyOf("en_US"), "USD");
}

TEST_F(StoreStandInTest, AProductsRequestIsAnsweredAFrameLaterWithTheUnknownIdsListed) {
  std::vector<std::string> events;
  dfplatform::StoreProductsRequest::Handlers handlers;
  // The handlers write to events by reference and serve both requests, so one list shows the order
  // of the callbacks across all three kinds.
  handlers.response = [&](const dfplatform::StoreProductsResponse& r) {
    for (const auto& p : r.products) events.push_back("product " + p.productId + " " + p.title);
    for (const auto& id : r.invalidProductIds) events.push_back("invalid " + id);
  };
  handlers.finished = [&] { events.push_back("finished"); };
  handlers.failed = [&](const std::string&) { events.push_back("failed"); };
  dfplatform::StoreProductsRequest request({"a.gold_pack_03", "a.nothing"}, handlers);
  request.start();
  // No handler may run inside start() itself; the answer comes with the next frame.
  EXPECT_TRUE(events.empty());
  runFrame();
  // An unknown id does not fail the request: it is listed after the known products, and finished
  // still comes last.
  EXPECT_EQ(events, (std::vector<std::string>{"product a.gold_pack_03 Chest of Gold", "invalid a.nothing", "finished"}));

  events.clear();
  dfplatform::StandInSettings::setFails(dfplatform::StandInSettings::Service::Store, true);
  // The id is one the store sells, so the failure can come only from the setting. failed then
  // arrives alone, with no finished after it.
  dfplatform::StoreProductsRequest failing({"a.gold_pack_03"}, handlers);
  failing.start();
  runFrame();
  EXPECT_EQ(events, std::vector<std::string>{"failed"});
}

TEST_F(StoreStandInTest, AnUnfinishedPurchaseIsDeliveredAgainAfterARestartUntilFinished) {
  {
    StorePaymentQueue queue(ledger());
    Listener listener;
    queue.addObserver(&listener);
    buy(queue, "a.gold_pack_01");
    runFrame();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"a.gold_pack_01 0", "a.gold_pack_01 1"}));
    // The queue was given a plain pointer, and the listener, declared later, is destroyed first.
    // It has to leave before the scope ends.
    queue.removeObserver(&listener);
  }
  StorePaymentQueue restarted(ledger());
  Listener next;
  restarted.addObserver(&next);
  runFrame();
  // Only the purchased state comes back after the restart; state 0 is not repeated. The assertion
  // also guards the read of last[0] below.
  ASSERT_EQ(next.heard, std::vector<std::string>{"a.gold_pack_01 1"});
  restarted.finishTransaction(next.last[0].transactionId);

  // The restarted queue still exists here, so finishTransaction() must already have updated the
  // ledger and cannot leave that to the destructor.
  StorePaymentQueue third(ledger());
  Listener last;
  third.addObserver(&last);
  runFrame();
  EXPECT_TRUE(last.heard.empty()) << "a finished purchase is never delivered again";
}

TEST_F(StoreStandInTest, AnObserverThatLeftBeforeTheFrameHearsNothing) {
  StorePaymentQueue queue(ledger());
  Listener listener;
  queue.addObserver(&listener);
  queue.addPayment("a.gold_pack_01", 1);
  queue.removeObserver(&listener);
  // The payment was queued while the listener was still registered. Two frames run so that a late
  // second step would be noticed too.
  runFrame();
  runFrame();
  EXPECT_TRUE(listener.heard.empty());
}

TEST_F(StoreStandInTest, ADamagedLedgerIsSetAsideAndTheStoreStartsEmpty) {
  // In order: a field short, a last field of 2, an owned line without a product, a quantity of 0,
  // and an unknown word. Each follows a good line, so one bad line must discard the whole ledger,
  // not just itself.
  const char* damage[] = {"open t1 a.gold_pack_01 1\n", "open t1 a.gold_pack_01 1 2\n", "owned\n",
                          "open t1 a.gold_pack_01 0 1\n", "garbage\n"};
  // Each damaged generation is kept beside the earlier ones.
  int generation = 0;
  for (const char* text : damage) {
    dataDir.write("store_transactions.txt", std::string("open t0 a.gold_pack_02 1 1\n") + text);
    LogCapture log;
    StorePaymentQueue queue(ledger());
    EXPECT_TRUE(queue.openTransactions().empty()) << text;
    EXPECT_TRUE(log.contains("is damaged; set aside as")) << text;
    // Generation 0 is kept as .bak, generation 1 as .bak.1, and the fifth text ends up in .bak.4.
    const std::string kept = ledger() + ".bak" + (generation > 0 ? "." + std::to_string(generation) : "");
    ++generation;
    EXPECT_EQ(readFile(kept), std::string("open t0 a.gold_pack_02 1 1\n") + text);
  }
  dataDir.write("store_transactions.txt", "open t0 a.gold_pack_02 2 1\nowned a.campaign\n");
  StorePaymentQueue good(ledger());
  // The owned line is accepted but is no open transaction, so the size is 1. The first number
  // after the product is the quantity.
  ASSERT_EQ(good.openTransactions().size(), 1u);
  EXPECT_EQ(good.openTransactions()[0].quantity, 2);
}

// Asked as in a window: only the person's yes buys; a question nobody can show, or one closed
// unanswered, takes nothing.
TEST_F(StoreStandInTest, OnlyAYesToTheQuestionBuysAndAQuestionNobodyCanShowCancels) {
  using dfplatform::StoreQuestion;
  // presenter tells whether one is installed, shown is what it returns, and yes is the answer
  // given later if the question was shown.
  struct Case {
    const char* what;
    bool presenter;
    bool shown;
    bool yes;
    int state;
  };
  const Case cases[] = {{"yes", true, true, true, StoreTransaction::kPurchased},
                        {"no", true, true, false, StoreTransaction::kFailed},
                        {"cannot be shown", true, false, false, StoreTransaction::kFailed},
                        {"nobody to ask", false, false, false, StoreTransaction::kFailed}};
  dfplatform::UserDefaults::standard().setString("standin.store.answer", "ask");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> asked;
    StoreQuestion::Answered pending;
    // The presenter outlives a row, and its lambda refers to locals of that row, so it is removed
    // before the next one is set up.
    StoreQuestion::setPresenter(nullptr);
    if (c.presenter) {
      StoreQuestion::setPresenter([&](const std::string& text, StoreQuestion::Answered answered) {
        asked.push_back(text);
        // Returning true promises a later answer, so the callback is kept and called after the
        // frame, as a window would. After false it is never called, and the payment has to fail by
        // itself.
        if (c.shown) pending = std::move(answered);
        return c.shown;
      });
    }
    StorePaymentQueue queue(ledger());
    Listener listener;
    queue.addObserver(&listener);
    buy(queue, "a.gold_pack_01");
    EXPECT_EQ(asked.size(), c.presenter ? 1u : 0u);
    for (const std::string& text : asked) EXPECT_EQ(text.rfind("Buy Pouch of Gold for ", 0), 0u) << text;
    if (pending) pending(c.yes);
    runFrame();
    ASSERT_FALSE(listener.last.empty());
    EXPECT_EQ(listener.last.back().state, c.state);
    queue.removeObserver(&listener);
    // All rows share one ledger. A purchase left open would be delivered again to the listener of
    // the next row.
    if (c.state == StoreTransaction::kPurchased) queue.finishTransaction(listener.last.back().transactionId);
  }
  StoreQuestion::setPresenter(nullptr);
}

TEST_F(StoreStandInTest, AProductTheStoreDoesNotSellFailsAsUnavailable) {
  StorePaymentQueue queue(ledger());
  Listener listener;
  queue.addObserver(&listener);
  buy(queue, "a.unknown");
  runFrame();
  ASSERT_EQ(listener.heard, (std::vector<std::string>{"a.unknown 0", "a.unknown 2"}));
  EXPECT_EQ(listener.last[0].errorCode, StoreTransaction::kProductNotAvailable);
  // A failed payment leaves nothing open, although finishTransaction() was never called for it.
  EXPECT_TRUE(queue.openTransactions().empty());
}

TEST_F(StoreStandInTest, AnUnknownAnswerTakesNoMoney) {
  // The text begins like a yes, yet anything not recognised must count as a cancelled payment.
  dfplatform::UserDefaults::standard().setString("standin.store.answer", "yes please");
  StorePaymentQueue queue(ledger());
  Listener listener;
  queue.addObserver(&listener);
  LogCapture log;
  buy(queue, "a.gold_pack_01");
  runFrame();
  ASSERT_FALSE(listener.last.empty());
  EXPECT_EQ(listener.last[0].state, StoreTransaction::kFailed);
  EXPECT_EQ(listener.last[0].errorCode, StoreTransaction::kPaymentCancelled);
  EXPECT_TRUE(log.contains("unknown answer"));
}

}  // namespace
}  // namespace dftest
