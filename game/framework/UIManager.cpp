/*
 * Loads dialogs on demand, shows and hides them, and tracks which are open. Two records work
 * together: uiDic maps names to loaded dialogs, while tempNormalUI and tempPopUI list the open
 * ones of each layer. Opening consults the open lists, then uiDic, and instantiates a template
 * last; closing takes the name off its list but keeps the uiDic entry unless destruction is asked
 * for. Init has to come first, since it binds the layers and canvases the other methods use.
 */
#include "game/framework/UIManager.h"

#include "engine/camera/Camera.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/task/Routines.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/LoadingPanelUI.h"
#include "game/framework/Managers.h"

namespace {

// A null parent or an index past the end gives null, so lookups can be chained without a check at
// each level.
engine::SceneObject* ChildAt(const engine::SceneObject* parent, size_t index) {
    return parent && index < parent->ChildCount() ? &parent->GetChild(index) : nullptr;
}

template <class T>
engine::Ref<T> ComponentOf(engine::SceneObject* object) {
    return engine::Ref<T>(object ? object->TryGetComponent<T>() : nullptr);
}

}  // namespace

engine::Task<void> UIManager::Init() {
    // Any instance other than the registered manager stops here, before it binds or registers
    // anything.
    if (Managers::TryUI() != this) {
        engine::SceneObject::Destroy(&Owner());
        co_return;
    }
    root_.Reset(ChildAt(&Owner(), 0));
    // Keyed by object name: of two placed dialogs with the same name, the later one stays
    // registered.
    for (auto& dialog : uiBase)
        if (dialog) uiDic[dialog->Owner().Name()] = dialog;
    engine::SceneObject* canvas = ChildAt(root_.Get(), 1);
    uiCanvas_ = ComponentOf<engine::Canvas>(canvas);
    uiCamera_ = ComponentOf<engine::Camera>(ChildAt(&Owner(), 2));
    if (canvas) {
        upperRuntimeElements_ = ComponentOf<engine::Canvas>(canvas->FindChild("UpperRuntimeElements"));
        lowerRuntimeElements_ = ComponentOf<engine::Canvas>(canvas->FindChild("LowerRuntimeElements"));
        normal_.Reset(canvas->FindChild("Normal"));
        pop_.Reset(canvas->FindChild("Pop"));
    }
    co_await engine::NextFrame();
}

// A name already listed as open returns its dialog without reparenting it or listing it twice;
// OnEnter then runs only if the dialog is hidden.
UIBase& UIManager::OpenDialog(const std::string& typeName, const std::string& curName, bool loadByCurName) {
    UIBase* open = FindOpen(tempNormalUI, curName);
    if (!open) open = FindOpen(tempPopUI, curName);
    if (open) {
        if (!open->IsShow()) open->OnEnter(nullptr);
        return *open;
    }
    // With type name "Shop" and curName "ShopB", false loads "UI/Shop" and registers it as
    // "ShopB"; true loads "UI/ShopB".
    UIBase& dialog = loadByCurName ? LoadDialog(curName, curName) : LoadDialog(typeName, curName);
    engine::SceneObject& object = dialog.Owner();
    if (dialog.panelType == UIPanelType::Pop) {
        object.SetParent(pop_.Get(), false);
        object.SetAsLastSibling();
        tempPopUI.emplace_back(curName, &dialog);
    } else {
        object.SetParent(normal_.Get(), false);
        tempNormalUI.emplace_back(curName, &dialog);
    }
    // Comes after parenting and listing, so IsListedOpen is already true inside OnEnter.
    dialog.OnEnter(nullptr);
    return dialog;
}

// newUiName is looked up first; while a live dialog holds that name, prefabName is not used.
UIBase& UIManager::LoadDialog(const std::string& prefabName, const std::string& newUiName) {
    if (auto it = uiDic.find(newUiName); it != uiDic.end()) {
        if (UIBase* loaded = it->second.Get()) return *loaded;
        uiDic.erase(it);  // its object went with a scene it was never moved out of
    }
    engine::SceneObject* object = engine::Resources::Current().TryInstantiate("UI/" + prefabName);
    if (!object) throw MissingDialogError("UI:" + prefabName + "不存在");
    object->SetName(newUiName);
    UIBase* dialog = object->TryGetComponent<UIBase>();
    if (!dialog) {
        // The instance already exists, so it is destroyed before the throw; otherwise it would
        // stay in the scene unregistered.
        engine::SceneObject::Destroy(object);
        throw MissingDialogError("UI:" + prefabName + " has no dialog component");
    }
    // Init runs before registration: a dialog whose Init throws never enters uiDic.
    dialog->Init();
    uiDic[newUiName] = dialog;
    return *dialog;
}

