#include "game/areaclean/PoolArea.h"

#include "engine/log/Log.h"
#include "game/framework/Data.h"
#include "game/framework/GlobalDataModel.h"
#include "game/framework/PlayerPrefs.h"

std::string PoolArea::SaveKey() const {
    return "PoolAreaClean_" + AreaName(type) + "_GameLevel" + std::to_string(Data::GlobalData().Level());
}

bool PoolArea::Saved() const {
    const std::string key = SaveKey();
    // Saves made before the key carried the level keep their pool: the first level to ask takes the
    // old flag over, and it is gone for the others.
    const std::string old = "PoolAreaClean_" + AreaName(type);
    if (!PlayerPrefs::HasKey(key) && PlayerPrefs::HasKey(old)) {
        PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(old, 0));
        PlayerPrefs::DeleteKey(old);
    }
    return PlayerPrefs::GetInt(key, 0) == 1;
}

bool PoolArea::IsClean() const { return (cleanPoolMachine && cleanPoolMachine->isClean) || Saved(); }

void PoolArea::Update() {
    if (!recorded_ && cleanPoolMachine && cleanPoolMachine->isClean) {
        recorded_ = true;
        PlayerPrefs::SetInt(SaveKey(), 1);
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
