/*
 * Keeps one application-wide set of names and sets the time scale as names enter and leave it.
 */
#include "game/framework/GamePause.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

GamePause::State& GamePause::Current() { return engine::Application::Current().GetOrAddService<State>(); }

void GamePause::Hold(const std::string& who) {
    Current().holders.insert(who);
    engine::Time::SetTimeScale(0);
}

void GamePause::Release(const std::string& who) {
    State& state = Current();
    // Without this return, a stray release while nobody holds a pause would set the time scale to
    // 1 over a value set elsewhere.
    if (state.holders.erase(who) == 0) return;
    if (state.holders.empty()) engine::Time::SetTimeScale(1);
}

bool GamePause::IsPaused() { return !Current().holders.empty(); }

bool GamePause::IsHeldBy(const std::string& who) { return Current().holders.count(who) > 0; }
