/*
 * Spawns a pop at a world point in front of a tilted camera, compares its place on the canvas with
 * the camera's own projection, then runs frames to see it climb without drifting sideways.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/task/Routines.h"
#include "engine/ui/UIScreen.h"
#include "game/framework/GameTypes.h"
#include "game/framework/UIManager.h"
#include "game/ui/CollectPop.h"

// On the dialog canvas a gain pop starts over the point of the gain as the main camera shows it,
// and rises from there.
TEST(CollectPopPlacement, APopRisesFromWhereTheCameraShowsTheGain) {
    engine::Application app;
    RegisterGameTypes();
    // The same size as the camera's pixels below, so canvas and camera positions can be compared
    // directly.
    engine::UIScreen::Current().size = {720, 1280};
    app.Scenes().LoadEmptyScene("Level");
    auto& root = engine::Resources::Current().Instantiate("UI/UIRoot");
    engine::StartRoutine(root.GetComponent<UIManager>().Init());
    app.Tick(0.02f);
    engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0, 10, -10});
    cameraObject.GetTransform().SetEulerAngles({45, 0, 0});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.pixelWidth = 720;
    camera.pixelHeight = 1280;

    CollectPop& pop = CollectPop::Create(CollectPopName::MoneyPop, {2, 0, 1}, 5);
    // The offset is added in world space before projecting, so perspective applies to it as well.
    engine::Vec3 expected = camera.WorldToScreenPoint(engine::Vec3{2, 0, 1} + engine::Vec3{0, pop.yOffset, 0});
    engine::Vec3 start = pop.GetTransform().Position();
    EXPECT_NEAR(start.x, expected.x, 0.5f);
    EXPECT_NEAR(start.y, expected.y, 0.5f);

    // Fifty frames make one second, within the pop's 1.3 s of life.
    for (int i = 0; i < 50; ++i) app.Tick(0.02f);
    engine::Vec3 risen = pop.GetTransform().Position();
    EXPECT_NEAR(risen.x, start.x, 0.5f) << "straight up";
    EXPECT_GT(risen.y, start.y + 50);
}
