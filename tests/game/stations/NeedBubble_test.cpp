/*
 * Checks a bubble that lists wanted items with their counts or shows a single line of text. Init
 * fills the entries, UpdateData changes a count and makes the entry pop, and Show and Hide change
 * what is visible without touching the data. The fixture builds three entries by hand, and the
 * animation tests look at scales after a chosen number of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/stations/NeedBubble_Multiple.h"
#include "tests/game/stations/StationsFixture.h"

namespace {

constexpr float kFrame = 0.02f;
using ShowType = NeedBubble_Multiple::ShowType;

// A bubble with three entries, each with an icon image, its count text and a text-only line.
class NeedBubbleTest : public StationsTest {
protected:
    // Every entry gets both layouts, icon with count and plain text, because Init picks one of
    // them each time. The closing Hide gives all tests the same hidden start.
    void SetUp() override {
        StationsTest::SetUp();
        engine::SceneObject& object = engine::SceneObject::Create("Bubble");
        bubble = &object.AddComponent<NeedBubble_Multiple>();
        bubble->visiableRoot.Reset(&engine::SceneObject::Create("Visible", &object));
        bubble->canvas.Reset(&object.AddComponent<engine::Canvas>());
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& entry = engine::SceneObject::Create("Entry" + std::to_string(i), &object);
            auto& root = entry.AddComponent<BubbleRoot>();
            root.icon_DescriptionObj.Reset(&engine::SceneObject::Create("IconLayout", &entry));
            root.Icon_img.Reset(&root.icon_DescriptionObj->AddComponent<engine::Image>());
            root.iconDescription_txt.Reset(&engine::SceneObject::Create("Count", &entry).AddComponent<engine::Text>());
            root.descriptionObj.Reset(&engine::SceneObject::Create("TextLayout", &entry));
            root.description_txt.Reset(&root.descriptionObj->AddComponent<engine::Text>());
            bubble->roots.emplace_back(&root);
        }
        bubble->Hide();
    }
    // Walks the item types and not the roots, so unused entries are left out and a bubble that
    // only shows text yields an empty list.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < bubble->itemTypes.size(); ++i) out.push_back(bubble->EntryText(static_cast<int>(i)));
        return out;
    }
    float EntryScale(int i) const { return bubble->roots[i]->GetTransform().LocalScale().x; }

    NeedBubble_Multiple* bubble = nullptr;
};

}  // namespace

TEST_F(NeedBubbleTest, EntriesShowCountsInTheChosenFormAndFollowUpdates) {
    struct Case {
        ShowType type;
        std::vector<std::string> initial;
        std::string afterUpdate;
    };
    // Item one needs 2 and one arrives. The first form puts current before maximum, "1/2"; the
    // second shows what remains, 2 - 1 = 1.
    for (const Case& c : {Case{ShowType::MaxCountAndCurCount, {"0/2", "0/1"}, "1/2"},
                          Case{ShowType::OnlyResidueCount, {"2", "1"}, "1"}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The same bubble is initialised again for the second case, so this also shows that Init
        // starts the counts from zero.
        bubble->Init({ItemType::Cola, ItemType::Fires}, {2, 1}, c.type);
        EXPECT_EQ(Texts(), c.initial);
        bubble->UpdateData(ItemType::Cola, 1);
        EXPECT_EQ(bubble->EntryText(0), c.afterUpdate);
        EXPECT_EQ(bubble->EntryText(1), c.initial[1]);
        Frames(10, kFrame);
    }
    EXPECT_EQ(bubble->iconSprite, (std::vector<std::string>{"Icons/Icon_item_Cola", "Icons/Icon_item_Fires"}));
    EXPECT_EQ(bubble->roots[1]->Icon_img->sprite, "Icons/Icon_item_Fires");
    EXPECT_TRUE(bubble->roots[0]->icon_DescriptionObj->ActiveSelf());
    EXPECT_FALSE(bubble->roots[2]->Owner().ActiveSelf()) << "unused entries stay hidden";

    // An item the bubble does not list is logged and changes nothing. The "1" below is what the
    // second case left behind.
    bubble->UpdateData(ItemType::Steak, 3);
    EXPECT_TRUE(log->Contains("bubble中并不包含Steak类型的图标数据！"));
    EXPECT_EQ(bubble->EntryText(0), "1");
}

TEST_F(NeedBubbleTest, UpdatesWithinOnePopIntervalPopOnceAndBothTextsChange) {
    bubble->Init({ItemType::Cola, ItemType::Fires}, {2, 3}, ShowType::MaxCountAndCurCount);
    bubble->Show();
    // 0.4 s let the bubble finish growing in before the pops are measured.
    Frames(20, kFrame);
    bubble->UpdateData(ItemType::Cola, 1);
    Frames(2, kFrame);
    bubble->UpdateData(ItemType::Fires, 2);
    Frames(2, kFrame);
    // The first change is 0.08 s old and the second 0.04 s. Entry 1 has its new text already but
    // keeps a scale of exactly 1, since only the pop is held back and not the data.
    EXPECT_GT(EntryScale(0), 1.05f) << "entry 0 pops";
    EXPECT_FLOAT_EQ(EntryScale(1), 1.f) << "the second change comes during the pop";
    EXPECT_EQ(Texts(), (std::vector<std::string>{"1/2", "2/3"}));
    // Brings the time since the first change to 0.38 s. The interval is then over, so the next
    // change may pop.
    Frames(15, kFrame);
    EXPECT_NEAR(EntryScale(0), 1.f, 1e-4f) << "every entry settles back";

    bubble->UpdateData(ItemType::Fires, 3);
    Frames(3, kFrame);
    EXPECT_GT(EntryScale(1), 1.05f) << "a later change pops again";
}

TEST_F(NeedBubbleTest, ShowGrowsInOnceAndHideKeepsTheData) {
    bubble->Init({ItemType::Cola}, {1}, ShowType::OnlyResidueCount);
    bubble->Show();
    EXPECT_TRUE(bubble->IsShow());
    EXPECT_TRUE(bubble->canvas->Enabled());
    Frames(8, kFrame);
    // The growth is caught halfway, so a restarted animation would fall back below this value and
    // fail the check after the second Show.
    const float grown = bubble->GetTransform().LocalScale().x;
    EXPECT_GT(grown, 0.2f);
    bubble->Show();
    Frames(1, kFrame);
    EXPECT_GE(bubble->GetTransform().LocalScale().x, grown) << "a second Show does not start over";

    bubble->Hide();
    EXPECT_FALSE(bubble->canvas->Enabled());
    EXPECT_FALSE(bubble->roots[0]->Owner().ActiveSelf());
    // No Init comes in between; the entry and its text return from the data that Hide kept.
    bubble->Show();
    EXPECT_TRUE(bubble->roots[0]->Owner().ActiveSelf());
    EXPECT_EQ(Texts(), std::vector<std::string>{"1"});
}

TEST_F(NeedBubbleTest, TextBubbleShowsOneLineInTheTextLayout) {
    bubble->Init({ItemType::Cola, ItemType::Fires}, {1, 1}, ShowType::OnlyResidueCount);
    // The text replaces the two items set just before. Entry 0 changes to its text layout, and
    // entry 1, in use until now, is hidden.
    bubble->Init("No Seat!");
    EXPECT_TRUE(bubble->itemTypes.empty());
    EXPECT_EQ(bubble->EntryText(0), "No Seat!");
    EXPECT_TRUE(bubble->roots[0]->descriptionObj->ActiveSelf());
    EXPECT_FALSE(bubble->roots[0]->icon_DescriptionObj->ActiveSelf());
    EXPECT_FALSE(bubble->roots[1]->Owner().ActiveSelf());
    bubble->Show();
    EXPECT_TRUE(bubble->roots[0]->Owner().ActiveSelf());

    // Hide is not called here; deactivating the object alone must clear the bubble.
    bubble->Owner().SetActive(false);
    EXPECT_FALSE(bubble->IsShow()) << "an inactive bubble is cleared and hidden";
    EXPECT_FALSE(bubble->roots[0]->Owner().ActiveSelf());
}
