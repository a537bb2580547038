// Reads arbitrary bytes as a key-map file and checks what the parser promises of any input:
// every map it keeps has both ids, its valid codes only, and no two maps share ids; a file
// never yields more maps than the bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "qzinternal/KeyMapParser.h"
#include "qzutil/KeyMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    cocos2d::setLogSink([](const std::string&) {});
    return true;
  }();
  (void)quiet;
  std::vector<qzutil::KeyMap*> maps;
  const bool parsed = qzinternal::KeyMapParser::addFromBuffer(reinterpret_cast<const char*>(data), size, maps);
  if (!parsed && !maps.empty()) std::abort();
  if (maps.size() > qzinternal::KeyMapParser::kMaxMaps) std::abort();
  std::set<std::pair<std::string, std::string>> ids;
  for (qzutil::KeyMap* map : maps) {
    if (map->getVendorId().empty() || map->getProductId().empty()) std::abort();
    if (!ids.emplace(map->getVendorId(), map->getProductId()).second) std::abort();
    for (int code = -2; code < 400; ++code) {
      const int key = map->getKeyCode(code);
      const int axis = map->getAxis(code);
      const int buttonAxis = map->getAxisFromButton(code);
      const qzutil::AxisToButtonMap pair = map->getKeyCodeFromAxis(code);
      if (key != 0 && !qzutil::InputTypes::isValidKeyCode(key)) std::abort();
      if (axis != 0 && !qzutil::InputTypes::isValidAxis(axis)) std::abort();
      if (buttonAxis != 0 && !qzutil::InputTypes::isValidAxis(buttonAxis)) std::abort();
      if ((pair.negative == 0) != (pair.positive == 0)) std::abort();
      if (code < 0 && (key || axis || buttonAxis || pair.negative)) std::abort();
    }
    map->release();
  }
  return 0;
}
