/*
 * Runs a scene under the headless driver and follows a toast through its life: it is added to the
 * running scene by the next processFrameworkUpdates(), replaced by a newer toast, and removed once
 * enough driver steps have passed.
 */
#include <gtest/gtest.h>

#include "2d/Scene.h"
#include "WritableDir.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "qzinternal/Platform.h"
#include "qzutil/Framework.h"
#include "wrapper/UserDefaults.h"

namespace {

using qzutil::Framework;

TEST(ToastViewTest, ToastShowsOverTheSceneAndGoesAfterItsTime) {
  dftest::WritableDir dataDir;
  {
    // The driver lives in an inner block so that it is destroyed before the user defaults are
    // reset and the data directory goes away.
    cocos2d::HeadlessDriver driver;
    cocos2d::Scene* scene = cocos2d::Scene::create();
    driver.director()->runWithScene(scene);
    driver.step(1);
    qzinternal::Platform::onStartApplication();

    Framework::displayToast("Game saved", Framework::TOAST_SHORT);
    EXPECT_EQ(scene->getChildByName("framework.toast"), nullptr) << "a toast appears after the current frame";
    Framework::processFrameworkUpdates();
    ASSERT_NE(scene->getChildByName("framework.toast"), nullptr);

    Framework::displayToast("Second", Framework::TOAST_LONG);
    Framework::processFrameworkUpdates();
    EXPECT_EQ(scene->getChildren().size(), 1u) << "a new toast replaces the one showing";

    // At 60 steps a second this reaches four seconds, inside the toast's five. The 120 steps below
    // bring it to six, past the end.
    driver.step(60 * 4);
    EXPECT_NE(scene->getChildByName("framework.toast"), nullptr) << "the long toast lasts five seconds";
    driver.step(60 * 2);
    EXPECT_EQ(scene->getChildByName("framework.toast"), nullptr);
    qzinternal::Platform::resetForTesting();
  }
  dfplatform::UserDefaults::resetStandard();
}

}  // namespace
