/*
 * Writes the text description of a sheet and reads it back. The format has no explicit block
 * marks, so parse goes by shape: after the page line, lines with a colon form the header, the
 * first line without one starts the frames, and indented lines belong to the name above them.
 * Frame names must therefore pass isAtlasSafeName to survive the round trip. parse refills the
 * whole object and stops at the first bad entry.
 */
#include "AtlasFile.h"

#include <cstdlib>
#include <sstream>

namespace content {

namespace {

bool startsBlank(const std::string& line) { return !line.empty() && (line[0] == ' ' || line[0] == '\t'); }

// "key: value" after leading blanks; false when there is no colon.
bool splitProperty(const std::string& line, std::string& key, std::string& value) {
  const size_t colon = line.find(':');
  if (colon == std::string::npos) return false;
  // Always finds something, since the colon itself is not a blank.
  const size_t keyStart = line.find_first_not_of(" \t");
  key = line.substr(keyStart, colon - keyStart);
  const size_t valueStart = line.find_first_not_of(" \t", colon + 1);
  value = valueStart == std::string::npos ? "" : line.substr(valueStart);
  return true;
}

// Each number ends at its first non-digit and strtol skips leading blanks, so "12, 34" gives 12
// and 34. A side without digits leaves end at its start and fails.
bool parsePair(const std::string& value, int& a, int& b) {
  const size_t comma = value.find(',');
  if (comma == std::string::npos) return false;
  char* end = nullptr;
  a = static_cast<int>(std::strtol(value.c_str(), &end, 10));
  if (end == value.c_str()) return false;
  const char* second = value.c_str() + comma + 1;
  b = static_cast<int>(std::strtol(second, &end, 10));
  return end != second;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string current;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(current);
      current.clear();
      // Takes "\r\n" as one break, so such a file does not gain an empty line after each real one.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current += c;
    }
  }
  // Keeps a last line that has no break after it.
  if (!current.empty()) lines.push_back(current);
  return lines;
}

}  // namespace

bool isAtlasSafeName(const std::string& name) {
  if (name.empty() || name[0] == ' ' || name[0] == '\t') return false;
  return name.find_first_of(":\r\n") == std::string::npos;
}

std::string AtlasFile::write() const {
  std::ostringstream out;
  // The leading empty line is skipped again by parse.
  out << "\n" << page << "\n";
  out << "size: " << width << ", " << height << "\n";
  out << "format: RGBA8888\n";
  out << "filter: Linear,Linear\n";
  out << "repeat: none\n";
  for (const AtlasFrame& f : frames) {
    out << f.name << "\n";
    out << "  rotate: false\n";
    out << "  xy: " << f.x << ", " << f.y << "\n";
    out << "  size: " << f.width << ", " << f.height << "\n";
    out << "  orig: " << f.origWidth << ", " << f.origHeight << "\n";
    out << "  offset: " << f.offsetX << ", " << f.offsetY << "\n";
    out << "  index: -1\n";
  }
  return out.str();
}

bool AtlasFile::parse(const std::string& text, std::string& error) {
  frames.clear();
  page.clear();
  width = height = 0;
  const std::vector<std::string> lines = splitLines(text);
  size_t i = 0;
  while (i < lines.size() && lines[i].empty()) ++i;
  if (i == lines.size()) {
    error = "no page line";
    return false;
  }
  page = lines[i++];
  std::string key, value;
  for (; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    // Leaves i on the first frame name for the next loop to pick up. Header keys other than size
    // are passed over.
    if (!splitProperty(lines[i], key, value)) break;
    if (key == "size" && !parsePair(value, width, height)) {
      error = "bad page size '" + value + "'";
      return false;
    }
  }
  for (; i < lines.size(); ++i) {
    if (lines[i].empty() || startsBlank(lines[i])) continue;
    AtlasFrame frame;
    frame.name = lines[i];
    bool hasOrig = false;
    // Looks one line ahead, so the outer loop's ++i lands on the next frame name.
    while (i + 1 < lines.size() && startsBlank(lines[i + 1])) {
      ++i;
      if (!splitProperty(lines[i], key, value)) continue;
      bool ok = true;
      if (key == "xy") ok = parsePair(value, frame.x, frame.y);
      if (key == "size") ok = parsePair(value, frame.width, frame.height);
      if (key == "offset") ok = parsePair(value, frame.offsetX, frame.offsetY);
      if (key == "orig") ok = hasOrig = parsePair(value, frame.origWidth, frame.origHeight);
      if (key == "rotate" && value != "false") {
        error = frame.name + ": rotated frames are not written by our tools";
        return false;
      }
      if (!ok) {
        error = frame.name + ": bad " + key + " '" + value + "'";
        return false;
      }
    }
    // Without an orig entry the frame counts as untrimmed.
    if (!hasOrig) {
      frame.origWidth = frame.width;
      frame.origHeight = frame.height;
    }
    // The page limits apply only when the header gave a size. On a page 64 wide, x 40 with width
    // 24 fits and width 25 is refused.
    if (frame.width <= 0 || frame.height <= 0 || frame.x < 0 || frame.y < 0 ||
        (width > 0 && frame.x + frame.width > width) || (height > 0 && frame.y + frame.height > height)) {
      error = frame.name + ": rect outside the page";
      return false;
    }
    frames.push_back(frame);
  }
  return true;
}

}  // namespace content
