/*
 * Runs the clearing of one zone, from generation to completion. The trigger callbacks equip the
 * player with the zone's machine, and Update then does timed removal steps while that machine is
 * open. Each step takes objects out of the spatial index, counts them and passes them to the
 * concrete zone through HandOver. GenerateObjects has to run first, since it supplies the index
 * and the total that progress is measured against.
 */
#include "game/areaclean/MachineClearArea.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/areaclean/AreaMoneyCreator.h"
#include "game/areaclean/IAreaObjGenerator.h"
#include "game/areaclean/IClearAreaMachine.h"
#include "game/areaclean/QuadtreeContainer.h"
#include "game/areaclean/CleaningToolSwitcher.h"
#include "game/framework/AudioManager.h"
#include "game/framework/Managers.h"
#include "game/simulation/Player.h"

Player* MachineClearArea::FindPlayer() {
    // The scene search runs only while the handle is empty; OnTriggerStay also fills it with the
    // player who entered.
    if (!player_) player_.Reset(engine::SceneObject::FindObjectOfType<Player>());
    return player_.Get();
}

QuadtreeContainer* MachineClearArea::Container() const { return quadtreeContainer_.Get(); }

bool MachineClearArea::CheckMachineIsWork() {
    Player* player = FindPlayer();
    IClearAreaMachine* machine = player ? player->GetCurrentMachine() : nullptr;
    return machine && machine->MachineType() == areaMachineType && machine->IsOpen();
}

int MachineClearArea::GenerateObjects() {
    areaMoneyCreator_.Reset(Owner().TryGetComponent<AreaMoneyCreator>());
    IAreaObjGenerator* generator = nullptr;
    // The first component implementing the interface wins, so a second generator on the same
    // object is ignored.
    for (engine::Component* c : Owner().GetComponents<engine::Component>())
        if ((generator = dynamic_cast<IAreaObjGenerator*>(c))) {
            generator_.Reset(c);
            break;
        }
    clearedGrassCount = 0;
    if (!generator) {
        engine::Log::Error("Zone " + Owner().Name() + " has no object generator; nothing is generated");
        totalGrassCount = 0;
        return 0;
    }
    // Progress counts what was placed, so a zone short of free ground still completes, and one where
    // nothing could be placed is clear as soon as it starts.
    totalGrassCount = std::max(0, generator->Generate(totalGrassCount));
    quadtreeContainer_.Reset(generator->GetQuadtreeContainer());
    return totalGrassCount;
}

void MachineClearArea::Update() {
    // A zone with nothing to clear completes here without waiting for a machine; isClean is tested
    // again below because completion may have changed it.
    if (isInitialize && !isClean && isAreaStart && totalGrassCount <= 0) CleanArea();
    if (isInitialize && !isClean && isAreaStart && CheckMachineIsWork()) {
        // The player and machine need no null test, as CheckMachineIsWork has just found both.
        IClearAreaMachine* machine = FindPlayer()->GetCurrentMachine();
        if (engine::Time::TimeSinceStart() >= nextDetectionTime) {
            RemovalStep(*machine);
            // Counting from now means at most one step per frame: after a long frame, missed
            // intervals are not made up.
            nextDetectionTime = engine::Time::TimeSinceStart() + detectionInterval;
        }
        // Runs every frame while the machine works, not just on frames with a removal step.
        if (!isClean) AfterRemovalStep();
    }
    if (isClean) MowerModelSetAcitve(false);
}

void MachineClearArea::RemovalStep(IClearAreaMachine& machine) {
    engine::Transform* work = machine.WorkRoot();
    QuadtreeContainer* container = Container();
    if (!work || !container) return;
    // The radius is also the ray's length, so at 2 a work point more than 2 above the ground
    // removes nothing.
    auto hit = engine::PhysicsWorld::Current().Raycast(work->Position(), {0, -1, 0}, removeRadius, static_cast<uint32_t>(grassLayer));
    if (!hit) return;
    // The rectangle is given by its minimum corner and size: a hit at x 10, z 4 with radius 2
    // gives corner 8, 2 and sides of 4.
    ZoneRect square{hit->point.x - removeRadius, hit->point.z - removeRadius, 2 * removeRadius, 2 * removeRadius};
    for (engine::SceneObject* object : container->Query(square)) {
        // Removal from the index needs the object's position, so it comes before the handover,
        // which may destroy the object.
        RemoveGrass(*object);
        HandOver(machine, *object);
    }
}

void MachineClearArea::RemoveGrass(engine::SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    if (QuadtreeContainer* container = Container()) container->Remove(object, object.GetTransform().Position());
    ++clearedGrassCount;
    if (totalGrassCount > 0) clearPercent = static_cast<float>(clearedGrassCount) / static_cast<float>(totalGrassCount);
    // Progress is measured from the last trigger, not from fixed marks. With 25 objects and an
    // interval of 0.1, the third removal (0.12) triggers, then the sixth (0.24). The mark moves
    // even when no burst is thrown.
    if (clearPercent - lastTriggeredPercentage >= flyMoneyInterval) {
        if (needFlyMoney && areaMoneyCreator_) areaMoneyCreator_->CreateMoneyBurstCollector(object.GetTransform().Position());
        lastTriggeredPercentage = clearPercent;
    }
}

void MachineClearArea::ClearAllAndClose() {
    if (QuadtreeContainer* container = Container()) {
        // The index is the only list of what is left, so it is emptied after the objects are
        // destroyed.
        for (engine::SceneObject* object : container->Query(container->Bounds())) engine::SceneObject::Destroy(object);
        container->RemoveAll();
    }
    // The count is set directly, bypassing RemoveGrass, so the remaining objects throw no money
    // bursts.
    clearedGrassCount = totalGrassCount;
    if (areaCleanEffect) areaCleanEffect->Play();
    if (auto* audio = Managers::Audio()) audio->PlaySfx(Sound::SoundType::EventSuccess, 1, 1);
    if (CheckMachineIsWork()) FindPlayer()->GetCurrentMachine()->Close();
}

void MachineClearArea::ResetArea() {
    isInitialize = true;
    // Being both initialised and clean makes Update skip removal and OnTriggerStay ignore the
    // player.
    isClean = true;
    MowerModelSetAcitve(false);
}

void MachineClearArea::OnTriggerStay(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    // This callback repeats while the player stands inside; an open matching machine ends the
    // repeated switching.
    if (!isInitialize || isClean || CheckMachineIsWork()) return;
    Player* player = other.Owner().TryGetComponentInParent<Player>();
    if (!player) return;
    player_.Reset(player);
    MowerModelSetAcitve(false);
    OnPlayerStays();
    if (CleaningToolSwitcher* switcher = player->cleanToolSwitcher.Get()) switcher->SwitchTools(areaMachineType);
}

void MachineClearArea::OnTriggerExit(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    if (!isInitialize || !ClosesOnExit()) return;
    MowerModelSetAcitve(true);
    Player* player = other.Owner().TryGetComponentInParent<Player>();
    if (player && player->cleanToolSwitcher) player->cleanToolSwitcher->CloseCurrentMachine();
}
