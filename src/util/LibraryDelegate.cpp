#include "util/LibraryDelegate.h"

LibraryDelegate* LibraryDelegate::sharedInstance() {
  static LibraryDelegate instance;
  return &instance;
}
