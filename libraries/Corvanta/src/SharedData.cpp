/*
 * Creates the shared record on demand; references taken from it end with purgeInstance().
 */
#include "SharedData.h"

namespace corvanta {

SharedData* SharedData::instance_ = nullptr;

SharedData* SharedData::sharedInstance() {
  if (!instance_) instance_ = new SharedData();
  return instance_;
}

void SharedData::purgeInstance() {
  delete instance_;
  instance_ = nullptr;
}

}  // namespace corvanta
