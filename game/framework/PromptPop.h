#pragma once
// The toast: a short text that pops up over the screen ("Not Enough Gem!") and goes back to its pool
// 2 s of game time later. Toasts shown meanwhile are further objects, all visible.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "engine/ui/Text.h"
#include "game/framework/Poolable.h"

class PromptPop : public engine::Component, public IPool {
public:
    static constexpr const char* AdIsNotReady = "Ad is not ready!!!";

    engine::Ref<engine::Text> txt;
    // The object's pop animation: the animator and the state played on every show (designer data).
    engine::Ref<engine::Animator> animator;
    std::string showState;

    // A toast from the "PromptPop" pool or template, under the dialog manager's lower runtime canvas.
    static PromptPop& Create(const std::string& content);
    void Show(const std::string& content);
    void Recycle();

    static void Reflect(engine::Fields<PromptPop>& f);

private:
    engine::RoutineHandle recycle_;
};
