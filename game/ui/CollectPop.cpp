#include "game/ui/CollectPop.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/Canvas.h"
#include "game/framework/Managers.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/Utilities.h"

CollectPop& CollectPop::Create(const std::string& name, engine::Vec3 position, double value) {
    return Create(name, position, FormatValue(value));
}

CollectPop& CollectPop::Create(const std::string& name, engine::Vec3 position, const std::string& mainContent) {
    engine::SceneObject* parent = nullptr;
    if (UIManager* ui = Managers::TryUI())
        if (engine::Canvas* layer = ui->UpperRuntimeElements()) parent = &layer->Owner();
    return Spawn(name, parent, position, mainContent);
}

CollectPop& CollectPop::Create(const std::string& name, engine::Vec3 position, const std::string& mainContent,
                               const std::string& extraContent) {
    engine::SceneObject* parent = nullptr;
    if (UIManager* ui = Managers::TryUI())
        if (engine::Canvas* canvas = ui->UICanvas()) parent = &canvas->Owner();
    CollectPop& pop = Spawn(name, parent, position, mainContent);
    if (auto* extra = pop.txt_Addition.Get()) extra->text = extraContent;
    return pop;
}

std::string CollectPop::FormatValue(double value) {
    if (value >= 10000) return Utilities::GetMoneyFormatString(value);
    char buffer[64];
    if (value != std::floor(value)) std::snprintf(buffer, sizeof buffer, "%.1f", value);
    else std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}

CollectPop& CollectPop::Spawn(const std::string& name, engine::SceneObject* parent, engine::Vec3 position,
                              const std::string& mainContent) {
    engine::SceneObject& object = Managers::Resource().Create(std::string(PopFolder) + name, parent);
    object.GetTransform().SetLocalPosition({});
    object.SetActive(true);
    CollectPop* pop = object.TryGetComponent<CollectPop>();
    if (!pop) pop = &object.AddComponent<CollectPop>();
    pop->spawnPos = position + engine::Vec3{0, pop->yOffset, 0};
    pop->content = mainContent;
    if (auto* text = pop->txt_Count.Get()) text->text = mainContent;
    return *pop;
}

void CollectPop::Recycle() { Managers::Resource().Destory(Owner()); }

void CollectPop::Reflect(engine::Fields<CollectPop>& f) {
    f.Field("yOffset", &CollectPop::yOffset).Field("txt_Count", &CollectPop::txt_Count).Field("txt_Addition", &CollectPop::txt_Addition);
}
