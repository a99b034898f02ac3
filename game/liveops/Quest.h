#pragma once
// One main quest as the HUD's quest cell shows it: a row of the quest list (title, goals, cash
// reward) and the progress that the quest's kind counts from game events.
#include <string>
#include <vector>

#include "engine/data/Reflection.h"

namespace VantoQuest {

struct QuestReward {
    // 0 cash, 1 gems; the claim pays cash either way.
    int rewardType = 0;
    double Amount = 0;

    static void Reflect(engine::Fields<QuestReward>& f) { f.Field("rewardType", &QuestReward::rewardType).Field("Amount", &QuestReward::Amount); }
};

struct QuestData {
    int questType = 0;
    std::vector<double> goals;
    QuestReward reward;
    std::string overDescription;  // the quest's title

    static void Reflect(engine::Fields<QuestData>& f) {
        f.Field("questType", &QuestData::questType)
            .Field("goals", &QuestData::goals)
            .Field("reward", &QuestData::reward)
            .Field("overDescription", &QuestData::overDescription);
    }
};

class Quest {
public:
    explicit Quest(QuestData data) : config(std::move(data)) {}
    virtual ~Quest() = default;

    QuestData config;

    virtual void OnActivate() {}
    virtual void OnUpdate() {}
    virtual void OnComplete() {}
    virtual bool IsComplete() const = 0;
    virtual float GetProgress() const = 0;
    virtual std::string GetTitle() const { return config.overDescription; }
    virtual std::string GetContent() const = 0;
    const QuestReward& GetReward() const { return config.reward; }
};

}  // namespace VantoQuest
