/*
 * Turns controller map XML into lookups from button codes and axes to key actions. load picks the
 * file, readFile checks its size, and read parses the bytes through a LineReader that fills the
 * map it was given. Lines with a bad code or action are logged and skipped, so one mistake does
 * not lose the rest of the file. Afterwards actionForButton and actionsForAxis answer from the
 * filled maps, with kNone or default axis actions for anything not listed.
 */
#include "util/ControllerKeyMap.h"

#include <cstring>
#include <optional>

#include "base/Log.h"
#include "gamedata/KeyBindings.h"
#include "platform/FileUtils.h"
#include "platform/SAXParser.h"
#include "platform/WholeFile.h"
#include "qzutil/InputTypes.h"

namespace dunefront {

namespace {

// The attributes come as a null-ended array of alternating names and values, so the loop moves in
// pairs and needs both entries to be present.
const char* attribute(const char** atts, const char* name) {
  const char* found = nullptr;
  // The last occurrence wins, as in the framework's reading of the same files.
  for (size_t i = 0; atts && atts[i] && atts[i + 1]; i += 2) {
    if (std::strcmp(atts[i], name) == 0) found = atts[i + 1];
  }
  return found;
}

// A whole decimal number and nothing else.
std::optional<int> number(const char* text) {
  if (text == nullptr || *text == '\0') return std::nullopt;
  long value = 0;
  for (const char* c = text; *c; ++c) {
    // The limit is tested before the next digit is added, so value stays below about a million and
    // cannot overflow a long. Signs and spaces are refused too: "12" gives 12, "-1" and " 5" give
    // nothing.
    if (*c < '0' || *c > '9' || value > 100000) return std::nullopt;
    value = value * 10 + (*c - '0');
  }
  return static_cast<int>(value);
}

// Holds references to the map and the source name, so both must outlive the parse.
class LineReader : public cocos2d::SAXDelegator {
 public:
  LineReader(ControllerKeyMap& map, const std::string& source) : map_(map), source_(source) {}

  void startElement(void*, const char* name, const char** atts) override {
    if (name == nullptr) return;
    const bool button = std::strcmp(name, "button") == 0;
    const bool pause = std::strcmp(name, "pause") == 0;
    const bool axis = std::strcmp(name, "axisToButton") == 0;
    // Other elements, the root among them, are passed over without a log line.
    if (!button && !pause && !axis) return;
    if (axis) {
      readAxis(atts);
      return;
    }
    const char* actionText = attribute(atts, "action");
    // A framework mapping of native codes, not a line of ours.
    if (actionText == nullptr) return;
    const int action = actionFor(actionText, name);
    // A pause element needs no keyCode; only a button element replaces this value.
    int keyCode = ControllerKeyMap::kPauseButton;
    if (button) {
      const char* codeText = attribute(atts, "keyCode");
      const std::optional<int> code = number(codeText);
      if (!code || !qzutil::InputTypes::isValidKeyCode(*code)) {
        refuse(std::string("button keyCode \"") + (codeText ? codeText : "") + "\" is not a controller button");
        return;
      }
      keyCode = *code;
    }
    // actionFor has already logged the unknown name. Checking this after the key code lets a line
    // with both mistakes report both.
    if (action == ControllerKeyMap::kNone) return;
    map_.setButton(keyCode, action);
  }
  void endElement(void*, const char*) override {}
  void textHandler(void*, const char*, int) override {}

 private:
  void readAxis(const char** atts) {
    const char* negativeText = attribute(atts, "actionNegative");
    const char* positiveText = attribute(atts, "actionPositive");
    // With neither action given, the element is not meant for this map and is skipped silently,
    // like a button without an action.
    if (negativeText == nullptr && positiveText == nullptr) return;
    const char* axisText = attribute(atts, "axis");
    const std::optional<int> axis = number(axisText);
    if (!axis || !qzutil::InputTypes::isValidAxis(*axis)) {
      refuse(std::string("axisToButton axis \"") + (axisText ? axisText : "") + "\" is not a controller axis");
      return;
    }
    ControllerKeyMap::AxisActions actions;
    // Each direction is resolved by itself, so an unknown name on one side still leaves the other
    // usable. The axis is dropped only when both come out as kNone.
    if (negativeText) actions.negative = actionFor(negativeText, "axisToButton");
    if (positiveText) actions.positive = actionFor(positiveText, "axisToButton");
    if (actions.negative == ControllerKeyMap::kNone && actions.positive == ControllerKeyMap::kNone) return;
    map_.setAxis(*axis, actions);
  }

