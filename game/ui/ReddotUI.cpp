/*
 * Links a scene badge to its node in the red-dot tree; values reach the dot through a listener
 * keyed by this component.
 */
#include "game/ui/ReddotUI.h"

#include "game/ui/ReddotMananger.h"

void ReddotUI::Awake() {
    if (AutoInit) InitUI();
}

void ReddotUI::OnDestroy() {
    if (isInit) ReddotMananger::Instance().RemoveListener(boundPath_, this);
    isInit = false;
}

void ReddotUI::InitUI(const std::string& path) {
    ReddotMananger& tree = ReddotMananger::Instance();
    if (isInit) tree.RemoveListener(boundPath_, this);
    if (!path.empty()) Path = path;
    engine::Ref<ReddotUI> self(this);
    tree.AddListener(Path, this, [self](int value) {
        if (self) self->Show(value);
    });
    // Path is public and may change later, so the path really listened on is kept for the removal.
    boundPath_ = Path;
    isInit = true;
}

void ReddotUI::SetReddotActive(bool active) {
    if (!isInit) InitUI();
    ReddotMananger::Instance().ChangeValue(Path, active ? 1 : 0);
}

void ReddotUI::Show(int value) {
    if (engine::SceneObject* dot = reddotUI.Get()) dot->SetActive(value > 0);
}
