#pragma once

namespace velmora {

// The last handle drawn by the script functions that may block: the next is one more. It starts
// at 1 with the program and is never reset, so handles keep growing across matches and one of an
// earlier match can never name a wait of this one.
extern int asyncHandle;

inline int nextAsyncHandle() { return ++asyncHandle; }

}  // namespace velmora
