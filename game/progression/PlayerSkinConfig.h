#pragma once
// The player's skins: their names, how each is owned, the designer rows ("Configs/Global/PlayerSkinConfig",
// in display order) and the saved record of each skin.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/data/Reflection.h"
#include "game/framework/ModelBase.h"
#include "game/progression/Restaurant.h"

enum class PlayerSkinName {
    None = 0,
    Style1, Style2, Style3, Style4, Style5, Style6, Style7, Style8, Style9, Style10,
    Style11, Style12, Style13, Style14, Style15, Style16, Style17, Style18, Style19, Style20,
    Style21, Style22, Style23, Style24, Style25
};
// "None", "Style1" ... "Style25"; "" for a number outside the enumeration.
std::string PlayerSkinNameText(PlayerSkinName name);
// The value of a name text; None when the text names none.
PlayerSkinName ParsePlayerSkinName(const std::string& text);

// How a skin becomes owned.
enum class ActiveMothod { DefaultActive = 0, Event = 1, CashAndAds = 2, Ads = 3, Included = 4 };
enum class SkinEventType { NULL_ = 0, BattlePass = 1, Included = 2 };

// Registers the names the skin rows are written with (once per process).
void RegisterPlayerSkinNames();

struct SkinItemConfig {
    PlayerSkinName playerSkinName = PlayerSkinName::None;
    RestaurantSystem::Restaurant unlockRestaurant{};
    ActiveMothod activeMothod = ActiveMothod::DefaultActive;
    SkinEventType eventType = SkinEventType::NULL_;
    std::string skinEventDescription;
    std::string skinModel;  // the character model's template ("Prefabs/" + this)
    std::string skinImage;  // the list picture (an icon name; "" draws the preview colours)
    // What the list row and the shop's preview draw: the body, the head and the hat.
    std::vector<engine::Color> previewColors;
    float playerMoveSpeedAdd = 0;     // a fraction of the base move speed
    float playerRecycleTrashAdd = 0;  // a fraction added to recycled-trash income
    int playerCapacityAdd = 0;
    double price = 0;
    std::string lockDescription;
    int requiredAd = 0;

    static void Reflect(engine::Fields<SkinItemConfig>& f);
};

class PlayerSkinConfig {
public:
    static constexpr const char* kPath = "Configs/Global/PlayerSkinConfig";

    std::vector<SkinItemConfig> allSkinItemList;
    std::string assetFile;

    // The first row with that name, or null.
    const SkinItemConfig* GetSkinItemConfig(PlayerSkinName name) const;
    const std::vector<SkinItemConfig>& GetAllSkinItemList() const { return allSkinItemList; }

    static void Reflect(engine::Fields<PlayerSkinConfig>& f) { f.Field("allSkinItemList", &PlayerSkinConfig::allSkinItemList); }
};

struct SkinItemData {
    PlayerSkinName skinStyle = PlayerSkinName::None;
    bool isUnlocked = false;
    bool isActive = false;  // owned
    int watchedAd = 0;
};
void to_json(nlohmann::json& j, const SkinItemData& d);
// Missing fields keep their defaults.
void from_json(const nlohmann::json& j, SkinItemData& d);

// The saved records, one preference key per skin ("default" + "PlayerSkinData" + "Style3"), each read
// on first use; a missing or unreadable record starts fresh.
class PlayerSkinDataModel : public ModelBase {
public:
    static constexpr const char* kKey = "PlayerSkinData";

    SkinItemData& GetData(PlayerSkinName name);
    void SaveData(PlayerSkinName name);
    // Every record read so far.
    void Save() override;
    void Load() override {}

private:
    std::map<PlayerSkinName, SkinItemData> skinItemDataDict;
};