void UIManager::CloseUI(const std::string& name, bool needDestory) {
    auto it = uiDic.find(name);
    if (it == uiDic.end()) return;
    UIBase* dialog = it->second.Get();
    if (!dialog || !dialog->IsShow()) return;
    // Unlisted before OnExit, so IsListedOpen is already false while the dialog leaves.
    RemoveOpen(dialog->panelType == UIPanelType::Pop ? tempPopUI : tempNormalUI, name);
    dialog->OnExit(nullptr);
    if (needDestory) {
        // Reuses the iterator from the top, so OnExit must not erase this entry; std::map keeps it
        // valid through other changes.
        uiDic.erase(it);
        engine::SceneObject::Destroy(&dialog->Owner());
    }
}

void UIManager::CloseAllIsShowPanel() {
    CloseShown(tempNormalUI, "关闭普通UI面板: ");
    CloseShown(tempPopUI, "关闭弹窗UI面板: ");
}

void UIManager::CloseShown(OpenList& list, const char* logText) {
    // Names are copied first because CloseUI erases from this same list, which would invalidate a
    // loop running over it.
    std::vector<std::string> shown;
    for (auto& [name, dialog] : list)
        if (name != "MainPanel" && dialog && dialog->IsShow()) shown.push_back(name);
    for (const std::string& name : shown) {
        engine::Log::Info(logText + name);
        CloseUI(name, false);
    }
}

void UIManager::LoadCurrentUI() {
    // Init may load or destroy dialogs and so change uiDic; the loop runs over a copy and skips
    // references that have become null.
    std::vector<engine::Ref<UIBase>> dialogs;
    for (auto& [name, dialog] : uiDic) dialogs.push_back(dialog);
    for (auto& dialog : dialogs)
        if (dialog) dialog->Init();
}

void UIManager::EnableCanvas() {
    if (root_) root_->SetActive(true);
    if (uiCanvas_) uiCanvas_->SetEnabled(true);
}

// Reverse order of EnableCanvas: the canvas is switched while its root is still active.
void UIManager::DisableCanvas() {
    if (uiCanvas_) uiCanvas_->SetEnabled(false);
    if (root_) root_->SetActive(false);
}

UIBase* UIManager::MainPanel() {
    if (mainPanel_) return mainPanel_.Get();
    if (!uiCanvas_) return nullptr;
    for (engine::SceneObject* o : uiCanvas_->Owner().Descendants(true))
        if (o->Name() == "MainPanel")
            if (UIBase* panel = o->TryGetComponent<UIBase>()) {
                mainPanel_.Reset(panel);
                return panel;
            }
    return nullptr;
}

// Searches all of "UIRoot" by component type, not by name. A miss is not cached, so each further
// call searches and logs again.
LoadingPanelUI* UIManager::LoadingPanel() {
    if (loadingPanel_) return loadingPanel_.Get();
    for (engine::SceneObject* o : Owner().Descendants(true))
        if (LoadingPanelUI* panel = o->TryGetComponent<LoadingPanelUI>()) {
            loadingPanel_.Reset(panel);
            return panel;
        }
    engine::Log::Error("loadingPanel is null");
    return nullptr;
}

UIBase* UIManager::TryGetLoaded(const std::string& name) const {
    auto it = uiDic.find(name);
    return it == uiDic.end() ? nullptr : it->second.Get();
}

bool UIManager::IsListedOpen(const std::string& name) const {
    auto listed = [&name](const OpenList& list) {
        for (auto& entry : list)
            if (entry.first == name) return true;
        return false;
    };
    return listed(tempNormalUI) || listed(tempPopUI);
}

// Also drops an entry whose dialog is gone; returning right after the erase keeps the loop off the
// invalidated iterator.
UIBase* UIManager::FindOpen(OpenList& list, const std::string& name) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->first == name) {
            if (UIBase* dialog = it->second.Get()) return dialog;
            list.erase(it);
            return nullptr;
        }
    return nullptr;
}

void UIManager::RemoveOpen(OpenList& list, const std::string& name) {
    std::erase_if(list, [&name](const auto& entry) { return entry.first == name; });
}
