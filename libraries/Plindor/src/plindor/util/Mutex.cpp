#include "plindor/util/Mutex.h"

namespace plindor {

std::shared_ptr<Mutex> Mutex::create() {
  // The constructor is private, so make_shared cannot reach it.
  return std::shared_ptr<Mutex>(new Mutex());
}

}  // namespace plindor
