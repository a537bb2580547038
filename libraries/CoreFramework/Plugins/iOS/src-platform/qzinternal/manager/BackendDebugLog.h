#pragma once

#include <string>

namespace qzbridge {

// A backend's debug entry: one multi-line text, the caller's header and lines, then the line
// naming the thread that wrote it, at the debug level of the wrapper's log.
void writeBackendDebugLog(const std::string& headerAndLines);

}  // namespace qzbridge
