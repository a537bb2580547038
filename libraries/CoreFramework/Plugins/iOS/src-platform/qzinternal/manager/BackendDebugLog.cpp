/*
 * Appends a description of the current thread to the caller's text and logs both as one entry.
 */
#include "qzinternal/manager/BackendDebugLog.h"

#include "wrapper/ThreadInfo.h"
#include "wrapper/WrapperHooks.h"

namespace qzbridge {

void writeBackendDebugLog(const std::string& headerAndLines) {
  // Only spaces are put in between, so the caller's text must end with a line break for the thread
  // to get its own line.
  dfplatform::WrapperHooks::log(1, headerAndLines + "    Thread: " + dfplatform::ThreadInfo::describeCurrentThread());
}

}  // namespace qzbridge
