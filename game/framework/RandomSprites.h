#pragma once
// Shows one of several sprites, picked anew each time its object becomes active.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Image.h"

class RandomSprites : public engine::Component {
public:
    std::vector<std::string> sprites;  // resource paths (designer data)
    engine::Ref<engine::Image> image;  // the image on the same object unless set

    void Awake() override;
    void OnEnable() override;

    static void Reflect(engine::Fields<RandomSprites>& f) {
        f.Field("sprites", &RandomSprites::sprites).Field("image", &RandomSprites::image);
    }
};
