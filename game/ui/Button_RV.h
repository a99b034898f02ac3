#pragma once
// Spends one ticket when the player holds any, otherwise asks for a rewarded video. The grant
// listeners are taken when the video is asked for, so an owner that closed while the video played
// is still paid. From the request until its result the button takes no clicks.
#include <string>

#include "engine/core/SceneObject.h"
#include "game/ui/RewardButtonBase.h"

class Button_RV : public RewardButtonBase {
public:
    engine::Ref<engine::SceneObject> rvRoot;
    engine::Ref<engine::SceneObject> ticketRoot;
    std::string message_Name;    // the placement, for the video request and the ticket spend
    std::string message_Source;  // the source, for both

    void OnEnable() override;
    void OnDisable() override;
    void OnBtnClick() override;

    // The video icon with no tickets, the ticket icon with some.
    void OnTicketRefresh();
    void OnTicketRefresh(int tickets);
    // A video asked for and not answered yet.
    bool IsRequesting() const { return requesting_; }

    static void Reflect(engine::Fields<Button_RV>& f) {
        ReflectBase(f);
        f.Field("rvRoot", &Button_RV::rvRoot)
            .Field("ticketRoot", &Button_RV::ticketRoot)
            .Field("message_Name", &Button_RV::message_Name)
            .Field("message_Source", &Button_RV::message_Source);
    }

private:
    void SetRequesting(bool requesting);

    bool requesting_ = false;
    bool interactableBefore_ = true;
};
