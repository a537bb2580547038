#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qzinternal/NativeMessageReceiverInterface.h"

namespace qzinternal {

// Carries results of the platform layer, which may arrive on any thread, to the receiver that
// asked for them: always on the main thread and always in a later frame.
class NativeMessageHandler {
 public:
  // Creates the lambda receiver, which registers itself (normally as receiver 1).
  static void startup();

  // Identifiers start at 1 and are never handed out twice; a null receiver gets 0. Main thread only.
  static int registerMessageReceiver(NativeMessageReceiverInterface* receiver);
  static void unregisterMessageReceiver(int receiverId);
  static bool isReceiverRegistered(int receiverId);

  // Callable from any thread. data (new[]) is owned by the handler from this call on: it
  // reaches the receiver or is freed, whatever happens to the receiver meanwhile.
  static void fireNativeCallback(int receiverId, int messageId, const std::string& moduleId,
                                 const std::vector<std::string>& arguments, uint64_t dataLength, char* data);
};

}  // namespace qzinternal

// Prints the platform wrapper's warnings (level 3) and errors (level 4) to the engine log.
void printNativeLog(int level, const char* text);
