#pragma once
// The main-quest index, kept directly under the integer preference "QuestIdxKey" (default 1).
#include "game/framework/ModelBase.h"

class QuestDataModel : public ModelBase {
public:
    void Save() override {}
    void Load() override {}

    int QuestIdx();
    void SetQuestIdx(int value);

private:
    int questIdx_ = 0;
    int questIdxCache_ = 0;
};
