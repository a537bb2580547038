#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "qzinternal/manager/Backend.h"

namespace qzbridge {

// A bridge's answer to its manager, as the platform's native-message class sends it: callable
// from any thread; everything is copied on the calling thread before it is queued for the next
// frame. Receiver 0 (a bridge not configured) drops it without a word.
void fireNativeCallback(int receiverId, int messageId, const std::string& moduleId,
                        const std::vector<std::string>& texts = {}, const Data* bytes = nullptr);

// How numbers and flags cross: decimal texts, "1" or "0".
inline std::string flagText(bool flag) { return flag ? "1" : "0"; }

}  // namespace qzbridge
