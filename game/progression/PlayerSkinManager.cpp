/*
 * Keeps which skins the player owns and wears, puts the worn model on the player and drives the
 * shop's badge. Single settings such as the worn skin and the unlock flag are preferences of their
 * own, while ownership and watched ads sit in one record per skin. When the player spawns, the
 * saved skin is put on or the first-run choice is shown. Changes to cash, ownership or the unlock
 * state lead back to RefreshReddot, which works the badge out afresh.
 */
#include "game/progression/PlayerSkinManager.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/data/RunReport.h"
#include "game/config/Config.h"
#include "game/config/ConfigAssets.h"
#include "game/config/GamePlayConfig.h"
#include "game/config/SundryConfig.h"
#include "game/config/SystemUnlockCondition.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/ModelManager.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/SceneVariables.h"
#include "game/simulation/BikeContainer.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/Player.h"
#include "game/ui/PlayerSkinChoosePanel.h"
#include "game/ui/ReddotMananger.h"

void PlayerSkinManager::Awake() {
    MonoSingleton<PlayerSkinManager>::Awake();
    // A second manager stops here, so it is not kept across scenes and adds no second report
    // provider.
    if (Instance() != this) return;
    Owner().DontDestroyOnLoad();
    // Runs report the skins as the store holds them.
    engine::RunReport::Current().AddProvider([](engine::Json& report) {
        engine::Json owned = engine::Json::array();
        for (const SkinItemConfig& row : GetPlayerSkinConfig().allSkinItemList)
            if (IsOwned(row)) owned.push_back(PlayerSkinNameText(row.playerSkinName));
        report["progression"]["skin"] = {{"worn", PlayerSkinNameText(CurrentPlayerSkinName())},
                                         {"chosen", IsChooseSkinDone()},
                                         {"unlocked", IsUnlock()},
                                         {"owned", owned},
                                         {"cashSpend", TotalSkinCashSpend()}};
    });
}

void PlayerSkinManager::OnEnable() {
    // The flag keeps a repeated enable from adding the listener twice and tells OnDisable whether
    // there is one to remove.
    if (Instance() != this || listening_) return;
    listening_ = true;
    EventCenter::AddListener<int>("OnBuildComplete", this, &PlayerSkinManager::OnBuildComplete);
}

void PlayerSkinManager::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    EventCenter::RemoveListener<int>("OnBuildComplete", this, &PlayerSkinManager::OnBuildComplete);
    // The wallet subscription is made by OnPlayerSpawned, not OnEnable, so it may not exist yet.
    // After a disable and enable it returns with the next spawn.
    if (cashListening_) Data::Currency().onCashChange.Remove(this);
    cashListening_ = false;
}

const PlayerSkinConfig& PlayerSkinManager::GetPlayerSkinConfig() {
    // The rows spell their enum values as names, so the names must be registered before the table
    // is loaded.
    RegisterPlayerSkinNames();
    return ConfigAssets::Load<PlayerSkinConfig>(PlayerSkinConfig::kPath);
}

PlayerSkinDataModel& PlayerSkinManager::GetPlayerSkinDataModel() { return ModelManager::GetModel<PlayerSkinDataModel>("default"); }

// [SECTION] preference keys

double PlayerSkinManager::TotalSkinCashSpend() {
    const std::string text = PlayerPrefs::GetString(kTotalCashSpendKey, "0");
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one finite number of at least 0: "12abc" stops the parser early and
    // reads as 0, and so does "-5".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
        engine::Log::Error(std::string(kTotalCashSpendKey) + ": '" + text + "' is not a number; read as 0");
        return 0;
    }
    return value;
}

void PlayerSkinManager::SetTotalSkinCashSpend(double value) {
    char text[64];
    // Seventeen significant digits are enough to read the same double back, so repeated saving
    // does not make the total drift.
    std::snprintf(text, sizeof text, "%.17g", value);
    PlayerPrefs::SetString(kTotalCashSpendKey, text);
}

bool PlayerSkinManager::IsUnlock() { return PlayerPrefs::GetInt(kUnlockKey, 0) == 1; }
void PlayerSkinManager::SetIsUnlock(bool value) { PlayerPrefs::SetInt(kUnlockKey, value ? 1 : 0); }

PlayerSkinName PlayerSkinManager::CurrentPlayerSkinName() {
    // A player with no saved choice wears Style1.
    return static_cast<PlayerSkinName>(PlayerPrefs::GetInt(kCurrentSkinKey, static_cast<int>(PlayerSkinName::Style1)));
}

