/*
 * Instantiates one template in a bare Application and reads its components back, to show that
 * values written in template data reach the typed engine fields. The Resources service and the
 * type registration have to be in place before the template is instantiated.
 */
#include <gtest/gtest.h>

#include "app/TypeRegistration.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Application.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

TEST(EngineTypes, TemplatesNameEngineComponentsAndTheirFields) {
    Application app;
    app.SetService(std::make_shared<Resources>(std::filesystem::path(RESTAURANT_SOURCE_DIR) / "tests/data"));
    restaurant::RegisterTypes();
    SceneObject& kit = Resources::Current().Instantiate("Prefabs/EngineKit");
    auto& box = kit.GetComponent<BoxCollider>();
    EXPECT_TRUE(box.IsTrigger());
    EXPECT_EQ(box.Filter().tag, "Player");
    EXPECT_EQ(box.Size(), (Vec3{2, 1, 2}));
    auto& cam = kit.FindChild("Cam")->GetComponent<VirtualCamera>();
    EXPECT_EQ(cam.Priority(), 12);
    // The camera sits on a child and follows the template's own root, so this checks a reference
    // resolved inside the new instance.
    EXPECT_EQ(cam.Follow(), &kit);
    EXPECT_FLOAT_EQ(kit.FindChild("Cam")->GetComponent<Camera>().orthographicSize, 8);
    SceneObject* ui = kit.FindChild("Ui");
    EXPECT_EQ(ui->GetComponent<Canvas>().sortingOrder, 3);
    EXPECT_FLOAT_EQ(ui->GetComponent<Image>().FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(ui->GetComponent<CanvasGroup>().alpha, 0.25f);
}
