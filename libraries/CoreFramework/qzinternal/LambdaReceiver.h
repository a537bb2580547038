#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "qzinternal/NativeMessageReceiverInterface.h"
#include "qzutil/CCSingleton.h"

namespace qzinternal {

// A one-off function waiting for a platform answer. It returns the keep flag of the data block.
struct LambdaReceiverData {
  std::function<bool(std::vector<std::string>, unsigned long, char*)> function;
  bool removeAfterCall = true;
};

// Turns function objects into native-message receivers: the platform gets this receiver's id
// and the function's id as the message id.
class LambdaReceiver : public NativeMessageReceiverInterface,
                       public qzutil::CCSingleton<LambdaReceiver, false>,
                       public cocos2d::Ref {
 public:
  LambdaReceiver() = default;
  ~LambdaReceiver() override;

  static int createReceiver(const std::function<bool(std::vector<std::string>, unsigned long, char*)>& function,
                            bool removeAfterCall);
  static void removeReceiver(int functionId);
  static bool hasReceiver(int functionId);

  void init();
  int getReceiverId() const { return receiverId_; }

  bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                        unsigned long dataLength, char* data) override;

 private:
  int receiverId_ = 0;
  static std::map<int, LambdaReceiverData> sRegisteredReceivers;
  static int sNextReceiverIdentifier;
};

}  // namespace qzinternal
