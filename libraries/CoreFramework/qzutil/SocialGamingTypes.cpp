/*
 * Defines the string constant SocialGamingTypes declares, constructed during static
 * initialisation.
 */
#include "qzutil/SocialGamingTypes.h"

namespace qzutil {

const std::string SocialGamingTypes::BACKEND_KEY_ENABLE_DEBUG_LOGS = "socialgamingmanager.debug.enable.logs";

}  // namespace qzutil
