/*
 * Shows a short text message as a label on the running scene and lets the label remove itself.
 * Nothing is kept between calls: the fixed node name is the only link to an earlier toast, and the
 * action sequence run on the label ends its life.
 */
#include "qzinternal/ToastView.h"

#include "2d/Label.h"
#include "2d/Scene.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/ColorActions.h"
#include "actions/Sequence.h"
#include "base/Director.h"

namespace qzinternal {

namespace {

constexpr const char* kToastName = "framework.toast";
// Above every layer the game uses, below nothing.
constexpr int kToastZOrder = 100000;
constexpr float kFadeSeconds = 0.4f;

}  // namespace

void ToastView::present(const std::string& text, int milliseconds) {
  cocos2d::Director* director = cocos2d::Director::getInstance();
  cocos2d::Scene* scene = director->getRunningScene();
  if (!scene || text.empty()) return;

  const cocos2d::Size visible = director->getVisibleSize();
  const cocos2d::Vec2 origin = director->getVisibleOrigin();
  cocos2d::Label* label = cocos2d::Label::createWithSystemFont(
      text, "DejaVu Sans", 14.0f, cocos2d::Size(visible.width * 0.8f, 0.0f), cocos2d::TextHAlignment::CENTER);
  if (!label) return;
  // Runs only after the new label exists, so a failed creation leaves the old toast in place.
  scene->removeChildByName(kToastName);
  label->setName(kToastName);
  label->setPosition(cocos2d::Vec2(origin.x + visible.width * 0.5f, origin.y + visible.height * 0.12f));
  scene->addChild(label, kToastZOrder);

  const float shown = static_cast<float>(milliseconds) / 1000.0f;
  // The fade counts as part of the requested time: 2000 ms gives 1.6 s of hold and 0.4 s of fade.
  // At 400 ms or less the hold is 0 and the fade alone still takes 0.4 s.
  const float hold = shown > kFadeSeconds ? shown - kFadeSeconds : 0.0f;
  label->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(hold), cocos2d::FadeOut::create(kFadeSeconds),
                                             cocos2d::RemoveSelf::create(), nullptr));
}

}  // namespace qzinternal
