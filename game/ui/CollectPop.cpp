/*
 * Spawns gain pops and runs their short life. The Create overloads only choose the parent canvas
 * and the text, and lead to Spawn, which fills a prefab instance and starts Play. Play sets the
 * start point, scale and opacity and starts the tweens; the end of the rise calls Recycle.
 * Instances can be reused, so text, position, scale and opacity are set anew on each run.
 */
#include "game/ui/CollectPop.h"

#include <cmath>
#include <cstdio>

#include "engine/camera/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "game/framework/Managers.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/VantoUtility.h"

namespace {

// Where a pop on an overlay canvas starts: over the point of the gain as the main camera shows it.
// Without a camera (or on another kind of canvas) it starts at its layer's origin.
engine::Vec3 RiseStart(const engine::Transform& moving, engine::Vec3 world) {
    const engine::Camera* camera = engine::Camera::Main();
    engine::Canvas* canvas = moving.Owner().TryGetComponentInParent<engine::Canvas>();
    // An event camera or world space means the canvas is no overlay, so screen pixels would be the
    // wrong units.
    if (!camera || !canvas || canvas->EventCamera() || canvas->IsWorldSpace()) return {};
    engine::Vec3 screen = camera->WorldToScreenPoint(world);
    // A point behind the camera has no usable screen position; the negated test also turns away
    // NaN.
    if (!(screen.z > 0)) return {};
    // On an overlay canvas world units are screen pixels.
    const engine::Transform* parent = moving.Parent();
    engine::Vec3 local = parent ? parent->InverseTransformPoint({screen.x, screen.y, 0}) : engine::Vec3{screen.x, screen.y, 0};
    return {local.x, local.y, 0};
}

}  // namespace

CollectPop& CollectPop::Create(const std::string& name, engine::Vec3 position, double value) {
    return Create(name, position, FormatValue(value));
}

CollectPop& CollectPop::Create(const std::string& name, engine::Vec3 position, const std::string& mainContent) {
    engine::SceneObject* parent = nullptr;
    if (UIManager* ui = Managers::TryUI())
        if (engine::Canvas* layer = ui->UpperRuntimeElements()) parent = &layer->Owner();
    return Spawn(name, parent, position, mainContent, nullptr);
}

// Goes under the UI canvas, unlike the other overloads. The address passed on is never null, so
// even an empty extra text switches the second label on.
CollectPop& CollectPop::Create(const std::string& name, engine::Vec3 position, const std::string& mainContent,
                               const std::string& extraContent) {
    engine::SceneObject* parent = nullptr;
    if (UIManager* ui = Managers::TryUI())
        if (engine::Canvas* canvas = ui->UICanvas()) parent = &canvas->Owner();
    return Spawn(name, parent, position, mainContent, &extraContent);
}

std::string CollectPop::FormatValue(double value) {
    if (value >= 10000) return VantoUtility::GetCashFormatString(value);
    char buffer[64];
    // 12.5 differs from its floor 12 and gives "12.5"; 12 gives "12".
    if (value != std::floor(value)) std::snprintf(buffer, sizeof buffer, "%.1f", value);
    else std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}

CollectPop& CollectPop::Spawn(const std::string& name, engine::SceneObject* parent, engine::Vec3 position,
                              const std::string& mainContent, const std::string* extraContent) {
    engine::SceneObject& object = Managers::Resource().Create(std::string(PopFolder) + name, parent);
    object.GetTransform().SetLocalPosition({});
    object.SetActive(true);
    CollectPop* pop = object.TryGetComponent<CollectPop>();
    // A component added here has no references set, so no text is written and the object itself
    // moves.
    if (!pop) pop = &object.AddComponent<CollectPop>();
    pop->spawnPos = position + engine::Vec3{0, pop->yOffset, 0};
    // A plus is added only when missing: "50" becomes "+50", "+50" stays.
    pop->content = mainContent.rfind('+', 0) == 0 ? mainContent : "+" + mainContent;
    if (auto* text = pop->txt_Count.Get()) text->text = pop->content;
    if (auto* extra = pop->txt_Addition.Get()) {
        extra->text = extraContent ? *extraContent : std::string();
        // Set both ways, since a reused instance may still show the label of its last use.
        extra->Owner().SetActive(extraContent != nullptr);
    }
    pop->Play();
    return *pop;
}

void CollectPop::Play() {
    engine::Transform& moving = anchor ? anchor->GetTransform() : GetTransform();
    // The designed scale is read once, before the first zeroing below; a later reading could pick
    // up zero or a half-grown size.
    if (!scaleTaken_) {
        scaleTaken_ = true;
        originScale = moving.LocalScale();
    }
    // Must come before the new tweens, or a fade left from an earlier run could go on writing
    // alpha.
    engine::TweenManager::Current().Kill(moving.Owner());
    engine::Vec3 start = RiseStart(moving, spawnPos);
    moving.SetLocalPosition(start);
    if (auto* group = canvasGroup.Get()) {
        group->alpha = 1;
        engine::Ref<engine::CanvasGroup> fading(group);
        // Delay plus length is 1.7 s, longer than the 1.3 s rise, so the rise decides when the pop
        // ends.
        engine::Tween::FloatFromTo(1, 0, 1, [fading](float a) {
                if (fading) fading->alpha = a;
            })
            .SetDelay(0.7f)
            .SetEase(engine::Ease::OutQuad)
            .SetTarget(moving.Owner());
    }
    moving.SetLocalScale({});
    engine::Tween::LocalScale(moving, originScale, 0.3f).SetEase(engine::Ease::OutBack);
    engine::Ref<CollectPop> self(this);
    engine::Tween::LocalMoveY(moving, start.y + RiseHeight, RiseTime).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) self->Recycle();
    });
}

void CollectPop::Recycle() {
    // The fade is only partly through when the rise ends, so full opacity is put back here.
    if (auto* group = canvasGroup.Get()) group->alpha = 1;
    Managers::Resource().Destory(Owner());
}

void CollectPop::Reflect(engine::Fields<CollectPop>& f) {
    f.Field("yOffset", &CollectPop::yOffset)
        .Field("txt_Count", &CollectPop::txt_Count)
        .Field("txt_Addition", &CollectPop::txt_Addition)
        .Field("anchor", &CollectPop::anchor)
        .Field("canvasGroup", &CollectPop::canvasGroup);
}
