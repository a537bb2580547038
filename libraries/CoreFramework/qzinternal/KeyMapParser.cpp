#include "qzinternal/KeyMapParser.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <map>

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace qzinternal {

namespace {

using qzutil::InputTypes;

// The last occurrence of an attribute wins.
using Attributes = std::map<std::string, const char*>;

Attributes collect(const char** atts) {
  Attributes attributes;
  for (size_t i = 0; atts && atts[i] && atts[i + 1]; i += 2) attributes[atts[i]] = atts[i + 1];
  return attributes;
}

const char* find(const Attributes& attributes, const char* name) {
  auto found = attributes.find(name);
  return found == attributes.end() ? nullptr : found->second;
}

std::optional<int> number(const Attributes& attributes, const char* name) {
  return KeyMapParser::readInteger(find(attributes, name));
}

// A native code must be given and not negative.
std::optional<int> scanCode(const Attributes& attributes) {
  std::optional<int> code = number(attributes, "scanCode");
  if (code && *code < 0) return std::nullopt;
  return code;
}

std::optional<InputTypes::KeyCodes> keyCode(const Attributes& attributes, const char* name) {
  std::optional<int> code = number(attributes, name);
  if (!code || !InputTypes::isValidKeyCode(*code)) return std::nullopt;
  return static_cast<InputTypes::KeyCodes>(*code);
}

std::optional<InputTypes::Axes> axis(const Attributes& attributes) {
  std::optional<int> code = number(attributes, "axis");
  if (!code || !InputTypes::isValidAxis(*code)) return std::nullopt;
  return static_cast<InputTypes::Axes>(*code);
}

InputTypes::Layouts layout(const char* text) {
  static const std::pair<const char*, InputTypes::Layouts> kLayouts[] = {
      {"xbox", InputTypes::LAYOUT_XBOX},
      {"playstation", InputTypes::LAYOUT_PLAYSTATION},
      {"ouya", InputTypes::LAYOUT_OUYA},
      {"apple", InputTypes::LAYOUT_APPLE},
      {"samsung_ei_gp20", InputTypes::LAYOUT_SAMSUNG_EI_GP20},
  };
  if (!text) return InputTypes::LAYOUT_NONE;
  for (const auto& [name, value] : kLayouts) {
    if (std::strcmp(name, text) == 0) return value;
  }
  return InputTypes::LAYOUT_NONE;
}

bool present(const char* text) { return text && *text; }

// A parser that feeds this list; SAXParser::parse does the reading.
struct ListParser {
  explicit ListParser(std::vector<qzutil::KeyMap*>& maps) : delegator(maps) { parser.setDelegator(&delegator); }
  KeyMapParser delegator;
  cocos2d::SAXParser parser;
};

std::string idsOf(const qzutil::KeyMap* map) { return map->getVendorId() + '\n' + map->getProductId(); }

// False, with a log line, for a document past the size bound.
bool sizeWithinBound(size_t size, const std::string& source) {
  if (size <= KeyMapParser::kMaxFileBytes) return true;
  cocos2d::log("KeyMapParser: %s has %zu bytes, more than %zu; refused", source.c_str(), size,
               KeyMapParser::kMaxFileBytes);
  return false;
}

// False, with a log line, for a document past either bound. Counts every "<keyMap" start tag
// in the bytes, commented out or not: enough for a bound.
bool withinBounds(const char* bytes, size_t size, const std::string& source) {
  if (!sizeWithinBound(size, source)) return false;
  static constexpr char kTag[] = "<keyMap";
  constexpr size_t kTagLength = sizeof kTag - 1;
  const char* end = bytes + size;
  size_t maps = 0;
  for (const char* at = bytes; (at = std::search(at, end, kTag, kTag + kTagLength)) != end; at += kTagLength) {
    const char next = at + kTagLength < end ? at[kTagLength] : '>';
    if (next == '>' || next == '/' || std::isspace(static_cast<unsigned char>(next))) ++maps;
  }
  if (maps <= KeyMapParser::kMaxMaps) return true;
  cocos2d::log("KeyMapParser: %s holds %zu key maps, more than %zu; refused", source.c_str(), maps,
               KeyMapParser::kMaxMaps);
  return false;
}

}  // namespace

std::optional<int> KeyMapParser::readInteger(const char* text) {
  if (!text) return std::nullopt;
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  long long value = 0;
  for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
    value = value * 10 + (*text - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return std::nullopt;
  return static_cast<int>(value);
}

void KeyMapParser::insertMap(std::vector<qzutil::KeyMap*>& maps, qzutil::KeyMap* map) { insertMaps(maps, {map}); }

void KeyMapParser::insertMaps(std::vector<qzutil::KeyMap*>& maps, const std::vector<qzutil::KeyMap*>& added) {
  // Where each controller's maps stand, front first; an added map replaces the front one.
  struct Places {
    std::vector<size_t> at;
    size_t front = 0;
  };
  std::unordered_map<std::string, Places> places;
  places.reserve(maps.size() + added.size());
  for (size_t i = 0; i < maps.size(); ++i) places[idsOf(maps[i])].at.push_back(i);
  bool replaced = false;
  for (qzutil::KeyMap* map : added) {
    Places& same = places[idsOf(map)];
    if (same.front < same.at.size()) {
      qzutil::KeyMap*& old = maps[same.at[same.front++]];
      old->release();
      old = nullptr;
      replaced = true;
    }
    same.at.push_back(maps.size());
    maps.push_back(map);
  }
  if (replaced) maps.erase(std::remove(maps.begin(), maps.end(), nullptr), maps.end());
}

KeyMapParser::~KeyMapParser() {
  if (replaced_) maps_.erase(std::remove(maps_.begin(), maps_.end(), nullptr), maps_.end());
}

void KeyMapParser::insertCurrent() {
  if (!indexed_) {
    // The list holds no two maps of one controller, so each one's place is its only place.
    at_.reserve(maps_.size());
    for (size_t i = 0; i < maps_.size(); ++i) {
      if (maps_[i]) at_.emplace(idsOf(maps_[i]), i);
    }
    indexed_ = true;
  }
  const auto [at, fresh] = at_.emplace(idsOf(current_), maps_.size());
  if (!fresh) {
    maps_[at->second]->release();
    maps_[at->second] = nullptr;
    at->second = maps_.size();
    replaced_ = true;
  }
  maps_.push_back(current_);
}

void KeyMapParser::startElement(void*, const char* name, const char** atts) {
  if (!name) return;
  const Attributes attributes = collect(atts);
  if (std::strcmp(name, "keyMap") == 0) {
    const char* vendorId = find(attributes, "vendorId");
    const char* productId = find(attributes, "productId");
    if (!present(vendorId) || !present(productId)) return;
    const char* title = find(attributes, "name");
    current_ = new qzutil::KeyMap(vendorId, productId, title ? title : "", layout(find(attributes, "layout")));
    insertCurrent();
    return;
  }
  if (!current_) return;
  if (std::strcmp(name, "flags") == 0) {
    current_->setFlags(number(attributes, "value").value_or(0));
    return;
  }
  const std::optional<int> code = scanCode(attributes);
  if (!code) return;
  if (std::strcmp(name, "button") == 0) {
    if (auto key = keyCode(attributes, "keyCode")) current_->addButtonMapping(*code, *key);
  } else if (std::strcmp(name, "buttonToAxis") == 0) {
    if (auto target = axis(attributes)) current_->addButtonToAxisMapping(*code, *target);
  } else if (std::strcmp(name, "axis") == 0) {
    if (auto target = axis(attributes)) current_->addAxisMapping(*code, *target);
  } else if (std::strcmp(name, "axisToButton") == 0) {
    auto negative = keyCode(attributes, "keyCodeNegative");
    auto positive = keyCode(attributes, "keyCodePositive");
    if (negative && positive) current_->addAxisToButtonMapping(*code, *negative, *positive);
  }
}

bool KeyMapParser::addFromFile(const std::string& path, std::vector<qzutil::KeyMap*>& maps) {
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  if (!files) return false;
  // A missing key map is normal (none ships), so the engine's missing-file notice stays off.
  const bool notify = cocos2d::FileUtils::isPopupNotify();
  cocos2d::FileUtils::setPopupNotify(false);
  const std::string fullPath = files->fullPathForFilename(path);
  const bool exists = !fullPath.empty() && files->isFileExist(fullPath);
  cocos2d::FileUtils::setPopupNotify(notify);
  if (!exists) return false;
  // The size first: a huge file is not even read.
  const long size = files->getFileSize(fullPath);
  if (size > 0 && !sizeWithinBound(static_cast<size_t>(size), fullPath)) return false;
  const std::string text = files->getStringFromFile(fullPath);
  if (!withinBounds(text.data(), text.size(), fullPath)) return false;
  ListParser reader(maps);
  return reader.parser.parse(fullPath);
}

bool KeyMapParser::addFromBuffer(const char* bytes, size_t size, std::vector<qzutil::KeyMap*>& maps) {
  if (!withinBounds(bytes, size, "the key-map data")) return false;
  ListParser reader(maps);
  return reader.parser.parse(bytes, size);
}

}  // namespace qzinternal
