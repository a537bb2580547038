#include "scripts/PopupManager.h"

#include <memory>

#include "base/Director.h"
#include "ui/Subtitle.h"

namespace {

std::unique_ptr<PopupManager>& instance() {
  static std::unique_ptr<PopupManager> held;
  return held;
}

constexpr float kSubtitleFontSize = 18.0f;
constexpr float kSubtitleWidthShare = 0.8f;

}  // namespace

PopupManager* PopupManager::sharedInstance() {
  if (!instance()) instance().reset(new PopupManager());
  return instance().get();
}

void PopupManager::purgeInstance() { instance().reset(); }

Subtitle* PopupManager::createSubtitle(const std::string& text, int subtitleType) {
  const float width = cocos2d::Director::getInstance()->getWinSize().width * kSubtitleWidthShare;
  return Subtitle::createWithText(text, subtitleType, true, kSubtitleFontSize, true, width);
}
