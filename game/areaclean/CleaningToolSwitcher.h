#pragma once
// Holds the zone-clearing machines found on the player's object and below it when the player wakes,
// and opens the one a zone asks for. The current machine survives Close().
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/areaclean/IClearAreaMachine.h"

class CleaningToolSwitcher : public engine::Component {
public:
    engine::Ref<engine::SceneObject> machineRoot;  // designer data, not read

    void Initialize();
    IClearAreaMachine* GetCurrentMachine() const;
    // Closes a current machine of another kind, then opens the first machine of the kind (again when
    // it already was current). Without one it logs "没有找到{type}对应类型的清洁机器!" and keeps none.
    void SwitchTools(ClearAreaMachineType type);
    void OpenCurrentMachine();
    // Closes the current machine when it is open; it stays current.
    void CloseCurrentMachine();

    static void Reflect(engine::Fields<CleaningToolSwitcher>& f) { f.Field("machineRoot", &CleaningToolSwitcher::machineRoot); }

private:
    // Machines are components; the handles read empty once one is destroyed with its object.
    static IClearAreaMachine* Machine(const engine::Ref<engine::Component>& ref);

    engine::Ref<engine::Component> currentMachine_;
    std::vector<engine::Ref<engine::Component>> machineTools_;
};
