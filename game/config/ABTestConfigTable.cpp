/*
 * Indexes the A/B test rows by key and looks them up. LoadConfig fills the index from configList
 * and GetABGroupValue searches only that index, so before the first load each key counts as having
 * no row.
 */
#include "game/config/ABTestConfigTable.h"

#include <stdexcept>

#include "engine/data/DataError.h"

namespace ABTest {

engine::Color ABTestConfig::GetRowColor() const {
    return isOpen ? engine::Color{0.8f, 1.0f, 0.8f, 1.0f} : engine::Color{1.0f, 0.8f, 0.8f, 1.0f};
}

void ABTestConfig::Reflect(engine::Fields<ABTestConfig>& f) {
    f.Field("editorID", &ABTestConfig::editorID)
        .Field("isOpen", &ABTestConfig::isOpen)
        .Field("key", &ABTestConfig::key)
        .Field("inEditorValue", &ABTestConfig::inEditorValue)
        .Field("runtimeDefaultValue", &ABTestConfig::runtimeDefaultValue)
        .Field("needMutipleGroup", &ABTestConfig::needMutipleGroup)
        .Field("vaildGroups", &ABTestConfig::vaildGroups)
        .Field("abDefaultGroups", &ABTestConfig::abDefaultGroups);
}

void ABTestConfigTable::LoadConfig() {
    IsInitlized = true;
    configMap_.clear();
    for (size_t i = 0; i < configList.size(); ++i) {
        // emplace keeps the first row and returns false for a repeated key, which ends the load
        // with an error.
        if (!configMap_.emplace(configList[i].key, i).second)
            throw engine::DataError(assetFile + ": key 'key': " + ABTestKeyName(configList[i].key) + " has two rows");
    }
}

const ABTestConfig& ABTestConfigTable::GetABGroupValue(ABTestKey key) const {
    auto it = configMap_.find(key);
    if (it == configMap_.end()) throw std::out_of_range(assetFile + ": key 'key': no row for " + ABTestKeyName(key));
    // The index holds positions rather than pointers, so reordering or removing rows calls for
    // another LoadConfig.
    return configList[it->second];
}

void ABTestConfigTable::Reflect(engine::Fields<ABTestConfigTable>& f) {
    f.Field("configList", &ABTestConfigTable::configList);
}

}  // namespace ABTest
