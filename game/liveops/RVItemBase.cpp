/*
 * Broadcasts the offer's itemType, so listeners can tell the kinds apart.
 */
#include "game/liveops/RVItemBase.h"

#include "game/framework/EventCenter.h"

void RVItemBase::RaiseGotRvProps() { EventCenter::Invoke<RVItemType>("Task_OnPlayerGetRvProps", itemType); }
