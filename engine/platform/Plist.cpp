/*
 * Reads XML property lists into Value trees and writes them back. Plist::read parses with
 * tinyxml2, unwraps the plist element and lets a Reader descend recursively, one readValue call
 * per element; the caller's root changes only when the whole read succeeds. A failure is either
 * structural, which ends the read, or limited to one value, which the enclosing dict or array may
 * leave out under BadValue::Drop. Writing mirrors this: a Writer walks the tree and appends
 * indented lines to one string, with map keys sorted.
 */
#include "platform/Plist.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "base/Log.h"

namespace cocos2d {

namespace {

// tinyxml2 already stops at its own depth limit; this keeps the recursion below bounded even
// if that limit changes.
constexpr int kMaxDepth = 128;

// Serves one document. error_, valueFault_ and path_ are shared by the recursive calls: the call
// that fails sets the first two, and the containers above decide what follows.
class Reader {
 public:
  Reader(const std::string& source, Plist::BadValue badValue) : source_(source), badValue_(badValue) {}
  bool readValue(const tinyxml2::XMLElement* element, Value* out, int depth);
  const std::string& error() const { return error_; }

 private:
  bool readDict(const tinyxml2::XMLElement* element, Value* out, int depth);
  bool readArray(const tinyxml2::XMLElement* element, Value* out, int depth);
  bool readInteger(const tinyxml2::XMLElement* element, Value* out);
  bool readReal(const tinyxml2::XMLElement* element, Value* out);
  // A fault of the document's structure, or of one value that `dropped` may leave out.
  bool failAt(const tinyxml2::XMLElement* element, const std::string& why);
  bool failValue(const tinyxml2::XMLElement* element, const std::string& why);
  // After a failed read of the value at `key`: true when it is left out and reading goes on.
  bool dropped(const std::string& key);

