#include "wrapper/StandInSettings.h"

#include <SDL.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "wrapper/UserDefaults.h"

namespace dfplatform {

// These strings are the stored names, so changing one orphans values already saved under it.
std::string StandInSettings::key(Service service) {
  switch (service) {
    case Service::Dialog:
      return "standin.dialog.fail";
    case Service::Toast:
      return "standin.toast.fail";
    case Service::Link:
      return "standin.link.fail";
    case Service::Gallery:
      return "standin.gallery.fail";
    case Service::Share:
      return "standin.share.fail";
    case Service::News:
      return "standin.news.fail";
    case Service::Store:
      return "standin.store.fail";
    case Service::GameCenter:
      return "standin.gamecenter.fail";
    case Service::Multiplayer:
      return "standin.multiplayer.fail";
  }
  // Reached only by a value outside the enumerators; the switch has no default, which lets
  // compilers warn when a new service lacks a case.
  return "standin.unknown.fail";
}

// A service whose switch was never set works normally.
bool StandInSettings::fails(Service service) { return UserDefaults::standard().getBool(key(service), false); }

void StandInSettings::setFails(Service service, bool fail) { UserDefaults::standard().setBool(key(service), fail); }

bool StandInSettings::isHeadless() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  // A null driver name counts as headless and must be tested before strcmp reads it.
  return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

std::string StandInSettings::defaultNewsPage() {
  return UserDefaults::standard().getString("standin.news.page", "https://news.dunefront.invalid/");
}

std::string StandInSettings::storeProductPage() {
  return UserDefaults::standard().getString("standin.store.product.page", "https://store.dunefront.invalid/app/");
}

std::string StandInSettings::storeReviewListPage() {
  return UserDefaults::standard().getString("standin.store.review.list.page",
                                            "https://store.dunefront.invalid/reviews/list/");
}

std::string StandInSettings::storeReviewPage() {
  return UserDefaults::standard().getString("standin.store.review.page", "https://store.dunefront.invalid/review/");
}

}  // namespace dfplatform

namespace dfplatform {

// The text is returned as stored, without a check against the known answers, so the caller has to
// cope with other words.
std::string StandInSettings::storeAnswer() { return UserDefaults::standard().getString("standin.store.answer", "buy"); }

std::string StandInSettings::gameCenterPlayer() {
  std::string name = UserDefaults::standard().getString("standin.gamecenter.player", "");
  if (!name.empty()) return name;
  // getlogin returns null when the process has no login name, for instance without a controlling
  // terminal; USER is tried next and "Player" comes last.
  if (const char* login = ::getlogin()) name = login;
  if (name.empty()) {
    if (const char* user = std::getenv("USER")) name = user;
  }
  return name.empty() ? "Player" : name;
}

bool StandInSettings::gameCenterAsksToSignIn() {
  // Only the exact text "ask" makes it ask; any other value signs in silently.
  return UserDefaults::standard().getString("standin.gamecenter.signin", "silent") == "ask";
}

bool StandInSettings::usesLocalMatches() {
  return UserDefaults::standard().getString("standin.multiplayer.service", "") == "localmatch";
}

}  // namespace dfplatform
