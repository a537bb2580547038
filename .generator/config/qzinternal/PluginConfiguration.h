#pragma once

namespace qzinternal {

// Run once by framework start-up, before any service manager exists: records the packages of
// this build in the plug-in registry and hands every manager class its configuration reader.
// The backend types this target would register (game centre, the ad network, the store, the
// info, rate-me and meta dialogs, system input) come with their connectors; until a manager
// has a connector for a type, its modules of that type get the manager's placeholder
// connector, as every unregistered type does.
void registerPlugins();

}  // namespace qzinternal
