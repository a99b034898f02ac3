#pragma once
// The base of every dialog. Showing and hiding switch the dialog's own canvas; the object stays
// active, so a hidden dialog's per-frame work goes on.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

// The layer a dialog opens into; `Pop` draws above `Normal`.
enum class UIPanelType { Normal = 0, Pop = 1 };

class UIBase : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    UIPanelType panelType = UIPanelType::Normal;

    bool IsShow() const { return isShow; }

    // Caches the dialog's canvas and canvas group; runs when the dialog is loaded and again at every
    // level start. Derived dialogs call it first.
    virtual void Init();
    // Canvas on, shown, then onComplete (may be empty).
    virtual void OnEnter(Action onComplete);
    // Canvas off, hidden, then onComplete (may be empty).
    virtual void OnExit(Action onComplete);

    // Derived dialogs list these in their own Reflect.
    template <class T>
    static void ReflectBase(engine::Fields<T>& f) {
        f.Field("panelType", &UIBase::panelType);
    }
    static void Reflect(engine::Fields<UIBase>& f) { ReflectBase(f); }

protected:
    bool isShow = false;
};
