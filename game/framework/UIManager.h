#pragma once
// The dialog manager on the persistent "UIRoot". Dialog templates come from "UI/" on first use and
// stay loaded for the run; an opened dialog is moved under its layer ("Normal" below, "Pop" above,
// a reopened pop dialog on top of the others) and listed as open under the name it was opened by.
//
// Expected hierarchy: UIRoot child 0 is the root holder, whose child 1 is the dialog canvas with the
// children "UpperRuntimeElements", "LowerRuntimeElements", "Normal" and "Pop"; UIRoot child 2 is the
// dialog camera.
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ecs/ComponentTypeName.h"
#include "engine/task/Task.h"
#include "game/framework/UIBase.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine
class LoadingPanelUI;

// A dialog template missing under "UI/" (a packaging fault; not caught by the game).
class MissingDialogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class UIManager : public engine::Component {
public:
    // Dialogs placed in the hierarchy beforehand, registered by object name.
    std::vector<engine::Ref<UIBase>> uiBase;

    // Binds the hierarchy, then completes on the next frame. A second "UIRoot" destroys itself.
    engine::Task<void> Init();

    template <class T>
    T* OpenUI() {
        const std::string& name = engine::ecs::ComponentTypeName<T>();
        return OpenUI<T>(name, true);
    }
    // loadByCurName: the template named curName; otherwise the template of T under the name curName.
    template <class T>
    T* OpenUI(const std::string& curName, bool loadByCurName) {
        return dynamic_cast<T*>(&OpenDialog(engine::ecs::ComponentTypeName<T>(), curName, loadByCurName));
    }
    // The dialog loaded from "UI/" + prefabName and registered as newUiName (default: prefabName);
    // throws MissingDialogError when there is no such template.
    template <class T = UIBase>
    T* LoadUI(const std::string& prefabName) {
        return dynamic_cast<T*>(&LoadDialog(prefabName, prefabName));
    }
    template <class T = UIBase>
    T* LoadUI(const std::string& prefabName, const std::string& newUiName) {
        return dynamic_cast<T*>(&LoadDialog(prefabName, newUiName));
    }

    // Hides a shown dialog and takes it off its open list; with needDestory it is also forgotten and
    // destroyed. A hidden or unknown dialog is left as it is.
    void CloseUI(const std::string& name, bool needDestory = false);
    template <class T>
    void CloseUI(bool needDestory = false) {
        CloseUI(engine::ecs::ComponentTypeName<T>(), needDestory);
    }
    // Hides every shown dialog but "MainPanel" (the level loader calls it while unloading).
    void CloseAllIsShowPanel();
    // Runs Init on every registered dialog (level start).
    void LoadCurrentUI();
    void EnableCanvas();
    void DisableCanvas();

    // The HUD: the dialog named "MainPanel" under the dialog canvas, cached once found.
    UIBase* MainPanel();
    // The loading panel below "UIRoot"; logs "loadingPanel is null" when there is none.
    LoadingPanelUI* LoadingPanel();

    engine::Canvas* UICanvas() const { return uiCanvas_.Get(); }
    engine::Camera* UICamera() const { return uiCamera_.Get(); }
    engine::Canvas* UpperRuntimeElements() const { return upperRuntimeElements_.Get(); }
    engine::Canvas* LowerRuntimeElements() const { return lowerRuntimeElements_.Get(); }
    engine::SceneObject* NormalLayer() const { return normal_.Get(); }
    engine::SceneObject* PopLayer() const { return pop_.Get(); }

    // The loaded dialog of that name, or null.
    UIBase* TryGetLoaded(const std::string& name) const;
    // Whether the name is on the open list of either layer.
    bool IsListedOpen(const std::string& name) const;

    static void Reflect(engine::Fields<UIManager>& f) { f.Field("uiBase", &UIManager::uiBase); }

private:
    using OpenList = std::vector<std::pair<std::string, engine::Ref<UIBase>>>;

    UIBase& OpenDialog(const std::string& typeName, const std::string& curName, bool loadByCurName);
    UIBase& LoadDialog(const std::string& prefabName, const std::string& newUiName);
    static UIBase* FindOpen(OpenList& list, const std::string& name);
    static void RemoveOpen(OpenList& list, const std::string& name);
    void CloseShown(OpenList& list, const char* logText);

    engine::Ref<engine::SceneObject> root_;
    engine::Ref<engine::SceneObject> normal_;
    engine::Ref<engine::SceneObject> pop_;
    engine::Ref<engine::Canvas> uiCanvas_;
    engine::Ref<engine::Camera> uiCamera_;
    engine::Ref<engine::Canvas> upperRuntimeElements_;
    engine::Ref<engine::Canvas> lowerRuntimeElements_;
    engine::Ref<UIBase> mainPanel_;
    engine::Ref<LoadingPanelUI> loadingPanel_;
    std::map<std::string, engine::Ref<UIBase>> uiDic;
    OpenList tempNormalUI;
    OpenList tempPopUI;
};