void PlayerSkinManager::SetCurrentPlayerSkinName(PlayerSkinName name) { PlayerPrefs::SetInt(kCurrentSkinKey, static_cast<int>(name)); }

bool PlayerSkinManager::IsChooseSkinDone() { return PlayerPrefs::GetInt(kChooseSkinKey, 0) == 1; }
void PlayerSkinManager::SetIsChooseSkinDone(bool value) { PlayerPrefs::SetInt(kChooseSkinKey, value ? 1 : 0); }

bool PlayerSkinManager::IsOpenAndUnlocked() { return IsUnlock() && Config::SundryConfig().NeedSkinSystem(); }

// Null is returned only when the table has no rows at all; otherwise a skin without a row falls
// back to the first one, so the player still gets something to wear.
const SkinItemConfig* PlayerSkinManager::WearableRow(PlayerSkinName name) {
    const PlayerSkinConfig& config = GetPlayerSkinConfig();
    if (const SkinItemConfig* row = config.GetSkinItemConfig(name)) return row;
    if (config.allSkinItemList.empty()) {
        engine::Log::Error(config.assetFile + ": no skin rows; skin " + std::to_string(static_cast<int>(name)) + " cannot be worn");
        return nullptr;
    }
    const SkinItemConfig& first = config.allSkinItemList.front();
    engine::Log::Error(config.assetFile + ": skin " + std::to_string(static_cast<int>(name)) + " has no row; wearing " +
                       PlayerSkinNameText(first.playerSkinName) + " instead");
    return &first;
}

const SkinItemConfig* PlayerSkinManager::CurrentPlayerSkinConfig() { return WearableRow(CurrentPlayerSkinName()); }

// Included skins count as owned without looking at the record. For the other kinds, DefaultActive
// among them, the saved isActive flag decides.
bool PlayerSkinManager::IsOwned(const SkinItemConfig& config) {
    if (config.activeMothod == ActiveMothod::Included) return true;
    if (config.activeMothod == ActiveMothod::Event && config.eventType == SkinEventType::Included) return true;
    return GetPlayerSkinDataModel().GetData(config.playerSkinName).isActive;
}

// [SECTION] wearing

void PlayerSkinManager::OnPlayerSpawned() {
    // The badge follows the wallet from the first level on (the wallet is not read while the game boots).
    if (PlayerSkinManager* manager = Instance(); manager && manager->listening_ && !manager->cashListening_) {
        manager->cashListening_ = true;
        // The handler is registered under the manager, which is the key OnDisable removes it by.
        Data::Currency().onCashChange.Add(manager, [](double) { RefreshReddot(); });
    }
    RefreshReddot();
    // The saved skin is put on at once when the game runs without the skin system or the choice
    // was already made.
    if (!Config::SundryConfig().NeedSkinSystem() || IsChooseSkinDone()) {
        InitSkin();
        return;
    }
    if (PlayerSkinManager* manager = Instance())
        manager->CreateChooseSkinPanel();
    else
        engine::Log::Warning("PlayerSkinManager: no skin manager runs; the first-run choice cannot be shown");
}

void PlayerSkinManager::InitSkin() { ChooseSkin(CurrentPlayerSkinName()); }

void PlayerSkinManager::ChooseSkin(PlayerSkinName name) {
    // Outside a level nothing happens, and the saved choice stays as it is.
    if (!SceneVariables::Instance()) return;
    const SkinItemConfig* row = WearableRow(name);
    if (!row) return;
    Player* player = engine::SceneObject::FindObjectOfType<Player>();
    if (player && player->skinParent) {
        engine::SceneObject& parent = *player->skinParent;
        // Counting down keeps the remaining indexes right while children are detached.
        for (size_t i = parent.ChildCount(); i-- > 0;) {
            engine::SceneObject& old = parent.GetChild(i);
            // Gone from the hierarchy now, so the new model is the parent's only child at once.
            old.SetActive(false);
            old.SetParent(nullptr, false);
            engine::SceneObject::Destroy(&old);
        }
        // A row without a model leaves the parent empty and logs nothing, yet the skin still
        // counts as worn below.
        engine::SceneObject* model =
            row->skinModel.empty() ? nullptr : engine::Resources::Current().TryInstantiate("Prefabs/" + row->skinModel, &parent);
        if (!model && !row->skinModel.empty()) engine::Log::Error("skin " + PlayerSkinNameText(row->playerSkinName) + ": no model template Prefabs/" + row->skinModel);
        if (model) {
            model->GetTransform().SetLocalPosition({0, 0, 0});
            model->GetTransform().SetLocalRotation(engine::Quat::Identity());
            if (engine::Animator* animator = model->TryGetComponent<engine::Animator>()) {
                // A negative id means there is no entity to hand the animator to; the player's own
                // reference is replaced either way.
                const int entity = player->EntityId();
                // The front carrier's storage entity is the player's own.
                if (entity >= 0) Project::Helper::EcsComponentHelper::AnimatorHelper::SetNewAnimator(entity, animator);
                player->animator.Reset(animator);
            }
            if (BikeContainer* bikes = player->bikeContainer.Get() ? player->bikeContainer.Get() : player->Owner().TryGetComponent<BikeContainer>()) {
                bikes->stickManTran.Reset(model);
                // A bike in use is activated again once the new model is in place, since the model
                // it was activated with has just been removed.
                if (bikes->curActiveBike != BikeName::Null) bikes->ActivateBike(bikes->curActiveBike);
            }
        }
    }
    // Listeners run before the choice is saved, so CurrentPlayerSkinName still gives the previous
    // skin during the event.
    EventCenter::Invoke("OnChooseSkin", *row);
    // The row's name is saved, not the requested one, so a fallback corrects the preference: if
    // skin 9 has no row and the first row is Style2, 2 is stored. This happens even when no player
    // was found to dress.
    SetCurrentPlayerSkinName(row->playerSkinName);
}

