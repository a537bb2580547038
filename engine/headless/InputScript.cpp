/*
 * Converts input events to and from single text lines: a frame number, a kind name, then that
 * kind's fields. formatLine writes and parseLine reads, sharing kKindNames; the switches in
 * formatLine and parseFields must agree on fields and their order, or recorded files stop loading.
 * Reading is strict: a missing, malformed or surplus field refuses the line and leaves the
 * caller's frame and event untouched. Seed lines and blank or comment lines have their own
 * functions, which a reader tries before parseLine.
 */
#include "headless/InputScript.h"

#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace cocos2d {
namespace input_script {

namespace {

using Kind = InputEvent::Kind;

struct KindName {
  Kind kind;
  const char* name;
};

// Used in both directions, so these names are part of the file format: renaming one makes existing
// scripts unreadable. A kind without a row would be written as "?", which kindOf refuses.
const KindName kKindNames[] = {
    {Kind::TOUCH_BEGAN, "touch_began"},
    {Kind::TOUCH_MOVED, "touch_moved"},
    {Kind::TOUCH_ENDED, "touch_ended"},
    {Kind::TOUCH_CANCELLED, "touch_cancelled"},
    {Kind::MOUSE_DOWN, "mouse_down"},
    {Kind::MOUSE_UP, "mouse_up"},
    {Kind::MOUSE_MOVE, "mouse_move"},
    {Kind::MOUSE_SCROLL, "scroll"},
    {Kind::KEY_DOWN, "key_down"},
    {Kind::KEY_UP, "key_up"},
    {Kind::TEXT, "text"},
    {Kind::CONTROLLER, "controller"},
    {Kind::ENTER_BACKGROUND, "background"},
    {Kind::ENTER_FOREGROUND, "foreground"},
    {Kind::RESIZE, "resize"},
    {Kind::QUIT, "quit"},
};

// Upper bound for the count field when a touch line is read.
constexpr int kMaxTouchesPerEvent = 10;

const char* nameOf(Kind kind) {
  for (const KindName& entry : kKindNames) {
    if (entry.kind == kind) {
      return entry.name;
    }
  }
  return "?";
}

bool kindOf(const std::string& name, Kind* kind) {
  for (const KindName& entry : kKindNames) {
    if (name == entry.name) {
      *kind = entry.kind;
      return true;
    }
  }
  return false;
}

// Nine significant digits are enough for strtof to give back the same float, so a replay gets the
// recorded coordinates exactly. 0.1f is written as 0.100000001.
std::string number(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  return buffer;
}

// Everything else is escaped, including whitespace, '%' and each byte of a multibyte UTF-8
// character, so encoded text always stays one field.
bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

std::string percentEncode(const std::string& text) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  // The unsigned type matters: a negative char would make c >> 4 a negative index. Byte 0xC3 gives
  // digits 12 and 3, written %C3.
  for (unsigned char c : text) {
    if (isUnreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += digits[c >> 4];
      out += digits[c & 0xF];
    }
  }
  return out;
}

// Accepts both cases, though percentEncode writes capitals; -1 marks a character that is no hex
// digit.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool percentDecode(const std::string& text, std::string* out) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    // Two characters must follow the '%'. "%4" has size 2 and is refused at i = 0; "%41" has size
    // 3 and yields 4 * 16 + 1 = 65, the letter A.
    if (i + 2 >= text.size()) {
      return false;
    }
    const int high = hexValue(text[i + 1]);
    const int low = hexValue(text[i + 2]);
    if (high < 0 || low < 0) {
      return false;
    }
    decoded += static_cast<char>(high * 16 + low);
    // Skips the two digits; the loop's own increment skips the '%'.
    i += 2;
  }
  *out = decoded;
  return true;
}

// Reads whitespace-separated fields with strict number parsing.
class Fields {
 public:
  // Runs of whitespace count as one separator, so a stored field is never empty.
  explicit Fields(const std::string& line) {
    std::istringstream stream(line);
    std::string field;
    while (stream >> field) {
      _fields.push_back(field);
    }
  }

