/*
 * Maps item types to their names and back through one shared table. ItemTypeName and ParseItemType
 * search it in opposite directions, and RegisterItemTypeNames hands the same table to the
 * reflection system, so all three agree on spelling. A new enumerator needs a row here as well:
 * without one it has no name to parse, and its resource path is built from its number.
 */
#include "game/stations/ItemType.h"

#include <utility>
#include <vector>

#include "engine/data/Reflection.h"

namespace {
const std::vector<std::pair<std::string, ItemType>>& Names() {
    // A function-local static is built once, on the first call, so callers do not depend on the
    // initialization order of globals in other source files. The reference returned stays valid
    // for later calls.
    static const std::vector<std::pair<std::string, ItemType>> names = {
    {"NULL", ItemType::NULL_},
    {"Cola", ItemType::Cola},
    {"ColaTrash", ItemType::ColaTrash},
    {"Fires", ItemType::Fires},
    {"FiresTrash", ItemType::FiresTrash},
    {"Hamburger", ItemType::Hamburger},
    {"HamburgerTrash", ItemType::HamburgerTrash},
    {"HamburgerPack", ItemType::HamburgerPack},
    {"HamburgerPackTrash", ItemType::HamburgerPackTrash},
    {"HamburgerFoodPack", ItemType::HamburgerFoodPack},
    {"Steak", ItemType::Steak},
    {"DirtyDish", ItemType::DirtyDish},
    {"Fork", ItemType::Fork},
    {"Spoon", ItemType::Spoon},
    {"Goblet", ItemType::Goblet},
    {"Detergent", ItemType::Detergent},
    {"Shrimp", ItemType::Shrimp},
    {"NewGrassArt_Fork", ItemType::NewGrassArt_Fork},
    {"NewGrassArt_Spoon", ItemType::NewGrassArt_Spoon},
    {"NewGrassArt_DirtyDish", ItemType::NewGrassArt_DirtyDish},
    {"NewGrassArt_EmptyCup", ItemType::NewGrassArt_EmptyCup},
    {"NewGrassArt_Kabab", ItemType::NewGrassArt_Kabab},
    {"NewGrassArt_Shrimp", ItemType::NewGrassArt_Shrimp},
    {"MeatPie", ItemType::MeatPie},
    {"Bottle", ItemType::Bottle},
    {"Bottle2", ItemType::Bottle2},
    {"Croissant", ItemType::Croissant},
    {"Pissa", ItemType::Pissa},
    {"CroissantPack", ItemType::CroissantPack},
    {"DirtyDish_Gold", ItemType::DirtyDish_Gold},
    {"Fork_Gold", ItemType::Fork_Gold},
    {"Spoon_Gold", ItemType::Spoon_Gold},
    {"Goblet_Gold", ItemType::Goblet_Gold},
    {"Bottle_Gold", ItemType::Bottle_Gold},
    {"Bottle2_Gold", ItemType::Bottle2_Gold},
    {"Croissant_Gold", ItemType::Croissant_Gold},
    {"Pissa_Gold", ItemType::Pissa_Gold},
    {"BeefLeg", ItemType::BeefLeg},
    {"BeefSteak", ItemType::BeefSteak},
    {"BeefPie", ItemType::BeefPie},
    {"CleanPotato", ItemType::CleanPotato},
    {"Potato", ItemType::Potato},
    {"Fish", ItemType::Fish},
    {"Sashimi", ItemType::Sashimi},
    {"Sushi", ItemType::Sushi},
    {"Chicken", ItemType::Chicken},
    {"Chicken_Fired", ItemType::Chicken_Fired},
    {"Chicken_Dead", ItemType::Chicken_Dead},
    {"PorkLeg", ItemType::PorkLeg},
    {"Pork", ItemType::Pork},
    {"Bacon", ItemType::Bacon},
    {"Wheat", ItemType::Wheat},
    {"WheatFlour", ItemType::WheatFlour},
    {"Egg", ItemType::Egg},
    {"Eggs", ItemType::Eggs},
    {"EggSandwich", ItemType::EggSandwich},
    {"SnapCorn", ItemType::SnapCorn},
    {"Corn", ItemType::Corn},
    {"PopCorn", ItemType::PopCorn},
    {"Sausage", ItemType::Sausage},
    {"HotDog", ItemType::HotDog},
    {"RoastChicken", ItemType::RoastChicken},
    {"Tomato", ItemType::Tomato},
    {"TomatoSauce", ItemType::TomatoSauce},
    {"Pizza", ItemType::Pizza},
    {"BeefPieSnow", ItemType::BeefPieSnow},
    {"Octopus", ItemType::Octopus},
    {"OctopusLeg", ItemType::OctopusLeg},
    {"Takoyaki", ItemType::Takoyaki},
    {"Grape", ItemType::Grape},
    {"BagOfGrape", ItemType::BagOfGrape},
    {"GrapeWine", ItemType::GrapeWine},
    {"Milk", ItemType::Milk},
    {"IceCream", ItemType::IceCream},
    };
    return names;
}
}  // namespace

// Searches the table by value, so ItemType::NULL_ gives "NULL", without the enumerator's
// underscore.
std::string ItemTypeName(ItemType type) {
    for (auto& [n, v] : Names())
        if (v == type) return n;
    // No row matched: the unassigned number 109 gives "109". ParseItemType does not turn such
    // digits back into a type.
    return std::to_string(static_cast<int32_t>(type));
}

// The match is exact and case-sensitive: "Cola" gives ItemType::Cola, while "cola" gives nullopt.
// "NULL" is a successful parse to the empty type, so callers must tell it apart from nullopt.
std::optional<ItemType> ParseItemType(const std::string& name) {
    for (auto& [n, v] : Names())
        if (n == name) return v;
    return std::nullopt;
}

// Must run before any data that spells item types by name is read through reflection.
void RegisterItemTypeNames() { engine::Enums::Register<ItemType>(Names()); }
