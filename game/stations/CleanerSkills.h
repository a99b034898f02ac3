#pragma once
// The staff skills: each adds or replaces one named modifier on a staff member's stat block. The
// name is the source's key followed by the stat ("SelectSkillmoveSpeed"); the tip-money skill uses
// the bare key.
#include <functional>
#include <string>

namespace EatInSystem {

class Cleaner;

struct CleanerSkills {
    // Skills 10011 (speed), 10013 (pick-up time), 10012 (capacity), 10015 (wipe time) and 10017 (tip
    // money); any other changes nothing. Speed and capacity reach the entity and carriers at once.
    static void Apply(Cleaner& cleaner, const std::string& key, int skillName, std::function<double()> value);
};

}  // namespace EatInSystem
