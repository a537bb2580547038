#pragma once

#include <functional>
#include <string>

namespace content {

// Runs write on a temporary file beside path, then renames it over path. An interrupted or failed
// write never leaves a torn output that a later build would take as up to date; on failure the
// temporary file is removed and path keeps what it had. Parent folders are made as needed.
bool writeAtomically(const std::string& path, const std::function<bool(const std::string& temporary)>& write);

}  // namespace content
