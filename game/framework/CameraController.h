#pragma once
// Camera shots and aims on top of the camera rig. A shot glides a focus target from the player to a
// world point (at 20 units per second, at least 1 s), holds there and comes back, with the player
// frozen meanwhile; shots asked for while one runs queue up and play in a row. An aim points a
// separate camera at a point or an object until told to come back. Roles win by priority: 0 for
// inactive role cameras, 100 for the active one, 120 for the aim camera.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
class Fields;
}

enum class CameraType { Main = 0, Tutorial = 1, Aim = 2 };

struct CameraCase {
    engine::Vec3 targetVec{};
    float freezeTime = 0;  // seconds held at the point
    float orthoSize = 0;   // carried with the shot; the camera's size is left alone
    std::function<void()> onStart, onFocused, onFreezeTimeEnded, onFinished;
};

struct VirtualCameraCase {
    CameraType cameraType = CameraType::Main;
    engine::Ref<engine::VirtualCamera> vcam;

    static void Reflect(engine::Fields<VirtualCameraCase>& f);
};

class CameraController : public engine::Component {
public:
    static constexpr int UNACTIVE_CAMERA_PRIORITY = 0;
    static constexpr int ACTIVE_CAMERA_PRIORITY = 100;
    static constexpr int AIM_CAMERA_PRIORITY = 120;
    static constexpr float CAMERA_MOVEMENT_SPEED = 20.0f;
    static constexpr float CAMERA_ORTHO_SIZE = 11.0f;

    std::vector<VirtualCameraCase> vcams;
    engine::Ref<engine::VirtualCamera> aimVcams;
    engine::Ref<engine::SceneObject> aimTargetParent;

    void Awake() override;

    // Plays the shot now, or after the shots already asked for.
    void Focus(engine::Vec3 targetVec, float freezeTime, float orthoSize, std::function<void()> onStart = nullptr,
               std::function<void()> onFocused = nullptr, std::function<void()> onFreezeTimeEnded = nullptr,
               std::function<void()> onFinished = nullptr);
    // Makes the role's camera the active one; throws std::out_of_range for a role without a camera.
    void EnableCamera(CameraType cameraType);

    // onAimed runs 0.5 s after the call.
    void AimTo(engine::Vec3 targetVec, std::function<void()> onStart = nullptr, std::function<void()> onAimed = nullptr);
    // Follows the object while aiming.
    void AimTo(engine::SceneObject& targetTrans, std::function<void()> onStart = nullptr,
               std::function<void()> onAimed = nullptr);
    // The player can move at once; onFinished runs 0.5 s later, once the aim target is back home.
    void RebackAim(std::function<void()> onFinished = nullptr);
    void SetAimTarget(engine::SceneObject* targetTrans);
    void ResetAimTarget();

    bool IsSeqing() const { return isSeqing_; }
    bool IsAiming() const { return isAiming_; }
    std::optional<CameraType> ActiveCameraType() const { return activeVirtualCameraCase_; }
    engine::SceneObject* TutorialCameraTarget() const { return tutorialCameraTarget_.Get(); }
    engine::SceneObject* AimCameraTarget() const { return aimCameraTarget_.Get(); }

    static void Reflect(engine::Fields<CameraController>& f);

private:
    void PlayCase(CameraCase shot);
    void EndCase();
    void StartChain(CameraCase shot);
    void BeginAim(std::function<void()> onStart, std::function<void()> onAimed);
    void After(float seconds, std::function<void()> action);

    std::map<CameraType, engine::Ref<engine::VirtualCamera>> cameraDict_;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::CameraBrain> cameraBrain_;
    std::optional<CameraType> activeVirtualCameraCase_;
    engine::Ref<engine::SceneObject> tutorialCameraTarget_;
    engine::Ref<engine::SceneObject> aimCameraTarget_;
    std::deque<CameraCase> waitingCases_;
    std::deque<CameraCase> finishedCases_;
    CameraCase current_;
    bool isSeqing_ = false;
    bool isAiming_ = false;
};
