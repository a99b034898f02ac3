/*
 * Drives a list of systems through a one-way series of stages: building, initialising, running,
 * destroyed. Init turns the list into the steps that Run visits, and the count of completed Inits
 * tells Destroy how far back to go.
 */
#include "engine/ecs/Systems.h"

#include <stdexcept>
#include <utility>

namespace engine::ecs {

Systems::Systems(World& world) : world_(&world) {}

Systems::~Systems() = default;

Systems& Systems::Add(std::unique_ptr<ISystem> system) {
    if (!system) throw std::logic_error("Systems::Add needs a system, not null");
    if (stage_ != Stage::Building) {
        throw std::logic_error("Systems::Add called after Init; add every system before initialising the group");
    }
    systems_.push_back(std::move(system));
    return *this;
}

void Systems::Init() {
    if (stage_ != Stage::Building) {
        throw std::logic_error("Systems::Init called twice or after Destroy; a group initialises once");
    }
    // Destroy later ends only the systems whose Init completed.
    stage_ = Stage::Initialising;
    // If a system throws, the stage stays Initialising: Run and a second Init then throw, and
    // Destroy ends the systems counted so far. Add throws in this stage too, so a system cannot
    // grow the list during the loop.
    for (const auto& system : systems_) {
        system->Init(*world_);
        ++initialised_;
    }
    // Filters are declared in Init, so the steps are known only now.
    for (const auto& system : systems_) steps_.push_back({system.get(), system->SoleWalked()});
    stage_ = Stage::Running;
}

void Systems::Run() {
    if (stage_ == Stage::Destroyed) return;
    if (stage_ != Stage::Running) throw std::logic_error("Systems::Run called before Init");
    for (const Step& step : steps_) {
        // Emptiness is tested just before each system's turn, so entities made by an earlier
        // system in this run are seen.
        if (step.soleWalked ? step.soleWalked->Empty() : step.system->Idle()) continue;
        step.system->Run(*world_);
    }
}

void Systems::Destroy() {
    if (stage_ == Stage::Destroyed) return;
    // Set before the loop, so a nested call from a system's Destroy returns at once.
    stage_ = Stage::Destroyed;
    while (initialised_ > 0) {
        --initialised_;
        systems_[initialised_]->Destroy(*world_);
    }
    steps_.clear();
    systems_.clear();
}

}  // namespace engine::ecs
