/*
 * Signal handlers set one flag, which the run's loops poll between frames.
 */
#include "app/TerminationRequest.h"

#include <csignal>

namespace dunefront {
namespace {

volatile std::sig_atomic_t g_requested = 0;

void noteRequest(int) { g_requested = 1; }

}  // namespace

void installTerminationHandlers() {
  struct sigaction action {};
  action.sa_handler = &noteRequest;
  sigemptyset(&action.sa_mask);
  // SA_RESTART lets an interrupted read or write resume instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool terminationRequested() { return g_requested != 0; }

void clearTerminationRequest() { g_requested = 0; }

}  // namespace dunefront
