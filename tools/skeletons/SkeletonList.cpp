/*
 * Turns the text of the skeleton list into checked entries, one per listed file. Loading reads the
 * file and hands its text to the parser, which has the name list split it into entries and then
 * reads the words of each entry in turn. The first problem ends the parse with a reason, to which
 * the loader adds the path.
 */
#include "SkeletonList.h"

#include <cstdlib>
#include <sstream>

#include "NameList.h"

namespace skeletons {

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
  // The size test is strict, so a bare ".json" with no name before it does not count; isSkeleton()
  // draws the same line.
  return text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool readEntry(const content::NameEntry& name, SkeletonListEntry& entry, std::string& why) {
  std::istringstream words(name.name);
  words >> entry.file;
  entry.line = name.line;
  const bool skeleton = endsWith(entry.file, ".json");
  if (!skeleton && !endsWith(entry.file, ".txt")) {
    why = "'" + entry.file + "' is neither a skeleton (.json) nor an atlas (.txt)";
    return false;
  }
  // Set before the options are read, so hero.json starts with hero.txt and a later "atlas" option
  // replaces it.
  if (skeleton) entry.atlas = entry.base() + ".txt";
  std::string key, value;
  while (words >> key) {
    if (!skeleton && key == "empty") {
      entry.empty = true;
      continue;
    }
    // By now an atlas has no valid words left, while each skeleton option needs a value after it.
    if (!skeleton || !(words >> value)) {
      why = "unexpected '" + key + "' after " + entry.file;
      return false;
    }
    if (key == "atlas" && endsWith(value, ".txt")) {
      entry.atlas = value;
    } else if (key == "animation") {
      entry.animations.push_back(value);
    } else if (key == "event") {
      entry.events.push_back(value);
    } else if (key == "events" && std::atoi(value.c_str()) > 0) {
      // atoi gives 0 for text that is not a number, so that and "events 0" both end in the error
      // below.
      entry.minimumEvents = std::atoi(value.c_str());
    } else {
      why = "cannot read '" + key + " " + value + "'";
      return false;
    }
  }
  return true;
}

}  // namespace

bool SkeletonList::parse(const std::string& text, std::vector<SkeletonListEntry>& entries, std::string& error) {
  entries.clear();
  content::NameList names;
  if (!names.parse(text, "skeletons")) {
    error = names.error();
    return false;
  }
  for (const content::NameEntry& name : names.entries()) {
    SkeletonListEntry entry;
    std::string why;
    if (!readEntry(name, entry, why)) {
      error = "line " + std::to_string(name.line) + ": " + why;
      return false;
    }
    for (const SkeletonListEntry& earlier : entries) {
      if (earlier.file == entry.file) {
        error = "line " + std::to_string(name.line) + ": '" + entry.file + "' is listed twice";
        return false;
      }
    }
    entries.push_back(entry);
  }
  return true;
}

bool SkeletonList::load(const std::string& path, std::vector<SkeletonListEntry>& entries, std::string& error) {
  std::string text;
  if (!content::readWholeFile(path, text)) {
    error = path + ": cannot be read";
    return false;
  }
  if (!parse(text, entries, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace skeletons