  // A reference, so the source name must outlive the reader.
  const std::string& source_;
  Plist::BadValue badValue_;
  std::string error_;
  // Means something only after a failed read: true when the latest failure concerns a single
  // value.
  bool valueFault_ = false;
  // The keys (and array positions) down to the value being read.
  std::vector<std::string> path_;
};

// Null or all-whitespace text gives an empty string, which the number readers then refuse.
std::string trimmed(const char* text) {
  if (text == nullptr) return std::string();
  std::string s(text);
  const char* space = " \t\r\n";
  const size_t first = s.find_first_not_of(space);
  if (first == std::string::npos) return std::string();
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}

bool Reader::failAt(const tinyxml2::XMLElement* element, const std::string& why) {
  error_ = why + " at line " + std::to_string(element->GetLineNum());
  valueFault_ = false;
  return false;
}

bool Reader::failValue(const tinyxml2::XMLElement* element, const std::string& why) {
  // failAt clears the flag, so it has to be set afterwards.
  failAt(element, why);
  valueFault_ = true;
  return false;
}

// Leaves out the smallest faulty part. If "a" holds a dict whose "b" is a bad integer, the inner
// readDict drops "b", logs it as "a/b" and succeeds, so the other keys of "a" survive. Structural
// faults return false at each level and end the read, even in Drop mode.
bool Reader::dropped(const std::string& key) {
  if (badValue_ != Plist::BadValue::Drop || !valueFault_) return false;
  std::string where;
  // The callers have already popped this key, so path_ holds only its parents.
  for (const std::string& part : path_) where += part + "/";
  log("Plist: %s: the value of \"%s\" is dropped: %s", source_.c_str(), (where + key).c_str(), error_.c_str());
  // Cleared so that a dropped fault is not taken for the cause of a later failure.
  error_.clear();
  valueFault_ = false;
  return true;
}

bool Reader::readValue(const tinyxml2::XMLElement* element, Value* out, int depth) {
  // The root has depth 0, so depth 128 is still read and 129 is refused. This counts as structural
  // and cannot be dropped.
  if (depth > kMaxDepth) return failAt(element, "nesting too deep");
  const char* name = element->Name();
  if (std::strcmp(name, "dict") == 0) return readDict(element, out, depth);
  if (std::strcmp(name, "array") == 0) return readArray(element, out, depth);
  if (std::strcmp(name, "string") == 0) {
    const char* text = element->GetText();
    *out = Value(text ? text : "");
    return true;
  }
  if (std::strcmp(name, "integer") == 0) return readInteger(element, out);
  if (std::strcmp(name, "real") == 0) return readReal(element, out);
  if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
    // Refuses any child, text included, so <true>no</true> is not taken as true.
    if (element->FirstChild() != nullptr) return failValue(element, "boolean with content");
    *out = Value(name[0] == 't');
    return true;
  }
  return failValue(element, std::string("unsupported element <") + name + ">");
}

// Expects keys and values to alternate; each round of the loop consumes one pair. Text directly
// inside the dict is ignored.
bool Reader::readDict(const tinyxml2::XMLElement* element, Value* out, int depth) {
  ValueMap map;
  for (const auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
    if (std::strcmp(child->Name(), "key") != 0) return failAt(child, "dict value without a key");
    const char* keyText = child->GetText();
    const std::string key = keyText ? keyText : "";
    const auto* valueElement = child->NextSiblingElement();
    if (valueElement == nullptr) return failAt(child, "key \"" + key + "\" without a value");
    // Two keys in a row mean the first has no value. Without this check the second key would be
    // taken as a value and the following pairs would shift.
    if (std::strcmp(valueElement->Name(), "key") == 0)
      return failAt(valueElement, "key \"" + key + "\" without a value");
    // Moves past the value so the loop's step lands on the next key. Done before reading, so a
    // dropped value is skipped as well.
    child = valueElement;
    Value value;
    path_.push_back(key);
    const bool read = readValue(valueElement, &value, depth + 1);
    path_.pop_back();
    if (!read) {
      if (dropped(key)) continue;
      return false;
    }
    // With a repeated key the later value wins; if the later one is dropped, the earlier stays.
    map[key] = std::move(value);
  }
  *out = Value(std::move(map));
  return true;
}

bool Reader::readArray(const tinyxml2::XMLElement* element, Value* out, int depth) {
  ValueVector vector;
  size_t index = 0;
  // The index counts elements in the file, dropped ones included, so a logged position matches the
  // document. After a drop, later items sit at lower indexes in the vector than in the file.
  for (const auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement(), ++index) {
    Value value;
    const std::string position = std::to_string(index);
    path_.push_back(position);
    const bool read = readValue(child, &value, depth + 1);
    path_.pop_back();
    if (!read) {
      if (dropped(position)) continue;
      return false;
    }
    vector.push_back(std::move(value));
  }
  *out = Value(std::move(vector));
  return true;
}

bool Reader::readInteger(const tinyxml2::XMLElement* element, Value* out) {
  const std::string text = trimmed(element->GetText());
  const char* begin = text.c_str();
  const char* end = begin + text.size();
  // from_chars does not accept a leading plus sign.
  if (begin < end && *begin == '+') ++begin;
  long long number = 0;
  const auto result = std::from_chars(begin, end, number);
  // Checking that parsing stopped at the end refuses trailing text: "12.5" stops at the point and
  // "0x1F" at the x.
  if (text.empty() || result.ec == std::errc::invalid_argument || result.ptr != end) {
    return failValue(element, "not an integer: \"" + text + "\"");
  }
  // Two limits apply: from_chars reports numbers beyond long long, and the comparisons catch those
  // that fit there but not in an int, such as 2147483648.
  if (result.ec == std::errc::result_out_of_range || number < INT_MIN || number > INT_MAX) {
    return failValue(element, "integer out of range: " + text);
  }
  *out = Value(static_cast<int>(number));
  return true;
}

bool Reader::readReal(const tinyxml2::XMLElement* element, Value* out) {
  const std::string text = trimmed(element->GetText());
  const char* begin = text.c_str();
  const char* end = begin + text.size();
  if (begin < end && *begin == '+') ++begin;
  double number = 0.0;
  // Unlike strtod, from_chars ignores the locale, so the decimal separator is a point on every
  // system. A value beyond double's range, such as 1e999, is refused.
  const auto result = std::from_chars(begin, end, number);
  if (text.empty() || result.ec != std::errc() || result.ptr != end) {
    return failValue(element, "not a real number: \"" + text + "\"");
  }
  *out = Value(number);
  return true;
}

// Text as XML character data that the reader gives back unchanged: carriage returns would be
// folded into line feeds and a text of only whitespace would be dropped, so those are written as
// character references. NUL cannot appear in XML at all and is left out.
std::string escaped(const std::string& text) {
  // A single space becomes "&#32;", while "a b" is kept as it stands because its other characters
  // protect the space.
  const bool onlySpace = !text.empty() && text.find_first_not_of(" \t\r\n") == std::string::npos;
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (onlySpace) {
      out += "&#" + std::to_string(static_cast<int>(c)) + ";";
      continue;
    }
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '\r':
        out += "&#13;";
        break;
      case '\0':
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Appends to one buffer; depth is only the number of tabs before a line.
class Writer {
 public:
  void value(const Value& value, int depth);
  // Moves the buffer out, so it is called once, after the last value.
  std::string take() { return std::move(out_); }

 private:
  void line(int depth, const std::string& text) {
    out_.append(static_cast<size_t>(depth), '\t');
    out_ += text;
    out_ += '\n';
  }
  // Only the text is escaped; the name comes from fixed literals in this class.
  void element(int depth, const char* name, const std::string& text) {
    line(depth, std::string("<") + name + ">" + escaped(text) + "</" + name + ">");
  }
  template <typename Entries>
  void dict(const Entries& entries, int depth);

  std::string out_;
};

template <typename Entries>
void Writer::dict(const Entries& entries, int depth) {
  line(depth, "<dict>");
  for (const auto& [key, item] : entries) {
    // A null item writes nothing, so its key has to be left out as well; a key alone would make
    // the reader refuse the document.
    if (item->isNull()) continue;
    element(depth + 1, "key", key);
    value(*item, depth + 1);
  }
  line(depth, "</dict>");
}

void Writer::value(const Value& value, int depth) {
  switch (value.getType()) {
    case Value::Type::NONE:
      // Inside an array a null item therefore disappears, and the items after it move up by one.
      return;
    case Value::Type::BYTE:
    case Value::Type::INTEGER:
    case Value::Type::UNSIGNED:
      element(depth, "integer", value.asString());
      return;
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
      element(depth, "real", value.asString());
      return;
    case Value::Type::BOOLEAN:
      line(depth, value.asBool() ? "<true/>" : "<false/>");
      return;
    case Value::Type::STRING:
      element(depth, "string", value.asString());
      return;
    case Value::Type::VECTOR:
      line(depth, "<array>");
      for (const Value& item : value.asValueVector()) this->value(item, depth + 1);
      line(depth, "</array>");
      return;
    case Value::Type::MAP: {
      // Sorting makes the output independent of the map's iteration order. Keys in a map are
      // unique, so the pointers in the pairs never decide the order.
      std::vector<std::pair<std::string, const Value*>> entries;
      for (const auto& [key, item] : value.asValueMap()) entries.emplace_back(key, &item);
      std::sort(entries.begin(), entries.end());
      dict(entries, depth);
      return;
    }
    case Value::Type::INT_KEY_MAP: {
      // Sorted as numbers before conversion to text, so 2 comes before 10; as strings "10" would
      // come first. Read back, such a map has string keys.
      std::vector<std::pair<int, const Value*>> sorted;
      for (const auto& [key, item] : value.asIntKeyMap()) sorted.emplace_back(key, &item);
      std::sort(sorted.begin(), sorted.end());
      std::vector<std::pair<std::string, const Value*>> entries;
      for (const auto& [key, item] : sorted) entries.emplace_back(std::to_string(key), item);
      dict(entries, depth);
      return;
    }
  }
}

}  // namespace

bool Plist::read(const char* data, size_t size, Value* root, const std::string& source, BadValue badValue) {
  if (data == nullptr || size == 0) {
    log("Plist: %s is empty", source.c_str());
    return false;
  }
  tinyxml2::XMLDocument document;
  if (document.Parse(data, size) != tinyxml2::XML_SUCCESS) {
    log("Plist: %s is not well-formed XML (%s)", source.c_str(), document.ErrorStr());
    return false;
  }
  const tinyxml2::XMLElement* top = document.RootElement();
  if (top == nullptr) {
    log("Plist: %s has no root element", source.c_str());
    return false;
  }
  // The plist wrapper is optional: a document whose root is itself a value, such as a bare dict,
  // is read as well.
  if (std::strcmp(top->Name(), "plist") == 0) {
    const tinyxml2::XMLElement* only = top->FirstChildElement();
    if (only == nullptr || only->NextSiblingElement() != nullptr) {
      log("Plist: %s must hold exactly one value", source.c_str());
      return false;
    }
    top = only;
  }
  Reader reader(source, badValue);
  Value value;
  // The root has no enclosing container to drop it, so a fault in the root value itself fails the
  // read in either mode.
  if (!reader.readValue(top, &value, 0)) {
    log("Plist: %s refused: %s", source.c_str(), reader.error().c_str());
    return false;
  }
  *root = std::move(value);
  return true;
}

// The root value starts at depth 0, so it is not indented below the plist tag.
std::string Plist::write(const Value& root) {
  Writer writer;
  writer.value(root, 0);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + writer.take() + "</plist>\n";
}

}  // namespace cocos2d
