#pragma once
// The component on every item object (made from "Item/" + the item type's name, pooled by name).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/framework/Poolable.h"
#include "game/stations/ItemType.h"

class Item : public engine::Component, public IPool {
public:
    ItemType itemType = ItemType::NULL_;
    bool isRvItem = false;  // the wash-up sink pays differently for it
    int itemLevel = 0;
    std::vector<engine::Ref<engine::SceneObject>> itemLevelObjs;  // one model per level, level 1 first
    float height = 0;  // world units the item adds to a stack

    // A level beyond the models falls back to 1; shows that level's model and keeps the price factor.
    void InitLevel(int level, int priceAdd);
    // Shows model `level` (1-based) alone; nothing without enough models.
    void SetItemActive(int level);
    int CurItemPriceAdd() const { return curItemPriceAdd; }
    // Price factor 1 and scale 1, then back to the pool.
    void Recycle();

    static void Reflect(engine::Fields<Item>& f);

private:
    int curItemPriceAdd = 1;
};
