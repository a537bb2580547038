#pragma once

#include "gamedata/tasks/TaskIdentifier.h"

class TaskData;
class Unit;

// What the components behind a unit's ability buttons share: the interaction mode in the unit's
// context, the two-tap choice of a target and the pair of units an interaction runs between.

// Set by the first component that takes a tap, so no other component answers the same tap.
extern const char* const kSelectionHandledKey;
extern const char* const kInteractionModeKey;

// The selection, interaction-mode and movement tasks a component answers that marks the targets
// its unit can reach and lets the player choose one of them.
inline constexpr TaskIdentifier kTargetPickingTasks[] = {OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION,
                                                         OBJECT_TASK_MOVEMENT_FINISHED,
                                                         OBJECT_TASK_MOVEMENT_STARTED,
                                                         OBJECT_TASK_OBJECT_SELECTED,
                                                         OBJECT_TASK_OBJECT_UNSELECTED,
                                                         OBJECT_TASK_ENABLE_INTERACTION_MODE,
                                                         OBJECT_TASK_DISABLE_INTERACTION_MODE,
                                                         OBJECT_TASK_CLEAR_LAST_TARGET};

// The unit a new-selection task picked; null when another component has taken the tap already,
// or the task or its pick is no unit.
Unit* unhandledSelectedUnit(const Unit* owner, const TaskData& task);

// The ability's cycle is over: the unit leaves the mode unless the player has chosen another.
void leaveInteractionMode(Unit* unit, int mode);

void sendUnitMessage(int event, Unit* unit);

// Retains the new pair before letting the old one go, so a pair given again survives.
void holdUnitPair(Unit*& active, Unit*& passive, Unit* newActive, Unit* newPassive);
void releaseUnitPair(Unit*& active, Unit*& passive);
