#pragma once

#include <functional>
#include <string>

namespace dfplatform {

// The stand-in's answers on their way: each runs once, after its delay, from the engine's
// scheduler, so a stepped clock delivers them exactly as frames pass. Main thread only.
class AdsAnswers {
 public:
  // A delay of 0 or less answers within two frames (a timer's first tick only starts it). Without a director nothing can be
  // delivered; the answer is dropped with a log line.
  static void after(float seconds, std::function<void()> answer);
  // Drops every answer not yet delivered.
  static void cancelAll();
  static float latency();
};

}  // namespace dfplatform
