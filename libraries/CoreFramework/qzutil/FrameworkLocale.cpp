#include <string>

#include "qzinternal/Platform.h"
#include "qzutil/Framework.h"
#include "qzutil/Locale.h"

namespace qzutil {

// The platform's locale text ("de_DE"; "en_US" when the desktop names no language) is read
// afresh at every call, so a changed environment shows at once.
Locale Framework::getCurrentLocale() { return Locale(qzinternal::Platform::getCurrentLocale()); }

}  // namespace qzutil
