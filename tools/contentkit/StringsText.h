#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

struct TextEntry {
  std::string key;
  std::string text;  // plain UTF-8, line breaks and tabs as real characters
  int line = 0;
};

// The translators' source: one "KEY<TAB>text" per line; '#' lines and blank lines are skipped. In the
// text, "\n" is a line break, "\t" a tab and "\\" a backslash; any other backslash is an error, so a
// typo never silently loses a character.
class TextSource {
 public:
  bool parse(const std::string& bytes);
  const std::vector<TextEntry>& entries() const { return entries_; }
  const std::string& error() const { return error_; }

 private:
  bool fail(int line, const std::string& why);

  std::vector<TextEntry> entries_;
  std::string error_;
};

// A value written so the game's reader gives back exactly `text`: backslashes, line breaks and tabs use
// its escapes, other control characters and every double quote become \u escapes (a quote directly
// before ';' would otherwise end the entry), everything else is copied byte for byte.
std::string encodeStringsValue(const std::string& text);

// One entry line: "KEY" = "value";
std::string stringsEntry(const std::string& key, const std::string& text);

// Keys are plain identifiers, so they never need escaping in the file.
bool isValidTextKey(const std::string& key);

}  // namespace content

namespace content {

// Reads a .strings file the way the game does: an entry ends at a ';' right after a double quote; the
// key lies between the first two quotes, the value between the third and the last quote of the entry,
// and the value's escapes are converted. The first occurrence of a key wins.
std::vector<std::pair<std::string, std::string>> readStringsEntries(const std::string& bytes);

// The game's escape conversion of a stored value.
std::string convertStringsEscapes(const std::string& value);

}  // namespace content
