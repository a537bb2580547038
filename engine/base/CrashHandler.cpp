/*
 * Leaves a crash report when one of five fatal signals arrives. installCrashHandler prepares the
 * path and registers the handler; the handler writes the report, restores the default action and
 * raises the signal again. The path has to be stored before registration, because the handler
 * reads it from a global buffer.
 */
#include "base/CrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "base/Log.h"

namespace cocos2d {
namespace {

// Filled before any signal can arrive: the handler may not allocate.
char gReportPath[4096];

void writeText(int fd, const char* text) {
  ssize_t ignored = ::write(fd, text, std::strlen(text));
  (void)ignored;
}

void onFatalSignal(int sig) {
  // O_TRUNC means a new report replaces the previous one. If the file can't be opened, the message
  // on stderr is still written.
  const int fd = ::open(gReportPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    writeText(fd, "Fatal signal: ");
    writeText(fd, strsignal(sig));
    writeText(fd, "\n\nBacktrace:\n");
    void* frames[64];
    const int depth = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, depth, fd);
    writeText(fd, "\nLast log lines:\n");
    writeRecentLogLines(fd);
    ::fsync(fd);
    ::close(fd);
  }
  writeText(STDERR_FILENO, "dunefront: fatal signal, report written to ");
  writeText(STDERR_FILENO, gReportPath);
  writeText(STDERR_FILENO, "\n");
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

}  // namespace

void installCrashHandler(const std::string& directory) {
  std::string path = directory;
  if (!path.empty() && path.back() != '/') path += '/';
  path += "crash.log";
  // The comparison is >= because the terminator needs a byte too: the longest path that fits has
  // 4095 characters.
  if (path.size() >= sizeof(gReportPath)) {
    log("Warning: crash report path too long, no crash handler installed");
    return;
  }
  std::memcpy(gReportPath, path.c_str(), path.size() + 1);
  // Resolve backtrace's lazy loading now rather than inside the handler.
  void* warmup[1];
  ::backtrace(warmup, 1);
  for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) {
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    // The default action returns as soon as the handler is entered, so a repeat of the same signal
    // can't enter it again.
    action.sa_flags = SA_RESETHAND;
    ::sigaction(sig, &action, nullptr);
  }
}

}  // namespace cocos2d
