#include "wrapper/UrlOpener.h"

#include <SDL.h>

#include "base/Log.h"
#include "wrapper/StandInSettings.h"

namespace dfplatform {

namespace {

std::vector<std::string>& recordedLinks() {
  static std::vector<std::string> links;
  return links;
}

// Searching backwards from position 0 can match only at the start.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

bool UrlOpener::isAcceptable(const std::string& url) {
  for (char c : url) {
    // Where char is signed, bytes above 0x7F would be negative and fall under the blank test.
    const unsigned char u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return false;
  }
  return startsWith(url, "https://") || startsWith(url, "http://") || startsWith(url, "mailto:");
}

bool UrlOpener::open(const std::string& url) {
  if (!isAcceptable(url)) {
    cocos2d::log("Link refused: \"%s\" is not a web or mail address", url.c_str());
    return false;
  }
  if (StandInSettings::fails(StandInSettings::Service::Link)) {
    cocos2d::log("Link not opened: the link stand-in is set to fail");
    return false;
  }
  // Recorded before SDL is tried, so a link that SDL fails to open stays in the list.
  recordedLinks().push_back(url);
  if (StandInSettings::isHeadless()) return true;
  if (SDL_OpenURL(url.c_str()) != 0) {
    cocos2d::log("Link could not be opened: %s", SDL_GetError());
    return false;
  }
  return true;
}

const std::vector<std::string>& UrlOpener::recorded() { return recordedLinks(); }

void UrlOpener::clearRecorded() { recordedLinks().clear(); }

}  // namespace dfplatform
