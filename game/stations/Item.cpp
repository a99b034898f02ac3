/*
 * Switches an item between its level models and resets it before it returns to the pool, so that
 * its next use starts with price factor 1 and unit scale.
 */
#include "game/stations/Item.h"

#include "game/framework/Managers.h"

void Item::InitLevel(int level, int priceAdd) {
    // With three models, level 3 passes (2 >= 3 is false) while level 4 becomes 1.
    if (level - 1 >= static_cast<int>(itemLevelObjs.size())) level = 1;
    itemLevel = level;
    SetItemActive(level);
    curItemPriceAdd = priceAdd;
}

void Item::SetItemActive(int level) {
    if (itemLevelObjs.empty() || static_cast<int>(itemLevelObjs.size()) < level || level < 1) return;
    for (auto& model : itemLevelObjs)
        if (model) model->SetActive(false);
    // An empty entry leaves every model hidden.
    if (auto* shown = itemLevelObjs[level - 1].Get()) shown->SetActive(true);
}

void Item::Recycle() {
    curItemPriceAdd = 1;
    GetTransform().SetLocalScale(engine::Vec3::One());
    Managers::Pool().RecycleSceneObject(Owner());
}

void Item::Reflect(engine::Fields<Item>& f) {
    f.Field("itemType", &Item::itemType)
        .Field("isRvItem", &Item::isRvItem)
        .Field("itemLevel", &Item::itemLevel)
        .Field("itemLevelObjs", &Item::itemLevelObjs)
        .Field("height", &Item::height);
}
