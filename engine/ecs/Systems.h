#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/ecs/ISystem.h"

namespace engine::ecs {

class World;

// An ordered group of systems bound to one world. Init initialises the systems in list order,
// Run runs them in list order (skipping the idle ones, see ISystem::Idle), Destroy ends the
// initialised ones in reverse order and releases them. An exception from a system leaves Init or
// Run as it stands: the systems after it do not run that time, and the caller decides what
// happens next.
//
// The world must outlive the group's Destroy; World::Destroy keeps the object usable, so a group
// may be destroyed after its world was emptied. The destructor releases the systems without
// calling their Destroy.
class Systems {
public:
    explicit Systems(World& world);
    ~Systems();
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

    // Only before Init; throws std::logic_error afterwards or for a null system.
    Systems& Add(std::unique_ptr<ISystem> system);
    // Throws std::logic_error when called twice or after Destroy.
    void Init();
    // Throws std::logic_error before Init; does nothing after Destroy.
    void Run();
    // Does nothing when already destroyed.
    void Destroy();

    World& GetWorld() const { return *world_; }
    std::size_t Size() const { return systems_.size(); }

private:
    enum class Stage { Building, Initialising, Running, Destroyed };

    // A system as Run visits it: the one filter it walks, when it declared exactly one, is checked
    // here without asking the system.
    struct Step {
        ISystem* system;
        const Filter* soleWalked;
    };

    World* world_;
    std::vector<std::unique_ptr<ISystem>> systems_;
    std::vector<Step> steps_;  // filled once Init has completed
    std::size_t initialised_ = 0;
    Stage stage_ = Stage::Building;
};

}  // namespace engine::ecs
