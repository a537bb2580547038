#pragma once

#include <string>

#include "qzinternal/manager/MoreGamesManager/MoreGamesBackend.h"

namespace qzbridge {

// The more-games page of our other games, from a package a background run downloads. This
// desktop has no web view, so a show always goes on at once with the play callback, and starts
// a download run. Not registered in this build's configuration. Main thread only.
class MoreGamesBackendRichMoreGames : public MoreGamesBackend {
 public:
  static constexpr const char* kClassName = "MoreGamesBackendRichMoreGames";

  // No settings are read.
  MoreGamesBackendRichMoreGames(const std::string& moduleId, const BackendData& data);

  void setup() override {}
  void dispose() override { moduleIdentifier_.clear(); }
  void displayMoreGames() override;

  // "mg/index.html" and the copy the page view would load, in the documents folder.
  static std::string localIndexPath();
  static std::string localRenamedPath();
  // Makes the copy when the page exists and it is missing; whether the copy now exists.
  static bool hasContent();
  static void onPlayButtonClicked(const std::string& moduleId);

 private:
  std::string moduleIdentifier_;
};

}  // namespace qzbridge
