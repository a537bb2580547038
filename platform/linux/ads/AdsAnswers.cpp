#include "ads/AdsAnswers.h"

#include <algorithm>
#include <memory>

#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "wrapper/UserDefaults.h"

namespace dfplatform {

namespace {

// The scheduler's target for every pending answer, so that cancelAll finds them all.
char& answersTarget() {
  static char target = 0;
  return target;
}

}  // namespace

void AdsAnswers::after(float seconds, std::function<void()> answer) {
  cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
  if (!scheduler) {
    cocos2d::log("Ads stand-in: no scheduler, an answer is dropped");
    return;
  }
  static unsigned long long next = 0;
  // The scheduler tells timers of one target apart by key; a repeated key would alter the pending
  // timer instead of adding one.
  const std::string key = "standin.ads." + std::to_string(++next);
  auto shared = std::make_shared<std::function<void()>>(std::move(answer));
  scheduler->schedule([shared](float) { (*shared)(); }, &answersTarget(), 0.0f, 0, std::max(seconds, 0.0f), false, key);
}

void AdsAnswers::cancelAll() {
  // Checked first because getInstance creates a director when there is none.
  if (!cocos2d::Director::hasInstance()) return;
  cocos2d::Director* director = cocos2d::Director::getInstance();
  if (director->getScheduler()) director->getScheduler()->unscheduleAllForTarget(&answersTarget());
}

float AdsAnswers::latency() {
  return static_cast<float>(UserDefaults::standard().getDouble("standin.ads.latency", 0.0));
}

}  // namespace dfplatform
