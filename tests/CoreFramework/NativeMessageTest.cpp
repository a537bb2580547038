/*
 * Follows a message from native code to its receiver. fireNativeCallback puts it into the
 * Framework queue, and a later frame looks up the receiver by id and calls onNativeCallback. The
 * returned bool settles who owns the data block: true means the receiver keeps it, false leaves it
 * to the handler to free. LambdaReceiver is itself a registered receiver, which takes the message
 * id as the id of the function to run. The remaining tests cover the native log levels and a
 * message fired before startup().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "qzinternal/LambdaReceiver.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzutil/Framework.h"

namespace {

using qzinternal::LambdaReceiver;
using qzinternal::NativeMessageHandler;
using qzutil::Framework;

// Holds copies, so a test can still inspect a delivery after the original arguments and data are
// gone.
struct Delivery {
  int messageId;
  std::string moduleId;
  std::vector<std::string> arguments;
  std::string data;
};

// Plays either kind of owner: with keep set it claims every block and frees it in its destructor,
// otherwise it leaves the block to the handler.
class RecordingReceiver : public qzinternal::NativeMessageReceiverInterface {
 public:
  explicit RecordingReceiver(bool keep = false) : keep_(keep) {}
  ~RecordingReceiver() override {
    for (char* block : kept_) delete[] block;
  }
  bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                        unsigned long length, char* data) override {
    // The bytes must be copied before returning, because the handler may free the block after a
    // false. The length is needed as the block has no terminator, and null must be tested since a
    // string cannot be built from it.
    deliveries.push_back({messageId, moduleId, arguments, data ? std::string(data, length) : std::string()});
    if (keep_ && data) kept_.push_back(data);
    return keep_;
  }
  std::vector<Delivery> deliveries;

 private:
  bool keep_;
  std::vector<char*> kept_;
};

// Allocates with new[], so whoever ends up owning the block must use delete[]. No terminating zero
// is added: callers pass the size separately, and it must match.
char* block(const std::string& bytes) {
  char* data = new char[bytes.size()];
  std::memcpy(data, bytes.data(), bytes.size());
  return data;
}

class NativeMessageTest : public ::testing::Test {
 protected:
  // Calling this before every test is harmless, as a repeated startup() keeps the existing
  // registration.
  void SetUp() override { NativeMessageHandler::startup(); }
  void TearDown() override { Framework::processFrameworkUpdates(); }
};

TEST_F(NativeMessageTest, IdentifiersCountUpAndAreNeverReused) {
  RecordingReceiver a, b, c;
  const int first = NativeMessageHandler::registerMessageReceiver(&a);
  const int second = NativeMessageHandler::registerMessageReceiver(&b);
  EXPECT_EQ(second, first + 1);
  NativeMessageHandler::unregisterMessageReceiver(second);
  // The freed id is not handed out again, so a late message for the old receiver cannot reach a
  // new one by mistake.
  const int third = NativeMessageHandler::registerMessageReceiver(&c);
  EXPECT_EQ(third, second + 1);
  EXPECT_FALSE(NativeMessageHandler::isReceiverRegistered(second));
  NativeMessageHandler::unregisterMessageReceiver(first);
  NativeMessageHandler::unregisterMessageReceiver(third);
  // Unregistering an id that was never given out must do nothing.
  NativeMessageHandler::unregisterMessageReceiver(9999);
  dftest::LogCapture log;
  EXPECT_EQ(NativeMessageHandler::registerMessageReceiver(nullptr), 0);
  EXPECT_TRUE(log.contains("null native-message receiver"));
}

TEST_F(NativeMessageTest, LambdaReceiverIsRegisteredAtStartup) {
  const int id = LambdaReceiver::sharedInstance()->getReceiverId();
  EXPECT_GT(id, 0);
  EXPECT_TRUE(NativeMessageHandler::isReceiverRegistered(id));
  NativeMessageHandler::startup();
  EXPECT_EQ(LambdaReceiver::sharedInstance()->getReceiverId(), id);
}

TEST_F(NativeMessageTest, DeliveredOnALaterFrameWithEverythingItCarries) {
  RecordingReceiver receiver;
  const int id = NativeMessageHandler::registerMessageReceiver(&receiver);
  NativeMessageHandler::fireNativeCallback(id, 3, "gamecenter", {"1", "two"}, 5, block("bytes"));
  NativeMessageHandler::fireNativeCallback(id, 4, "", {}, 0, nullptr);
  // Firing only queues; both messages then arrive in a single frame, in the order they were fired.
  EXPECT_TRUE(receiver.deliveries.empty());
  Framework::processFrameworkUpdates();
  ASSERT_EQ(receiver.deliveries.size(), 2u);
  EXPECT_EQ(receiver.deliveries[0].messageId, 3);
  EXPECT_EQ(receiver.deliveries[0].moduleId, "gamecenter");
  EXPECT_EQ(receiver.deliveries[0].arguments, (std::vector<std::string>{"1", "two"}));
  EXPECT_EQ(receiver.deliveries[0].data, "bytes");
  EXPECT_EQ(receiver.deliveries[1].messageId, 4);
  NativeMessageHandler::unregisterMessageReceiver(id);
}

TEST_F(NativeMessageTest, KeepFlagDecidesWhoFreesTheData) {
  // Under AddressSanitizer a wrong owner shows up as a leak or a double free.
  const bool keepFlags[] = {false, true};
  for (bool keep : keepFlags) {
    RecordingReceiver receiver(keep);
    const int id = NativeMessageHandler::registerMessageReceiver(&receiver);
    NativeMessageHandler::fireNativeCallback(id, 1, "m", {}, 3, block("abc"));
    Framework::processFrameworkUpdates();
    ASSERT_EQ(receiver.deliveries.size(), 1u);
    // The receiver dies at the end of this round, so the registry must let go of its pointer
    // first.
    NativeMessageHandler::unregisterMessageReceiver(id);
  }
}

TEST_F(NativeMessageTest, UnknownOrVanishedReceiverLogsAndFreesTheData) {
  RecordingReceiver leaving;
  const int leavingId = NativeMessageHandler::registerMessageReceiver(&leaving);
  NativeMessageHandler::fireNativeCallback(leavingId, 1, "", {}, 4, block("data"));
  // The message is already queued at this point. The receiver is looked up at delivery, not when
  // firing, so it must not be called any more.
  NativeMessageHandler::unregisterMessageReceiver(leavingId);
  NativeMessageHandler::fireNativeCallback(7000, 1, "", {}, 4, block("data"));

  // The capture starts after both calls, so the warnings found below come from the frame.
  dftest::LogCapture log;
  Framework::processFrameworkUpdates();
  EXPECT_TRUE(leaving.deliveries.empty());
  EXPECT_TRUE(log.contains("Warning: No receiver found: " + std::to_string(leavingId)));
  EXPECT_TRUE(log.contains("Warning: No receiver found: 7000"));
}

TEST_F(NativeMessageTest, OneShotLambdaDeliversOnceAndIsRemoved) {
  int calls = 0;
  std::vector<std::string> seenArguments;
  // The returned number is used as the message id when firing. The final true makes the function a
  // one-shot.
  const int fn = LambdaReceiver::createReceiver(
      [&](std::vector<std::string> arguments, unsigned long, char*) {
        ++calls;
        seenArguments = arguments;
        return false;
      },
      true);
  const int receiverId = LambdaReceiver::sharedInstance()->getReceiverId();
  NativeMessageHandler::fireNativeCallback(receiverId, fn, "", {"ok"}, 2, block("xy"));
  // Both messages are queued while the function still exists. The first delivery removes it, so
  // the second finds nothing to run although it is in the same frame.
  NativeMessageHandler::fireNativeCallback(receiverId, fn, "", {"again"}, 2, block("xy"));
  Framework::processFrameworkUpdates();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seenArguments, std::vector<std::string>{"ok"});
  EXPECT_FALSE(LambdaReceiver::hasReceiver(fn));
}

TEST_F(NativeMessageTest, LambdaKeepingTheDataOwnsIt) {
  std::unique_ptr<char[]> taken;
  const int fn = LambdaReceiver::createReceiver(
      [&](std::vector<std::string>, unsigned long, char* data) {
        // The unique_ptr for arrays frees with delete[], which matches block(). Returning true is
        // what keeps the handler from freeing the same block again.
        taken.reset(data);
        return true;
      },
      true);
  NativeMessageHandler::fireNativeCallback(LambdaReceiver::sharedInstance()->getReceiverId(), fn, "", {}, 3,
                                           block("abc"));
  Framework::processFrameworkUpdates();
  ASSERT_TRUE(taken);
  EXPECT_EQ(std::string(taken.get(), 3), "abc");
}

TEST_F(NativeMessageTest, LambdaEdgeCases) {
  const int receiverId = LambdaReceiver::sharedInstance()->getReceiverId();
  int repeated = 0;
  const int keepForever = LambdaReceiver::createReceiver(
      [&](std::vector<std::string>, unsigned long, char*) {
        ++repeated;
        return false;
      },
      false);
  // An empty function still gets an id, and a message for it must pass without a call. As a
  // one-shot its entry is gone afterwards.
  const int unset = LambdaReceiver::createReceiver(nullptr, true);
  const int removed = LambdaReceiver::createReceiver(
      [](std::vector<std::string>, unsigned long, char*) {
        ADD_FAILURE() << "a removed function ran";
        return false;
      },
      true);
  LambdaReceiver::removeReceiver(removed);
  EXPECT_GT(unset, keepForever);

  // The repeating function is fired twice and must run twice. The other three ids have nothing to
  // run, and their messages must not disturb the rest of the frame.
  for (int fn : {keepForever, keepForever, unset, removed, 123456}) {
    NativeMessageHandler::fireNativeCallback(receiverId, fn, "", {}, 1, block("z"));
  }
  Framework::processFrameworkUpdates();
  EXPECT_EQ(repeated, 2);
  EXPECT_TRUE(LambdaReceiver::hasReceiver(keepForever));
  EXPECT_FALSE(LambdaReceiver::hasReceiver(unset));
  // This function refers to locals of the test but is held by the shared LambdaReceiver, so it has
  // to be removed before they go.
  LambdaReceiver::removeReceiver(keepForever);
}

TEST_F(NativeMessageTest, ReceiverMayUnregisterAndRefireFromItsCallback) {
  struct Reentrant : qzinternal::NativeMessageReceiverInterface {
    int id = 0;
    int calls = 0;
    bool onNativeCallback(int, const std::string&, const std::vector<std::string>&, unsigned long, char*) override {
      ++calls;
      // Posted from inside a running frame, so it waits for the next one. By then the receiver has
      // unregistered itself, and the message ends in the warning checked below. That is why the
      // test runs two frames and still counts one call.
      NativeMessageHandler::fireNativeCallback(id, 2, "", {}, 1, block("r"));
      NativeMessageHandler::unregisterMessageReceiver(id);
      return false;
    }
  } receiver;
  // The id has to be stored before the first message is delivered, because the callback uses it to
  // fire and to unregister.
  receiver.id = NativeMessageHandler::registerMessageReceiver(&receiver);
  NativeMessageHandler::fireNativeCallback(receiver.id, 1, "", {}, 0, nullptr);
  dftest::LogCapture log;
  Framework::processFrameworkUpdates();
  Framework::processFrameworkUpdates();
  EXPECT_EQ(receiver.calls, 1);
  EXPECT_TRUE(log.contains("Warning: No receiver found: " + std::to_string(receiver.id)));
}

TEST(NativeLogTest, OnlyWarningsAndErrorsReachTheLog) {
  // Levels 3 and 4 get a prefix and reach the log, while lower levels and the out-of-range 9 are
  // dropped. A null text is dropped even at level 4.
  const struct {
    int level;
    const char* text;
    const char* expected;
  } cases[] = {{0, "v", nullptr},
               {1, "d", nullptr},
               {2, "i", nullptr},
               {3, "low disk", "Warning: low disk"},
               {4, "no store", "Error: no store"},
               {4, nullptr, nullptr},
               {9, "x", nullptr}};
  for (const auto& c : cases) {
    // A new capture for each case keeps the lines of earlier cases out of the comparison.
    dftest::LogCapture log;
    printNativeLog(c.level, c.text);
    if (c.expected) {
      EXPECT_EQ(log.lines(), std::vector<std::string>{c.expected}) << c.level;
    } else {
      EXPECT_TRUE(log.lines().empty()) << c.level;
    }
  }
}

// Runs in a fresh process, where no receiver was ever registered.
TEST(NativeMessageBeforeStartupTest, CallbackBeforeTheRegistryExistsIsLoggedAndFreed) {
  // The threadsafe style starts the test program again for the child instead of merely forking. A
  // plain fork would inherit a registry that earlier tests had already created.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child can report back only through its exit code, so both conditions are folded into it: 0
  // if the message was logged and the queue is empty, 1 otherwise.
  EXPECT_EXIT(
      {
        dftest::LogCapture log;
        NativeMessageHandler::fireNativeCallback(3, 8, "", {"1"}, 4, block("lost"));
        Framework::processFrameworkUpdates();
        const bool logged = log.contains("receiver 3 (message 8) arrived before the message registry exists");
        std::exit(logged && Framework::getPendingFunctionCount() == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
