#include "record/ActionRecorder.h"

namespace {

ActionRecorder* instance = nullptr;

}  // namespace

ActionRecorder* ActionRecorder::sharedInstance() {
  if (!instance) {
    instance = new ActionRecorder();
    instance->init();
  }
  return instance;
}

void ActionRecorder::purgeInstance() {
  if (!instance) return;
  ActionRecorder* recorder = instance;
  instance = nullptr;
  recorder->release();
}
