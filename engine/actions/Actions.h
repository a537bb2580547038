#pragma once

// Every action class in one include.
#include "actions/Action.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/ActionManager.h"
#include "actions/Animate.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/MoveActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
