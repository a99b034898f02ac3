#pragma once
// The tutorial of the hotel: in nine steps it hands the player the starting cash, has the reception
// built, sends in two guests, teaches picking up the reception's cash pile, taking a room's trash to
// the sink, wiping the room and then every dirty spot in it, and ends with a second room built.
//
// When it starts it restores what earlier steps leave: spawning from step 2, the reception's label
// hidden up to step 1, the second room's label shown from step 4.
#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/tutorial/TutorialLevelBase.h"

namespace engine {
template <class T>
class Fields;
}
class Counter_Marvok;
class EatInTableBuildLock;
namespace EatInSystem {
class EatInTable;
class WashUpSink;
}  // namespace EatInSystem

namespace GameTutorial {

class TutorialHotelLevel1 : public TutorialLevelBase {
public:
    // [SECTION] scene
    engine::Ref<EatInSystem::EatInTable> hotelEatInTable;  // where the first guests stay
    engine::Ref<EatInSystem::WashUpSink> hotelWashUpSink;

    // [SECTION] bound when the tutorial starts
    engine::Ref<Counter_Marvok> hotelCounter;              // build 1131
    engine::Ref<EatInTableBuildLock> hotelEatInTable1162;  // build 1162

    std::string TutorialName() const override { return "HotelLevel1"; }
    void StartTutorial() override { InitHotel(); }
    void InitHotel();

    static void Reflect(engine::Fields<TutorialHotelLevel1>& f);

protected:
    void Awake() override;

private:
    engine::Task<void> InitScene();
    engine::Task<void> CreateCustomers();
    // The two first guests, run beside step 3, which waits for it.
    engine::Task<void> Hotel_CreateCustomer();
    engine::Task<void> PickUpCash();
    engine::Task<void> CleanWholeRoom();
};

}  // namespace GameTutorial
