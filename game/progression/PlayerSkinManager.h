#pragma once
// The player's skins for the whole run: the rows, the saved ownership records and the preference keys
// of the feature ("PlayerSkinUnlock", "PlayerCurrentSkin", "PlayerIsChooseSkin", "TotalSkinCashSpend").
// It puts the worn model on the player and announces every change with "OnChooseSkin" (the row), which
// the player's stat handle turns into the skin's bonuses. The feature opens on a build completion by
// the game-wide skin rule; until the first-run choice is made a spawn shows the choice instead.
#include <string>

#include "engine/data/Reflection.h"
#include "game/framework/MonoSingleton.h"
#include "game/progression/PlayerSkinConfig.h"

class PlayerSkinManager : public MonoSingleton<PlayerSkinManager> {
public:
    static constexpr const char* kUnlockKey = "PlayerSkinUnlock";
    static constexpr const char* kCurrentSkinKey = "PlayerCurrentSkin";
    static constexpr const char* kChooseSkinKey = "PlayerIsChooseSkin";
    static constexpr const char* kTotalCashSpendKey = "TotalSkinCashSpend";

    // The skin picked in the shop; worn when the shop closes.
    PlayerSkinName currentPlayerSkinSelectName = PlayerSkinName::None;
    // The first-run choice's template under "UI/".
    std::string chooseSkinPanelTemplate = "UI/PlayerSkinChoosePanel";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static const PlayerSkinConfig& GetPlayerSkinConfig();
    static PlayerSkinDataModel& GetPlayerSkinDataModel();

    static double TotalSkinCashSpend();
    static void SetTotalSkinCashSpend(double value);
    static bool IsUnlock();
    static void SetIsUnlock(bool value);
    static PlayerSkinName CurrentPlayerSkinName();
    static void SetCurrentPlayerSkinName(PlayerSkinName name);
    static bool IsChooseSkinDone();
    static void SetIsChooseSkinDone(bool value);
    // Unlocked and switched on by the tuning switch.
    static bool IsOpenAndUnlocked();
    // The row of the worn skin; a stored name without a row gives the first row (logged).
    static const SkinItemConfig* CurrentPlayerSkinConfig();
    // The row to wear for `name`: its own, else the first row (logged); null only for an empty table.
    static const SkinItemConfig* WearableRow(PlayerSkinName name);

    // Owned by its record, or from the start (`Included`, or an `Event` skin of event type `Included`).
    static bool IsOwned(const SkinItemConfig& config);

    // What a level's spawn of the player does: wears the stored skin, or shows the first-run choice
    // while it is not made (the skin switch on).
    static void OnPlayerSpawned();
    // Wears the stored skin.
    static void InitSkin();
    // Puts the skin's model on the player and raises "OnChooseSkin"; stores it as worn. Without a level
    // nothing happens.
    static void ChooseSkin(PlayerSkinName name);
    // The first-run choice from its template, as a child of the manager.
    void CreateChooseSkinPanel();

    static void SetSkinDataActive(PlayerSkinName name);
    static void AddSkinRvRequireCount(PlayerSkinName name);
    static int GetSkinRvRequireCount(PlayerSkinName name);
    static bool CheckSkinDataRvEnough(PlayerSkinName name);

    void OnBuildComplete(int buildId);
    static void UnlockSkinSystem();

    // The HUD skin button's badge: lit while a skin the wallet covers is for sale.
    static constexpr const char* kReddotPath = "PlayerSkin/Affordable";
    static void RefreshReddot();

    static void Reflect(engine::Fields<PlayerSkinManager>& f) {
        f.Field("chooseSkinPanelTemplate", &PlayerSkinManager::chooseSkinPanelTemplate);
    }

private:
    bool listening_ = false;
    bool cashListening_ = false;
};
