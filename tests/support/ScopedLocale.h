/*
 * Sets LC_ALL for the lifetime of an object, then restores the earlier value, or unsets it if
 * there was none.
 */
#pragma once

#include <cstdlib>
#include <string>

namespace dftest {

// The device language for one test, put back afterwards.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* locale) {
    const char* saved = std::getenv("LC_ALL");
    hadValue_ = saved != nullptr;
    // Copied before setenv runs, since that call may invalidate the pointer from getenv.
    if (hadValue_) saved_ = saved;
    ::setenv("LC_ALL", locale, 1);
  }
  ~ScopedLocale() {
    if (hadValue_) {
      ::setenv("LC_ALL", saved_.c_str(), 1);
    } else {
      ::unsetenv("LC_ALL");
    }
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  bool hadValue_ = false;
  std::string saved_;
};

}  // namespace dftest
