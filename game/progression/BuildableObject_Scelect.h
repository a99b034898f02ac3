#pragma once
// A build spot whose flagged steps end in a choice of appearance: paying such a step only raises the
// level and tells the owner, which opens the build-choice dialog; the stars, "OnBuildComplete" and the
// save come with the choice. At the last level, while the best cell was not taken at every level, a
// second label offers one extra choice that grants the largest bonus of the build.
//
// The record keeps the chosen cell of every build level (-1 while none), the last cell chosen and
// whether the extra choice was taken.
#include <vector>

#include "game/framework/CurrencyAction.h"
#include "game/progression/BuildData.h"
#include "game/progression/BuildableObject.h"

class BuildableObject_Scelect : public BuildableObject {
public:
    int curSelectIndex = 0;
    engine::Ref<CostLabel> levelMaxCostLabel;  // the extra choice's label
    bool playerInMaxRange = false;
    float maxCostLabelTimer = 0;
    bool fillLabelCompete = false;
    bool invokeLabelFull = false;
    std::vector<BuildData::BuildLevelData> levelDataList;
    bool isSelectMax = false;

    // Raised once per entry when the extra label has filled.
    CurrencyAction<> fillLabelFull;

    int CurSelectIndex() const { return curSelectIndex; }
    void SetCurSelectIndex(int index) { curSelectIndex = index; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    void BuildComplete() override;
    void LoadData(int index) override;
    void SaveData() override;

    // The dialog's "OnBuildSelectComplete" and "OnMaxBuildSelectComplete", forwarded by the station;
    // another build's id is ignored.
    void OnNewBuildChoosed(int buildID, int configIdx);
    void OnMaxBuildChoosed(int buildID, int configIdx);

    // At the last level, before the extra choice, while the bonus is below the build's maximum.
    bool CheckToPopLevelMaxCostLabel() const;
    void RecordChooseLevelIdx(int level, int idx, bool isMax);
    void MaxCostBuild();
    void UpdateFillLabel();
    void ResetFillLabel();
    void OnPlayerEnterMaxCostLabel();
    void OnPlayerExitMaxCostLabel();

    static void Reflect(engine::Fields<BuildableObject_Scelect>& f) {
        ReflectBase(f);
        f.Field("levelMaxCostLabel", &BuildableObject_Scelect::levelMaxCostLabel);
    }

    // A choice step was paid and its choice not taken yet (this run).
    bool ChoicePending() const { return choicePending_; }

    // The run report's "progression.buildChoices": every saved spot with a choice of looks, in every
    // restaurant. Installed once per run by the level start.
    static void InstallReport();

private:
    struct BuildChoiceReportFlag {};
    void ShowMaxLabel(bool shown);
    void Confetti();

    bool choicePending_ = false;
};
