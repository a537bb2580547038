#pragma once

#include <string>
#include <vector>

#include "qzinternal/manager/Backend.h"

namespace qzbridge {

// How the ad-network backends read their module settings: a missing key gives the default;
// booleans are "true" or "yes" (any case) or "1", everything else ("none" included) is false;
// an integer that does not read whole gives the default.
bool readBoolSetting(const BackendData& data, const std::string& key, bool fallback);
int readIntSetting(const BackendData& data, const std::string& key, int fallback);
std::string readStringSetting(const BackendData& data, const std::string& key, const std::string& fallback = "");

// One platform log entry of a backend: the header, the field lines indented by the caller,
// then the thread line. Level 1 for debug entries, 4 for errors.
void writeBackendEntry(int level, const std::string& header, const std::vector<std::string>& lines);

}  // namespace qzbridge
