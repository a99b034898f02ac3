/*
 * Maps the cash multiplier and the three cash lists to named fields; the lists share the
 * LevelCashData mapping, so a key changed there affects all three.
 */
#include "game/config/MoneyConfig.h"

void LevelCashData::Reflect(engine::Fields<LevelCashData>& f) {
    f.Field("level", &LevelCashData::level).Field("money", &LevelCashData::money);
}

void MoneyConfig::Reflect(engine::Fields<MoneyConfig>& f) {
    f.Field("cashBoxMultiple", &MoneyConfig::cashBoxMultiple)
        .Field("regularCashConfigList", &MoneyConfig::regularCashConfigList)
        .Field("cashBoxConfigList", &MoneyConfig::cashBoxConfigList)
        .Field("buildCompletePopCashList", &MoneyConfig::buildCompletePopCashList);
}
