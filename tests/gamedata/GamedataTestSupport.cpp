// The helpers live in tests/support/battlefield (LevelTestSupport); this header only forwards.
#include "GamedataTestSupport.h"
