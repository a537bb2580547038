#pragma once

// The input bridge's entry functions, as the input manager's platform connector calls them.
void InputManager_configure(int receiverId);
bool InputManager_createModule(const char* moduleId, const char* backendClassName);
void InputManager_initModule(const char* moduleId);
void InputManager_disposeModule(const char* moduleId);
void InputManager_update(const char* moduleId);
