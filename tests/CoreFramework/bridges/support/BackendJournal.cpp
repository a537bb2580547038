/*
 * Holds the single journal, built on the first get() call.
 */
#include "BackendJournal.h"

namespace dftest {

BackendJournal& BackendJournal::get() {
  static BackendJournal journal;
  return journal;
}

}  // namespace dftest
