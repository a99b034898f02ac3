/*
 * Tests the tree of badge counts, where paths such as UpgradeUI/3/10001 name leaves and a parent
 * holds the sum of its children. Changing a leaf marks its parent for the next update, and each
 * update carries the new sums one level higher and tells the listeners of the nodes that changed.
 * The tests drive updates either through application ticks with a GameManager present or by
 * calling Update directly. The badge component listens on one path and switches a dot object by
 * its value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "game/framework/GameManager.h"
#include "game/ui/ReddotMananger.h"
#include "game/ui/ReddotUI.h"

namespace {

class ReddotTest : public ::testing::Test {
protected:
    // Declared ahead of the tree reference, so the application exists before the shared instance
    // is asked for.
    engine::Application app;
    ReddotMananger& tree = ReddotMananger::Instance();
    // What listeners of each path heard, in order.
    std::vector<std::string> heard;
    void Listen(const std::string& path) {
        // The path is captured by value because the listener outlives the argument it came from.
        tree.AddListener(path, this, [this, path](int v) { heard.push_back(path + "=" + std::to_string(v)); });
    }
};

}  // namespace

// A change climbs one level of the tree per frame, whatever the number of leaves changed.
TEST_F(ReddotTest, SumsClimbOneLevelAFrameThroughTheGameManager) {
    app.Scenes().LoadEmptyScene("Level");
    // Its presence is what updates the tree on each tick; this test calls no Update itself.
    engine::SceneObject::Create("GameManager").AddComponent<GameManager>();
    Listen("WorldMap");
    Listen("UpgradeUI");
    Listen("UpgradeUI/3");
    tree.ChangeValue("WorldMap/Restaurant2", 1);
    // Two leaves under one parent change in the same frame, and the parent reports their sum once,
    // as 2, instead of 1 and then 2.
    tree.ChangeValue("UpgradeUI/3/10001", 1);
    tree.ChangeValue("UpgradeUI/3/10002", 1);
    EXPECT_TRUE(heard.empty()) << "not at once";
    app.Tick(0.02f);
    EXPECT_EQ(heard, (std::vector<std::string>{"UpgradeUI/3=2", "WorldMap=1"}));
    app.Tick(0.02f);
    EXPECT_EQ(heard.back(), "UpgradeUI=2") << "the grandparent a frame later";
    heard.clear();
    tree.ChangeValue("WorldMap/Restaurant2", 0);
    // Repeats the value already set, which must not produce a second notice.
    tree.ChangeValue("WorldMap/Restaurant2", 0);
    app.Tick(0.02f);
    app.Tick(0.02f);
    EXPECT_EQ(heard, (std::vector<std::string>{"WorldMap=0"})) << "cleared a frame later, once";
}

TEST_F(ReddotTest, ABadgeShowsItsDotWhileItsPathIsAboveZeroAndHearsOnlyLaterChanges) {
    engine::SceneObject& button = engine::SceneObject::Create("Btn_UpgradeUI");
    engine::SceneObject& dot = engine::SceneObject::Create("Reddot", &button);
    dot.SetActive(false);
    tree.ChangeValue("UpgradeUI/1/10001", 1);
    tree.Update();
    auto& badge = button.AddComponent<ReddotUI>();
    badge.reddotUI.Reset(&dot);
    badge.InitUI("UpgradeUI");
    EXPECT_FALSE(dot.ActiveSelf()) << "bound after the sum: dark until the next change";
    tree.ChangeValue("UpgradeUI/1/10002", 1);
    // Two updates, one for each level the change has to climb: first to UpgradeUI/1, then to
    // UpgradeUI where the badge listens.
    tree.Update();
    tree.Update();
    EXPECT_TRUE(dot.ActiveSelf());
    tree.ChangeValue("UpgradeUI/1/10001", 0);
    tree.Update();
    tree.Update();
    EXPECT_TRUE(dot.ActiveSelf()) << "one leaf still lit";

    // Rebinding moves the listener; a destroyed badge is heard no more.
    badge.InitUI("WorldMap");
    // This brings the old path down to 0, which would darken the dot if the badge were still bound
    // there.
    tree.ChangeValue("UpgradeUI/1/10002", 0);
    tree.Update();
    tree.Update();
    EXPECT_TRUE(dot.ActiveSelf()) << "the old path no longer reaches it";
    // Writes to the badge's own path. That works while WorldMap has no children here, since
    // setting an inner node throws.
    badge.SetReddotActive(false);
    badge.SetReddotActive(true);
    EXPECT_TRUE(dot.ActiveSelf()) << "a leaf's own badge hears it at once";
    badge.SetReddotActive(false);
    EXPECT_FALSE(dot.ActiveSelf());
    engine::SceneObject::Destroy(&badge);
    // Gives the destruction a frame to take effect before the path changes again.
    app.Tick(0.02f);
    tree.ChangeValue("WorldMap", 1);
    EXPECT_FALSE(dot.ActiveSelf());
}

TEST_F(ReddotTest, MalformedPathsAndSetsOfInnerNodesThrowWithTheirTexts) {
    // Gives DailyTask a child, which makes it the inner node that the last case tries to set.
    tree.ChangeValue("DailyTask/Label1", 1);
    struct Case {
        const char* path;
        const char* text;
    };
    for (Case c : {Case{"", "路径不合法，不能为空"},
                   Case{"DailyTask/", "路径不合法，不能以路径分隔符结尾：DailyTask/"},
                   Case{"/DailyTask", "路径不合法，不能存在连续的路径分隔符或以路径分隔符开头：/DailyTask"},
                   Case{"DailyTask//Label1", "路径不合法，不能存在连续的路径分隔符或以路径分隔符开头：DailyTask//Label1"},
                   Case{"DailyTask", "不允许直接改变非叶子节点的值：DailyTask"}}) {
        try {
            tree.ChangeValue(c.path, 1);
            // Reached when no exception was thrown, so a silently accepted path fails the test.
            ADD_FAILURE() << c.path;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.text);
        }
    }
    int added = 0;
    // Set once Label1 exists, so changing Label1 again adds nothing and the count of 1 belongs to
    // Label2.
    tree.NodeNumChangeCallback = [&] { ++added; };
    tree.ChangeValue("DailyTask/Label1", 0);
    tree.ChangeValue("DailyTask/Label2", 1);
    EXPECT_EQ(added, 1) << "a node is created once";
    EXPECT_EQ(tree.GetTreeNode("DailyTask/Label2").FullPath(), "DailyTask/Label2");
}
