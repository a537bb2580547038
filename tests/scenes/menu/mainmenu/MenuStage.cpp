/*
 * Builds and tears down the stage the menu tests run on: texts, sprite sheets, a default profile
 * and, on request, scripted sound. The constructor sets up process-wide singletons and the
 * destructor takes them down again, so one test's state doesn't reach the next. The two helpers
 * turn seconds into frames and a node into a tap at its middle.
 */
#include "MenuStage.h"

#include <gtest/gtest.h>

#include <cmath>

#include "2d/Node.h"
#include "2d/Scene.h"
#include "ScriptedSoundBackend.h"
#include "base/Director.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileEnvironment.h"
#include "qzutil/Framework.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "qzutil/Locale.h"
#include "sound/SoundSystem.h"

namespace menustage {

MenuStage::MenuStage(float width, float height, bool withSound, bool offscreenGL)
    : ui_(std::make_unique<dftest::UiStage>(width, height, offscreenGL)), withSound_(withSound) {
  {
    qzutil::LanguageParserOSXStrings parser;
    qzutil::Language::setup(&parser, "l10n", qzutil::Locale::ENGLISH);
  }
  for (const char* sheet : {"gfx/hud_Global", "gfx/hud_Menu"}) EXPECT_TRUE(ui_->loadSheet(sheet)) << sheet;
  dunefront::PlayerProfile::purgeInstance();
  *dunefront::PlayerProfile::sharedInstance() = dunefront::PlayerProfile(dunefront::ProfileEnvironment::systemDefaults());
  // A sound system left by an earlier test would keep that test's backend.
  if (velmora::SoundSystem::hasInstance()) velmora::SoundSystem::purgeInstance();
  // The backend is installed before the first sharedInstance() call, since a sound system keeps
  // the backend it started with. The journal is cleared before the allocations, so it holds this
  // stage's entries alone.
  if (withSound_) {
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    dftest::ScriptedSoundBackend::install();
    dftest::ScriptedSoundBackend::journal().clear();
    velmora::SoundSystem::sharedInstance()->allocateGlobalSounds();
    velmora::SoundSystem::sharedInstance()->allocateMenuSounds();
  }
}

MenuStage::~MenuStage() {
  // Whatever scene a test left running goes before the services it talks to.
  cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
  // A replaced scene leaves on a following frame, so the stage has to step before the sound system
  // is purged.
  ui_->step(2);
  if (velmora::SoundSystem::hasInstance()) velmora::SoundSystem::purgeInstance();
  if (withSound_) {
    dftest::ScriptedSoundBackend::uninstall();
    ui_->step(2);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  }
  dunefront::PlayerProfile::purgeInstance();
  ui_.reset();
  qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH);
}

void MenuStage::seconds(float s) {
  // Rounds up: a time worth 2.5 frames runs 3, and zero runs none.
  ui_->step(static_cast<int>(std::ceil(s / cocos2d::HeadlessDriver::DEFAULT_DT)));
}

void MenuStage::tapCentre(const cocos2d::Node* node) {
  const cocos2d::Size size = node->getContentSize();
  ui_->tap(node, {size.width / 2.0f, size.height / 2.0f});
}

}  // namespace menustage
