/*
 * Runs a program as a child process with its output sent to a log file, and reads back what it
 * left on disk. The constructor forks and the parent keeps the pid; signal() and wait() act on it
 * until wait() has reaped the child and clears it. The free functions poll for, list and copy
 * files and filter log text.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace restart {

namespace fs = std::filesystem;

ProgramRun::ProgramRun(const std::vector<std::string>& args, const std::string& logPath) : logPath_(logPath) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // argv is built before the fork and borrows the strings of args. The parent returns here even
  // when fork fails, leaving pid_ at -1; a failed exec shows up only later, as exit code 127 from
  // wait().
  pid_ = ::fork();
  if (pid_ != 0) return;
  const int fd = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    ::dup2(fd, STDOUT_FILENO);
    ::dup2(fd, STDERR_FILENO);
  }
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

ProgramRun::~ProgramRun() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

void ProgramRun::signal(int sig) const {
  if (pid_ > 0) ::kill(pid_, sig);
}

int ProgramRun::wait(double seconds) {
  if (pid_ <= 0) return -1;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (::waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
      pid_ = -1;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The child is reaped, so its pid may be reused; clearing it keeps signal() and the destructor
  // from killing a stranger.
  pid_ = -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child ended by SIGKILL (9) gives 137.
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

std::string ProgramRun::log() const {
  std::ifstream in(logPath_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool waitForFile(const std::string& path, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::error_code error;
  while (!fs::exists(path, error)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

std::map<std::string, std::string> filesOf(const std::string& dir) {
  std::map<std::string, std::string> files;
  std::error_code error;
  // With the error code overload, a directory that can't be opened yields an empty map instead of
  // an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

void copyDirectory(const std::string& from, const std::string& to) {
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::vector<std::string> errorLines(const std::string& log) {
  std::vector<std::string> found;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    // The match is case-sensitive, so a lower-case "error" counts only within "runtime error".
    if (line.find("Error") != std::string::npos || line.find("ERROR") != std::string::npos ||
        line.find("runtime error") != std::string::npos)
      found.push_back(line);
  }
  return found;
}

}  // namespace restart
