/*
 * Collects the clearing machines under the owner and tracks which one is current. Initialize has
 * to run first, because SwitchTools searches the list it fills. The open and close calls act on
 * the current machine and do nothing without one.
 */
#include "game/areaclean/CleaningToolSwitcher.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

const char* ClearAreaMachineTypeName(ClearAreaMachineType type) {
    switch (type) {
        case ClearAreaMachineType::Mower: return "Mower";
        case ClearAreaMachineType::TrashCollector: return "TrashCollector";
    }
    return "?";
}

void CleaningToolSwitcher::Initialize() {
    machineTools_.clear();
    // Machines are recognised by their interface, so the components are fetched as plain Component
    // and filtered by a cast.
    for (engine::Component* c : Owner().GetComponentsInChildren<engine::Component>(false))
        if (dynamic_cast<IClearAreaMachine*>(c)) machineTools_.emplace_back(c);
    currentMachine_.Reset(nullptr);
}

IClearAreaMachine* CleaningToolSwitcher::Machine(const engine::Ref<engine::Component>& ref) {
    return ref ? dynamic_cast<IClearAreaMachine*>(ref.Get()) : nullptr;
}

IClearAreaMachine* CleaningToolSwitcher::GetCurrentMachine() const { return Machine(currentMachine_); }

void CleaningToolSwitcher::SwitchTools(ClearAreaMachineType type) {
    if (IClearAreaMachine* current = GetCurrentMachine(); current && current->MachineType() != type) current->Close();
    // The search below assigns on a match alone; without this reset a failed search would leave
    // the former machine current.
    currentMachine_.Reset(nullptr);
    for (const auto& ref : machineTools_) {
        IClearAreaMachine* machine = Machine(ref);
        if (machine && machine->MachineType() == type) {
            currentMachine_ = ref;
            break;
        }
    }
    // GetCurrentMachine casts through the handle again, so an empty one ends in the error below.
    if (IClearAreaMachine* found = GetCurrentMachine()) {
        found->Open();
        return;
    }
    engine::Log::Error(std::string("没有找到") + ClearAreaMachineTypeName(type) + "对应类型的清洁机器!");
}

void CleaningToolSwitcher::OpenCurrentMachine() {
    if (IClearAreaMachine* current = GetCurrentMachine()) current->Open();
}

void CleaningToolSwitcher::CloseCurrentMachine() {
    if (IClearAreaMachine* current = GetCurrentMachine(); current && current->IsOpen()) current->Close();
}
