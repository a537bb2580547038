/*
 * Starts the game's menus on a test stage, lets a test drive them by taps and frames, and picks
 * the lines that look like faults out of the captured log. Profile, shared data, language and
 * director are process-wide, so the constructor purges the profile first, and the destructor
 * empties the scene before it purges what the menus used.
 */
#include "MenuWorld.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "AppDelegate.h"
#include "SharedData.h"
#include "2d/Scene.h"
#include "base/Director.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "qzutil/Locale.h"
#include "ui/NotificationManager.h"

namespace dftest {

MenuWorld::MenuWorld(const Options& options)
    : writable_(options.keptDataDir.empty() ? std::make_unique<WritableDir>()
                                            : std::make_unique<WritableDir>(options.keptDataDir)),
      english_(options.english) {
  dunefront::PlayerProfile::purgeInstance();
  stage_ = std::make_unique<UiStage>(options.width, options.height, options.offscreenGL);
  // Level data outlives a world: a second world in the same process finds a count above zero and
  // skips the load.
  if (dunefront::LevelData::getLevelCount() == 0) dunefront::LevelData::loadLevelData();
  if (english_) {
    qzutil::LanguageParserOSXStrings parser;
    qzutil::Language::setup(&parser, "l10n", qzutil::Locale::ENGLISH);
  }
  AppDelegate::fillSharedMenuData();
  logs_ = std::make_unique<LogCapture>();
}

MenuWorld::~MenuWorld() {
  cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
  // replaceScene takes effect only when the director runs its next frame, so the stage must still
  // step here to let the old scene go before the singletons below are purged.
  stage_->step(3);
  NotificationManager::sharedInstance()->removeAllChildren();
  logs_.reset();
  stage_.reset();
  if (english_) qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH);
  corvanta::SharedData::purgeInstance();
  dunefront::PlayerProfile::purgeInstance();
  dunefront::Utility::resetBlockCount();
}

cocos2d::Scene* MenuWorld::runningScene() { return cocos2d::Director::getInstance()->getRunningScene(); }

void MenuWorld::tap(const cocos2d::Node* node) {
  if (node == nullptr) return;
  const cocos2d::Size size = node->getContentSize();
  stage_->tap(node, {size.width / 2, size.height / 2});
  stage_->step();
}

// Both functions hold this world's address, so they must not be called after it is destroyed.
MenuHands MenuWorld::hands() {
  return {[this](const cocos2d::Node* node) { tap(node); },
          [this](const std::function<bool()>& done, int frames) { return stage_->driver().runUntil(done, frames); }};
}

// Fragments match with case, fault words without: "Cannot open a.png" is dropped for the fragment
// "a.png" but reported for "A.png". An empty fragment matches every line and leaves nothing to
// report.
std::vector<std::string> MenuWorld::failureLines(const std::vector<std::string>& expected) const {
  std::vector<std::string> found;
  for (const std::string& line : logs_->lines()) {
    const bool known = std::any_of(expected.begin(), expected.end(), [&line](const std::string& fragment) {
      return line.find(fragment) != std::string::npos;
    });
    if (known) continue;
    std::string lower = line;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"error", "missing", "cannot", "failed", "no frame"}) {
      if (lower.find(word) != std::string::npos) {
        found.push_back(line);
        break;
      }
    }
  }
  return found;
}

}  // namespace dftest
