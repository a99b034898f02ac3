#pragma once
// One row of the audio manager's sound table: a sound kind, the clip it plays and how long a one-shot's
// object plays before it goes back to its pool.
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Reflection.h"

struct Sound {
    enum class SoundType {
        Pop = 0,
        CollectMoney = 1,
        Store = 2,
        Withdraw = 3,
        FillDone = 4,
        MowCutA = 5,
        MowCutB = 6,
        EventSuccess = 7,
        Gurgling = 8,
        Vacuum_Clean = 9,
        Vacuum_End = 10,
        CleanTableDone = 11,
        CoinSound = 12,
        LevelUpSound = 13,
    };

    SoundType soundType = SoundType::Pop;
    // A clip name of the clip library ("Sounds/Pop").
    std::string clip;
    // Seconds, > 0.
    float duration = 1;

    static const char* TypeName(SoundType type);
    static std::vector<std::pair<std::string, SoundType>> TypeNames();

    static void Reflect(engine::Fields<Sound>& f) {
        f.Field("soundType", &Sound::soundType).Field("clip", &Sound::clip).Field("duration", &Sound::duration);
    }
};
