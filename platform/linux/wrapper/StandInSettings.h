#pragma once

#include <string>
#include <vector>

namespace dfplatform {

// Switches of the stand-ins for the phone's services. They live in the user defaults, so a
// tester sets them once in the data directory (or a test sets them in code) and the game's
// error paths run: "standin.<service>.fail" (bool) makes that service fail.
class StandInSettings {
 public:
  enum class Service { Dialog, Toast, Link, Gallery, Share, News, Store, GameCenter, Multiplayer };

  static bool fails(Service service);
  static void setFails(Service service, bool fail);

  // No window to show anything in: no SDL video, or the offscreen and dummy drivers that tests
  // and --headless runs use. Dialogs then answer from their script and links are only recorded.
  static bool isHeadless();

  // Addresses the build leaves to settings ("standin.news.page", "standin.store.product.page",
  // "standin.store.review.page"); the defaults lie under a reserved domain that never resolves.
  static std::string defaultNewsPage();
  static std::string storeProductPage();
  static std::string storeReviewPage();
  // The older systems' review list ("standin.store.review.list.page").
  static std::string storeReviewListPage();

  // How the store stand-in answers a purchase with no window to ask in ("standin.store.answer"):
  // "buy" (the default), "cancel", "defer", or a store error code from 1 to 5.
  static std::string storeAnswer();
  // The game-services stand-in's player ("standin.gamecenter.player"; default the login name)
  // and whether it signs in silently or asks first ("standin.gamecenter.signin" = "ask").
  static std::string gameCenterPlayer();
  static bool gameCenterAsksToSignIn();
  // Whether the match manager's module runs over the local match service instead of staying
  // the shipped dummy ("standin.multiplayer.service" = "localmatch").
  static bool usesLocalMatches();

 private:
  static std::string key(Service service);
};

}  // namespace dfplatform
