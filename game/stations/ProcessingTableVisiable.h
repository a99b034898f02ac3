#pragma once
// The look of a processing table: one model per build level, the level's alone shown.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"

class ProcessingTableVisiable : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> objs;  // level 1 first

    // Shows model max(level − 1, 0) alone; with anim it pops in.
    void ShowVisiable(int level, bool anim);

    static void Reflect(engine::Fields<ProcessingTableVisiable>& f) { f.Field("objs", &ProcessingTableVisiable::objs); }
};
