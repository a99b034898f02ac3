/*
 * Converts skin names, designer rows and saved records between their values in code and their
 * stored form. The text from PlayerSkinNameText is both the name registered for reading rows and
 * the tail of each record's preference key, so changing it would cut players off from their saved
 * records.
 */
#include "game/progression/PlayerSkinConfig.h"

#include "game/framework/PlayerPrefs.h"

std::string PlayerSkinNameText(PlayerSkinName name) {
    const int n = static_cast<int>(name);
    if (n == 0) return "None";
    // The bound must follow the last enum value, here and in the two loops over the names.
    if (n < 0 || n > 25) return "";
    return "Style" + std::to_string(n);
}

// The match is exact: "Style7" gives Style7, while "Style07" or "style7" gives None.
PlayerSkinName ParsePlayerSkinName(const std::string& text) {
    for (int n = 1; n <= 25; ++n)
        if (text == PlayerSkinNameText(static_cast<PlayerSkinName>(n))) return static_cast<PlayerSkinName>(n);
    return PlayerSkinName::None;
}

void RegisterPlayerSkinNames() {
    // The skin names are registered last, so finding them present means the two other enums are
    // registered too.
    if (engine::Enums::IsRegistered<PlayerSkinName>()) return;
    engine::Enums::Register<ActiveMothod>({{"DefaultActive", ActiveMothod::DefaultActive},
                                           {"Event", ActiveMothod::Event},
                                           {"CashAndAds", ActiveMothod::CashAndAds},
                                           {"Ads", ActiveMothod::Ads},
                                           {"Included", ActiveMothod::Included}});
    engine::Enums::Register<SkinEventType>({{"NULL", SkinEventType::NULL_},
                                            {"BattlePass", SkinEventType::BattlePass},
                                            {"Included", SkinEventType::Included}});
    std::vector<std::pair<std::string, PlayerSkinName>> names;
    for (int n = 0; n <= 25; ++n) names.emplace_back(PlayerSkinNameText(static_cast<PlayerSkinName>(n)), static_cast<PlayerSkinName>(n));
    engine::Enums::Register<PlayerSkinName>(names);
}

void SkinItemConfig::Reflect(engine::Fields<SkinItemConfig>& f) {
    f.Field("playerSkinName", &SkinItemConfig::playerSkinName)
        .Field("unlockRestaurant", &SkinItemConfig::unlockRestaurant)
        .Field("activeMothod", &SkinItemConfig::activeMothod)
        .Field("eventType", &SkinItemConfig::eventType)
        .Field("skinEventDescription", &SkinItemConfig::skinEventDescription)
        .Field("skinModel", &SkinItemConfig::skinModel)
        .Field("skinImage", &SkinItemConfig::skinImage)
        .Field("previewColors", &SkinItemConfig::previewColors)
        .Field("playerMoveSpeedAdd", &SkinItemConfig::playerMoveSpeedAdd)
        .Field("playerRecycleTrashAdd", &SkinItemConfig::playerRecycleTrashAdd)
        .Field("playerCapacityAdd", &SkinItemConfig::playerCapacityAdd)
        .Field("price", &SkinItemConfig::price)
        .Field("lockDescription", &SkinItemConfig::lockDescription)
        .Field("requiredAd", &SkinItemConfig::requiredAd);
}

const SkinItemConfig* PlayerSkinConfig::GetSkinItemConfig(PlayerSkinName name) const {
    // With duplicate names the earlier row wins. The pointer refers into the list and holds only
    // while the list is not changed.
    for (const SkinItemConfig& row : allSkinItemList)
        if (row.playerSkinName == name) return &row;
    return nullptr;
}

void to_json(nlohmann::json& j, const SkinItemData& d) {
    // The style is saved as its number, so reordering the enum would change what existing records
    // mean.
    j = nlohmann::json{{"skinStyle", static_cast<int>(d.skinStyle)},
                       {"isUnlocked", d.isUnlocked},
                       {"isActive", d.isActive},
                       {"watchedAd", d.watchedAd}};
}

void from_json(const nlohmann::json& j, SkinItemData& d) {
    // Anything but an object is rejected here; inside an object, a field that is absent falls back
    // to its default, but one of the wrong type still throws.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a skin record is an object", &j);
    d.skinStyle = static_cast<PlayerSkinName>(j.value("skinStyle", 0));
    d.isUnlocked = j.value("isUnlocked", false);
    d.isActive = j.value("isActive", false);
    d.watchedAd = j.value("watchedAd", 0);
}

SkinItemData& PlayerSkinDataModel::GetData(PlayerSkinName name) {
    // References into a std::map stay valid when other skins are added, so a caller may keep one
    // record while reading the next.
    auto it = skinItemDataDict.find(name);
    if (it == skinItemDataDict.end())
        it = skinItemDataDict.emplace(name, JsonToData<SkinItemData>(kKey + PlayerSkinNameText(name))).first;
    return it->second;
}

// Going through GetData means a skin not touched yet is read from the store before it is written
// back.
void PlayerSkinDataModel::SaveData(PlayerSkinName name) { DataToJson(kKey + PlayerSkinNameText(name), GetData(name)); }

void PlayerSkinDataModel::Save() {
    for (const auto& [name, record] : skinItemDataDict) DataToJson(kKey + PlayerSkinNameText(name), record);
}
