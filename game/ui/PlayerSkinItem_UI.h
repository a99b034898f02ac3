#pragma once
// One row of the skin shop's list: the skin's picture, its selected and locked marks and a background
// that tells owned from not owned and the selected skin from the others.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/PlayerSkinConfig.h"

class PlayerSkinItem_UI : public engine::Component {
public:
    engine::Ref<engine::Button> click_btn;
    engine::Ref<engine::SceneObject> isSelectObj;
    engine::Ref<engine::SceneObject> isLockedObj;
    engine::Ref<engine::Image> skinPreview;
    engine::Ref<engine::Image> skinBg_img;
    engine::Ref<engine::Image> selectBg_img;
    engine::Color lockBgColor{0.55f, 0.55f, 0.58f, 1};
    engine::Color selectBgColor{1.0f, 0.75f, 0.25f, 1};
    engine::Color unSelectBgColor{1.0f, 1.0f, 1.0f, 1};

    const SkinItemConfig* Config() const { return config_; }
    SkinItemData* Data() const { return data_; }
    PlayerSkinName CurSkinName() const { return config_ ? config_->playerSkinName : PlayerSkinName::None; }

    void Init(const SkinItemConfig& config, SkinItemData& data);
    void UpdateItemState();
    // The row's click, bound by the shop when it makes the row.
    void SetOnClick(std::function<void()> onClick);

    void OnDestroy() override;

    static void Reflect(engine::Fields<PlayerSkinItem_UI>& f);

private:
    const SkinItemConfig* config_ = nullptr;
    SkinItemData* data_ = nullptr;
    bool isInit = false;
    int clickId_ = -1;
};
