#pragma once
// The build spot that opens a new area. Its lock opening brings the investor (when the row asks for
// one), who pays a gift before the price label shows; paying the zone switches the environment, hides
// the obstacle and makes the area overgrown (its clearing zone) or starts its floor grass. A visit
// pending when the game stopped is replayed at the next start; a zone whose lock opens at the start
// (nothing to wait for) gets its visit then, once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/config/cfg/InvestorConfig.h"
#include "game/progression/Area.h"
#include "game/progression/IBuildable.h"
#include "game/progression/ILockObj.h"

class Investor;

class InvestorZone : public engine::Component, public IBuildable, public ILockObj {
public:
    engine::Ref<engine::SceneObject> investorPoint, costLabel, obscaleVisiable;
    engine::Ref<Investor> investor;
    Area investorArea = Area::Area1;

    void OnEnable() override;
    void OnDisable() override;

    BuildableObject* GetBuild() override;
    void InitBuild() override;
    void OnUpgrade(int level) override;

    void Unlock() override;
    void SetUnlock(bool unlock) override;
    void SetLockLevel(int) override {}
    bool IsUnlocked() const override { return _isUnlcoked; }

    // The zone's row, or null when the table lacks one (logged once).
    const cfg::build::InvestorConfig* InvestorConfig();
    bool GrassCleanDone() const;
    void SetGrassCleanDone(bool done);
    // A visit that began (lock opened) and has not paid its gift yet.
    bool InvestorVisitPending() const;
    // The lock opened in play once (the visit came or is pending).
    bool InvestorVisitBegun() const;
    void InvestorUnlock();
    void UnlockCostLabel();
    void SetCurrentEnviromentArea();
    void CreateGrassToCurrentArea();
    void ResetGrassArea();
    void OnGrassClean(Area area);

    static void Reflect(engine::Fields<InvestorZone>& f) {
        f.Field("investorPoint", &InvestorZone::investorPoint)
            .Field("costLabel", &InvestorZone::costLabel)
            .Field("investor", &InvestorZone::investor)
            .Field("obscaleVisiable", &InvestorZone::obscaleVisiable)
            .Field("investorArea", &InvestorZone::investorArea);
    }

private:
    std::string Key(const char* prefix) const;
    void SetVisitPending(bool pending);
    void ActivateFloorGrass();
    void ShowObstacle();
    // A copy of the effect template at "Prefabs/" + path, or null (logged) when there is none.
    engine::SceneObject* CreateEffect(const std::string& path);

    const cfg::build::InvestorConfig* config_ = nullptr;
    bool configLooked_ = false;
    BuildableObject* build_ = nullptr;
    bool _isUnlcoked = false;
};
