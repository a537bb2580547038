/*
 * Connects expansion-file modules to the platform's entry functions through a shared table.
 */
#include "qzinternal/ExpansionFileConnectorObjC.h"

#include "qzinternal/manager/ExpansionFileManager/ExpansionFileManagerEntryFunctions.h"
#include "qzutil/ExpansionFileManager.h"

namespace qzinternal {

// The platform's expansion-file bridge; tests swap in a recording table.
ExpansionFileBridge& ExpansionFileBridge::current() {
  // Filled by position, in the field order of ExpansionFileBridge; the init, dispose and check
  // entries share one signature, so the compiler would not notice a swap.
  static ExpansionFileBridge table{&ExpansionFileManager_configure, &ExpansionFileManager_createModule,
                                   &ExpansionFileManager_initModule, &ExpansionFileManager_disposeModule,
                                   &ExpansionFileManager_checkForExpansionFiles};
  return table;
}

bool ExpansionFileBridge::isBound() const { return hasBridgeLifecycle(*this) && checkForExpansionFiles; }

void ExpansionFileConnectorObjC::checkForExpansionFiles() { call(&ExpansionFileBridge::checkForExpansionFiles); }

}  // namespace qzinternal
