/*
 * Checks three parts of order handling without a game world: event dispatch to registered orders,
 * callbacks deferred to the next update, and the byte layout of a saved order. The dispatch cases
 * use ProbeOrder, whose hook changes registrations or releases orders in mid-dispatch while a
 * shared journal records who was called. The record cases compare written bytes with hex text,
 * read them back and feed in damaged copies.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gameevents/Message.h"
#include "gameobjects/components/ai/OrderEventHandler.h"
#include "gameobjects/components/ai/OrderScheduler.h"
#include "gameobjects/components/ai/Orders/Order.h"
#include "gameobjects/components/ai/SerializableOrder.h"

namespace {

// An order that runs a hook from its event handler and journals the call.
class ProbeOrder : public Order {
 public:
  static ProbeOrder* make(std::vector<ProbeOrder*>& journal) {
    auto* order = new ProbeOrder(journal);
    return order;
  }
  int getType() const override { return ORDER_TYPE_MOVE; }
  void handleEvent(const Message& message) override {
    // Journalled before the hook, so a nested dispatch started by the hook appears after this call
    // in the journal.
    journal_.push_back(this);
    if (onEvent) onEvent();
    Order::handleEvent(message);
  }
  std::function<void()> onEvent;

 private:
  explicit ProbeOrder(std::vector<ProbeOrder*>& journal) : journal_(journal) {}
  std::vector<ProbeOrder*>& journal_;
};

class OrderRoutingTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Both are shared instances, so a registration or entry left by one case would otherwise reach
    // the next.
    OrderEventHandler::purgeInstance();
    OrderScheduler::purgeInstance();
  }
  std::vector<ProbeOrder*> journal_;
};

TEST_F(OrderRoutingTest, OrdersRemovedOrAddedMidDispatchAreCalledAtMostOnce) {
  OrderEventHandler* handler = OrderEventHandler::sharedInstance();
  ProbeOrder* a = ProbeOrder::make(journal_);
  ProbeOrder* b = ProbeOrder::make(journal_);
  ProbeOrder* c = ProbeOrder::make(journal_);
  ProbeOrder* late = ProbeOrder::make(journal_);
  for (ProbeOrder* order : {a, b, c}) handler->registerOrder(EVENT_MOVEMENT_FINISHED, order);
  handler->registerOrder(EVENT_MOVEMENT_FINISHED, a);  // once only

  // a drops itself and b: b is never called, c is not skipped and nothing repeats.
  a->onEvent = [&] {
    handler->unregisterOrder(a);
    // This drops the last reference to b, whose destruction also takes it off the handler's list;
    // hence b is missing from the releases at the end, while a, only unregistered, is among them.
    b->release();
    handler->registerOrder(EVENT_MOVEMENT_FINISHED, late);
  };
  handler->handleEvent(Message(EVENT_MOVEMENT_FINISHED, 0, 0));
  // late joins during the round and is still called in it, after c.
  EXPECT_EQ(journal_, (std::vector<ProbeOrder*>{a, c, late}));

  journal_.clear();
  handler->handleEvent(Message(EVENT_COMBAT_FINISHED, 0, 0));
  EXPECT_TRUE(journal_.empty());
  for (ProbeOrder* order : {a, c, late}) order->release();
}

TEST_F(OrderRoutingTest, ARemovalInsideANestedDispatchKeepsTheOuterDispatchInStep) {
  OrderEventHandler* handler = OrderEventHandler::sharedInstance();
  ProbeOrder* a = ProbeOrder::make(journal_);
  ProbeOrder* b = ProbeOrder::make(journal_);
  ProbeOrder* c = ProbeOrder::make(journal_);
  ProbeOrder* d = ProbeOrder::make(journal_);
  for (ProbeOrder* order : {a, b, c, d}) handler->registerOrder(EVENT_MOVEMENT_FINISHED, order);
  const Message event(EVENT_MOVEMENT_FINISHED, 0, 0);
  // b sends the event again while it handles it; in that inner round c drops a, which stands
  // before both rounds' positions. The outer round must still go on with c, then d.
  bool sent = false;
  b->onEvent = [&] {
    // Without this the inner round would start another from b and never end.
    if (sent) return;
    sent = true;
    handler->handleEvent(event);
  };
  // Removing a shifts the others one place forward. The outer round was about to go to index 2, c
  // in {a, b, c, d}; in {b, c, d} that index is d, so its position must move back to 1 or c is
  // skipped.
  c->onEvent = [&] { handler->unregisterOrder(a); };
  handler->handleEvent(event);
  // The outer round gives a, b; the inner one a, b, c, d; then the outer one resumes with c, d.
  EXPECT_EQ(journal_, (std::vector<ProbeOrder*>{a, b, a, b, c, d, c, d}));

  journal_.clear();
  handler->handleEvent(event);
  EXPECT_EQ(journal_, (std::vector<ProbeOrder*>{b, c, d}));
  for (ProbeOrder* order : {a, b, c, d}) order->release();
}

TEST_F(OrderRoutingTest, AContinuationScheduledInsideOneRunsAFrameLater) {
  OrderScheduler* scheduler = OrderScheduler::sharedInstance();
  ProbeOrder* order = ProbeOrder::make(journal_);
  std::vector<std::string> ran;
  scheduler->scheduleOrder(
      [&] {
        ran.push_back("first");
        // Scheduled while the update runs, so it waits for the next one; otherwise an order that
        // keeps rescheduling itself could hold one update forever.
        scheduler->scheduleOrder([&] { ran.push_back("second"); }, order);
      },
      order);
  scheduler->scheduleOrder([&] { ran.push_back("ignored"); }, nullptr);
  scheduler->scheduleOrder(nullptr, order);  // an empty callback is skipped

  scheduler->update(0.016f);
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  scheduler->update(0.016f);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  scheduler->update(0.016f);
  EXPECT_EQ(ran.size(), 2u);
  order->release();
}

TEST_F(OrderRoutingTest, AnOrderDestroyedWhileTheQueueRunsLosesItsRemainingEntries) {
  OrderScheduler* scheduler = OrderScheduler::sharedInstance();
  ProbeOrder* doomed = ProbeOrder::make(journal_);
  ProbeOrder* other = ProbeOrder::make(journal_);
  std::vector<std::string> ran;
  scheduler->scheduleOrder(
      [&] {
        ran.push_back("other");
        // Destroying the order removes its waiting entry from the queue being run; the entry
        // behind it still has its turn.
        doomed->release();
      },
      other);
  scheduler->scheduleOrder([&] { ran.push_back("doomed"); }, doomed);
  scheduler->scheduleOrder([&] { ran.push_back("other again"); }, other);
  scheduler->update(0.016f);
  EXPECT_EQ(ran, (std::vector<std::string>{"other", "other again"}));
  EXPECT_EQ(scheduler->pendingCount(), 0u);
  other->release();
}

// Every field distinct from its neighbours, so a swapped or missing field shows.
SerializableOrder sampleRecord() {
  // Fields not set here keep their defaults, such as flag15, which the cases expect to read back
  // as -1.
  SerializableOrder r;
  r.id = 258;
  r.tileX = 3;
  r.tileY = -1;
  r.targetUnitId = 7;
  r.targetRadius = 2;
  r.squadId = 1;
  r.singleOrder = 1;
  r.orderType = 2;
  r.holdFire = -1;
  r.flag1 = 1;
  r.flag2 = 1;
  r.flag10 = 1;
  r.flag14 = 1;
  r.moveRadius = 3;
  r.suppressionPerc = 0.5f;
  r.childData = {9};
  r.executeAtLeastOnce = 1;
  return r;
}

const char* const kGoldenV4 =
    "0102"
    "03"
    "ff"
    "0007"
    "02"
    "0001"
    "01"
    "02"
    "ff"
    "0101ffffffffffff"
    "ff"
    "ff01ff"
    "ffff"
    "ffff"
    "01"
    "ff"
    "03"
    "3f000000"
    "00000001"
    "00000009"
    "00000000"
    "01";
// The same record without the bytes of flag15 and moveRadius.
const char* const kGoldenV3 =
    "0102"
    "03"
    "ff"
    "0007"
    "02"
    "0001"
    "01"
    "02"
    "ff"
    "0101ffffffffffff"
    "ff"
    "ff01ff"
    "ffff"
    "ffff"
    "01"
    "3f000000"
    "00000001"
    "00000009"
    "00000000"
    "01";

std::string hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  // unsigned char matters: a signed byte from 0x80 up would be negative and index outside digits.
  // 0x2a gives 2 and 10, written 2a.
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::string unhex(const std::string& text) {
  std::string out;
  // The bound i + 1 drops an odd last digit instead of reading half a byte.
  for (size_t i = 0; i + 1 < text.size(); i += 2) out += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
  return out;
}

bool readBytes(const std::string& bytes, int version, SerializableOrder& record) {
  // Pointer and size are passed on, so zero bytes inside the record do not end it.
  DataInputStream* in = DataInputStream::createWithData(bytes.data(), bytes.size());
  return record.read(*in, version);
}

TEST(SerializableOrderTest, WritesGoldenBytesAndReadsThemBack) {
  for (int version : {3, 4}) {
    DataOutputStream* out = DataOutputStream::createInMemory();
    sampleRecord().write(*out, version);
    EXPECT_EQ(hex(out->getBytes()), kGoldenV4) << "the writer ignores the version";
  }
  SerializableOrder read;
  ASSERT_TRUE(readBytes(unhex(kGoldenV4), 4, read));
  const SerializableOrder expected = sampleRecord();
  EXPECT_EQ(read.id, expected.id);
  EXPECT_EQ(read.tileY, -1);
  EXPECT_EQ(read.squadId, 1);
  EXPECT_EQ(read.flag10, 1);
  EXPECT_EQ(read.flag14, 1);
  EXPECT_EQ(read.flag15, -1);
  EXPECT_EQ(read.moveRadius, 3);
  EXPECT_FLOAT_EQ(read.suppressionPerc, 0.5f);
  EXPECT_EQ(read.childData, expected.childData);
  EXPECT_TRUE(read.tmpData.empty());
  EXPECT_EQ(read.executeAtLeastOnce, 1);
}

TEST(SerializableOrderTest, VersionThreeHasNoFlagFifteenNorMoveRadius) {
  SerializableOrder read;
  ASSERT_TRUE(readBytes(unhex(kGoldenV3), 3, read));
  EXPECT_EQ(read.flag15, -1);
  EXPECT_EQ(read.moveRadius, -1);
  // Comes after the missing bytes, so a reader that still expected them would be out of step here
  // and in the fields below.
  EXPECT_FLOAT_EQ(read.suppressionPerc, 0.5f);
  EXPECT_EQ(read.childData, (std::vector<int>{9}));
  EXPECT_EQ(read.executeAtLeastOnce, 1);
}

TEST(SerializableOrderTest, DamagedRecordsAreRefusedWhole) {
  const std::string golden = unhex(kGoldenV4);
  // Counted from the end: 1 byte for the last field, 4 for the temporary count, 4 for the one
  // child and 4 for the child count itself. The temporary count thus starts at size - 5.
  const size_t childCountAt = golden.size() - 1 - 4 - 4 - 4;
  auto withCount = [&](size_t at, const char* count) {
    std::string bytes = golden;
    bytes.replace(at, 4, unhex(count));
    return bytes;
  };
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"cut in the fixed fields", golden.substr(0, 10)},
      {"cut before the last field", golden.substr(0, golden.size() - 1)},
      {"negative child count", withCount(childCountAt, "ffffffff")},
      {"child count past the bytes left", withCount(childCountAt, "7fffffff")},
      {"temporary count past the bytes left", withCount(golden.size() - 5, "00000100")},
      // The share's four bytes lie before the child count.
      {"a suppression share that is no number", withCount(childCountAt - 4, "7fc00000")},
      {"an infinite suppression share", withCount(childCountAt - 4, "7f800000")},
  };
  for (const Case& c : cases) {
    SerializableOrder record = sampleRecord();
    // The golden bytes carry id 258, and so does the sample; 77 makes a partly filled record
    // visible.
    record.id = 77;
    EXPECT_FALSE(readBytes(c.bytes, 4, record)) << c.name;
    EXPECT_EQ(record.id, 77) << c.name << ": a refused read leaves the record alone";
  }
}

}  // namespace
