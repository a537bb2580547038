/*
 * Starts turns by sending player 0's turn message through the dispatcher.
 */
#include "RecorderWorld.h"

#include "TestPlayer.h"
#include "gameevents/PlayerMessage.h"

void RecorderWorld::startTurn(int argument) { send(PlayerMessage(EVENT_TURN_STARTED, argument, 0, player(0))); }
