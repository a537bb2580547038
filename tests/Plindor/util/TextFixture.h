#pragma once

#include <gtest/gtest.h>

#include <string>

#include "plindor/util/NumberFormatter.h"
#include "qzutil/Language.h"

namespace plindortest {

// Starts every test from an empty text database and the formatter's default separators,
// and leaves them so for the next test.
class TextTest : public testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }

  static void text(const std::string& key, const std::string& value) {
    qzutil::Language::sharedInstance.parserCallback(key, value);
  }

 private:
  static void reset() {
    qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH);
    plindor::NumberFormatter::getInstance().init();
  }
};

}  // namespace plindortest
