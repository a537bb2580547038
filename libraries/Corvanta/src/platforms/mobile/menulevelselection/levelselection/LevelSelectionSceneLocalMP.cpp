/*
 * Sets up the pass-and-play level selection and holds the helper that gives a multiplayer scene
 * its carousel, which the online scene uses as well. Creation builds the frame for the mode, then
 * the background, then the carousel, and a failure of the frame or the carousel discards the
 * scene.
 */
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneLocalMP.h"

#include "2d/Node.h"
#include "gamedata/Analytics.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectorMP.h"
#include "platforms/mobile/menulevelselection/levelselection/MultiplayerSelection.h"

namespace levelselection {

bool addMultiplayerSelector(AbstractLevelSelectionScene* scene) {
  LevelSelectorMP* selector = LevelSelectorMP::create(AbstractLevelSelectionScene::getPreferredLevelSelectorHeight(), scene);
  if (selector == nullptr) return false;
  selector->setAnchorPoint(cocos2d::Vec2::ZERO);
  selector->setPosition(cocos2d::Vec2::ZERO);
  // Hidden with a duration of zero before the scene receives it.
  selector->hide(0.0f);
  scene->setLevelSelectorNode(selector);
  return true;
}

}  // namespace levelselection

LevelSelectionSceneLocalMP* LevelSelectionSceneLocalMP::create(bool newBackground) {
  auto* scene = new LevelSelectionSceneLocalMP();
  if (!scene->initSceneLocalMP(newBackground)) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

// The carousel comes last because the helper hands it to a scene whose frame must already exist.
bool LevelSelectionSceneLocalMP::initSceneLocalMP(bool newBackground) {
  if (!initScene(dunefront::GAME_MODE_PASS_AND_PLAY)) return false;
  setBackground(nullptr, newBackground);
  return levelselection::addMultiplayerSelector(this);
}

void LevelSelectionSceneLocalMP::onEnter() {
  AbstractLevelSelectionScene::onEnter();
  dunefront::Analytics::enterView("LevelSelectionMultiplayer");
}
