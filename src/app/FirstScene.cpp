/*
 * Hands the director a newly created, empty scene to run first.
 */
#include "app/FirstScene.h"

#include "2d/Scene.h"
#include "base/Director.h"

namespace dunefront {

void startFirstScene(cocos2d::Director* director) { director->runWithScene(cocos2d::Scene::create()); }

}  // namespace dunefront
