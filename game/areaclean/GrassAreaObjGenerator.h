/*
 * Supplies the base generator with its list of tuft templates and names the data fields to load;
 * the scattering itself is the base's work.
 */
#pragma once
// Scatters grass tufts at ground height with no rotation.
#include "engine/data/Reflection.h"
#include "game/areaclean/AreaObjGeneratorBase.h"

class GrassAreaObjGenerator : public AreaObjGeneratorBase {
public:
    std::vector<std::string> grassPrefabs;

    static void Reflect(engine::Fields<GrassAreaObjGenerator>& f) {
        // quadtreeContainer and rootParent are inherited but must be listed here to be loaded with
        // this type.
        f.Field("quadtreeContainer", &GrassAreaObjGenerator::quadtreeContainer)
            .Field("rootParent", &GrassAreaObjGenerator::rootParent)
            .Custom("grassPrefabs", [](const engine::Json& j, GrassAreaObjGenerator& g, engine::ReadContext& ctx) {
                ReadTemplates(j, g.grassPrefabs, ctx, "grassPrefabs");
            });
    }

protected:
    const std::vector<std::string>& Templates() const override { return grassPrefabs; }
};
