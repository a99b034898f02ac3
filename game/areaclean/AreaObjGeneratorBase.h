#pragma once
// What the grass and trash generators share: the forbidden ground under obstacles, the capped point
// sampling and the indexing of each placed object.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ReadContext.h"
#include "game/areaclean/IAreaObjGenerator.h"
#include "game/areaclean/QuadtreeContainer.h"
#include "game/areaclean/ZoneRect.h"

class AreaObjGeneratorBase : public engine::Component, public IAreaObjGenerator {
public:
    // Attempts per object asked for before generation gives up on free ground.
    static constexpr int kAttemptsPerObject = 200;

    std::vector<ZoneRect> forbiddenAreas;
    engine::Ref<QuadtreeContainer> quadtreeContainer;
    engine::Ref<engine::SceneObject> rootParent;

    int Generate(int objCount) override;
    QuadtreeContainer* GetQuadtreeContainer() override;
    // Appends the ground rectangle of every collider of the forbidden layers over the zone.
    void ComputeForbiddenAreas();
    bool IsForbidden(float x, float z) const;

    // A template list read from data must name at least one template.
    static void ReadTemplates(const engine::Json& j, std::vector<std::string>& out, engine::ReadContext& ctx, const std::string& field);

protected:
    virtual const std::vector<std::string>& Templates() const = 0;
    virtual float GenerateHeight() const { return 0; }
    virtual void Place(engine::SceneObject& object) { (void)object; }
};
