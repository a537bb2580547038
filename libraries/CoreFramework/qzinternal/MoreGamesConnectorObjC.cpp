/*
 * Fills the more-games function table with the platform's entry functions and sends the page
 * request through it.
 */
#include "qzinternal/MoreGamesConnectorObjC.h"

#include "qzinternal/manager/MoreGamesManager/MoreGamesManagerEntryFunctions.h"
#include "qzutil/MoreGamesManager.h"

namespace qzinternal {

// The platform's more-games bridge; tests swap in a recording table.
MoreGamesBridge& MoreGamesBridge::current() {
  // Filled by position, so the order must match the struct's members; initModule and disposeModule
  // have the same signature and could be swapped unnoticed.
  static MoreGamesBridge table{&MoreGamesManager_configure, &MoreGamesManager_createModule,
                               &MoreGamesManager_initModule, &MoreGamesManager_disposeModule,
                               &MoreGamesManager_displayMoreGames};
  return table;
}

bool MoreGamesBridge::isBound() const { return hasBridgeLifecycle(*this) && displayMoreGames; }

void MoreGamesConnectorObjC::displayMoreGames() { call(&MoreGamesBridge::displayMoreGames); }

}  // namespace qzinternal
