#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BackendJournal.h"
#include "headless/HeadlessDriver.h"
#include "qzinternal/NativeMessageReceiverInterface.h"

namespace dftest {

// One native callback as a manager would receive it at the next frame.
struct Delivery {
  int message = -1;
  std::string moduleId;
  std::vector<std::string> texts;
  bool hasBuffer = false;
  std::vector<char> bytes;
};

// Stands where a manager would: registered as a receiver, it keeps every callback in order.
class CallbackRecorder : public qzinternal::NativeMessageReceiverInterface {
 public:
  bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                        unsigned long dataLength, char* data) override;
  std::vector<Delivery> deliveries;
};

// Every bridge configured with the recorder's receiver id, on a stepped director whose frame
// start runs the main queue; the fake backends are registered under their class names.
class BridgeTest : public ::testing::Test {
 protected:
  static constexpr const char* kModule = "M1";

  void SetUp() override;
  void TearDown() override;

  // Configures all twelve bridges with one receiver id.
  static void configureAll(int receiverId);
  // A fake backend for the module in every bridge.
  static void createAll(const std::string& moduleId);

  void step(int frames = 1) { driver_->step(frames); }
  std::vector<std::string>& journal() { return BackendJournal::get().lines; }
  const std::vector<Delivery>& deliveries() const { return recorder_.deliveries; }

  int receiverId_ = 0;

 private:
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
  CallbackRecorder recorder_;
};

}  // namespace dftest
