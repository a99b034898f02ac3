#pragma once
// An overgrown grass zone, cleared with the mower. It may offer once, 1 s after the player first
// stands in it without a working machine, to clear itself at once for a rewarded video.
#include <string>

#include "engine/data/Reflection.h"
#include "game/areaclean/MachineClearArea.h"

class GrassInteraction;

class GrassArea : public MachineClearArea {
public:
    bool needPopCleanRv = false;
    bool isRvPoped = false;
    std::string particlePrefab;  // template of the per-object cut effect
    engine::Ref<engine::SceneObject> mowerVisiable;  // the parked mower shown while nobody mows
    bool needMowerModel = true;

    void Awake() override;

    void Initialize() override;
    // The completion: clear all, effect, sound, machine closed, clean, "OnGrassAreaClean". A zone
    // already clean returns at once, so the event is raised once.
    void CleanArea() override;
    void MowerModelSetAcitve(bool active) override;
    void PopClearGrassRV();

    static void Reflect(engine::Fields<GrassArea>& f) {
        ReflectShared(f);
        f.Field("needPopCleanRv", &GrassArea::needPopCleanRv)
            .Field("particlePrefab", &GrassArea::particlePrefab)
            .Field("mowerVisiable", &GrassArea::mowerVisiable)
            .Field("needMowerModel", &GrassArea::needMowerModel);
    }

protected:
    void HandOver(IClearAreaMachine& machine, engine::SceneObject& object) override;
    void AfterRemovalStep() override;
    void OnPlayerStays() override { PopClearGrassRV(); }
    bool ClosesOnExit() const override { return !isClean; }

private:
    void PlayCutEffect(engine::Vec3 position);
    engine::Ref<GrassInteraction> grassInteraction_;
};
