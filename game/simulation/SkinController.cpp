/*
 * Gives a customer a random look, either by switching on parts already present in its model or by
 * instantiating a whole model. SwitchSkin picks the mode by skinMode and can be called again: the
 * cur members remember what is shown, so the next call can hide or destroy it.
 */
#include "game/simulation/SkinController.h"

#include <random>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/data/Reflection.h"
#include "engine/data/Resources.h"

namespace {

// Needs a count of at least 1: for 0 the upper bound would wrap round to the largest size_t. Both
// bounds are inclusive, so a count of 3 gives 0, 1 or 2.
std::size_t Pick(std::size_t count) {
    auto& random = engine::Random::Engine();
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
}

// Hiding comes before showing because the same part may be picked twice running; the other way
// round it would end up hidden. An absent part leaves nothing shown in its place.
void Show(engine::Ref<engine::SceneObject>& shown, const engine::Ref<engine::SceneObject>& part) {
    if (engine::SceneObject* old = shown.Get()) old->SetActive(false);
    shown = part;
    if (engine::SceneObject* now = shown.Get()) now->SetActive(true);
}

}  // namespace

void SkinObj::Reflect(engine::Fields<SkinObj>& f) {
    f.Field("SkinName", &SkinObj::SkinName)
        .Field("head", &SkinObj::head)
        .Field("upperBody", &SkinObj::upperBody)
        .Field("lowerBody", &SkinObj::lowerBody);
}

void SkinController::SwitchSkin() {
    if (skinMode) {
        if (skins.empty()) return;
        const SkinObj& skin = skins[Pick(skins.size())];
        Show(curHead, skin.head);
        Show(curUpperBody, skin.upperBody);
        Show(curLowerBody, skin.lowerBody);
        return;
    }
    // Checked before the old model is destroyed, so with no templates the customer keeps the model
    // it has.
    if (skinList.empty()) return;
    if (engine::SceneObject* old = curSkin.Get()) engine::SceneObject::Destroy(old);
    engine::SceneObject& model = engine::Resources::Current().Instantiate(skinList[Pick(skinList.size())], skinRootObj.Get());
    // Clears the local pose so that the copy sits exactly at skinRootObj, whatever offset its
    // template was saved with.
    model.GetTransform().SetLocalPosition({});
    model.GetTransform().SetLocalRotation(engine::Quat::Identity());
    curSkin.Reset(&model);
}

void SkinController::Reflect(engine::Fields<SkinController>& f) {
    f.Field("skinMode", &SkinController::skinMode)
        .Field("skins", &SkinController::skins)
        .Field("skinList", &SkinController::skinList)
        .Field("skinRootObj", &SkinController::skinRootObj);
}
