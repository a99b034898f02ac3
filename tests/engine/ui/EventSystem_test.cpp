/*
 * Lays out canvases, images and buttons on a 1000 by 1000 screen, then checks which objects a
 * raycast finds, in what order, and who gets a click. A click goes to the topmost hit and from
 * there up through its parents to the first handler. RaycastAll lists every hit, and ExecuteClick
 * starts from a chosen object without a raycast. The layout helpers come from the shared fixture
 * header, and the order in which siblings are made matters, since later ones draw on top.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

// Images sit in the middle of their parent, so this point hits all of them at any size. A 200 wide
// image spans 400 to 600, which leaves {10, 10} to full-screen ones.
constexpr Vec2 kCentre{500, 500};

SceneObject& MakeImage(const std::string& name, SceneObject& parent, Vec2 size = {200, 200}) {
    SceneObject& o = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    o.AddComponent<Image>();
    return o;
}

std::vector<std::string> HitNames(Vec2 point) {
    std::vector<std::string> names;
    for (const RaycastResult& r : EventSystem::Current().RaycastAll(point)) names.push_back(r.object->Name());
    return names;
}

// A guide's full-screen mask: it takes every click that lands on it.
class ClickRecorder : public Component, public IPointerClickHandler {
public:
    // Stores a copy of the event, so a test can look at it after the click has returned.
    void OnPointerClick(const PointerEventData& e) override { received.push_back(e); }
    std::vector<PointerEventData> received;
};

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override { UIScreen::Current().size = {1000, 1000}; }
    Application app;
};

}  // namespace

TEST_F(EventSystemTest, HitsComeTopmostFirstAcrossCanvasesAndSiblings) {
    // Created first but sorted above: scene order must not decide between sorting orders.
    Canvas& top = MakeCanvas("top", 1);
    MakeImage("b1", top.Owner());
    Canvas& bottom = MakeCanvas("bottom", 0);
    MakeImage("bg", bottom.Owner(), {1000, 1000});
    MakeImage("a1", bottom.Owner());
    SceneObject& a2 = MakeImage("a2", bottom.Owner());
    SceneObject& label = MakeRect("a2label", a2, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    label.AddComponent<Text>().text = "OK";
    // A nested canvas with its own sorting draws above both roots; one without draws in place.
    Canvas& popLayer = MakeCanvas("popLayer", 5, &bottom.Owner());
    // With this flag the canvas is sorted by its own order of 5, above the root with order 1. The
    // canvas named inPlace has order 9 but no flag, so its number has no effect and it draws as
    // part of a2.
    popLayer.overrideSorting = true;
    MakeImage("pop", popLayer.Owner(), {50, 50});
    Canvas& inPlace = MakeCanvas("inPlace", 9, &a2);
    MakeImage("inPlaceChild", inPlace.Owner(), {50, 50});

    EXPECT_EQ(HitNames(kCentre),
              (std::vector<std::string>{"pop", "b1", "inPlaceChild", "a2label", "a2", "a1", "bg"}));
    EXPECT_EQ(HitNames({10, 10}), (std::vector<std::string>{"bg"}));
    EXPECT_TRUE(HitNames({-1, 10}).empty());

    // As first sibling a2 draws even before the background and takes its label and the in-place
    // canvas down with it. The separately sorted pop keeps its place on top.
    a2.SetAsFirstSibling();
    EXPECT_EQ(HitNames(kCentre),
              (std::vector<std::string>{"pop", "b1", "a1", "bg", "inPlaceChild", "a2label", "a2"}))
        << "a parent draws under its children and a first sibling under the rest";
}

TEST_F(EventSystemTest, OverlayCanvasDrawsOverCameraCanvasWhateverTheOrder) {
    auto camera = std::make_shared<FakeCamera>(Vec3{0, 0, -10}, Vec3{1, 0, 0}, Vec3{0, 1, 0}, 0.01f);
    Canvas& overlay = MakeCanvas("overlay", -5);
    MakeImage("hud", overlay.Owner());
    Canvas& world = MakeCanvas("world", 50);
    world.renderMode = CanvasRenderMode::ScreenSpaceCamera;
    world.SetWorldCamera(camera);
    MakeImage("worldLabel", world.Owner());

    // The overlay has order -5 against 50, yet comes first: the render mode is compared before the
    // sorting order.
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"hud", "worldLabel"}));
}

TEST_F(EventSystemTest, SkipsWhatIsNotDrawnOrDoesNotBlockRaycasts) {
    Canvas& canvas = MakeCanvas("canvas");
    MakeImage("kept", canvas.Owner());
    MakeImage("inactive", canvas.Owner()).SetActive(false);
    MakeImage("noTarget", canvas.Owner()).GetComponent<Image>().raycastTarget = false;
    MakeImage("disabledImage", canvas.Owner()).GetComponent<Image>().SetEnabled(false);

    SceneObject& passThrough = MakeImage("passThrough", canvas.Owner());
    // The group covers its own object as well as the children, so both passThrough and
    // passThroughChild drop out of the hits.
    passThrough.AddComponent<CanvasGroup>().blocksRaycasts = false;
    MakeImage("passThroughChild", passThrough);
    // A group that ignores its parents blocks again below a pass-through group.
    SceneObject& blocking = MakeImage("blockingChild", passThrough);
    auto& own = blocking.AddComponent<CanvasGroup>();
    own.ignoreParentGroups = true;

    SceneObject& faded = MakeImage("faded", canvas.Owner());
    auto& fadedGroup = faded.AddComponent<CanvasGroup>();
    // Being invisible and not interactable does not let a raycast through; blocksRaycasts is what
    // decides, so faded is still hit.
    fadedGroup.alpha = 0;
    fadedGroup.interactable = false;

    // A dialog hidden by switching its canvas off, its nested canvas with it.
    Canvas& dialog = MakeCanvas("dialog", 0, &canvas.Owner());
    MakeImage("dialogImage", dialog.Owner());
    Canvas& dialogPop = MakeCanvas("dialogPop", 3, &dialog.Owner());
    dialogPop.overrideSorting = true;
    MakeImage("dialogPopImage", dialogPop.Owner());
    // Switching off the outer canvas also hides the nested one, although that one has its own
    // sorting.
    dialog.SetEnabled(false);

    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"faded", "blockingChild", "kept"}));

    dialog.SetEnabled(true);
    EXPECT_EQ(HitNames(kCentre),
              (std::vector<std::string>{"dialogPopImage", "dialogImage", "faded", "blockingChild", "kept"}));
}

TEST_F(EventSystemTest, ClickReachesTheButtonAboveTheHitLabel) {
    Canvas& canvas = MakeCanvas("canvas");
    SceneObject& buttonObject = MakeImage("button", canvas.Owner());
    auto& button = buttonObject.AddComponent<Button>();
    SceneObject& label = MakeRect("label", buttonObject, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    label.AddComponent<Text>();
    int clicks = 0;
    int id = button.AddClickListener([&] { ++clicks; });

    // The label lies on top and takes the hit but handles no clicks, so the button above it in the
    // hierarchy does. Click returns the object that handled it.
    EXPECT_EQ(EventSystem::Current().Click(kCentre), &buttonObject);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::Current().Click({10, 10}), nullptr) << "nothing under the point";

    button.RemoveClickListener(id);
    EventSystem::Current().Click(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, NonInteractableButtonSwallowsTheClick) {
    Canvas& canvas = MakeCanvas("canvas");
    SceneObject& outer = MakeImage("outer", canvas.Owner(), {400, 400});
    int outerClicks = 0;
    outer.AddComponent<Button>().AddClickListener([&] { ++outerClicks; });
    SceneObject& inner = MakeImage("inner", outer);
    auto& innerButton = inner.AddComponent<Button>();
    int innerClicks = 0;
    innerButton.AddClickListener([&] { ++innerClicks; });

    struct Case {
        const char* name;
        bool ownFlag, groupInteractable;
    };
    // In both cases the inner button must use up the click without running its listener; passing
    // it on would raise outerClicks.
    for (Case c : {Case{"own flag off", false, true}, Case{"in a non-interactable group", true, false}}) {
        innerButton.interactable = c.ownFlag;
        // Both rounds work on the same object, so the second has to reuse the group added in the
        // first.
        auto& group = inner.TryGetComponent<CanvasGroup>() ? inner.GetComponent<CanvasGroup>()
                                                            : inner.AddComponent<CanvasGroup>();
        group.interactable = c.groupInteractable;
        EventSystem::Current().Click(kCentre);
        EXPECT_EQ(innerClicks, 0) << c.name;
        EXPECT_EQ(outerClicks, 0) << c.name;
    }

    // A disabled button is no handler at all: the click goes up to the parent.
    innerButton.SetEnabled(false);
    EXPECT_EQ(EventSystem::Current().Click(kCentre), &outer);
    EXPECT_EQ(outerClicks, 1);
}

TEST_F(EventSystemTest, ExecuteClickDeliversToAChosenObjectUnderTheMask) {
    Canvas& hud = MakeCanvas("hud");
    SceneObject& buttonObject = MakeImage("button", hud.Owner());
    int clicks = 0;
    buttonObject.AddComponent<Button>().AddClickListener([&] { ++clicks; });
    SceneObject& label = MakeRect("label", buttonObject, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    label.AddComponent<Text>();
    Canvas& maskCanvas = MakeCanvas("maskCanvas", 10);
    SceneObject& mask = MakeImage("mask", maskCanvas.Owner(), {1000, 1000});
    auto& recorder = mask.AddComponent<ClickRecorder>();

    // The mask takes the tap; it then picks the button among the hits and passes the click on.
    EXPECT_EQ(EventSystem::Current().Click(kCentre), &mask);
    ASSERT_EQ(recorder.received.size(), 1u);
    EXPECT_EQ(recorder.received[0].pointerCurrentRaycast.object, &mask);
    EXPECT_EQ(clicks, 0);

    auto hits = EventSystem::Current().RaycastAll(kCentre);
    // The hits are mask, label and button, from the top down, which puts the button at index 2.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[2].object, &buttonObject);
    // No raycast happens here, so the mask on top cannot take the click a second time.
    EXPECT_EQ(EventSystem::Current().ExecuteClick(*hits[2].object), &buttonObject);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(recorder.received.size(), 1u) << "the mask is not clicked again";

    EXPECT_EQ(EventSystem::Current().ExecuteClick(label), &buttonObject) << "the label's parent button takes it";
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(EventSystem::Current().ExecuteClick(hud.Owner()), nullptr) << "no handler on it or above";
}

// Two dialogs of one template open one over the other: a click by name presses the button of the
// dialog on top, and the one below once the top dialog is hidden.
TEST_F(EventSystemTest, AClickByNamePressesTheShownButtonOnTop) {
    Canvas& root = MakeCanvas("root", 0);
    std::vector<std::string> heard;
    // Each dialog is a full-size panel with its own canvas and a button of the same name. The
    // listener copies the label, because the parameter is gone once the dialog is built, and
    // refers to the list, which outlives it.
    auto dialog = [&](const std::string& label) -> Canvas& {
        SceneObject& panel = MakeRect(label, root.Owner(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        Canvas& canvas = panel.AddComponent<Canvas>();
        MakeImage("btn_ok", panel).AddComponent<Button>().AddClickListener([&heard, label] { heard.push_back(label); });
        return canvas;
    };
    dialog("below");
    Canvas& above = dialog("above");  // the later sibling draws on top

    ASSERT_NE(EventSystem::Current().ClickButtonNamed("btn_ok"), nullptr);
    // Disabling the canvas leaves the upper button in the scene but no longer shown, so the same
    // name now finds the lower one.
    above.SetEnabled(false);
    ASSERT_NE(EventSystem::Current().ClickButtonNamed("btn_ok"), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"above", "below"}));
}
