/*
 * Opens, closes, reloads and destroys dialogs through the UI manager and checks what is shown,
 * what stays registered and which hooks ran. The fixture registers the component types, puts the
 * templates in place, loads an empty scene and then instantiates the UI root, whose setup routine
 * needs a frame before the manager is usable. A small dialog class counts its hooks, so a test can
 * tell a reused object from a new one. Tests that destroy something tick the application before
 * they look at the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/data/Resources.h"
#include "engine/log/Sinks.h"
#include "engine/task/Routines.h"
#include "engine/ui/Canvas.h"
#include "game/framework/FrameworkTypes.h"
#include "game/framework/Managers.h"
#include "game/framework/UIBase.h"
#include "game/framework/UIManager.h"
#include "tests/game/ui/TestResources.h"

namespace {

// A dialog that counts its hooks.
class RecordingDialog : public UIBase {
public:
    // Counts per object: a dialog loaded again after destruction starts from zero, which the
    // destruction test uses to recognise a new instance.
    int inits = 0, enters = 0, exits = 0;
    void Init() override {
        UIBase::Init();
        ++inits;
    }
    void OnEnter(Action done) override {
        ++enters;
        // The callback is moved into the base call, so it must not be used here afterwards.
        UIBase::OnEnter(std::move(done));
    }
    void OnExit(Action done) override {
        ++exits;
        UIBase::OnExit(std::move(done));
    }
    // The counters are not reflected, so a template cannot preset them; the base fields, such as
    // panelType, are still read.
    static void Reflect(engine::Fields<RecordingDialog>& f) { ReflectBase(f); }
};

// DialogJson("PopA", "Pop") gives an object named PopA whose RecordingDialog has panelType "Pop".
// Both strings are pasted in unescaped, so a quote or backslash in them would break the JSON.
std::string DialogJson(const std::string& name, const std::string& layer) {
    return R"({ "name": ")" + name + R"(", "components": [ { "type": "RectTransform" }, { "type": "Canvas" },
        { "type": "RecordingDialog", "panelType": ")" + layer + R"(" } ] })";
}

class DialogsTest : public ::testing::Test {
protected:
    DialogsTest() {
        RegisterFrameworkTypes();
        engine::ComponentTypes::Register<RecordingDialog>("RecordingDialog");
        engine::Log::AddSink(log);
        for (const char* shipped : {"UI/UIRoot", "UI/MainPanel"}) res.CopyShipped(shipped);
        res.Write("UI/PopA", DialogJson("PopA", "Pop"));
        res.Write("UI/PopB", DialogJson("PopB", "Pop"));
        res.Write("UI/NormalA", DialogJson("NormalA", "Normal"));
        // Named after the class and not after a dialog: the two-names test opens it with false as
        // the second argument, under names that have no template here.
        res.Write("UI/RecordingDialog", DialogJson("RecordingDialog", "Pop"));
        app.Scenes().LoadEmptyScene("Start");
        ui = &InstantiateRoot();
    }
    ~DialogsTest() override { engine::Log::RemoveSink(log); }

    UIManager& InstantiateRoot() {
        auto& root = engine::Resources::Current().Instantiate("UI/UIRoot");
        auto& manager = root.GetComponent<UIManager>();
        // Init is a routine, so starting it is not enough; the tick gives it the frame in which it
        // can finish before the manager is handed out.
        engine::StartRoutine(manager.Init());
        app.Tick(0.02f);
        return manager;
    }
    // True makes the dialog name pick the template as well, so "PopA" loads UI/PopA.
    RecordingDialog* Open(const std::string& name) { return ui->OpenUI<RecordingDialog>(name, true); }

    // Declared before res, which is built from it, and therefore destroyed after it.
    engine::Application app;
    testsupport::TestResources res{app};
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
    UIManager* ui = nullptr;
};

}  // namespace

TEST_F(DialogsTest, InitBindsTheLayersCanvasesAndCamera) {
    ASSERT_NE(ui->NormalLayer(), nullptr);
    ASSERT_NE(ui->PopLayer(), nullptr);
    EXPECT_NE(ui->UICanvas(), nullptr);
    EXPECT_NE(ui->UICamera(), nullptr);
    EXPECT_NE(ui->UpperRuntimeElements(), nullptr);
    EXPECT_NE(ui->LowerRuntimeElements(), nullptr);
    ASSERT_NE(ui->MainPanel(), nullptr);
    EXPECT_EQ(ui->TryGetLoaded("MainPanel"), ui->MainPanel()) << "placed dialogs are registered by name";
}

TEST_F(DialogsTest, OpeningTwiceLoadsOnceIntoItsLayer) {
    RecordingDialog* normal = Open("NormalA");
    ASSERT_NE(normal, nullptr);
    // The second open returns the same object and runs neither Init nor OnEnter again, so both
    // counts stay at 1.
    EXPECT_EQ(Open("NormalA"), normal);
    EXPECT_EQ(normal->inits, 1);
    EXPECT_EQ(normal->enters, 1);
    EXPECT_TRUE(normal->IsShow());
    EXPECT_TRUE(normal->canvas->Enabled());
    EXPECT_EQ(normal->Owner().Parent(), ui->NormalLayer());
    EXPECT_EQ(normal->Owner().Name(), "NormalA");

    RecordingDialog* pop = Open("PopA");
    EXPECT_EQ(pop->Owner().Parent(), ui->PopLayer());
}

TEST_F(DialogsTest, ClosedDialogStaysLoadedAndReopensWithoutReload) {
    RecordingDialog* pop = Open("PopA");
    ui->CloseUI("PopA");
    EXPECT_FALSE(pop->IsShow());
    EXPECT_FALSE(pop->canvas->Enabled());
    // Being loaded and being listed as open are separate states: closing ends the second and
    // leaves the first.
    EXPECT_FALSE(ui->IsListedOpen("PopA"));
    EXPECT_EQ(ui->TryGetLoaded("PopA"), pop);

    EXPECT_EQ(Open("PopA"), pop);
    EXPECT_EQ(pop->inits, 1);
    EXPECT_TRUE(pop->IsShow());
}

TEST_F(DialogsTest, ReopenedPopDialogIsDrawnAboveTheOthers) {
    RecordingDialog* a = Open("PopA");
    RecordingDialog* b = Open("PopB");
    // A higher sibling index is drawn later, so it lies on top. PopB starts above PopA; reopening
    // PopA has to move it past PopB.
    EXPECT_GT(b->Owner().SiblingIndex(), a->Owner().SiblingIndex());
    ui->CloseUI("PopA");
    Open("PopA");
    EXPECT_GT(a->Owner().SiblingIndex(), b->Owner().SiblingIndex());
}

TEST_F(DialogsTest, OneTemplateOpensUnderTwoNames) {
    auto* cut = ui->OpenUI<RecordingDialog>("CutGrassRVPanel", false);
    auto* takeOut = ui->OpenUI<RecordingDialog>("TakeOutCustomerRVPanel", false);
    ASSERT_NE(cut, nullptr);
    ASSERT_NE(takeOut, nullptr);
    EXPECT_NE(cut, takeOut);
    EXPECT_EQ(cut->Owner().Name(), "CutGrassRVPanel");
    // Closing goes by the name used to open, so the other instance of the same template stays
    // visible.
    ui->CloseUI("CutGrassRVPanel");
    EXPECT_FALSE(cut->IsShow());
    EXPECT_TRUE(takeOut->IsShow());
}

TEST_F(DialogsTest, ClosingAHiddenOrUnknownDialogChangesNothing) {
    auto* loaded = ui->LoadUI<RecordingDialog>("NormalA");
    ASSERT_NE(loaded, nullptr);
    // True asks for destruction, yet a dialog that was loaded and never shown is left alone: it
    // stays registered and its exit hook does not run.
    ui->CloseUI("NormalA", true);
    ui->CloseUI("NeverLoaded", true);
    app.Tick(0.02f);
    EXPECT_EQ(ui->TryGetLoaded("NormalA"), loaded);
    EXPECT_EQ(loaded->exits, 0);
}

TEST_F(DialogsTest, ClosingWithDestructionForgetsTheDialog) {
    Open("PopA");
    ui->CloseUI("PopA", true);
    // Lets the destruction take effect before the name is looked up and opened again.
    app.Tick(0.02f);
    EXPECT_EQ(ui->TryGetLoaded("PopA"), nullptr);
    RecordingDialog* again = Open("PopA");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->inits, 1);
}

TEST_F(DialogsTest, LevelChangeHidesEveryDialogButTheHud) {
    UIBase* hud = ui->OpenUI<UIBase>("MainPanel", true);
    ASSERT_EQ(hud, ui->MainPanel());
    RecordingDialog* pop = Open("PopA");
    RecordingDialog* normal = Open("NormalA");

    ui->CloseAllIsShowPanel();
    EXPECT_TRUE(hud->IsShow());
    EXPECT_FALSE(pop->IsShow());
    EXPECT_FALSE(normal->IsShow());
    EXPECT_TRUE(log->Contains("关闭弹窗UI面板: PopA"));
    EXPECT_TRUE(log->Contains("关闭普通UI面板: NormalA"));

    ui->LoadCurrentUI();
    // Reloading runs Init a second time on the dialog that is already loaded; the next line shows
    // that the object itself was kept.
    EXPECT_EQ(pop->inits, 2);
    EXPECT_EQ(Open("PopA"), pop);
    EXPECT_TRUE(pop->IsShow());
}

TEST_F(DialogsTest, MissingTemplateThrowsAndRegistersNothing) {
    EXPECT_THROW(Open("NoSuchPanel"), MissingDialogError);
    EXPECT_EQ(ui->TryGetLoaded("NoSuchPanel"), nullptr);
    EXPECT_FALSE(ui->IsListedOpen("NoSuchPanel"));
}

TEST_F(DialogsTest, SecondUIRootRemovesItself) {
    auto& second = engine::Resources::Current().Instantiate("UI/UIRoot");
    // The second root goes away during the tick, so a plain reference would dangle; the handle
    // turns false instead.
    engine::Ref<engine::SceneObject> handle(&second);
    engine::StartRoutine(second.GetComponent<UIManager>().Init());
    app.Tick(0.02f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(&Managers::UI(), ui);
}

TEST_F(DialogsTest, LoadingPanelMissingIsLogged) {
    EXPECT_EQ(ui->LoadingPanel(), nullptr);
    EXPECT_TRUE(log->Contains("loadingPanel is null"));
}
