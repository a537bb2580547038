#pragma once

#include <string>

namespace cocos2d {

// On a fatal signal, writes a backtrace and the most recent log lines to
// <directory>/crash.log, then lets the signal take its default course.
void installCrashHandler(const std::string& directory);

}  // namespace cocos2d
