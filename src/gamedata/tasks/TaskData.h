#pragma once

#include <cstdint>
#include <cstring>

#include "gamedata/tasks/TaskIdentifier.h"

// The payload of a task: its id and two integer parameters. Richer payloads derive from it;
// handlers find them with dynamic_cast and do nothing when the record is of another kind.
class TaskData {
 public:
  TaskData(TaskIdentifier task, int param1 = 0, int param2 = 0)
      : taskIdentifier_(task), param1_(param1), param2_(param2) {}
  virtual ~TaskData() = default;

  TaskIdentifier getTaskIdentifier() const { return taskIdentifier_; }
  int getParam1() const { return param1_; }
  int getParam2() const { return param2_; }

  // Points and distances in screen units travel in the integer parameters bit for bit.
  static int floatToParam(float value) {
    int32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
  }
  static float paramToFloat(int param) {
    const int32_t bits = param;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

 private:
  TaskIdentifier taskIdentifier_;
  int param1_;
  int param2_;
};
