#include "game/progression/AreaProp.h"

void AreaProp::Init() {
    // The zone's stations register here as their types join the game.
}
