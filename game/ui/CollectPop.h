#pragma once
// The floating gain pop: a plus sign and an amount rising from the point where something was
// collected. Made from "Prefabs/CollectPops/" + name through the pool; it grows in over the point of
// the gain as the main camera shows it, rises for 1.3 s while it fades and then goes back to the pool.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/Poolable.h"

namespace CollectPopName {
inline constexpr const char* MoneyPop = "MoneyPop";
inline constexpr const char* ExpPop = "ExpPop";
}  // namespace CollectPopName

class CollectPop : public engine::Component, public IPool {
public:
    static constexpr const char* PopFolder = "CollectPops/";

    float yOffset = 0;  // added to the spawn point's world height
    engine::Ref<engine::Text> txt_Count;
    engine::Ref<engine::Text> txt_Addition;
    engine::Ref<engine::SceneObject> anchor;          // what moves and scales; the pop itself when unset
    engine::Ref<engine::CanvasGroup> canvasGroup;     // its transparency, when set
    engine::Vec3 spawnPos{};
    engine::Vec3 originScale{1, 1, 1};
    std::string content;

    // Below 10,000: one decimal only when the value has a fraction; from 10,000 on, money text.
    static CollectPop& Create(const std::string& name, engine::Vec3 position, double value);
    // Under the upper runtime-elements canvas when the dialog root exists.
    static CollectPop& Create(const std::string& name, engine::Vec3 position, const std::string& mainContent);
    static CollectPop& Create(const std::string& name, engine::Vec3 position, const std::string& mainContent,
                              const std::string& extraContent);
    static std::string FormatValue(double value);

    void Recycle();

    static constexpr float RiseHeight = 400;  // canvas units
    static constexpr float RiseTime = 1.3f;   // seconds of game time

    static void Reflect(engine::Fields<CollectPop>& f);

private:
    static CollectPop& Spawn(const std::string& name, engine::SceneObject* parent, engine::Vec3 position,
                             const std::string& mainContent, const std::string* extraContent);
    void Play();

    bool scaleTaken_ = false;
};
