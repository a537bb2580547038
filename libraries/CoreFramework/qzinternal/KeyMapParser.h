#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/SAXParser.h"
#include "qzutil/KeyMap.h"

namespace qzinternal {

// Reads key-map files into a list of maps. Only start tags count: the nesting, end tags and
// text do not matter. One parser reads one file; the list (not owned) holds one reference per
// map, and a map with the ids of one already listed takes its place at the end of the list.
// While the parser reads, a replaced map leaves a null behind, gone when the parser is.
class KeyMapParser : public cocos2d::SAXDelegator {
 public:
  // The program reads its key maps at every start: a file past either bound is refused whole,
  // with a log line, before it is parsed. Far above any real list of controllers.
  static constexpr size_t kMaxFileBytes = 1024 * 1024;
  static constexpr size_t kMaxMaps = 4096;

  explicit KeyMapParser(std::vector<qzutil::KeyMap*>& maps) : maps_(maps) {}
  ~KeyMapParser() override;
  KeyMapParser(const KeyMapParser&) = delete;
  KeyMapParser& operator=(const KeyMapParser&) = delete;

  void startElement(void* ctx, const char* name, const char** atts) override;
  void endElement(void*, const char*) override {}
  void textHandler(void*, const char*, int) override {}

  // A file found through the search paths, silently nothing when it is missing. False when
  // the file is missing or the XML reader refuses it (with the reader's log line); a refused
  // file adds no map.
  static bool addFromFile(const std::string& path, std::vector<qzutil::KeyMap*>& maps);
  static bool addFromBuffer(const char* bytes, size_t size, std::vector<qzutil::KeyMap*>& maps);

  // Releases and removes the first map with the same vendor and product id, then appends the
  // map, whose reference the list takes over.
  static void insertMap(std::vector<qzutil::KeyMap*>& maps, qzutil::KeyMap* map);
  // insertMap for each added map in order, in time linear in both lists.
  static void insertMaps(std::vector<qzutil::KeyMap*>& maps, const std::vector<qzutil::KeyMap*>& added);

  // A decimal number read the way atoi reads one (leading blanks and a sign, up to the first
  // non-digit, 0 without digits); nothing for a null text or one beyond the int range.
  static std::optional<int> readInteger(const char* text);

 private:
  void insertCurrent();

  qzutil::KeyMap* current_ = nullptr;
  std::vector<qzutil::KeyMap*>& maps_;
  // Where each controller's map stands in the list, made at the first map of the file.
  std::unordered_map<std::string, size_t> at_;
  bool indexed_ = false;
  bool replaced_ = false;
};

}  // namespace qzinternal
