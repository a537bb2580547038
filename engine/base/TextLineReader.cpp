/*
 * Cuts a text into line views without copying. next() moves _cursor past each line and its
 * terminator, or replays the stored _line when unread() has set _pending; trim and splitKeyValue
 * work on a single view and leave the reader's position alone.
 */
#include "base/TextLineReader.h"

#include <algorithm>

namespace cocos2d {

bool TextLineReader::next(std::string_view& line) {
  if (_pending) {
    _pending = false;
    line = _line;
    return true;
  }
  if (_cursor >= _text.size()) return false;
  size_t end = _cursor;
  while (end < _text.size() && _text[end] != '\n' && _text[end] != '\r') ++end;
  _line = _text.substr(_cursor, end - _cursor);
  if (end < _text.size()) {
    // CR LF counts as one terminator: in "a\r\nb" the cursor goes from 0 to 3. A terminator at the
    // very end of the text adds no empty last line.
    end += (_text[end] == '\r' && end + 1 < _text.size() && _text[end + 1] == '\n') ? 2 : 1;
  }
  _cursor = end;
  ++_lineNumber;
  line = _line;
  return true;
}

std::string_view TextLineReader::trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::string_view();
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool TextLineReader::splitKeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  const size_t keyStart = std::min(line.find_first_not_of(" \t"), colon);
  key = line.substr(keyStart, colon - keyStart);
  const size_t valueStart = line.find_first_not_of(" \t", colon + 1);
  value = valueStart == std::string_view::npos ? std::string_view() : line.substr(valueStart);
  return true;
}

}  // namespace cocos2d
