#pragma once

#include <string>
#include <vector>

namespace dfplatform {

struct NewsCount {
  int news = 0;
  int updates = 0;
};

// Texts of the news page: its address and the answer of its item-count query.
class NewsPage {
 public:
  struct Query {
    std::string baseAddress;   // empty: the build's default news page
    std::string platformName;  // empty: "ios", the platform the news service knows this game by
    std::string locale;
    std::string packageName;
    std::string lastViewedVersion;  // empty: the current version
    std::string currentVersion;
    std::string lastViewedSeconds;  // empty: "0"
  };

  static std::string address(const Query& query);

  // Only a status-200 answer of at most 254 bytes counts; on each line a member such as
  // "news": "3" sets its number, so the last matching line wins.
  static NewsCount parseCount(int status, const std::vector<char>& body);
};

}  // namespace dfplatform
