/*
 * Keeps function objects in a table under rising ids and runs one when a native message arrives
 * whose message id is the function's id. The table is static and shared, while init registers the
 * instance with NativeMessageHandler. That handler's deliver then calls onNativeCallback.
 */
#include "qzinternal/LambdaReceiver.h"

#include "qzinternal/NativeMessageHandler.h"

namespace qzinternal {

std::map<int, LambdaReceiverData> LambdaReceiver::sRegisteredReceivers;
int LambdaReceiver::sNextReceiverIdentifier = 0;

LambdaReceiver::~LambdaReceiver() {
  // Handler ids start at 1, so 0 means init never obtained one.
  if (receiverId_ > 0) NativeMessageHandler::unregisterMessageReceiver(receiverId_);
}

int LambdaReceiver::createReceiver(const std::function<bool(std::vector<std::string>, unsigned long, char*)>& function,
                                   bool removeAfterCall) {
  const int id = ++sNextReceiverIdentifier;
  sRegisteredReceivers[id] = LambdaReceiverData{function, removeAfterCall};
  return id;
}

void LambdaReceiver::removeReceiver(int functionId) { sRegisteredReceivers.erase(functionId); }

bool LambdaReceiver::hasReceiver(int functionId) { return sRegisteredReceivers.count(functionId) > 0; }

void LambdaReceiver::init() { receiverId_ = NativeMessageHandler::registerMessageReceiver(this); }

bool LambdaReceiver::onNativeCallback(int messageId, const std::string&, const std::vector<std::string>& arguments,
                                      unsigned long dataLength, char* data) {
  auto found = sRegisteredReceivers.find(messageId);
  if (found == sRegisteredReceivers.end()) return false;
  // A copy, because the function may register or remove receivers and so invalidate the entry.
  const LambdaReceiverData entry = found->second;
  // Erased before the call, so a one-off function that asks hasReceiver for its own id already
  // gets false.
  if (entry.removeAfterCall) sRegisteredReceivers.erase(found);
  // With false, the data block stays with the handler's payload, which frees it.
  return entry.function ? entry.function(arguments, dataLength, data) : false;
}

}  // namespace qzinternal
