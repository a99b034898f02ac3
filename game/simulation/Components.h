#pragma once
// Every record type of the simulation world, in the namespace Project::GamePlay::Ecs. A fresh record
// has every number 0, every flag false and every link empty.
#include "game/simulation/CustomerComponents.h"
#include "game/simulation/ItemFlowComponents.h"
#include "game/simulation/LineComponents.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/MovementComponents.h"
#include "game/simulation/StationComponents.h"
#include "game/simulation/TagComponents.h"
#include "game/simulation/TimerComponents.h"
