/*
 * Reads region names and sizes line by line, stopping at the first bad line; regions read before
 * it stay in the list.
 */
#include "RegionList.h"

#include <set>
#include <sstream>

#include "AtlasFile.h"
#include "NameList.h"

namespace skeletons {

bool RegionList::parse(const std::string& text, std::vector<Region>& regions, std::string& error) {
  regions.clear();
  std::set<std::string> seen;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // Without a '#', find gives npos and substr keeps the whole line.
    const std::string line = content::trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    std::istringstream fields(line);
    Region r;
    std::string size, extra;
    // Reading a third word must fail, so "head 10x20 30" is refused.
    if (!(fields >> r.name >> size) || (fields >> extra) || !content::parseSize(size, r.width, r.height)) {
      error = "line " + std::to_string(lineNo) + ": write 'NAME WxH'";
      return false;
    }
    if (!content::isAtlasSafeName(r.name) || !seen.insert(r.name).second) {
      error = "line " + std::to_string(lineNo) + ": '" + r.name + "' is repeated or cannot be a region name";
      return false;
    }
    regions.push_back(r);
  }
  return true;
}

}  // namespace skeletons
