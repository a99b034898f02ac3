/*
 * Turns a skill number into a named modifier on a staff member's stat block. Modifiers keep the
 * value function rather than its result, so the value is asked for at recomputation. Speed and
 * capacity are also pushed on, because copies of them live outside the block; the other stats are
 * read through the staff member's getters.
 */
#include "game/stations/CleanerSkills.h"

#include <utility>

#include "game/stations/Cleaner.h"

namespace EatInSystem {

void CleanerSkills::Apply(Cleaner& cleaner, const std::string& key, int skillName, std::function<double()> value) {
    if (!value) return;
    AttributeModifier<CleanerStat>& stat = cleaner.assistantStat;
    // The share of the base is read when the block recomputes, so a new level's base takes it.
    auto share = [&stat, value](float CleanerStat::*field) {
        // The value is a percentage of the base, not of the running total: base 2 with value 15
        // gives 0.3, and two sources of 15 give 0.6 together without compounding.
        return stat.BaseValue().*field * static_cast<float>(value()) / 100;
    };
    switch (skillName) {
        case 10011:
            stat.AddOrUpdateModifier(key + "moveSpeed", PriorityLevel::Normal, [share](CleanerStat s) {
                s.moveSpeed += share(&CleanerStat::moveSpeed);
                return s;
            });
            cleaner.PushMoveSpeed();
            break;
        case 10013:
            stat.AddOrUpdateModifier(key + "carriageSpeed", PriorityLevel::Normal, [share](CleanerStat s) {
                // Times are reduced, so a higher value means faster work: base 2 with value 25
                // leaves 1.5.
                s.fillingTime -= share(&CleanerStat::fillingTime);
                return s;
            });
            break;
        case 10012:
            stat.AddOrUpdateModifier(key + "capacity", PriorityLevel::Normal, [value](CleanerStat s) {
                // Capacity takes the value as a plain number, not a percentage, and the cast drops
                // any fraction: 2.9 adds 2.
                s.capacity += static_cast<int>(value());
                return s;
            });
            cleaner.PushCapacity();
            break;
        case 10015:
            stat.AddOrUpdateModifier(key + "cleanSpeed", PriorityLevel::Normal, [share](CleanerStat s) {
                s.cleanTime -= share(&CleanerStat::cleanTime);
                return s;
            });
            break;
        case 10017:
            stat.AddOrUpdateModifier(key, PriorityLevel::Normal, [share](CleanerStat s) {
                s.recycleTrashMoney += share(&CleanerStat::recycleTrashMoney);
                return s;
            });
            break;
        default:
            break;
    }
}

}  // namespace EatInSystem
