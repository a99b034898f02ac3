#pragma once
// The badge of one red-dot path: shows its dot while the path's value is above 0. A badge with
// AutoInit binds itself to its template path when created; a bound badge unbinds when destroyed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"

class ReddotUI : public engine::Component {
public:
    std::string Path;
    engine::Ref<engine::SceneObject> reddotUI;
    bool AutoInit = false;

    void Awake() override;
    void OnDestroy() override;

    // Rebinds: the old path's listener goes, a non-empty path replaces Path, then Path is heard.
    void InitUI(const std::string& path = {});
    // Sets the leaf Path to 1 or 0 (binding first when needed).
    void SetReddotActive(bool active);

    bool IsInit() const { return isInit; }

    static void Reflect(engine::Fields<ReddotUI>& f) {
        f.Field("Path", &ReddotUI::Path).Field("reddotUI", &ReddotUI::reddotUI).Field("AutoInit", &ReddotUI::AutoInit);
    }

private:
    void Show(int value);

    bool isInit = false;
    std::string boundPath_;
};
