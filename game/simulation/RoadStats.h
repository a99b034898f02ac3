#pragma once
// Counts of one run along the customer road, for the headless run report ("customersEntered",
// "customersLeft", "tablesWiped", "trashSunk", "staffTrips", "tablesWipedByStaff") and for checks over
// long simulations. Lives as a service of the application; nothing of it is saved.

namespace Project::GamePlay {

class RoadStats {
public:
    int customersEntered = 0;  // customers spawned into a line
    int customersLeft = 0;     // customers who ate and walked out
    int tablesWiped = 0;       // clean zones wiped clean, by the player or staff
    int trashSunk = 0;         // items the player threw into a wash-up sink
    int staffTrips = 0;          // walks a staff member finished at a target
    int tablesWipedByStaff = 0;  // clean zones wiped clean by staff

    // The application's instance; the first call adds the report keys.
    static RoadStats& Current();
};

}  // namespace Project::GamePlay
