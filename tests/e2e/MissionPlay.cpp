#include "MissionPlay.h"

#include <string>
#include <vector>

#include "TreePaths.h"
#include "headless/HeadlessDriver.h"
#include "platform/FileUtils.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptPopup.h"
#include "ui/popups/Popup.h"

void MissionPlay::SetUpTestSuite() {
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  const std::vector<std::string> saved = files->getSearchPaths();
  files->setSearchPaths({dftest::resourceDir() + "/"});
  qzutil::LanguageParserOSXStrings parser;
  qzutil::Language::setup(&parser, "l10n", qzutil::Locale::ENGLISH);
  files->setSearchPaths(saved);
}

void MissionPlay::TearDownTestSuite() { qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH); }

bool MissionPlay::startMission(int level) {
  run_.reset();
  e2e::MatchOptions options;
  options.levelId = level;
  options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
  options.sides = {GameScene::Side::Human, GameScene::Side::Computer};
  options.mission = true;
  options.scriptOrderSides = {1};
  run_ = std::make_unique<e2e::MatchRun>(options);
  if (!run_->start()) {
    ADD_FAILURE() << "level " << level << " cannot be built";
    return false;
  }
  if (ScriptManager::sharedInstance() == nullptr) {
    ADD_FAILURE() << "level " << level << " has no mission host";
    return false;
  }
  return true;
}

void MissionPlay::step(int frames, bool answer) {
  for (int i = 0; i < frames; ++i) {
    ScriptManager* host = ScriptManager::sharedInstance();
    if (answer && host != nullptr && host->getCurrentPopup() != nullptr) {
      host->getCurrentPopup()->getPopup()->onOkClicked(nullptr);
    }
    run_->driver()->step();
  }
}

void MissionPlay::playOpening(int frames) {
  for (int i = 0; i < frames && ScriptManager::sharedInstance()->getValue("ml.briefed") != 1; ++i) step();
}
