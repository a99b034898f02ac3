#include "game/areaclean/PoolArea.h"

#include "engine/log/Log.h"
#include "game/framework/PlayerPrefs.h"

bool PoolArea::Saved() const { return PlayerPrefs::GetInt("PoolAreaClean_" + AreaName(type), 0) == 1; }

bool PoolArea::IsClean() const { return (cleanPoolMachine && cleanPoolMachine->isClean) || Saved(); }

void PoolArea::Update() {
    if (!recorded_ && cleanPoolMachine && cleanPoolMachine->isClean) {
        recorded_ = true;
        PlayerPrefs::SetInt("PoolAreaClean_" + AreaName(type), 1);
    }
}

void PoolArea::Initialize() {
    if (cleanPoolMachine) {
        cleanPoolMachine->SetWaterDirt(1);
        if (cleanPoolMachine->poolObscale) cleanPoolMachine->poolObscale->SetActive(true);
    }
    isInitialize = true;
}

void PoolArea::StartArea() {
    if (cleanPoolMachine) cleanPoolMachine->InitCleanPool();
}

void PoolArea::CleanArea() { engine::Log::Info("一键清理泳池逻辑还没做"); }

void PoolArea::ResetArea() {
    isInitialize = true;
    // A pool cleaned before the restart shows clean water and no obstacle.
    if (Saved() && cleanPoolMachine) {
        cleanPoolMachine->SetWaterDirt(0);
        if (cleanPoolMachine->poolObscale) cleanPoolMachine->poolObscale->SetActive(false);
    }
}