  size_t size() const { return _fields.size(); }
  bool done() const { return _next == _fields.size(); }

  // The number readers take their text through here, so a field that fails to parse is already
  // consumed. Callers therefore give up the whole line instead of trying another type.
  bool word(std::string* out) {
    if (_next >= _fields.size()) return false;
    *out = _fields[_next++];
    return true;
  }

  bool integer(long long low, long long high, long long* out) {
    std::string text;
    if (!word(&text)) return false;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // Each test catches a different failure: errno an overflow, end at the start a text without
    // digits, a leftover character something like "12x". Both bounds are inclusive. errno is
    // cleared beforehand because a successful strtoll leaves it alone.
    if (errno != 0 || end == text.c_str() || *end != '\0' || value < low || value > high) return false;
    *out = value;
    return true;
  }

  bool real(float* out) {
    std::string text;
    if (!word(&text)) return false;
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // strtof also accepts "nan" and "inf", so finiteness is checked separately.
    if (errno != 0 || end == text.c_str() || *end != '\0' || !std::isfinite(value)) return false;
    *out = value;
    return true;
  }

 private:
  std::vector<std::string> _fields;
  size_t _next = 0;
};

// Expects a fresh event, since touches are appended, and may leave it half filled on failure.
// Surplus fields are not noticed here; parseLine checks for them with done().
bool parseFields(Fields& fields, Kind kind, InputEvent* event) {
  long long integer = 0;
  switch (kind) {
    case Kind::TOUCH_BEGAN:
    case Kind::TOUCH_MOVED:
    case Kind::TOUCH_ENDED:
    case Kind::TOUCH_CANCELLED: {
      // The count tells how many id, x, y triples follow: "2 0 10 20 1 30.5 40" is touch 0 at (10,
      // 20) and touch 1 at (30.5, 40).
      long long count = 0;
      if (!fields.integer(1, kMaxTouchesPerEvent, &count)) return false;
      for (long long i = 0; i < count; ++i) {
        InputEvent::TouchPoint point;
        if (!fields.integer(INT32_MIN, INT32_MAX, &integer)) return false;
        point.id = static_cast<int>(integer);
        if (!fields.real(&point.x) || !fields.real(&point.y)) return false;
        event->touches.push_back(point);
      }
      return true;
    }
    case Kind::MOUSE_DOWN:
    case Kind::MOUSE_UP:
      if (!fields.integer(0, 2, &integer)) return false;
      event->code = static_cast<int>(integer);
      return fields.real(&event->x) && fields.real(&event->y);
    case Kind::MOUSE_MOVE:
    case Kind::MOUSE_SCROLL:
      return fields.real(&event->x) && fields.real(&event->y);
    case Kind::KEY_DOWN:
    case Kind::KEY_UP:
      if (!fields.integer(0, 165, &integer)) return false;
      event->code = static_cast<int>(integer);
      return true;
    case Kind::TEXT: {
      // The leading ':' keeps an empty text a field of its own.
      std::string encoded;
      if (!fields.word(&encoded) || encoded.empty() || encoded[0] != ':') return false;
      return percentDecode(encoded.substr(1), &event->text);
    }
    case Kind::CONTROLLER:
      if (!fields.integer(INT32_MIN, INT32_MAX, &integer)) return false;
      event->code = static_cast<int>(integer);
      if (!fields.integer(INT32_MIN, INT32_MAX, &integer)) return false;
      event->value = static_cast<int>(integer);
      return fields.real(&event->x);
    case Kind::RESIZE:
      // A zero size is refused. Whole numbers up to 65535 are exact in a float, so the cast loses
      // nothing.
      if (!fields.integer(1, 65535, &integer)) return false;
      event->x = static_cast<float>(integer);
      if (!fields.integer(1, 65535, &integer)) return false;
      event->y = static_cast<float>(integer);
      return true;
    case Kind::ENTER_BACKGROUND:
    case Kind::ENTER_FOREGROUND:
    case Kind::QUIT:
      return true;
  }
  return false;
}

}  // namespace

