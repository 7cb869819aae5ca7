#pragma once
// Every action of the engine, for code that uses several.
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Animation.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Eases.h"
#include "engine/actions/FadesAndTints.h"
#include "engine/actions/Jumps.h"
#include "engine/actions/Moves.h"
#include "engine/actions/Rotations.h"
#include "engine/actions/Scales.h"
