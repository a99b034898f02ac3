#pragma once
// The tutorial of the grass restaurants after the first: the first level's 23 steps in the same order,
// with the same waits and restore thresholds, on build spots, areas and a name that the level's scene
// sets. The door is the scene registry's. Differences from the first level: the starting burst carries
// the whole starting cash whatever the wallet holds, and the environment switch after the counter's
// upgrade goes to `secondArea`, the area behind the wall.
#include <string>

#include "game/progression/Area.h"
#include "game/tutorial/TutorialGrassLevel1.h"

namespace engine {
template <class T>
class Fields;
}

namespace GameTutorial {

class TutorialGrassLevel_NextLevel : public TutorialGrassLevel1 {
public:
    // [SECTION] scene
    std::string currentTutorialNamePref;
    int table1Id = 0, table2Id = 0, table3Id = 0, table4Id = 0;
    int chefTableId = 0;
    int productionMachineId = 0;
    int cleanerHomeId = 0;
    int counterId = 0;
    Area startArea = Area::StartArea;
    Area secondArea = Area::Area1;

    // The bound tables, kitchen, machine, cleaner home and counter are the first level's fields:
    // table1 in eatInTable1161, table2 in eatInTable1162, table3 in eatInTable1163, table4 in
    // eatInTable1164.
    std::string TutorialName() const override;
    void StartTutorial() override { InitTutorial(); }
    void InitTutorial();

    static void Reflect(engine::Fields<TutorialGrassLevel_NextLevel>& f);

protected:
    void Awake() override;
    void BindStations() override;
};

}  // namespace GameTutorial
