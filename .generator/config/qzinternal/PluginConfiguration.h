#pragma once

#include <vector>

#include "qzinternal/BackendTypeRegistration.h"

namespace qzinternal {

// Run once by framework start-up, before any service manager exists: records the packages of
// this build in the plug-in registry, hands every manager class its configuration reader and
// registers the backend types of backendTypeRegistrations whose connectors can serve them.
void registerPlugins();

// The backend types this target registers, in this order: "gamecenter" (social gaming),
// "unityads" (interstitial), "appstore" (billing), "info", "rateme", "metaconfig" (dialog),
// "system" (input), "localmatch" (multiplayer, the match service of this machine). A type is entered with its connector; until then its modules get the
// manager's dummy connector, as every unregistered type does.
std::vector<BackendTypeRegistration> backendTypeRegistrations();

}  // namespace qzinternal
