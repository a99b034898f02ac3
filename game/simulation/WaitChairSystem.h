#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"
#include "game/progression/Area.h"

namespace EatInSystem {
class EatInChair;
}

namespace Project::GamePlay::Ecs {

// Finds a clean free chair in each waiting customer's areas, big eaters first. While the floor grass
// needs cutting nobody gets a chair and the bubble says "Much Grass!". Without a chair a big eater is
// hidden until one frees; another customer shows "No Seat!" once and keeps its place in line.
class WaitChairSystem : public engine::ecs::ISystem {
public:
    static constexpr const char* NoSeatText = "No Seat!";
    static constexpr const char* MuchGrassText = "Much Grass!";

    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

protected:
    // Whether the opened floors' grass must be cut before customers may sit.
    virtual bool GrassNeedCut() const;

private:
    // Overwrites AreaCom, adds Chair and the seat tag, hides the bubble and takes the chair.
    static void TakeChair(engine::ecs::World& world, int entity, EatInSystem::EatInChair& chair, ::Area area);
    void Wait(engine::ecs::World& world, int entity, bool bigEater);

    engine::ecs::Filter* bigEaters_ = nullptr;
    engine::ecs::Filter* customers_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
