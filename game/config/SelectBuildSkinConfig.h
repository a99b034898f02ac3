#pragma once
// The scene objects that show each appearance choice of a build spot; kept by the spot's scene object.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tween.h"

class SelectBuildSkinConfig {
public:
    struct LevelConfig {
        struct CellConfig {
            engine::Ref<engine::SceneObject> skinVisiable;
            engine::Tween skinTransTween;  // run time only

            // Shows the object and scales it in from 0 to 1 over 0.2 s.
            void Show();
            // Kills a running scale-in and hides the object.
            void Hide();
            static void Reflect(engine::Fields<CellConfig>& f);
        };

        int buildLevel = 0;
        std::vector<CellConfig> selectBuildSkinList;

        int Count() const { return static_cast<int>(selectBuildSkinList.size()); }
        static void Reflect(engine::Fields<LevelConfig>& f);
    };

    int buildID = 0;
    std::vector<LevelConfig> selectBuildLevelSkinConfigList;

    // The cells of the first entry for `buildLevel`; null when there is none.
    std::vector<LevelConfig::CellConfig>* GetSkinCellConfigList(int buildLevel);
    // Null when there is no entry for `buildLevel` or `index` is not below its cell count.
    LevelConfig::CellConfig* GetSkinCellConfig(int buildLevel, int index);

    static void Reflect(engine::Fields<SelectBuildSkinConfig>& f);
};
