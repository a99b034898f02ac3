/*
 * Supplies the base generator with what is special to trash: the list of templates, the height and
 * the step that turns a piece. The values behind the first two come from the fields read in
 * Reflect.
 */
#pragma once
// Scatters trash pieces at `generateHeight`, each turned at random about all three axes.
#include "engine/data/Reflection.h"
#include "game/areaclean/AreaObjGeneratorBase.h"

class TrashAreaObjGenerator : public AreaObjGeneratorBase {
public:
    std::vector<std::string> itemPrefabs;
    float generateHeight = 0;  // world height of the pieces

    static void Reflect(engine::Fields<TrashAreaObjGenerator>& f) {
        // This field and rootParent are inherited, but they are registered here under the derived
        // type.
        f.Field("quadtreeContainer", &TrashAreaObjGenerator::quadtreeContainer)
            .Field("rootParent", &TrashAreaObjGenerator::rootParent)
            .Field("generateHeight", &TrashAreaObjGenerator::generateHeight)
            .Custom("itemPrefabs", [](const engine::Json& j, TrashAreaObjGenerator& g, engine::ReadContext& ctx) {
                // The list goes through ReadTemplates, which also gets the read context and the
                // field's name.
                ReadTemplates(j, g.itemPrefabs, ctx, "itemPrefabs");
            });
    }

protected:
    const std::vector<std::string>& Templates() const override { return itemPrefabs; }
    float GenerateHeight() const override { return generateHeight; }
    void Place(engine::SceneObject& object) override;
};
