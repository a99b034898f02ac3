// The video table of the first level upgraded by a player: the kitchen road's moves up to the table
// bought by video (tests/data/inputs/kitchen-road.txt), then a press of the upgrade button over the
// table; a restart on the save shows the new model.
#include <fstream>
#include <string>

#include "engine/core/SceneObject.h"
#include "game/progression/BuildableObject.h"
#include "game/stations/EatInTable.h"
#include "game/stations/UpgradableTable.h"
#include "tests/support/HeadlessLevel.h"

using namespace engine;

namespace {

class UpgradableTableRoad : public HeadlessLevel {
protected:
    UpgradableTableRoad() : HeadlessLevel("upgradable-table-road") {}

    // The kitchen road's lines before `seconds`, then `extra`.
    std::string Script(double seconds, const std::string& extra) {
        std::ifstream in(RESTAURANT_SOURCE_DIR "/tests/data/inputs/kitchen-road.txt");
        std::string text;
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#' && std::stod(line) < seconds) text += line + "\n";
        const auto file = dir_ / "road.txt";
        std::ofstream(file) << text << extra;
        return file.string();
    }
    static EatInSystem::UpgradableTable* Table() {
        for (auto* spot : SceneObject::FindObjectsOfType<BuildableObject>(true))
            if (spot->BuildID == 1169) return spot->Owner().TryGetComponent<EatInSystem::UpgradableTable>();
        return nullptr;
    }
    static bool ModelShown(size_t i) { return Table()->eatInTableList[i]->tableVisiable->ActiveInHierarchy(); }
};

}  // namespace

TEST_F(UpgradableTableRoad, ThePanelOverTheBoughtTableRaisesItsModel) {
    {
        // The table is bought by video a little after 400 s; its panel's video button takes the press.
        auto runner = Start(424, {"--input", Script(410, "420.000 click btn_UpgradeTable_RV\n")});
        RunFor(*runner, 419);
        ASSERT_NE(Table(), nullptr);
        EXPECT_EQ(Table()->Level(), 1);
        EXPECT_TRUE(ModelShown(0));
        Finish(*runner);
        EXPECT_EQ(Table()->Level(), 2) << "the press raised the table";
        EXPECT_FALSE(ModelShown(0));
        EXPECT_TRUE(ModelShown(1));
    }
    auto again = Start(6);
    Finish(*again);
    EXPECT_EQ(Table()->Level(), 2);
    EXPECT_TRUE(ModelShown(1));
    EXPECT_FALSE(Table()->eatInTableList[2]->Owner().ActiveSelf()) << "the top model waits, switched off";
}
