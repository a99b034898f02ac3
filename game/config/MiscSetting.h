#pragma once
// A settings asset read from "Settings/MiscSetting"; nothing in the game depends on it.
#include <string>

#include "engine/data/Reflection.h"

struct MiscSetting {
    static constexpr const char* kPath = "Settings/MiscSetting";

    std::string moneyIcon;
    std::string gemIcon;

    void Init() {}

    static void Reflect(engine::Fields<MiscSetting>& f) {
        f.Field("moneyIcon", &MiscSetting::moneyIcon).Field("gemIcon", &MiscSetting::gemIcon);
    }
};