// A press of button 0 at (10.5, 20) in frame 120 becomes "120 mouse_down 0 10.5 20".
std::string formatLine(uint64_t frame, const InputEvent& event) {
  std::string line = std::to_string(frame) + " " + nameOf(event.kind);
  switch (event.kind) {
    case Kind::TOUCH_BEGAN:
    case Kind::TOUCH_MOVED:
    case Kind::TOUCH_ENDED:
    case Kind::TOUCH_CANCELLED:
      line += " " + std::to_string(event.touches.size());
      for (const InputEvent::TouchPoint& point : event.touches) {
        line += " " + std::to_string(point.id) + " " + number(point.x) + " " + number(point.y);
      }
      break;
    case Kind::MOUSE_DOWN:
    case Kind::MOUSE_UP:
      line += " " + std::to_string(event.code) + " " + number(event.x) + " " + number(event.y);
      break;
    case Kind::MOUSE_MOVE:
    case Kind::MOUSE_SCROLL:
      line += " " + number(event.x) + " " + number(event.y);
      break;
    case Kind::KEY_DOWN:
    case Kind::KEY_UP:
      line += " " + std::to_string(event.code);
      break;
    case Kind::TEXT:
      line += " :" + percentEncode(event.text);
      break;
    case Kind::CONTROLLER:
      line += " " + std::to_string(event.code) + " " + std::to_string(event.value) + " " + number(event.x);
      break;
    case Kind::RESIZE:
      // Written without a fraction, because the reader takes only whole numbers here.
      line += " " + std::to_string(static_cast<int>(event.x)) + " " + std::to_string(static_cast<int>(event.y));
      break;
    case Kind::ENTER_BACKGROUND:
    case Kind::ENTER_FOREGROUND:
    case Kind::QUIT:
      break;
  }
  return line;
}

std::string formatSeedLine(uint64_t seed) { return "seed " + std::to_string(seed); }

// Needs exactly two words: "seed 42" gives 42, while "seed" and "seed 42 x" give false. False only
// means that this is no valid seed line; InputReplayer then passes it to parseLine, which refuses
// it for want of a frame number.
bool parseSeedLine(const std::string& line, uint64_t* seed) {
  std::istringstream in(line);
  std::string word;
  std::string digits;
  std::string rest;
  if (!(in >> word) || word != "seed" || !(in >> digits) || (in >> rest)) return false;
  // strtoull would accept a sign and wrap "-1" to a huge value, so only digits get through.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  errno = 0;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(digits.c_str(), &end, 10);
  if (errno == ERANGE || *end != '\0') return false;
  *seed = value;
  return true;
}

// The first character that is not blank decides: "  # note" is skipped, but "5 quit # x" is not,
// because the 5 ends the search. Counting '\r' as blank lets empty lines with CRLF endings pass.
bool isIgnorable(const std::string& line) {
  for (char c : line) {
    if (c == '#') return true;
    if (c != ' ' && c != '\t' && c != '\r') return false;
  }
  return true;
}

bool parseLine(const std::string& line, uint64_t* frame, InputEvent* event, std::string* error) {
  Fields fields(line);
  long long frameNumber = 0;
  // The lower bound of 0 keeps the later cast to uint64_t exact.
  if (!fields.integer(0, INT64_MAX, &frameNumber)) {
    *error = "no frame number";
    return false;
  }
  std::string kindName;
  Kind kind;
  if (!fields.word(&kindName) || !kindOf(kindName, &kind)) {
    *error = "unknown event kind";
    return false;
  }
  // Filled locally and copied out only after all checks have passed.
  InputEvent parsed;
  parsed.kind = kind;
  if (!parseFields(fields, kind, &parsed)) {
    *error = "bad fields for " + kindName;
    return false;
  }
  // Catches lines such as "7 quit now", whose needed fields were all read correctly.
  if (!fields.done()) {
    *error = "extra fields after " + kindName;
    return false;
  }
  *frame = static_cast<uint64_t>(frameNumber);
  *event = parsed;
  return true;
}

}  // namespace input_script
}  // namespace cocos2d
