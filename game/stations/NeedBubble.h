#pragma once
// A one-entry need bubble: an icon and "current/maximum". Kept for designers; the stations use the
// multi-entry bubble.
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class NeedBubble : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::Text> txt_count;
    bool isPoping = false;
    float popInterval = 0.1f;  // seconds
    float timer = 0;
    int maxCount = 0;
    int curCount = 0;

    void Update() override;  // runs the pop

    void Init(const std::string& icon, int max);
    void UpdateData(int count);
    void Pop();
    void Show();
    void Hide();
    // Looks along the camera's forward direction, with its up.
    void FaceToCamera(const engine::Camera& camera);

    static void Reflect(engine::Fields<NeedBubble>& f) {
        f.Field("canvas", &NeedBubble::canvas)
            .Field("root", &NeedBubble::root)
            .Field("img_icon", &NeedBubble::img_icon)
            .Field("txt_count", &NeedBubble::txt_count)
            .Field("popInterval", &NeedBubble::popInterval);
    }

private:
    void SetText();
};
