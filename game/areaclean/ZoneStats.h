#pragma once
// Counts for the run report: zones cleared, floor-grass cycles cut, investor gifts paid and customers
// refused a seat because the grass needed cutting (once per customer and cycle).
class ZoneStats {
public:
    int zonesCleared = 0;
    int grassCut = 0;
    int investorGifts = 0;
    int muchGrassRefusals = 0;

    // The application's instance; the first call adds the report keys.
    static ZoneStats& Current();
};
