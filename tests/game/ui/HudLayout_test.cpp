// Every part of the shipped HUD, the ones its rules keep hidden for now included, laid out on a 16:9
// landscape screen and on a narrow portrait one: on screen, on its side, and clear of the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Resources.h"
#include "engine/task/Routines.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "tests/game/ui/HudFixture.h"

namespace {

struct Box {
    std::string name;
    float x0, y0, x1, y1;  // screen pixels from the bottom left
    // The comparisons are strict, so boxes that merely touch, one ending at x = 100 and the next
    // starting there, do not overlap.
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// BesideCentre: right of the top centre, short of the top-right corner.
enum class Side { TopLeft, TopCentre, BesideCentre, TopRight, Left, Right, BottomRight, BottomCentre };

// A child path under the HUD and the region of the screen where its box has to lie.
struct Part {
    const char* path;  // below the HUD
    Side side;
};

// Only parts listed here are checked, so a new HUD part needs its own row. A path that no longer
// exists in the template stops the test.
const Part kParts[] = {
    {"Currency/CashCell", Side::TopLeft},
    {"Currency/GemCell", Side::TopLeft},
    {"Currency/TicketCell", Side::TopLeft},
    {"Currency/TokenCell", Side::TopLeft},
    {"ExpCell", Side::TopCentre},
    {"AddExpLevel_RV", Side::BesideCentre},
    {"StarCell", Side::TopCentre},
    {"GrassCells/LoopGrassCell", Side::TopCentre},
    {"GrassCells/OriginalGrassCell", Side::TopCentre},
    {"QuestPanel", Side::TopCentre},
    {"btn_setting", Side::TopRight},
    {"LeftButtons/btn_DailyTask", Side::Left},
    {"LeftButtons/UpgradeGroup/Btn_UpgradeUI", Side::Left},
    {"LeftButtons/UpgradeGroup/Btn_UpgradeTree", Side::Left},
    {"RightButtons/Btn_GameShop", Side::Right},
    {"RightButtons/btn_WorldMap", Side::Right},
    {"RightButtons/btn_PlayerSkin", Side::Right},
    {"SkillBtnGroup/takeOutCustomer_btn", Side::BottomRight},
    {"SkillBtnGroup/CutMachine", Side::BottomRight},
    {"BonusBar", Side::BottomCentre},
};

// The rectangle of an object together with its children's (a button's label hangs below it).
Box Bounds(engine::SceneObject& object, const std::string& name) {
    // Starts inside out, so the first corner replaces all four limits. If no rectangle were found,
    // the box would stay that way.
    Box box{name, 1e9f, 1e9f, -1e9f, -1e9f};
    // A lambda cannot name itself, so it gets itself as a second argument in order to recurse.
    auto grow = [&box](engine::SceneObject& o, auto& self) -> void {
        // An object without a rectangle adds nothing itself, but its children are still visited.
        // The active flag is not looked at, so hidden children count too.
        if (auto* rect = o.TryGetComponent<engine::RectTransform>())
            for (const engine::Vec3& c : rect->GetWorldCorners()) {
                box.x0 = std::min(box.x0, c.x), box.y0 = std::min(box.y0, c.y);
                box.x1 = std::max(box.x1, c.x), box.y1 = std::max(box.y1, c.y);
            }
        for (size_t i = 0; i < o.ChildCount(); ++i)
            // Dots overhang their button's corner, and a blocker covers the whole screen on purpose.
            if (o.GetChild(i).Name() != "Reddot" && o.GetChild(i).Name() != "FirstQuestCompleteBlock")
                self(o.GetChild(i), self);
    };
    grow(object, grow);
    return box;
}

// The parameter is the screen's width and height in pixels.
class HudLayoutTest : public HudTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

}  // namespace

TEST_P(HudLayoutTest, EveryPartSitsOnItsSideOnScreenAndClearOfTheOthers) {
    const auto [width, height] = GetParam();
    // Set before the root is instantiated, so the HUD is laid out for this screen from the start.
    engine::UIScreen::Current().size = {static_cast<float>(width), static_cast<float>(height)};
    auto& root = engine::Resources::Current().Instantiate("UI/UIRoot");
    engine::StartRoutine(root.GetComponent<UIManager>().Init());
    app.Tick(0.02f);
    engine::SceneObject& hud = Managers::UI().MainPanel()->Owner();

    std::vector<Box> boxes;
    for (const Part& part : kParts) {
        SCOPED_TRACE(part.path);
        engine::SceneObject* object = hud.FindChild(part.path);
        ASSERT_NE(object, nullptr);
        // Parts stay on once measured, whatever the HUD's rules say, so the set holds even pieces
        // that may not appear together in play.
        object->SetActive(true);
        const Box b = Bounds(*object, part.path);
        EXPECT_GE(b.x0, 0);
        EXPECT_GE(b.y0, 0);
        EXPECT_LE(b.x1, width);
        EXPECT_LE(b.y1, height);
        const float cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
        // Pixels count from the bottom left, so a larger y is higher up. Centred parts may be off
        // by 2% of the width, 25.6 px at 1280. Side columns get a quarter of the width plus 40 px,
        // which is 360 px at 1280 and 175 px at 540, so that narrow screens still have room for a
        // button.
        switch (part.side) {
        case Side::TopLeft: EXPECT_TRUE(b.x1 < width / 2.0f && cy > height / 2.0f); break;
        case Side::TopCentre: EXPECT_TRUE(std::abs(cx - width / 2.0f) < width * 0.02f && cy > height * 0.6f); break;
        case Side::BesideCentre: EXPECT_TRUE(b.x0 > width / 2.0f && b.x1 < width * 0.8f && cy > height * 0.75f); break;
        case Side::TopRight: EXPECT_TRUE(b.x0 > width / 2.0f && cy > height * 0.75f); break;
        case Side::Left: EXPECT_TRUE(b.x1 < width / 4.0f + 40); break;
        case Side::Right: EXPECT_TRUE(b.x0 > width * 0.75f - 40); break;
        case Side::BottomRight: EXPECT_TRUE(cx > width / 2.0f && cy < height / 4.0f); break;
        case Side::BottomCentre: EXPECT_TRUE(std::abs(cx - width / 2.0f) < width * 0.02f && cy < height / 2.0f); break;
        }
        boxes.push_back(b);
    }
    // Each pair is compared once, 190 pairs for the 20 parts. The check does not stop at the first
    // hit, so one run names every clash.
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << boxes[i].name << " and " << boxes[j].name << " overlap";
}

// 16:9 landscape, portrait 9:16, and a narrow portrait phone (9:19.5).
INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{720, 1280},
                                           std::pair{540, 1170}),
                         [](const auto& info) {
                             // Gives names such as Screens/…/1280x720. GoogleTest allows only
                             // letters, digits and underscores here, hence the x between the
                             // numbers.
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
