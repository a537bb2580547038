#include "MenuWorld.h"

#include <algorithm>
#include <cctype>

#include "AppDelegate.h"
#include "SharedData.h"
#include "2d/Scene.h"
#include "base/Director.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "platform/FileUtils.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "qzutil/Locale.h"
#include "ui/NotificationManager.h"

namespace dftest {

MenuWorld::MenuWorld(const Options& options) : english_(options.english) {
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  savedWritable_ = files->getWritablePath();
  files->setWritablePath(writable_.path() + "/");
  dunefront::PlayerProfile::purgeInstance();
  stage_ = std::make_unique<UiStage>(options.width, options.height);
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
  stage_->step(3);
  NotificationManager::sharedInstance()->removeAllChildren();
  logs_.reset();
  stage_.reset();
  if (english_) qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH);
  corvanta::SharedData::purgeInstance();
  dunefront::PlayerProfile::purgeInstance();
  dunefront::Utility::resetBlockCount();
  cocos2d::FileUtils::getInstance()->setWritablePath(savedWritable_);
}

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
