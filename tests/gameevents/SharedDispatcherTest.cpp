#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingReceiver.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "headless/HeadlessDriver.h"

namespace {

// The shared dispatcher rides on whichever director is current, so each headless run, with
// its fresh director, still delivers queued messages frame by frame.
TEST(SharedDispatcherTest, DeliversQueuedMessagesOnDirectorFramesAcrossDirectors) {
  for (int run = 0; run < 2; ++run) {
    cocos2d::HeadlessDriver driver;
    std::vector<std::string> log;
    eventtest::RecordingReceiver receiver("r", log);
    GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
    dispatcher->registerEventReceiver(&receiver, EVENT_GAME_PAUSED, 0);
    dispatcher->sendAsyncMessage(new Message(EVENT_GAME_PAUSED, 0, 0));
    dispatcher->sendAsyncMessage(new Message(EVENT_GAME_PAUSED, 0, 0));

    driver.step();
    EXPECT_EQ(log.size(), 1u) << "run " << run;
    driver.step();
    EXPECT_EQ(log.size(), 2u) << "run " << run;

    dispatcher->unregisterEventReceiver(&receiver);
  }
}

}  // namespace
