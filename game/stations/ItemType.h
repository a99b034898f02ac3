#pragma once
// Every item that can be carried, stored, sold or thrown away. Names and numbers are fixed: saved
// records and configuration refer to them, and the names form the template path "Item/" + name and
// the icon name "Icon_item_" + name.
#include <cstdint>
#include <optional>
#include <string>

enum class ItemType : int32_t {
    NULL_ = 0,
    Cola = 100, ColaTrash = 101, Fires = 102, FiresTrash = 103, Hamburger = 104, HamburgerTrash = 105,
    HamburgerPack = 106, HamburgerPackTrash = 107, HamburgerFoodPack = 108, Steak = 115, DirtyDish = 116,
    Fork = 117, Spoon = 118, Goblet = 119, Detergent = 120, Shrimp = 121, NewGrassArt_Fork = 122,
    NewGrassArt_Spoon = 123, NewGrassArt_DirtyDish = 124, NewGrassArt_EmptyCup = 125, NewGrassArt_Kabab = 126,
    NewGrassArt_Shrimp = 127, MeatPie = 128, Bottle = 129, Bottle2 = 130, Croissant = 131, Pissa = 132,
    CroissantPack = 133, DirtyDish_Gold = 134, Fork_Gold = 135, Spoon_Gold = 136, Goblet_Gold = 137,
    Bottle_Gold = 138, Bottle2_Gold = 139, Croissant_Gold = 140, Pissa_Gold = 141, BeefLeg = 142,
    BeefSteak = 143, BeefPie = 144, CleanPotato = 145, Potato = 146, Fish = 147, Sashimi = 148, Sushi = 149,
    Chicken = 150, Chicken_Fired = 151, Chicken_Dead = 152, PorkLeg = 153, Pork = 154, Bacon = 155,
    Wheat = 156, WheatFlour = 157, Egg = 158, Eggs = 159, EggSandwich = 160, SnapCorn = 161, Corn = 162,
    PopCorn = 163, Sausage = 164, HotDog = 165, RoastChicken = 166, Tomato = 167, TomatoSauce = 168,
    Pizza = 169, BeefPieSnow = 170, Octopus = 171, OctopusLeg = 172, Takoyaki = 173, Grape = 174,
    BagOfGrape = 175, GrapeWine = 176, Milk = 177, IceCream = 178,
};

// The item type's name as saved data and resource paths spell it ("NULL" for the empty type); an
// unassigned number gives its decimal digits.
std::string ItemTypeName(ItemType type);
std::optional<ItemType> ParseItemType(const std::string& name);
// Makes item types readable by name in scenes, templates and designer assets.
void RegisterItemTypeNames();
