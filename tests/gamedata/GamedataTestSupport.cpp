// The level helpers live in tests/support/battlefield (LevelTestSupport); this header forwards
// them and adds what only the shipped-data suites read.
#include "GamedataTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "gamedata/UnitData.h"

namespace gdtest {

std::set<std::string> readNames(const std::string& relative) {
  const char* root = std::getenv("DF_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/content/names/" + relative);
  std::set<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string first;
    if (words >> first && first[0] != '#' && first[0] != '@') names.insert(first);
  }
  return names;
}

bool isHeadquarters(const dunefront::UnitData& u) {
  return u.isBase && !u.dealerData.empty() && u.dealerData.front().sellsGroundUnits;
}

}  // namespace gdtest
