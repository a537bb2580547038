/*
 * Builds the news page's address from a query, with a default for several empty fields, and reads
 * the item counts out of the service's answer. The answer is searched line by line with patterns,
 * not parsed as JSON.
 */
#include "wrapper/NewsPage.h"

#include <regex>

#include "wrapper/StandInSettings.h"

namespace dfplatform {

std::string NewsPage::address(const Query& query) {
  const std::string base = query.baseAddress.empty() ? StandInSettings::defaultNewsPage() : query.baseAddress;
  const std::string platform = query.platformName.empty() ? "ios" : query.platformName;
  // A player who has viewed no version yet is reported with the current one.
  const std::string version = query.lastViewedVersion.empty() ? query.currentVersion : query.lastViewedVersion;
  const std::string since = query.lastViewedSeconds.empty() ? "0" : query.lastViewedSeconds;
  return base + "?webview&platform=" + platform + "&lang=" + query.locale + "&app=" + query.packageName +
         "&version=" + version + "&since=" + since;
}

NewsCount NewsPage::parseCount(int status, const std::vector<char>& body) {
  NewsCount count;
  // A rejected answer gives zero for both counts, the same as an answer without news.
  if (status != 200 || body.empty() || body.size() > 254) return count;

  // The digit run is bounded, so a hostile answer cannot overflow the conversion.
  static const std::regex news("\"news\"\\s*:\\s*\"([0-9]{1,9})\"");
  static const std::regex updates("\"updates\"\\s*:\\s*\"([0-9]{1,9})\"");
  const std::string text(body.begin(), body.end());
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    std::smatch match;
    if (std::regex_search(line, match, news)) count.news = std::stoi(match[1].str());
    if (std::regex_search(line, match, updates)) count.updates = std::stoi(match[1].str());
    // After the last line this moves start past text.size(), which ends the loop.
    start = end + 1;
  }
  return count;
}

}  // namespace dfplatform
