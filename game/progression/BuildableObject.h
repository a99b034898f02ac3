#pragma once
// A build spot: the place where something is built and then upgraded level by level. It reads each
// level's price and stars from the current game level's build table, drains the price from the wallet
// frame by frame while the player stands still on its label, and on completion awards the stars,
// tells the owning IBuildable, raises "OnBuildComplete" and saves its record.
//
// Cash paid in a frame and the spot's remaining cost are written in that same frame (the wallet
// writes on every change), so a kill between two frames never loses nor duplicates cash.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/config/BuildConfig.h"
#include "game/config/BuildPopPanelTable.h"
#include "game/progression/Area.h"
#include "game/progression/CostLabel.h"

class IBuildable;

class BuildableObject : public engine::Component {
public:
    static constexpr const char* BuildCompleteCountData = "BuildCompleteCountData";

    int BuildID = 1001;
    Area area = Area::StartArea;
    engine::Ref<CostLabel> costLabel;
    bool isRvBuild = false;
    int rvBuildLevel = 0;
    float noncostFillTime = 2;  // seconds on the label before the video is asked for

    float noncostTimer = 0;
    bool noncostComplete = false;
    bool playerInRange = false;
    double cost = 0;  // cash still to pay for the current build level
    int buildLevel = 0;
    int switchPropIndex = 0;
    double curBuildCost = 0;  // paid since the record was last saved with its analytics
    float timer = 0;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Build();
    virtual void BuildComplete();
    virtual void OnPlayerEnter();
    virtual void OnPlayerExit();
    virtual void LoadData(int index);
    virtual void SaveData();

    bool IsRvBuild() const { return isRvBuild && rvBuildLevel == buildLevel + 1; }
    void RvCostBuild();
    void CostBuild();
    // 9999 at or past the last level.
    double GetCost(int level) const;
    // 0 at or past the last level.
    int GetStar(int level) const;
    bool IsLevelMax() const;
    // Not at the last level and the player holds the stars the next step asks for.
    bool CheckCondition() const;
    void UpdateCostLabelCost();
    void SetCostLabelInfo(double cost, int level, int index);
    void RecordTotalBuildCashSpendData(int level);
    void CheckToPopPanels();
    void ResetRvBuild();
    void OnStarChanged(int amount);
    void OnCostLabelShow(bool shown);
    void SetBuildCompleteAnalyticsPoint();

    // Null until bound, and for a spot whose build row is missing.
    const ::BuildConfig* BuildConfig() const { return buildConfig_; }
    const ::BuildPopPanelConfig* BuildPopPanelConfig() const { return buildPopPanelConfig_; }
    IBuildable* GetIBuildable() const;

    // The per-frame share of a level's cost: cost × dt to the nearest whole number (halves to even),
    // at least 1, then at most the cash and at most what is left to pay.
    static double DrainStep(double levelCost, float deltaTime, double cash, double remaining);

    static void Reflect(engine::Fields<BuildableObject>& f) { ReflectBase(f); }
    // The spot's designer fields, for derived spots' own Reflect.
    template <class T>
    static void ReflectBase(engine::Fields<T>& f) {
        f.Field("BuildID", &BuildableObject::BuildID)
            .Field("area", &BuildableObject::area)
            .Field("costLabel", &BuildableObject::costLabel)
            .Field("isRvBuild", &BuildableObject::isRvBuild)
            .Field("rvBuildLevel", &BuildableObject::rvBuildLevel)
            .Field("noncostFillTime", &BuildableObject::noncostFillTime);
    }

protected:
    // One bill from the player to the label, with its sound and haptic.
    void FlyMoneyProp();
    // Writes the record's level and remaining cost, without the analytics of SaveData.
    void StoreRecord();

    const ::BuildConfig* buildConfig_ = nullptr;
    const ::BuildPopPanelConfig* buildPopPanelConfig_ = nullptr;
    bool bound_ = false;
    bool inert_ = false;  // the build row is missing
};
