#pragma once
// The access point to the saved models: the global ones (instance id "default") and, through one
// holder per level, the per-level ones.
#include <vector>

class GlobalDataModel;
class CurrencyDataModel;
class ItemRecordDataModel;
class WorldDataModel;
class QuestDataModel;
class GameDataModel;
class SceneVariablesData;

class Data {
public:
    static GlobalDataModel& GlobalData();
    static CurrencyDataModel& Currency();
    static ItemRecordDataModel& ItemRecordData();
    static WorldDataModel& World();
    static QuestDataModel& Quest();

    // Prepares one holder per level (the row count of the per-level table); loads nothing.
    static void LoadData();
    static void LoadData(int levelCount);
    // The holder of a level number; throws std::out_of_range outside 1 .. level count.
    static SceneVariablesData& GetLevelData(int level);
    static SceneVariablesData& GetCurrentLevelData();
    static int LevelCount();

    static GameDataModel& Game();
};
