#pragma once
// The cost forms of a build-choice cell, one per way a choice is paid: free, by a video (or a
// ticket), by gems, or by gems or a video. The cell shows the form of its choice's type; the form
// raises its onGetChoice once when the payment succeeds and then forgets it.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/SelectBuildTable.h"
#include "game/ui/Button_RV.h"

class BuildCellSubPanel : public engine::Component {
public:
    using CellConfig = SelectBuildConfig::LevelConfig::CellConfig;
    using SelectType = CellConfig::SelectType;

    SelectType cellType = SelectType::NULL_;
    std::function<void()> onGetChoice;
    int chioseIndex = 0;
    int buildID = 0;
    int buildLevel = 0;
    bool isSelectMax = false;

    virtual void Init(const CellConfig& cellConfig, int index, int buildID, int buildLevel, bool isSelectMax);
    virtual void Show();
    virtual void Hide();

    // "BuildID_{id}" and "_Extra" for the extra choice, else "_BuildLevel{level}".
    std::string SourceText() const;

    template <class T>
    static void ReflectBase(engine::Fields<T>& f) {
        f.Field("cellType", &BuildCellSubPanel::cellType);
    }

protected:
    // Raises onGetChoice once and clears it.
    void RaiseChoice();
};

// Free: its button takes the choice.
class DefaultBuildCell : public BuildCellSubPanel {
public:
    engine::Ref<engine::Button> btn_get;

    void OnEnable() override;
    void OnDisable() override;
    void OnGetClick();

    static void Reflect(engine::Fields<DefaultBuildCell>& f) {
        ReflectBase(f);
        f.Field("btn_get", &DefaultBuildCell::btn_get);
    }

private:
    int clickId_ = -1;
};

// What the video and the gem forms share, each half used by the forms that have it.
class PaidBuildCell : public BuildCellSubPanel {
public:
    engine::Ref<Button_RV> btn_rv;       // the video half
    engine::Ref<engine::Button> btn_gem;  // the gem half
    engine::Ref<engine::Text> price_txt;
    int gemCount = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Init(const CellConfig& cellConfig, int index, int buildID, int buildLevel, bool isSelectMax) override;

    // Too few gems: the prompt "Not Enough Gem!" and nothing else; else the gems are paid, the wallet
    // saved and the choice taken.
    void OnGemClick();
    void OnRvReward() { RaiseChoice(); }

    template <class T>
    static void ReflectPaid(engine::Fields<T>& f) {
        ReflectBase(f);
        f.Field("btn_rv", &PaidBuildCell::btn_rv).Field("btn_gem", &PaidBuildCell::btn_gem).Field("price_txt", &PaidBuildCell::price_txt);
    }

private:
    void InitRv();
    void InitGem(const CellConfig& cellConfig);

    int gemClickId_ = -1;
};

class RvBuildCell : public PaidBuildCell {
public:
    static void Reflect(engine::Fields<RvBuildCell>& f) { ReflectPaid(f); }
};

class GemBuildCell : public PaidBuildCell {
public:
    static void Reflect(engine::Fields<GemBuildCell>& f) { ReflectPaid(f); }
};

class GemAndRvBuildCell : public PaidBuildCell {
public:
    static void Reflect(engine::Fields<GemAndRvBuildCell>& f) { ReflectPaid(f); }
};
