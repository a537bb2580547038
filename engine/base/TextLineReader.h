#pragma once

#include <cstddef>
#include <string_view>

namespace cocos2d {

// Walks a text line by line (LF, CR or CR LF end a line; so does the end of the text), with one
// line of look-back so a reader can hand back the line that ended a block. The text must outlive
// the reader; lines are views into it.
class TextLineReader {
 public:
  explicit TextLineReader(std::string_view text) : _text(text) {}

  // The next line without its terminator; false at the end of the text.
  bool next(std::string_view& line);
  // The line returned last comes again from the next call of next().
  void unread() { _pending = true; }
  // 1 for the first line; the line returned last.
  size_t lineNumber() const { return _lineNumber; }

  // "key: value": key is the text from the first non-blank up to the first colon, value the rest
  // after the blanks that follow the colon. Nothing else is trimmed, so "key :" has the key "key "
  // and a blank after the value stays part of it. False when the line has no colon.
  static bool splitKeyValue(std::string_view line, std::string_view& key, std::string_view& value);
  static bool startsWithBlank(std::string_view line) { return !line.empty() && (line[0] == ' ' || line[0] == '\t'); }
  static std::string_view trim(std::string_view text);

 private:
  std::string_view _text;
  size_t _cursor = 0;
  std::string_view _line;
  size_t _lineNumber = 0;
  bool _pending = false;
};

}  // namespace cocos2d
