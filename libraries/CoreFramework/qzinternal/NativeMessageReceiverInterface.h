#pragma once

#include <string>
#include <vector>

namespace qzinternal {

// What an object implements to receive platform results on the main thread. Returning true
// means the receiver takes ownership of the data block (allocated with new[]); false lets the
// handler free it.
class NativeMessageReceiverInterface {
 public:
  virtual ~NativeMessageReceiverInterface() {}
  virtual bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                                unsigned long dataLength, char* data) = 0;
};

}  // namespace qzinternal
