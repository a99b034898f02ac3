#pragma once
// The persistent game manager, created from its template by start-up. Every frame it lets the
// remote-configuration client re-read pending A/B tests, then sums the red-dot tree's marked nodes.
#include "engine/data/Reflection.h"
#include "engine/task/Task.h"
#include "game/framework/MonoSingleton.h"

class GameManager : public MonoSingleton<GameManager> {
public:
    void Update() override;
    void OnDestroy() override;

    // Completes after one frame; start-up awaits it.
    engine::Task<void> Init();

    // Seconds of real and of game-time play, from the reset clock's play-time counters.
    static int GetAppOpenTime();
    static int GetAppOpenTime_Scaled();

    // Cleared by the scene registry the first time a level starts.
    bool EnterGameToLoadingEvent() const { return enterGameToLoadingEvent_; }
    void SetEnterGameToLoadingEvent(bool value) { enterGameToLoadingEvent_ = value; }

    static void Reflect(engine::Fields<GameManager>&) {}

private:
    bool enterGameToLoadingEvent_ = true;
};
