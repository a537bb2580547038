/*
 * Reads hand-edited name lists and supplies the text and file helpers they rest on. tableLines
 * cuts a text into trimmed, numbered lines; NameList::parse walks them in order, carrying the
 * current size and family from directives into each entry that follows. load adds the file reading
 * and puts the path before any error. writeWholeFile goes through writeAtomically, which in turn
 * uses makeParentDirs from here.
 */
#include "NameList.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "AtomicWrite.h"

namespace content {

std::string trim(const std::string& text) {
  const char* blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

bool parseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    // Anything but a digit around the first 'x' is refused, so signs, blanks and a second 'x' all
    // fail.
    if (i != x && (text[i] < '0' || text[i] > '9')) return false;
  }
  width = std::atoi(text.substr(0, x).c_str());
  height = std::atoi(text.substr(x + 1).c_str());
  // Neither side may be 0 or above 4096. The outputs have already been overwritten when this
  // returns false.
  return width > 0 && height > 0 && width <= 4096 && height <= 4096;
}

bool NameList::fail(int line, const std::string& why) {
  error_ = "line " + std::to_string(line) + ": " + why;
  return false;
}

bool NameList::parse(const std::string& text, const std::string& defaultFamily) {
  entries_.clear();
  error_.clear();
  std::set<std::string> seen;
  // Names above the first @size get 32 by 32.
  int width = 32;
  int height = 32;
  std::string family = defaultFamily;
  for (const TableLine& row : tableLines(text)) {
    const int lineNo = row.number;
    const std::string& line = row.text;
    // rfind with position 0 tests only for a prefix.
    if (line.rfind("@size", 0) == 0) {
      if (!parseSize(trim(line.substr(5)), width, height)) return fail(lineNo, "bad size '" + line + "'");
      continue;
    }
    if (line.rfind("@family", 0) == 0) {
      family = trim(line.substr(7));
      if (family.empty()) return fail(lineNo, "empty family");
      continue;
    }
    if (line[0] == '@') return fail(lineNo, "unknown directive '" + line + "'");
    // Names must be unique across the whole list, even under different sizes or families.
    if (!seen.insert(line).second) return fail(lineNo, "'" + line + "' is listed twice");
    entries_.push_back(NameEntry{line, width, height, family, lineNo});
  }
  return true;
}

bool NameList::load(const std::string& path, const std::string& defaultFamily) {
  std::string bytes;
  if (!readWholeFile(path, bytes)) {
    error_ = "cannot read " + path;
    return false;
  }
  if (parse(bytes, defaultFamily)) return true;
  error_ = path + ": " + error_;
  return false;
}

bool readWholeFile(const std::string& path, std::string& bytes) {
  // Binary mode keeps line ends and other bytes as they are in the file.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  bytes = buffer.str();
  return true;
}

bool makeParentDirs(const std::string& filePath) {
  const std::filesystem::path parent = std::filesystem::path(filePath).parent_path();
  // A bare file name has no folder to create.
  if (parent.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(parent, ec);
  return !ec;
}

std::vector<TableLine> tableLines(const std::string& text) {
  std::vector<TableLine> out;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Counts skipped lines too, so the number matches what an editor shows.
    ++number;
    std::string line = trim(raw);
    // Tested after trimming, so an indented '#' also starts a comment, while one after other text
    // stays part of the line.
    if (line.empty() || line[0] == '#') continue;
    out.push_back({number, std::move(line)});
  }
  return out;
}

bool writeWholeFile(const std::string& path, const std::string& bytes) {
  return writeAtomically(path, [&bytes](const std::string& temporary) {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings a late write error into the result, before the temporary file is
    // renamed over the old one.
    return static_cast<bool>(out.flush());
  });
}

}  // namespace content
