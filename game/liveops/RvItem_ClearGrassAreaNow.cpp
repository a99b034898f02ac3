#include "game/liveops/RvItem_ClearGrassAreaNow.h"

#include "game/areaclean/GrassArea.h"

// A zone that no longer exists is skipped, but RaiseGotRvProps still runs.
void RvItem_ClearGrassAreaNow::GetRVReward() {
    if (GrassArea* zone = grassArea.Get()) zone->CleanArea();
    RaiseGotRvProps();
}
