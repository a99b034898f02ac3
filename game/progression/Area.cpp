/*
 * Builds the zone names from the enum values and registers them, so both directions share one
 * rule.
 */
#include "game/progression/Area.h"

#include <utility>
#include <vector>

#include "engine/data/Reflection.h"

std::string AreaName(Area area) {
    int v = static_cast<int>(area);
    if (v == 1) return "StartArea";
    // Names run one behind the values: 2 is "Area1", 21 is "Area20".
    if (v >= 2 && v <= 21) return "Area" + std::to_string(v - 1);
    return std::to_string(v);
}

void RegisterAreaNames() {
    std::vector<std::pair<std::string, Area>> names;
    for (int v = 1; v <= 21; ++v) names.emplace_back(AreaName(static_cast<Area>(v)), static_cast<Area>(v));
    engine::Enums::Register<Area>(std::move(names));
}
