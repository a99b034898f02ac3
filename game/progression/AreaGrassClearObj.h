#pragma once
// A part of the level revealed once its area's overgrown zone is cleared: `preBuild` stands there
// until then, `lockBuild` after. The cleared flag is saved under "AreaClean_Name" + `areaObjName`, so a
// later start shows `lockBuild` at once, without the camera shot.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/progression/Area.h"

class AreaGrassClearObj : public engine::Component {
public:
    std::string areaObjName;
    float focusTime = 1.5f;  // seconds the camera holds on the reveal
    bool needTutorial = false;
    Area grassArea = Area::Area1;
    engine::Ref<engine::SceneObject> lockBuild, preBuild, focusTarget;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnGrassAreaClean(Area area);
    bool IsCleared() const;

    static void Reflect(engine::Fields<AreaGrassClearObj>& f) {
        f.Field("areaObjName", &AreaGrassClearObj::areaObjName)
            .Field("focusTime", &AreaGrassClearObj::focusTime)
            .Field("needTutorial", &AreaGrassClearObj::needTutorial)
            .Field("grassArea", &AreaGrassClearObj::grassArea)
            .Field("lockBuild", &AreaGrassClearObj::lockBuild)
            .Field("preBuild", &AreaGrassClearObj::preBuild)
            .Field("focusTarget", &AreaGrassClearObj::focusTarget);
    }

private:
    void Reveal();
    bool revealed_ = false;
};
