/*
 * Turns a piece by three angles drawn in the fixed order x, y, z from the shared random source.
 */
#include "game/areaclean/TrashAreaObjGenerator.h"

#include "game/areaclean/ZoneRandom.h"

void TrashAreaObjGenerator::Place(engine::SceneObject& object) {
    ZoneRandom& random = ZoneRandom::Current();
    float x = random.Range(0, 360), y = random.Range(0, 360), z = random.Range(0, 360);
    object.GetTransform().SetEulerAngles({x, y, z});
}
