#pragma once

// The more-games bridge's entry functions, as MoreGamesConnectorObjC calls them.
void MoreGamesManager_configure(int receiverId);
bool MoreGamesManager_createModule(const char* moduleId, const char* backendClassName);
void MoreGamesManager_initModule(const char* moduleId);
void MoreGamesManager_disposeModule(const char* moduleId);
void MoreGamesManager_displayMoreGames(const char* moduleId);
