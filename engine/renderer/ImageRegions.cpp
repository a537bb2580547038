/*
 * Turns the text of a region list into rectangles checked against the page size. parseImageRegions
 * walks the lines and hands each one to parseLine, which takes the numbers off the right end and
 * leaves the rest as the name. Accepted regions keep the order of their lines, and the result may
 * be empty.
 */
#include "renderer/ImageRegions.h"

#include <cerrno>
#include <cstdlib>
#include <set>

#include "base/Log.h"
#include "base/TextLineReader.h"

namespace cocos2d {
namespace {

// A whole decimal number in [0, limit]; strtol alone would take "-3", "4x" or a value past int.
bool wholeUpTo(std::string_view token, long limit, int* out) {
  // Nine digits reach at most 999999999, which fits both a 32-bit long and an int, so strtol
  // cannot overflow.
  if (token.empty() || token.size() > 9) return false;
  for (char c : token) {
    if (c < '0' || c > '9') return false;
  }
  const long value = std::strtol(std::string(token).c_str(), nullptr, 10);
  if (value > limit) return false;
  *out = static_cast<int>(value);
  return true;
}

// Splits off the last blank-separated token of text.
std::string_view popLastToken(std::string_view& text) {
  text = TextLineReader::trim(text);
  const size_t blank = text.find_last_of(" \t");
  const std::string_view token = blank == std::string_view::npos ? text : text.substr(blank + 1);
  text = blank == std::string_view::npos ? std::string_view() : text.substr(0, blank);
  return token;
}

// Reads from the right because the name may hold blanks: "big tree 0 64 32 16" gives height 16,
// width 32, y 64, x 0 and the name "big tree". With a number missing, as in "tree 1 2 3", x takes
// "tree" and the name comes out empty.
bool parseLine(std::string_view line, int pageWidth, int pageHeight, ImageRegion* region) {
  std::string_view rest = line;
  const std::string_view height = popLastToken(rest);
  const std::string_view width = popLastToken(rest);
  const std::string_view y = popLastToken(rest);
  const std::string_view x = popLastToken(rest);
  rest = TextLineReader::trim(rest);
  if (rest.empty()) return false;
  if (!wholeUpTo(x, pageWidth, &region->x) || !wholeUpTo(y, pageHeight, &region->y) ||
      !wholeUpTo(width, pageWidth, &region->width) || !wholeUpTo(height, pageHeight, &region->height))
    return false;
  if (region->width == 0 || region->height == 0) return false;
  // Width and height are already within the page, so the differences are not negative. On a page
  // 100 wide, a width of 20 allows x up to 80.
  if (region->x > pageWidth - region->width || region->y > pageHeight - region->height) return false;
  region->name = std::string(rest);
  return true;
}

}  // namespace

std::vector<ImageRegion> parseImageRegions(const std::string& text, int pageWidth, int pageHeight,
                                           const std::string& source) {
  std::vector<ImageRegion> regions;
  std::set<std::string> seen;
  TextLineReader lines(text);
  std::string_view line;
  while (lines.next(line)) {
    const std::string_view trimmed = TextLineReader::trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    ImageRegion region;
    // A refused line does not claim its name, so a later good line may still define it.
    if (!parseLine(trimmed, pageWidth, pageHeight, &region)) {
      log("ImageRegions: %s line %zu is not a region of the %dx%d page, skipped", source.c_str(), lines.lineNumber(),
          pageWidth, pageHeight);
      continue;
    }
    // The first definition wins, as with sprite frames.
    if (!seen.insert(region.name).second) {
      log("ImageRegions: %s line %zu repeats '%s', skipped", source.c_str(), lines.lineNumber(), region.name.c_str());
      continue;
    }
    regions.push_back(std::move(region));
  }
  return regions;
}

}  // namespace cocos2d
