#pragma once
// The owner of a build spot whose built part is a plain scene object: `preBuild` stands there until
// the first level is built, then `buildObj` is shown.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/progression/IBuildable.h"

class NormalBuildObj : public engine::Component, public IBuildable {
public:
    engine::Ref<engine::SceneObject> buildObj, preBuild;

    BuildableObject* GetBuild() override;
    void InitBuild() override;
    void OnUpgrade(int level) override;

    static void Reflect(engine::Fields<NormalBuildObj>& f) {
        f.Field("buildObj", &NormalBuildObj::buildObj).Field("preBuild", &NormalBuildObj::preBuild);
    }

private:
    void Show(int level);
    BuildableObject* build_ = nullptr;
};
