#pragma once

// The expansion-file bridge's entry functions, as ExpansionFileConnectorObjC calls them.
void ExpansionFileManager_configure(int receiverId);
bool ExpansionFileManager_createModule(const char* moduleId, const char* backendClassName);
void ExpansionFileManager_initModule(const char* moduleId);
void ExpansionFileManager_disposeModule(const char* moduleId);
void ExpansionFileManager_checkForExpansionFiles(const char* moduleId);
