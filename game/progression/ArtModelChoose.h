#pragma once
// Shows one of two art variants of a scene object, fixed or by an A/B test, when the object wakes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"

class ArtModelChoose : public engine::Component {
public:
    enum class ModelChooseType { Null = 0, SceneArtValue = 1, GameAdsSign = 2, A = 3, B = 4 };

    engine::Ref<engine::SceneObject> Model_A;
    engine::Ref<engine::SceneObject> Model_B;
    ModelChooseType modelChooseType = ModelChooseType::Null;

    void Awake() override;

    static void RegisterNames();
    static void Reflect(engine::Fields<ArtModelChoose>& f) {
        f.Field("Model_A", &ArtModelChoose::Model_A)
            .Field("Model_B", &ArtModelChoose::Model_B)
            .Field("modelChooseType", &ArtModelChoose::modelChooseType);
    }
};
