#pragma once
// A stat made of a base value and named modifiers. Each source of change owns one key, so changing
// again replaces its own modifier and ending removes exactly its contribution. The final value is the
// base folded through the modifiers in priority order (First, then Normal, then Last); modifiers are
// functions run at every recomputation, so one that reads live state (the base, a skill's value)
// follows it the next time anything recomputes. There is no change notification: owners push the new
// final value to whoever caches it.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

enum class PriorityLevel { First = 1, Normal = 2, Last = 3 };

// The key of each source that changes stats.
struct ModifierKeys {
    static constexpr const char* UpgradeTable = "UpgradeTable";
    static constexpr const char* SelectSkill = "SelectSkill";
    static constexpr const char* PlayerBonus = "PlayerBonus";
    static constexpr const char* IncreaseCapacityRV = "IncreaseCapRV";
    static constexpr const char* PlayerSkinSkill = "PlayerSkinSkill";
    static constexpr const char* UpgradeTreeSkill = "UpgradeTreeSkill";
};

template <class T>
class AttributeModifier {
public:
    using Modifier = std::function<T(T)>;

    AttributeModifier() : AttributeModifier(T{}) {}
    explicit AttributeModifier(T baseValue) : _baseValue(std::move(baseValue)) { CalculateFinalValue(); }

    const T& BaseValue() const { return _baseValue; }
    void SetBaseValue(T value) {
        _baseValue = std::move(value);
        CalculateFinalValue();
    }
    const T& FinalValue() const { return finalValue_; }

    // Replaces whatever the key held, priority included; the key then sits after the other keys of
    // its level.
    void AddOrUpdateModifier(const std::string& key, PriorityLevel priority, Modifier modifier) {
        modifiers_[key] = {priority, std::move(modifier)};
        order_.erase(std::remove(order_.begin(), order_.end(), key), order_.end());
        order_.push_back(key);
        std::stable_sort(order_.begin(), order_.end(), [this](const std::string& a, const std::string& b) {
            return static_cast<int>(modifiers_.at(a).first) < static_cast<int>(modifiers_.at(b).first);
        });
        CalculateFinalValue();
    }

    // An absent key changes nothing and recomputes nothing.
    void RemoveModifier(const std::string& key) {
        if (modifiers_.erase(key) == 0) return;
        order_.erase(std::remove(order_.begin(), order_.end(), key), order_.end());
        CalculateFinalValue();
    }

    bool HasModifier(const std::string& key) const { return modifiers_.count(key) != 0; }

    void CalculateFinalValue() {
        T value = _baseValue;
        for (const std::string& key : order_) value = modifiers_.at(key).second(std::move(value));
        finalValue_ = std::move(value);
    }

private:
    T _baseValue;
    T finalValue_{};
    std::map<std::string, std::pair<PriorityLevel, Modifier>> modifiers_;
    std::vector<std::string> order_;
};
