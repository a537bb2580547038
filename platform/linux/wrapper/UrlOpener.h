#pragma once

#include <string>
#include <vector>

namespace dfplatform {

// Opens web and mail links in the desktop's own handler through SDL, never through a shell.
// Headless runs and tests only record them. A link that is empty, holds blanks or control
// characters, or uses another scheme than http, https or mailto is refused with a log line.
class UrlOpener {
 public:
  static bool isAcceptable(const std::string& url);
  static bool open(const std::string& url);
  static const std::vector<std::string>& recorded();
  static void clearRecorded();
};

}  // namespace dfplatform
