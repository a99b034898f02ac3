#pragma once
// Counts the items the level's producers make, by item type; headless runs report them as
// "itemsProduced" (an object of type name to count).
#include <map>

#include "game/stations/ItemType.h"

class ProductionReport {
public:
    // One more item of the type made; the first call of a run joins the run report.
    static void Produced(ItemType type);
    // The count so far in this application.
    static int Count(ItemType type);

private:
    std::map<ItemType, int> counts_;
    bool reported_ = false;
};
