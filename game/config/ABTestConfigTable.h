#pragma once
// The designer's table of A/B tests inside the gameplay configuration: per test whether it takes
// remote values, its group while closed, its default group while open, and its valid groups.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Reflection.h"
#include "game/framework/ABTestKey.h"

namespace ABTest {

struct ABTestConfig {
    std::string editorID;  // a label for the designer
    bool isOpen = false;
    ABTestKey key = ABTestKey::EmptyKey;
    ABGroupType inEditorValue = ABGroupType::DEFAULT;
    ABGroupType runtimeDefaultValue = ABGroupType::DEFAULT;
    bool needMutipleGroup = false;
    std::vector<ABGroupType> vaildGroups;
    std::vector<ABGroupType> abDefaultGroups{ABGroupType::A, ABGroupType::B};

    const std::vector<ABGroupType>& VaildGroups() const { return needMutipleGroup ? vaildGroups : abDefaultGroups; }
    // Editor display only.
    engine::Color GetRowColor() const;
    void UpdateColor() {}

    static void Reflect(engine::Fields<ABTestConfig>& f);
};

class ABTestConfigTable {
public:
    bool IsInitlized = false;
    std::vector<ABTestConfig> configList;
    std::string assetFile;  // the file read, named by failed lookups

    // Indexes the rows by key; a key listed twice is a data error.
    void LoadConfig();
    // Throws std::out_of_range for a key without a row.
    const ABTestConfig& GetABGroupValue(ABTestKey key) const;
    // Key → position in configList.
    const std::map<ABTestKey, size_t>& ConfigMap() const { return configMap_; }

    static void Reflect(engine::Fields<ABTestConfigTable>& f);

private:
    std::map<ABTestKey, size_t> configMap_;
};

}  // namespace ABTest
