#pragma once

namespace dunefront {

// SIGTERM and SIGINT end a run as the window's close button does: the handler only notes the
// request, and the main loop ends after the frame it is in, so every file the game writes is
// written whole or not at all. Installed before the window opens, so the video layer keeps these
// handlers instead of its own.
void installTerminationHandlers();
bool terminationRequested();
// Forgets a request, for a run that follows in the same process.
void clearTerminationRequest();

}  // namespace dunefront
