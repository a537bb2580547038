#include "qzinternal/moregames/MoreGamesBackendRichMoreGames.h"

#include <filesystem>
#include <system_error>

#include "platform/FileUtils.h"
#include "qzinternal/manager/MoreGamesManager/MoreGamesManager.h"
#include "qzinternal/moregames/MoreGamesThread.h"
#include "wrapper/FrameworkWrapper.h"
#include "wrapper/WrapperHooks.h"

namespace qzbridge {

namespace fs = std::filesystem;

MoreGamesBackendRichMoreGames::MoreGamesBackendRichMoreGames(const std::string& moduleId, const BackendData&)
    : moduleIdentifier_(moduleId) {}

std::string MoreGamesBackendRichMoreGames::localIndexPath() {
  return (fs::path(cocos2d::FileUtils::getInstance()->getWritablePath()) / "mg" / "index.html").string();
}

std::string MoreGamesBackendRichMoreGames::localRenamedPath() {
  const std::string name = "index?source=" + FrameworkWrapper_getPackageName() + "&.html";
  return (fs::path(cocos2d::FileUtils::getInstance()->getWritablePath()) / "mg" / name).string();
}

bool MoreGamesBackendRichMoreGames::hasContent() {
  std::error_code error;
  if (!fs::exists(localIndexPath(), error)) return false;
  if (!fs::exists(localRenamedPath(), error)) {
    fs::copy_file(localIndexPath(), localRenamedPath(), error);
    if (error) dfplatform::WrapperHooks::log(4, "ERROR COPYING INDEX.HTML");
  }
  return fs::exists(localRenamedPath(), error);
}

void MoreGamesBackendRichMoreGames::displayMoreGames() {
  std::error_code error;
  // The copy is made afresh from the current page at every show.
  if (fs::exists(localIndexPath(), error) && fs::exists(localRenamedPath(), error)) {
    if (!fs::remove(localRenamedPath(), error)) dfplatform::WrapperHooks::log(4, "ERROR DELETING INDEX.HTML");
  }
  hasContent();
  // Without a web view to show the page in, the game goes on at once; the package is still
  // kept current for a build that can show it.
  MoreGamesThread::start();
  onPlayButtonClicked(moduleIdentifier_);
}

void MoreGamesBackendRichMoreGames::onPlayButtonClicked(const std::string& moduleId) {
  MoreGamesManager::fireOnPlayButtonClicked(moduleId);
}

}  // namespace qzbridge
