#pragma once

// The dialog bridge's entry functions, as the dialog manager's platform connector calls them.
void DialogManager_configure(int receiverId);
bool DialogManager_createModule(const char* moduleId, const char* backendClassName);
void DialogManager_initModule(const char* moduleId);
void DialogManager_disposeModule(const char* moduleId);
bool DialogManager_requestDialog(const char* moduleId, int requestType);
bool DialogManager_checkShowDialog(const char* moduleId, int requestType);
void DialogManager_sendDialogButtonPressed(const char* moduleId, int button);
