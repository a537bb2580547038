/*
 * Turns the text settings of an ad backend into booleans, integers and strings, and formats its
 * log entries; the three readers share one lookup, whose null result sets a missing key apart from
 * an empty value.
 */
#include "qzinternal/UnityAdsSettings.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "qzutil/StrUtil.h"
#include "wrapper/ThreadInfo.h"
#include "wrapper/WrapperHooks.h"

namespace qzbridge {

namespace {

const std::string* find(const BackendData& data, const std::string& key) {
  auto found = data.find(key);
  return found == data.end() ? nullptr : &found->second;
}

}  // namespace

bool readBoolSetting(const BackendData& data, const std::string& key, bool fallback) {
  const std::string* value = find(data, key);
  if (!value) return fallback;
  const std::string text = qzutil::StrUtil::toLower(*value);
  return text == "true" || text == "yes" || text == "1";
}

int readIntSetting(const BackendData& data, const std::string& key, int fallback) {
  const std::string* value = find(data, key);
  // Empty text is caught here because strtol would give 0 with end on the terminator, just as for
  // a real "0".
  if (!value || value->empty()) return fallback;
  // strtol sets errno only on failure, so an old value has to be cleared first.
  errno = 0;
  char* end = nullptr;
  const long number = std::strtol(value->c_str(), &end, 10);
  // "12px" stops at the p and gives the fallback; so does 3000000000, which fits a 64-bit long but
  // not an int.
  if (errno != 0 || *end != '\0' || number < INT_MIN || number > INT_MAX) return fallback;
  return static_cast<int>(number);
}

std::string readStringSetting(const BackendData& data, const std::string& key, const std::string& fallback) {
  const std::string* value = find(data, key);
  return value ? *value : fallback;
}

void writeBackendEntry(int level, const std::string& header, const std::vector<std::string>& lines) {
  std::string text = header;
  for (const std::string& line : lines) text += "\n" + line;
  text += "\n    Thread: " + dfplatform::ThreadInfo::describeCurrentThread();
  dfplatform::WrapperHooks::log(level, text);
}

}  // namespace qzbridge
