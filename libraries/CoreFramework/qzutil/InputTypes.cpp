/*
 * Defines the input setting keys and the key-map file name, so that each string exists once in the
 * program.
 */
#include "qzutil/InputTypes.h"

namespace qzutil {

const std::string InputTypes::BACKEND_KEY_ENABLE_DEBUG_LOGS = "inputmanager.debug.logs";
const std::string InputTypes::BACKEND_KEY_REMOTE_KEYMAP = "inputmanager.remote.keymap.url";

}  // namespace qzutil

namespace qzinternal {

const std::string REMOTE_KEYMAP_FILE = "qzinternal_remote_keymap.xml";

}  // namespace qzinternal
