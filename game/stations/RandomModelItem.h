#pragma once
// Shows one model, drawn at random, each time its object becomes active (so a pooled item changes
// its look on every use).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"

class RandomModelItem : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> randomModelList;

    void OnEnable() override;

    static void Reflect(engine::Fields<RandomModelItem>& f) {
        f.Field("randomModelList", &RandomModelItem::randomModelList);
    }
};
