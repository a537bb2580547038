#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace restart {

// The real executable in a process of its own, its output in a file beside its data directory.
class ProgramRun {
 public:
  ProgramRun(const std::vector<std::string>& args, const std::string& logPath);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  bool started() const { return pid_ > 0; }
  void signal(int sig) const;
  // The exit code, or 128 + the signal that ended it, as a shell reports it; -1 on a timeout
  // (the process is then killed).
  int wait(double seconds = 300);
  std::string log() const;

 private:
  pid_t pid_ = -1;
  std::string logPath_;
};

// Polls until the file exists; false after the time is up.
bool waitForFile(const std::string& path, double seconds);
// Every regular file of the directory by name, with its bytes.
std::map<std::string, std::string> filesOf(const std::string& dir);
void copyDirectory(const std::string& from, const std::string& to);
// The lines of a log that report a fault.
std::vector<std::string> errorLines(const std::string& log);

}  // namespace restart