void PlayerSkinManager::CreateChooseSkinPanel() {
    // A level loaded again before the choice was made finds the choice still shown.
    if (Owner().TryGetComponentInChildren<PlayerSkinChoosePanel>(true)) return;
    // The panel becomes a child of this object, which outlives level loads; the check above relies
    // on that.
    if (!engine::Resources::Current().TryInstantiate(chooseSkinPanelTemplate, &Owner()))
        engine::Log::Error("PlayerSkinManager: no first-run choice template " + chooseSkinPanelTemplate);
}

// [SECTION] ownership

void PlayerSkinManager::SetSkinDataActive(PlayerSkinName name) {
    GetPlayerSkinDataModel().GetData(name).isActive = true;
    // Only this skin's key is written. The badge comes afterwards because buying the last
    // affordable skin has to clear it.
    GetPlayerSkinDataModel().SaveData(name);
    RefreshReddot();
}

void PlayerSkinManager::AddSkinRvRequireCount(PlayerSkinName name) {
    // Ads do not affect the badge, so it is not refreshed here.
    GetPlayerSkinDataModel().GetData(name).watchedAd += 1;
    GetPlayerSkinDataModel().SaveData(name);
}

int PlayerSkinManager::GetSkinRvRequireCount(PlayerSkinName name) { return GetPlayerSkinDataModel().GetData(name).watchedAd; }

bool PlayerSkinManager::CheckSkinDataRvEnough(PlayerSkinName name) {
    const SkinItemConfig* row = GetPlayerSkinConfig().GetSkinItemConfig(name);
    // With requiredAd 3, a count of 2 fails and 3 passes; a requirement of 0 is met from the
    // start. A skin without a row is never enough.
    return row && GetSkinRvRequireCount(name) >= row->requiredAd;
}

// [SECTION] feature unlock

void PlayerSkinManager::OnBuildComplete(int buildId) {
    // Once unlocked, later builds are ignored, so the unlock event is not raised again from here.
    if (!Config::SundryConfig().NeedSkinSystem() || IsUnlock()) return;
    SystemUnlockCondition::UnlockSystem(Config::GamePlayConfig().GlobalGameConfig().skinUnlockCondition, buildId,
                                        [] { UnlockSkinSystem(); });
}

void PlayerSkinManager::UnlockSkinSystem() {
    // The flag is set first because RefreshReddot, and any listener that asks IsUnlock, reads it
    // back from the preferences.
    SetIsUnlock(true);
    EventCenter::Invoke("OnSkinSystemUnlock");
    RefreshReddot();
}

// The badge lights when at least one unowned CashAndAds skin is within reach: with a price of 500,
// cash of 500 is enough and 499 is not. Rows priced 0 are left out. While the system is closed the
// value written is 0, which also clears a badge shown earlier.
void PlayerSkinManager::RefreshReddot() {
    bool affordable = false;
    if (IsOpenAndUnlocked()) {
        const double cash = Data::Currency().Cash();
        for (const SkinItemConfig& row : GetPlayerSkinConfig().allSkinItemList)
            if (row.activeMothod == ActiveMothod::CashAndAds && row.price > 0 && cash >= row.price && !IsOwned(row)) affordable = true;
    }
    ReddotMananger::Instance().ChangeValue(kReddotPath, affordable ? 1 : 0);
}
