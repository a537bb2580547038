#include "qzinternal/manager/NativeCallback.h"

#include <algorithm>

#include "qzinternal/NativeMessageHandler.h"

namespace qzbridge {

void fireNativeCallback(int receiverId, int messageId, const std::string& moduleId,
                        const std::vector<std::string>& texts, const Data* bytes) {
  // The framework's handler would queue it and then warn that receiver 0 does not exist.
  if (receiverId == 0) return;
  char* buffer = nullptr;
  uint64_t length = 0;
  if (bytes && !bytes->empty()) {
    length = bytes->size();
    buffer = new char[bytes->size()];
    std::copy(bytes->begin(), bytes->end(), buffer);
  }
  qzinternal::NativeMessageHandler::fireNativeCallback(receiverId, messageId, moduleId, texts, length, buffer);
}

}  // namespace qzbridge
