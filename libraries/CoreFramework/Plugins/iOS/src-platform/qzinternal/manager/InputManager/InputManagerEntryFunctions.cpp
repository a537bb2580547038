/*
 * Forwards the connector's controller calls to InputManager after reading their texts.
 */
#include "qzinternal/manager/InputManager/InputManagerEntryFunctions.h"

#include "qzinternal/manager/EntryFunctions.h"
#include "qzinternal/manager/InputManager/InputManager.h"

using qzbridge::InputManager;

// Calls InputManager's own configure, which hides the inherited one: a receiverId of 7 reaches the
// base as 0.
void InputManager_configure(int receiverId) { InputManager::configure(receiverId); }

bool InputManager_createModule(const char* moduleId, const char* backendClassName) {
  return qzbridge::createModuleEntry<InputManager>(moduleId, backendClassName);
}

void InputManager_initModule(const char* moduleId) { qzbridge::initModuleEntry<InputManager>(moduleId); }

void InputManager_disposeModule(const char* moduleId) { qzbridge::disposeModuleEntry<InputManager>(moduleId); }

// Runs every frame, so an unreadable id is dropped silently each time.
void InputManager_update(const char* moduleId) { qzbridge::withTexts(&InputManager::update, moduleId); }
