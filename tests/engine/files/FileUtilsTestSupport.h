/*
 * Gives file tests a clean FileUtils instance over a temporary resource directory, and drops the
 * instance again afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "platform/FileUtils.h"
#include "platform/FileUtilsLinux.h"

// A fresh engine FileUtils whose resource root is a private temporary tree.
class ResourceTreeTest : public testing::Test {
 protected:
  void SetUp() override {
    // An instance left by an earlier test would bring its search paths along.
    cocos2d::FileUtils::destroyInstance();
    cocos2d::FileUtils::setPopupNotify(true);
    cocos2d::FileUtilsLinux::setResourceRoot(res.path());
    files = cocos2d::FileUtils::getInstance();
  }
  void TearDown() override {
    cocos2d::FileUtils::destroyInstance();
    cocos2d::FileUtils::setPopupNotify(true);
  }

  dftest::TempDir res;
  cocos2d::FileUtils* files = nullptr;
};
