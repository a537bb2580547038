#include "qzinternal/NativeMessageHandler.h"

#include <atomic>
#include <map>
#include <memory>

#include "base/Log.h"
#include "qzinternal/LambdaReceiver.h"
#include "qzutil/Framework.h"

namespace qzinternal {
namespace {

using ReceiverMap = std::map<int, NativeMessageReceiverInterface*>;

// Created with the first registration and never destroyed, so receivers released by the
// singleton registry at exit can still unregister.
ReceiverMap* registeredReceivers = nullptr;
// Read from platform threads, written on the main thread.
std::atomic<bool> registryExists{false};
int sNextReceiverIdentifier = 0;

// Owns the data block while the callback waits in the queue, so it is freed even if the queued
// function is destroyed without running.
struct Payload {
  int receiverId;
  int messageId;
  std::string moduleId;
  std::vector<std::string> arguments;
  uint64_t dataLength;
  std::unique_ptr<char[]> data;
};

NativeMessageReceiverInterface* findReceiver(int receiverId) {
  if (!registeredReceivers) return nullptr;
  auto found = registeredReceivers->find(receiverId);
  return found == registeredReceivers->end() ? nullptr : found->second;
}

void deliver(Payload& payload) {
  // Looked up only now: a receiver that left since the callback was fired never sees it.
  NativeMessageReceiverInterface* receiver = findReceiver(payload.receiverId);
  if (!receiver) {
    const std::string text = "No receiver found: " + std::to_string(payload.receiverId);
    cocos2d::log("Warning: %s", text.c_str());
    return;
  }
  const bool kept = receiver->onNativeCallback(payload.messageId, payload.moduleId, payload.arguments,
                                               static_cast<unsigned long>(payload.dataLength), payload.data.get());
  if (kept) payload.data.release();
}

}  // namespace

void NativeMessageHandler::startup() {
  LambdaReceiver* receiver = qzutil::CCSingleton<LambdaReceiver, false>::sharedInstance();
  if (receiver->getReceiverId() == 0) receiver->init();
}

int NativeMessageHandler::registerMessageReceiver(NativeMessageReceiverInterface* receiver) {
  if (!receiver) {
    cocos2d::log("Warning: %s", "Cannot register a null native-message receiver");
    return 0;
  }
  if (!registeredReceivers) {
    registeredReceivers = new ReceiverMap();
    registryExists.store(true, std::memory_order_release);
  }
  const int id = ++sNextReceiverIdentifier;
  (*registeredReceivers)[id] = receiver;
  return id;
}

void NativeMessageHandler::unregisterMessageReceiver(int receiverId) {
  if (registeredReceivers) registeredReceivers->erase(receiverId);
}

bool NativeMessageHandler::isReceiverRegistered(int receiverId) {
  return registeredReceivers && registeredReceivers->count(receiverId) > 0;
}

void NativeMessageHandler::fireNativeCallback(int receiverId, int messageId, const std::string& moduleId,
                                              const std::vector<std::string>& arguments, uint64_t dataLength,
                                              char* data) {
  auto payload = std::make_shared<Payload>(
      Payload{receiverId, messageId, moduleId, arguments, dataLength, std::unique_ptr<char[]>(data)});
  if (!registryExists.load(std::memory_order_acquire)) {
    // Dropping it silently would hide a platform answer that came before framework start-up.
    cocos2d::log(
        "Warning: Native callback for receiver %d (message %d) arrived before the message registry exists; "
        "dropped",
        receiverId, messageId);
    return;
  }
  qzutil::Framework::runOnGLThread([payload]() { deliver(*payload); });
}

}  // namespace qzinternal

void printNativeLog(int level, const char* text) {
  if (!text) return;
  if (level == 4) {
    cocos2d::log("Error: %s", text);
  } else if (level == 3) {
    cocos2d::log("Warning: %s", text);
  }
}
