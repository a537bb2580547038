#pragma once

#include "gamedata/tasks/TaskData.h"

// A pinch: the zoom factor and the focus point, all three floats, the first two carried in
// the plain parameters bit for bit.
class ZoomTaskData : public TaskData {
 public:
  ZoomTaskData(TaskIdentifier task, float factor, float focusX, float focusY)
      : TaskData(task, floatToParam(factor), floatToParam(focusX)), focusY_(focusY) {}

  float getFactor() const { return paramToFloat(getParam1()); }
  float getFocusX() const { return paramToFloat(getParam2()); }
  float getFocusY() const { return focusY_; }

 private:
  float focusY_;
};
