/*
 * Drives the belts each frame and sets their intervals and the storages' capacities from per-level
 * lists. InitBuild and OnUpgrade both go through Setup, which stops at level 0 before any list is
 * read. In Update the output line leads: its pause state decides whether the input lines run.
 */
#include "game/stations/ProductionMachine.h"

#include "game/stations/CookingCycle.h"
#include "game/stations/LevelArray.h"

// [SECTION] lifecycle

void ProductionMachine::Update() {
    if (Level() <= 0) return;
    for (auto& line : inputLineList) line.ProcessingLine();
    outPutLine.ProcessingLine();
    // The output line has already run this frame, so its current state is what gets copied. An
    // input line has by then had its own step, so a new pause holds it from the next frame. Pause
    // and Resume are repeated each frame, not just on a change.
    for (auto& line : inputLineList) {
        if (outPutLine.IsPause())
            line.Pause();
        else
            line.Resume();
    }
}

// [SECTION] operations

int ProductionMachine::Level() const {
    // Until GetBuild has cached the spot, each call searches the parents again, as a const method
    // can't store the result. Without a spot the level is 0, which keeps Update idle.
    if (_build) return _build->buildLevel;
    const BuildableObject* build = Owner().TryGetComponentInParent<BuildableObject>();
    return build ? build->buildLevel : 0;
}

void ProductionMachine::InitConveyInterval() {
    const int level = Level();
    if (!inputLineList.empty()) {
        const float interval = LevelArray::At(inputConveyMinIntervals, level);
        for (auto& line : inputLineList)
            if (line.convey) line.convey->minInterval = interval;
    }
    if (outPutLine.convey) outPutLine.convey->minInterval = LevelArray::At(outputConveyMinIntervals, level);
}

// Input buffers take a capacity from the level's entry, while the output storage has one capacity
// for all levels. This runs again on each upgrade, so the output storage is also initialised and
// reset again then.
void ProductionMachine::InitStorage() {
    if (!inputStorageList.empty()) {
        const int capacity = LevelArray::At(inputStorageCapacitys, Level());
        for (const auto& buffer : inputStorageList)
            if (buffer) buffer->Init(inputItemType, capacity);
    }
    if (NormalStorage* output = outputStorage.Get()) {
        output->Init(outputItemType, outputStorageMaxCapacity);
        output->ResetAndSpawnItem(outputStorageMaxCapacity);
    }
}

// With grow the models also scale in, which InitBuild asks for and OnUpgrade does not. At level 0
// the models are hidden and the belts and storages stay untouched.
void ProductionMachine::Setup(bool grow) {
    const bool built = Level() > 0;
    for (const auto& model : outputStorageModels) {
        CookingCycle::SetActive(model, built);
        if (grow && built) CookingCycle::ScaleIn(model.Get());
    }
    if (!built) return;
    InitConveyInterval();
    InitStorage();
}

// [SECTION] IBuildable

BuildableObject* ProductionMachine::GetBuild() {
    if (!_build) _build.Reset(Owner().TryGetComponentInParent<BuildableObject>());
    return _build.Get();
}

void ProductionMachine::InitBuild() {
    const std::string owner = "ProductionMachine " + Owner().Name();
    // A list is checked only if something will read it: a machine without input lines may leave
    // its input intervals empty. The checks come before Setup because that is where the lists are
    // read.
    if (!inputLineList.empty()) LevelArray::CheckNotEmpty(owner, "inputConveyMinIntervals", inputConveyMinIntervals.size());
    if (!inputStorageList.empty()) LevelArray::CheckNotEmpty(owner, "inputStorageCapacitys", inputStorageCapacitys.size());
    if (outPutLine.convey) LevelArray::CheckNotEmpty(owner, "outputConveyMinIntervals", outputConveyMinIntervals.size());
    Setup(true);
}

void ProductionMachine::OnUpgrade(int /*level*/) { Setup(false); }

// [SECTION] ILockObj

void ProductionMachine::Unlock() {
    SetUnlock(true);
    CookingCycle::ScaleIn(visiable.Get());
}

void ProductionMachine::SetUnlock(bool unlock) {
    _isUnlocked = unlock;
    CookingCycle::SetActive(visiable, unlock);
}

// [SECTION] registration

void ProductionMachine::Reflect(engine::Fields<ProductionMachine>& f) {
    f.Field("inputItemType", &ProductionMachine::inputItemType)
        .Field("inputStorageList", &ProductionMachine::inputStorageList)
        .Field("inputLineList", &ProductionMachine::inputLineList)
        .Field("inputConveyMinIntervals", &ProductionMachine::inputConveyMinIntervals)
        .Field("inputSpawnerInterval", &ProductionMachine::inputSpawnerInterval)
        .Field("inputStorageCapacitys", &ProductionMachine::inputStorageCapacitys)
        .Field("itemConverter", &ProductionMachine::itemConverter)
        .Field("outputItemType", &ProductionMachine::outputItemType)
        .Field("outputStorageMaxCapacity", &ProductionMachine::outputStorageMaxCapacity)
        .Field("outputStorage", &ProductionMachine::outputStorage)
        .Field("outPutLine", &ProductionMachine::outPutLine)
        .Field("outputConveyMinIntervals", &ProductionMachine::outputConveyMinIntervals)
        .Field("visiable", &ProductionMachine::visiable)
        .Field("outputStorageModels", &ProductionMachine::outputStorageModels);
}