  int actionFor(const char* text, const char* element) {
    const int action = ControllerKeyMap::actionNamed(text);
    if (action == ControllerKeyMap::kNone) refuse(std::string(element) + " action \"" + text + "\" is no key action");
    return action;
  }

  void refuse(const std::string& what) {
    cocos2d::log("Controller map %s: %s; the line is ignored", source_.c_str(), what.c_str());
  }

  ControllerKeyMap& map_;
  const std::string& source_;
};

}  // namespace

int ControllerKeyMap::actionNamed(const std::string& name) {
  // BACK is matched here, ahead of the names from KeyBindings. The comparison is exact, so "back"
  // is not accepted as BACK.
  if (name == "BACK") return kBack;
  for (int action = 0; action < KEY_ACTION_COUNT; ++action) {
    if (KeyBindings::getStringFor(static_cast<KeyAction>(action)) == name) return action;
  }
  return kNone;
}

bool ControllerKeyMap::read(const char* bytes, size_t size, const std::string& source) {
  LineReader lines(*this, source);
  cocos2d::SAXParser parser;
  // The reader lives on the stack, which is enough because the parse is finished when this
  // function returns.
  parser.setDelegator(&lines);
  return parser.parse(bytes, size);
}

bool ControllerKeyMap::readFile(const std::string& path) {
  std::string bytes;
  // Asking for one byte more than the limit tells a file of exactly kMaxFileBytes, which is
  // accepted, from a larger one, which is refused.
  const cocos2d::WholeFile::Result result = cocos2d::WholeFile::read(path, &bytes, kMaxFileBytes + 1);
  // An absent file is an ordinary case and is not logged.
  if (result == cocos2d::WholeFile::Result::Missing) return false;
  if (result != cocos2d::WholeFile::Result::Read || bytes.size() > kMaxFileBytes) {
    cocos2d::log("Controller map %s: cannot be read or is larger than %zu bytes; it is not used", path.c_str(),
                 kMaxFileBytes);
    return false;
  }
  return read(bytes.data(), bytes.size(), path);
}

ControllerKeyMap ControllerKeyMap::load() {
  ControllerKeyMap shipped;
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  const bool notify = cocos2d::FileUtils::isPopupNotify();
  // Either map may be absent, so the popup is turned off for the lookup and the previous setting
  // is put back afterwards.
  cocos2d::FileUtils::setPopupNotify(false);
  const std::string shippedPath = files->fullPathForFilename("keymap.xml");
  cocos2d::FileUtils::setPopupNotify(notify);
  if (!shippedPath.empty()) shipped.readFile(shippedPath);
  ControllerKeyMap downloaded;
  const std::string keptPath = files->getWritablePath() + "/" + qzinternal::REMOTE_KEYMAP_FILE;
  // The kept file replaces the shipped map as a whole; the two are never merged. If it is missing,
  // unreadable or yields no usable line, the shipped map is returned, which may itself be empty.
  if (downloaded.readFile(keptPath) && !downloaded.empty()) return downloaded;
  return shipped;
}

int ControllerKeyMap::actionForButton(int keyCode) const {
  auto found = buttons_.find(keyCode);
  return found == buttons_.end() ? kNone : found->second;
}

ControllerKeyMap::AxisActions ControllerKeyMap::actionsForAxis(int axis) const {
  auto found = axes_.find(axis);
  // An axis without an entry gets default AxisActions, so callers need no separate check for its
  // presence.
  return found == axes_.end() ? AxisActions() : found->second;
}

}  // namespace dunefront
