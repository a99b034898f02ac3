/*
 * Turns sound kinds into text. TypeNames walks the enum by number and asks TypeName for each name,
 * so the two stay in step only while the switch covers each kind.
 */
#include "game/framework/Sound.h"

const char* Sound::TypeName(SoundType type) {
    switch (type) {
        case SoundType::Pop: return "Pop";
        case SoundType::CollectMoney: return "CollectMoney";
        case SoundType::Store: return "Store";
        case SoundType::Withdraw: return "Withdraw";
        case SoundType::FillDone: return "FillDone";
        case SoundType::MowCutA: return "MowCutA";
        case SoundType::MowCutB: return "MowCutB";
        case SoundType::EventSuccess: return "EventSuccess";
        case SoundType::Gurgling: return "Gurgling";
        case SoundType::Vacuum_Clean: return "Vacuum_Clean";
        case SoundType::Vacuum_End: return "Vacuum_End";
        case SoundType::CleanTableDone: return "CleanTableDone";
        case SoundType::CoinSound: return "CoinSound";
        case SoundType::LevelUpSound: return "LevelUpSound";
    }
    // Reached for a number outside the enum, such as 14 cast to SoundType.
    return "Unknown";
}

std::vector<std::pair<std::string, Sound::SoundType>> Sound::TypeNames() {
    std::vector<std::pair<std::string, SoundType>> names;
    // Relies on the values running from 0 without gaps and on LevelUpSound being the last one.
    for (int i = 0; i <= static_cast<int>(SoundType::LevelUpSound); ++i) {
        auto type = static_cast<SoundType>(i);
        names.emplace_back(TypeName(type), type);
    }
    return names;
}
