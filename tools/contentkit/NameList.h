#pragma once

#include <string>
#include <vector>

namespace content {

// One name the game looks up, with the size and family a placeholder for it gets.
struct NameEntry {
  std::string name;
  int width = 0;   // points
  int height = 0;  // points
  std::string family;
  int line = 0;
};

// A hand-edited list: one name per line, '#' starts a comment line, and two directives that apply to
// the names below them: "@size WxH" (placeholder size in points) and "@family NAME" (placeholder count
// and marker colour). Names keep inner spaces; surrounding blanks are dropped.
class NameList {
 public:
  // Fills entries; on a malformed directive or a repeated name returns false and describes the
  // first problem in error() as "line N: ...".
  bool parse(const std::string& text, const std::string& defaultFamily);
  bool load(const std::string& path, const std::string& defaultFamily);

  const std::vector<NameEntry>& entries() const { return entries_; }
  const std::string& error() const { return error_; }

 private:
  bool fail(int line, const std::string& why);

  std::vector<NameEntry> entries_;
  std::string error_;
};

// "64x74" → 64, 74; false unless both are positive integers.
bool parseSize(const std::string& text, int& width, int& height);

// One meaningful line of a hand-edited table: trimmed, with its 1-based line number.
struct TableLine {
  int number = 0;
  std::string text;
};
// The lines of a table that are neither blank nor '#' comments.
std::vector<TableLine> tableLines(const std::string& text);

std::string trim(const std::string& text);
bool readWholeFile(const std::string& path, std::string& bytes);
bool writeWholeFile(const std::string& path, const std::string& bytes);
// Creates every missing folder of the file's parent path.
bool makeParentDirs(const std::string& filePath);

}  // namespace content
