#include <cstdlib>
#include <string>

#include "qzutil/Framework.h"
#include "qzutil/Locale.h"

namespace qzutil {

// The desktop's locale comes from the usual environment variables, most specific first; the
// "C" and "POSIX" locales carry no language.
Locale Framework::getCurrentLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    const std::string code = value;
    if (code == "C" || code == "POSIX" || code.compare(0, 2, "C.") == 0) continue;
    return Locale(code);
  }
  return Locale("");
}

}  // namespace qzutil
